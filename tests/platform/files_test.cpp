/*
 * Runs reads, writes and zip unpacking against real folders on disk, then checks the contents,
 * permission bits and entry counts that result. The fixture's platform supplies the root folder
 * and the storage; a test packs an archive there and unpacks it into a sibling folder. Entry
 * counts matter as much as contents, since a leftover staging file shows up as one too many.
 * Background work has to be finished and then polled before its callbacks are checked. Clearing up
 * at start is exercised by constructing another DesktopFiles over the same folders.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_platform.h"
#include "support/zip_writer.h"

namespace vemora {
namespace {

namespace fs = std::filesystem;

using Entry = ArchiveEntry;

struct FilesTest : testing::Test {
    void pack(const std::vector<Entry>& entries) { writeZip(archive, entries); }
    bool unpack() { return files.unzip(archive, out, "pack"); }

    // Must stay the first member: the reference and both paths below are initialised from it, in
    // order of declaration.
    TestPlatform system;
    Files& files = system.files;
    fs::path archive = system.folder() / "archive.zip";
    fs::path out = system.folder() / "out";
};

TEST_F(FilesTest, WritesReplaceWholeFilesAndLeaveNothingBehind) {
    const auto file = out / "deep" / "dral.dat";
    // The explicit length keeps all five bytes; without it the string would end at the zero after
    // "a".
    const std::string binary("a\0\xff\r\n", 5);
    EXPECT_FALSE(files.read(file));
    EXPECT_TRUE(files.write(file, "a longer first version"));
    EXPECT_TRUE(files.write(file, binary));
    EXPECT_EQ(files.read(file), binary);

    // A file cannot serve as a parent folder, and a folder cannot be replaced by a file. Both
    // writes must fail without disturbing what is there.
    EXPECT_FALSE(files.write(file / "beneath a file", "x"));
    EXPECT_FALSE(files.write(out / "deep", "over a folder"));
    EXPECT_FALSE(files.read(out / "deep"));
    // The two entries are "deep" and "dral.dat", so neither the replaced version nor the failed
    // writes left an extra file.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(out), {}), 2);

    EXPECT_TRUE(files.remove(out));
    EXPECT_FALSE(files.exists(file));
}

TEST_F(FilesTest, WritesBesideTheFrameKeepTheirOrderAndTheLastOfAFileWins) {
    const auto a = out / "a.dat", b = out / "deep" / "b.dat";
    // Indexes divisible by three go to b and the rest to a, so the last write to a is 299. Each
    // read comes before any flush and must already see the text just queued.
    for (int i = 0; i < 300; ++i) {
        files.writeBeside(i % 3 == 0 ? b : a, std::to_string(i));
        EXPECT_EQ(files.read(i % 3 == 0 ? b : a), std::to_string(i));
    }
    EXPECT_TRUE(files.exists(b));
    // This write cannot succeed because a.dat is a file. The one queued after it must still reach
    // the disk.
    files.writeBeside(a / "beneath a file", "lost");
    files.writeBeside(b, "after the failure");
    files.flush();

    // Another view of the same folders sees only what is on the disk.
    DesktopFiles disk(Folders::under(system.folder()));
    EXPECT_EQ(disk.read(a), "299");
    EXPECT_EQ(disk.read(b), "after the failure");
    EXPECT_FALSE(files.read(a / "beneath a file"));
    EXPECT_FALSE(files.exists(a / "beneath a file"));
    // Counts a.dat, deep and b.dat.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(out), {}), 3);
}

TEST_F(FilesTest, WhatTheClientMakesIsOpenToItsOwnerAlone) {
    EXPECT_TRUE(files.write(out / "documents/deep/dral.dat", "x"));
    files.writeBeside(out / "caches/avatars/7.png", "x");
    files.flush();
    pack({{"pack/sub/a.png", "A"}, {"pack/b.png", "B"}});
    ASSERT_TRUE(files.unzip(archive, out / "caches/rewards", "pack"));
    int folders = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        // The mask keeps the nine permission bits, so folders must be exactly 0700 and files 0600.
        const auto mode = entry.status().permissions() & fs::perms::all;
        EXPECT_EQ(mode, entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
        folders += entry.is_directory();
    }
    // documents, deep, caches, avatars, rewards, pack and sub; the iterator does not visit out
    // itself.
    EXPECT_EQ(folders, 7);
}

TEST_F(FilesTest, UnzipTakesOnlyTheTopFolder) {
    std::string large(300'000, 'x');
    // Varies the content, so that pieces written in the wrong order can show up in the comparison.
    for (std::size_t i = 0; i < large.size(); i += 7) large[i] = static_cast<char>(i);
    // "package/c" shares the letters of "pack" but not the folder, and "dral.dat" has no folder,
    // so both are skipped. "..b" is an ordinary name despite its leading dots and must be
    // unpacked.
    pack({{"pack/", ""}, {"pack/a.png", "A"}, {"pack/sub/..b", ""}, {"package/c"}, {"dral.dat"}, {"pack/l", large}});
    ASSERT_TRUE(unpack());
    EXPECT_EQ(files.read(out / "pack/a.png"), "A");
    EXPECT_EQ(files.read(out / "pack/sub/..b"), "");
    EXPECT_EQ(files.read(out / "pack/l"), large);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), {}), 1);
}

TEST_F(FilesTest, UnzipBesideTheFrameReportsItsProgressThenItsResult) {
    pack({{"pack/a", std::string(200'000, 'a')}, {"pack/b", std::string(200'000, 'b')}});
    std::vector<double> progress;
    std::optional<bool> result;
    const auto unpacking = files.unzipBeside(
        archive, out, "pack", [&](double done) { progress.push_back(done); },
        [&](bool isUnpacked) { result = isUnpacked; });
    // Nothing is reported until poll runs, even if the work is already done.
    EXPECT_FALSE(result);
    system.files.finishWorkBeside();
    files.poll();
    EXPECT_EQ(result, true);
    EXPECT_THAT(progress, testing::ElementsAre(1.0));
    EXPECT_EQ(files.read(out / "pack/b"), std::string(200'000, 'b'));

    files.write(archive, "not an archive");
    // Cleared so that the success above cannot pass for the outcome of the second run.
    result.reset();
    progress.clear();
    const auto failing = files.unzipBeside(
        archive, out / "other", "pack", [&](double done) { progress.push_back(done); },
        [&](bool isUnpacked) { result = isUnpacked; });
    system.files.finishWorkBeside();
    files.poll();
    files.poll();
    EXPECT_EQ(result, false);
    EXPECT_THAT(progress, testing::IsEmpty());
    EXPECT_FALSE(files.exists(out / "other"));
}

TEST_F(FilesTest, AnUnzipThatIsCalledOffNeverReports) {
    pack({{"pack/a"}});
    bool isHeard = false;
    auto unpacking = files.unzipBeside(
        archive, out, "pack", [&](double) { isHeard = true; }, [&](bool) { isHeard = true; });
    // Cancelling comes before the poll that would deliver the callbacks, so neither may run even
    // though the work is then waited for.
    unpacking.cancel();
    system.files.finishWorkBeside();
    files.poll();
    EXPECT_FALSE(isHeard);
}

TEST_F(FilesTest, AHostileEntryFailsTheArchiveBeforeAnythingIsWritten) {
    // Covers parent steps, a path that leaves "pack" and returns, backslashes, an absolute path
    // and a symbolic link.
    const Entry hostile[] = {{"../evil"},
                             {"pack/../../evil"},
                             {"other/../pack/x"},
                             {"pack\\..\\..\\evil"},
                             {system.folder() / "evil"},
                             {"pack/link", "/etc", S_IFLNK}};
    for (const Entry& entry : hostile) {
        // The valid entry comes first, so checking names while extracting would leave "pack/good"
        // behind. The single entry counted below is the archive itself.
        pack({{"pack/good"}, entry});
        EXPECT_FALSE(unpack()) << entry.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(system.folder()), {}), 1) << entry.name;
    }
}

// The old files are moved aside before the new ones take their place, and back when a file cannot be placed.
TEST_F(FilesTest, AnUnzipThatCannotPlaceAFileLeavesTheDestinationAsItWas) {
    ASSERT_TRUE(files.write(out / "pack/a.png", "old A"));
    ASSERT_TRUE(files.write(out / "pack/b/inside", "a folder where a file must go"));
    pack({{"pack/a.png", "new A"}, {"pack/sub/c", "C"}, {"pack/b", "B"}});
    EXPECT_FALSE(unpack());
    EXPECT_EQ(files.read(out / "pack/a.png"), "old A");
    EXPECT_EQ(files.read(out / "pack/b/inside"), "a folder where a file must go");
    EXPECT_FALSE(files.exists(out / "pack/sub"));
    // pack, a.png, b and inside.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(out), {}), 4) << "No staging folder is left";

    pack({{"pack/a.png", "new A"}, {"pack/sub/c", "C"}});
    ASSERT_TRUE(unpack());
    EXPECT_EQ(files.read(out / "pack/a.png"), "new A");
    EXPECT_EQ(files.read(out / "pack/sub/c"), "C");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), {}), 1);
}

// A process that dies in the middle of an unpacking leaves its staging folder; one at work keeps a lock on its own.
TEST_F(FilesTest, StartingClearsWhatAnUnpackingLeftBehindButNotOneAtWork) {
    const fs::path caches = system.folder() / "caches", left = caches / ".unpacking-a1b2c3",
                   atWork = caches / ".unpacking-d4e5f6", other = caches / ".unpackingless";
    for (const fs::path& folder : {left, atWork, other}) ASSERT_TRUE(files.write(folder / "pack/x.png", "x"));
    // A flock belongs to the open file description, so this one conflicts with a lock tried
    // through another open, even within the same process.
    const int held = ::open(atWork.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    { DesktopFiles starting(Folders::under(system.folder())); }
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(atWork / "pack/x.png"));
    // The name lacks the dash after ".unpacking", so it does not count as a staging folder.
    EXPECT_TRUE(fs::exists(other / "pack/x.png"));
    ::close(held);
    { DesktopFiles starting(Folders::under(system.folder())); }
    // Closing the descriptor released the lock, so the next start may clear this folder too.
    EXPECT_FALSE(fs::exists(atWork));
}

// One that died while it placed the new files had moved the old ones that they replace aside: those go back.
TEST_F(FilesTest, StartingPutsBackWhatAnUnpackingThatDiedWhilePlacingHadMovedAside) {
    // The folder mirrors the paths beneath caches: its "pack/a.png" goes back over
    // "caches/pack/a.png". c.png has no copy here and must stay untouched.
    const fs::path caches = system.folder() / "caches", aside = caches / ".replaced-a1b2c3";
    ASSERT_TRUE(files.write(caches / "pack/a.png", "new A"));
    ASSERT_TRUE(files.write(caches / "pack/deep/b.png", "new B"));
    ASSERT_TRUE(files.write(caches / "pack/c.png", "old C, not yet replaced"));
    ASSERT_TRUE(files.write(aside / "pack/a.png", "old A"));
    ASSERT_TRUE(files.write(aside / "pack/deep/b.png", "old B"));
    { DesktopFiles starting(Folders::under(system.folder())); }
    EXPECT_EQ(files.read(caches / "pack/a.png"), "old A");
    EXPECT_EQ(files.read(caches / "pack/deep/b.png"), "old B");
    EXPECT_EQ(files.read(caches / "pack/c.png"), "old C, not yet replaced");
    EXPECT_FALSE(fs::exists(aside));
}

TEST_F(FilesTest, ADamagedArchiveFails) {
    // No archive exists yet, which must also count as a failure.
    EXPECT_FALSE(unpack());
    pack({{"pack/good"}, {"pack/bad", "payload"}});
    const std::string sound = *files.read(archive);
    std::string flipped = sound, inflated = sound;
    // Changes a byte of the content, so it no longer matches the entry's checksum. This needs the
    // payload stored uncompressed, or find would not locate it.
    flipped[sound.find("payload")] = 'P';
    // The last central directory record describes "pack/bad". Sizes are little-endian, so its 7
    // bytes become a claimed 2,130,706,439.
    inflated[sound.rfind("PK\x01\x02") + 27] = 0x7f;  // The top byte of the unpacked size.
    // Half an archive lacks the directory at its end, and the last text is no archive at all.
    for (const std::string& bytes : {flipped, inflated, sound.substr(0, sound.size() / 2), std::string("<html>")}) {
        files.write(archive, bytes);
        EXPECT_FALSE(unpack());
        // Even the intact "pack/good" must not appear when another entry is damaged.
        EXPECT_FALSE(files.exists(out));
    }
}

}  // namespace
}  // namespace vemora
