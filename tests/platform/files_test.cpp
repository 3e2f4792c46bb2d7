#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/test_platform.h"
#include "support/zip_writer.h"

namespace vemora {
namespace {

namespace fs = std::filesystem;

using Entry = ArchiveEntry;

struct FilesTest : testing::Test {
    void pack(const std::vector<Entry>& entries) { writeZip(archive, entries); }
    bool unpack() { return files.unzip(archive, out, "pack"); }

    TestPlatform system;
    Files& files = system.files;
    fs::path archive = system.folder() / "archive.zip";
    fs::path out = system.folder() / "out";
};

TEST_F(FilesTest, WritesReplaceWholeFilesAndLeaveNothingBehind) {
    const auto file = out / "deep" / "dral.dat";
    const std::string binary("a\0\xff\r\n", 5);
    EXPECT_FALSE(files.read(file));
    EXPECT_TRUE(files.write(file, "a longer first version"));
    EXPECT_TRUE(files.write(file, binary));
    EXPECT_EQ(files.read(file), binary);

    EXPECT_FALSE(files.write(file / "beneath a file", "x"));
    EXPECT_FALSE(files.write(out / "deep", "over a folder"));
    EXPECT_FALSE(files.read(out / "deep"));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(out), {}), 2);

    EXPECT_TRUE(files.remove(out));
    EXPECT_FALSE(files.exists(file));
}

TEST_F(FilesTest, UnzipTakesOnlyTheTopFolder) {
    pack({{"pack/", ""}, {"pack/a.png", "A"}, {"pack/sub/..b", ""}, {"package/c"}, {"dral.dat"}});
    ASSERT_TRUE(unpack());
    EXPECT_EQ(files.read(out / "pack/a.png"), "A");
    EXPECT_EQ(files.read(out / "pack/sub/..b"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), {}), 1);
}

TEST_F(FilesTest, AHostileEntryFailsTheArchiveBeforeAnythingIsWritten) {
    const Entry hostile[] = {{"../evil"},
                             {"pack/../../evil"},
                             {"other/../pack/x"},
                             {"pack\\..\\..\\evil"},
                             {system.folder() / "evil"},
                             {"pack/link", "/etc", S_IFLNK}};
    for (const Entry& entry : hostile) {
        pack({{"pack/good"}, entry});
        EXPECT_FALSE(unpack()) << entry.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(system.folder()), {}), 1) << entry.name;
    }
}

TEST_F(FilesTest, ADamagedArchiveFails) {
    EXPECT_FALSE(unpack());
    pack({{"pack/good"}, {"pack/bad", "payload"}});
    const std::string sound = *files.read(archive);
    std::string flipped = sound, inflated = sound;
    flipped[sound.find("payload")] = 'P';
    inflated[sound.rfind("PK\x01\x02") + 27] = 0x7f;  // The top byte of the unpacked size.
    for (const std::string& bytes : {flipped, inflated, sound.substr(0, sound.size() / 2), std::string("<html>")}) {
        files.write(archive, bytes);
        EXPECT_FALSE(unpack());
        EXPECT_FALSE(files.exists(out));
    }
}

}  // namespace
}  // namespace vemora
