#!/usr/bin/env bash
# docs/performance.md gives a row of its whole run to every benchmark that vemora-bench runs, and says how many there
# are. The arguments are the program and the page.
set -euo pipefail
bench=$1
page=$2

ran=$("$bench" --benchmark_list_tests | grep -c .)
# The rows of the table under "## Every benchmark in one run", less its head and its rule.
rows=$(awk '/^## / { within = ($0 == "## Every benchmark in one run") } within && /^\|/' "$page" | tail -n +3 | grep -c .)
words=(none one two three four five six seven eight nine ten eleven twelve)
said=$(grep -o 'runs all [a-z]* benchmarks' "$page" | head -n 1)

if ((rows != ran)) || [[ $said != "runs all ${words[ran]} benchmarks" ]]; then
    echo "vemora-bench runs $ran benchmarks; the page's whole run has $rows rows and says \"$said\"."
    exit 1
fi
