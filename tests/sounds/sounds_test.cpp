/*
 * Decodes each named sound effect to 16-bit samples through an external decoder's output pipe,
 * then checks its length, its peak, its last sample and that no two effects decode alike.
 */
#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr double sampleRate = 44100;

std::vector<std::int16_t> decode(const std::string& name) {
    const auto command = fmt::format("'{}' --quiet --decode -t '{}/{}.mp3' -", LAME, SOUNDS_DIR, name);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // Room for 441,000 samples, more than the 132,300 the test allows, so an effect cut off here
    // still fails as too long.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(10 * sampleRate));
    samples.resize(pipe ? std::fread(samples.data(), sizeof(std::int16_t), samples.size(), pipe.get()) : 0);
    return samples;
}

TEST(Sounds, EveryEffectIsShortAudibleUnclippedAndItsOwn) {
    std::vector<std::string> names{"click", "knock",     "close",   "ready",   "deal_13",   "flip",
                                   "pass",  "white_win", "winchip", "reverse", "slow_down", "state_cleared"};
    for (int step = 1; step <= 12; ++step) names.push_back(fmt::format("combo_{}", step));

    std::set<std::vector<std::int16_t>> heard;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto samples = decode(name);
        // Asserted, not expected: minmax() and back() below need at least one sample, and a pipe
        // that did not open yields none.
        ASSERT_GT(samples.size(), 0.05 * sampleRate);
        EXPECT_LT(samples.size(), 3 * sampleRate);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, 0.15 * INT16_MAX);
        EXPECT_LT(peak, 0.8 * INT16_MAX);
        EXPECT_LT(std::abs(samples.back()), 100) << "ends with a click";
        EXPECT_TRUE(heard.insert(samples).second);
    }
}

}  // namespace
