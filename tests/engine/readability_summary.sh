#!/usr/bin/env bash
# scripts/readability sums up the gallery that it is given, named from the caller's folder, and that one alone. The
# argument is the project's folder.
set -euo pipefail
project=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

mkdir -p mine/lobby theirs/lobby
echo "lobby/zones: cover of the balance by the banner" >mine/lobby/zones.covers.txt
echo "table/end: contrast 2.1 of a name" >mine/lobby/zones.reports.txt
echo "lobby/other: cover of somebody else's build" >theirs/lobby/other.covers.txt

"$project/scripts/readability" --reports mine >summary
for expected in "Unmeant covers: 1 in 1 pictures" "lobby/zones.covers.txt: cover of the balance by the banner" \
    "Low contrast and small touch areas: 1 in 1 pictures"; do
    grep -qF -- "$expected" summary || { echo "Expected $expected in:" && cat summary && exit 1; }
done
if grep -q "somebody else" summary; then echo "Another gallery was summed up:" && cat summary && exit 1; fi

status=0
"$project/scripts/readability" missing 2>complaint || status=$?
((status == 1)) && grep -qF "$scratch/missing" complaint || { echo "Status $status, and:" && cat complaint && exit 1; }
