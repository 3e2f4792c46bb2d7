/*
 * Feeds every file of the fuzz corpus through the receive harness as raw bytes; the minimum of 200
 * listener calls fails an empty corpus or one refused early.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "receive_harness.h"

namespace vemora::net {
namespace {

TEST(FuzzCorpus, ReachesListenersAndHarmsNothing) {
    int calls = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        calls += receiveInEveryGame(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    EXPECT_GT(calls, 200);
}

}  // namespace
}  // namespace vemora::net
