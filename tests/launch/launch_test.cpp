#include <gmock/gmock.h>

#include <sstream>

#include "launch/frame_pacer.h"
#include "launch/options.h"
#include "support/test_platform.h"

namespace vemora {
namespace {

struct Options : testing::Test {
    std::variant<LaunchOptions, int> read(std::vector<std::string> arguments) {
        std::vector<const char*> argv{"vemora"};
        for (const auto& argument : arguments) argv.push_back(argument.c_str());
        errors.str("");
        return readOptions({"vemora"}, static_cast<int>(argv.size()), argv.data(), out, errors);
    }

    TestPlatform system;
    std::string file = system.folder() / "config.json";
    std::ostringstream out, errors;
};

TEST_F(Options, OverrideTheFileWhichOverridesTheShippedSettings) {
    system.files.write(file, R"({"host": "file.test", "port": 1, "theme": "blue", "seed": 3})");
    const auto [config, folders, window] =
        std::get<LaunchOptions>(read({"--server", "[::1]:9000", "--config", file, "--api", "http://localhost/api",
                                      "--size", "1600x900", "--seed", "7", "--data-dir", system.folder() / "player"}));

    EXPECT_EQ(config.host, "::1");
    EXPECT_EQ(config.port, 9000);
    EXPECT_EQ(config.apiUrl, "http://localhost/api/");
    EXPECT_EQ(config.seed, 7u);
    EXPECT_EQ(config.client_config.theme, "blue");
    EXPECT_FALSE(config.apiKey.empty());
    EXPECT_EQ(window, Size(1600, 900));
    EXPECT_EQ(folders->documents, system.folder() / "player");
    const auto mode = std::filesystem::status(system.folder() / "player").permissions() & std::filesystem::perms::all;
    EXPECT_EQ(mode, std::filesystem::perms::owner_all) << "the player's folder is hers alone";
}

TEST_F(Options, WithADataFolderTheStandardCacheIsLeftAlone) {
    const auto cache = system.folder() / "cache";
    const auto leftover = cache / "vemora" / ".unpacking-pack";
    std::filesystem::create_directories(leftover);
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.c_str(), 1), 0);
    const auto [config, folders, window] = std::get<LaunchOptions>(read({"--data-dir", system.folder() / "player"}));
    EXPECT_TRUE(std::filesystem::exists(leftover));
    EXPECT_EQ(folders->caches, system.folder() / "player" / "caches");
    EXPECT_FALSE(window) << "the screen has its say";
    std::get<LaunchOptions>(read({}));
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_FALSE(std::filesystem::exists(leftover)) << "without one, the standard cache is cleared as ever";
}

TEST_F(Options, ABadOneIsNamedInTheComplaint) {
    system.files.write(file, "{ not json");
    const std::vector<std::string> cases[] = {{"--server", "host"},
                                              {"--server", ":80"},
                                              {"--server", "host:70000"},
                                              {"--size", "1200"},
                                              {"--size", "0x0"},
                                              {"--size", "9999x800"},
                                              {"--seed", "-1"},
                                              {"--api", "file:///x"},
                                              {"--geo", "localhost"},
                                              {"--nonsense"},
                                              {"--size"}};
    for (const auto& arguments : cases) {
        EXPECT_EQ(std::get<int>(read(arguments)), 2) << arguments.back();
        EXPECT_THAT(errors.str(), testing::HasSubstr(arguments.front()));
    }
    for (const auto& [option, path] : {std::pair{"--config", file}, {"--config", file + "x"}, {"--data-dir", file}}) {
        EXPECT_EQ(std::get<int>(read({option, path})), 2) << option;
        EXPECT_THAT(errors.str(), testing::HasSubstr(path));
    }
    EXPECT_EQ(std::get<int>(read({"--version"})), 0);
    EXPECT_EQ(out.str(), "vemora 1.2.0\n");
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplayAndBoundsCatchingUp) {
    for (const int hertz : {24, 60, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.stepsAfter(1000.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
        EXPECT_EQ(pacer.stepsAfter(3'600'000), FramePacer::maxStepsAtOnce);
        EXPECT_EQ(pacer.stepsAfter(0), 0);
    }
}

}  // namespace
}  // namespace vemora
