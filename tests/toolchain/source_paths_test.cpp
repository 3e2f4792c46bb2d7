// ccache shares objects between checkouts, so what they name of the sources must hold in each of them: a path from the
// checkout's root.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

namespace vemora {
namespace {

const std::filesystem::path thisFile = "tests/toolchain/source_paths_test.cpp";

TEST(SourcePaths, AFailureNamesTheFileFromTheCheckoutsRoot) {
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ADD_FAILURE() << "planted";
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(std::filesystem::path(failures.GetTestPartResult(0).file_name()), thisFile);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

// Kept out of line, so that each report has a frame of its own in this file.
[[gnu::noinline]] int readPastTheEnd(const std::vector<int>& values) {
    return values.data()[values.size()];
}

[[gnu::noinline]] int overflow(int value) {
    return value + std::numeric_limits<int>::max();
}

// The sanitizers end the program at the first report, so each is provoked in a child of its own.
TEST(SourcePathsDeathTest, SanitizerReportsNameTheFileFromTheCheckoutsRoot) {
    const std::vector<int> values(3);
    // A space or the start of the line before the path: neither a folder nor the build folder's "../" comes first.
    EXPECT_DEATH(readPastTheEnd(values),
                 "in vemora::.*readPastTheEnd.* tests/toolchain/source_paths_test\\.cpp:[0-9]+");
    volatile int one = 1;
    EXPECT_DEATH(overflow(one), "(^|\n)tests/toolchain/source_paths_test\\.cpp:[0-9]+:[0-9]+: runtime error");
}

#endif
#endif

}  // namespace
}  // namespace vemora
