/*
 * Checks how the shipped settings, a settings file and the command line combine into the launch
 * options, and how a wrong one ends the launch. Each test passes arguments through the fixture's
 * read, which returns either the options to start with or an exit code: 0 when the request is
 * done, 2 when something is refused. Complaints go to one stream and answers such as the version
 * to another. The last test is apart from these and feeds frame times to the pacer that turns them
 * into steps.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <sstream>

#include "launch/frame_pacer.h"
#include "launch/options.h"
#include "support/test_platform.h"

namespace vemora {
namespace {

struct Options : testing::Test {
    // Callers take the kind they expect with std::get, which throws when the other came back, so
    // an unexpected refusal fails the test.
    std::variant<LaunchOptions, int> read(std::vector<std::string> arguments) {
        std::vector<const char*> argv{"vemora"};
        // The pointers lead into the strings of arguments, which live until the return. A loop
        // over copies would leave them dangling.
        for (const auto& argument : arguments) argv.push_back(argument.c_str());
        // Cleared for each read so that a test can compare the whole complaint. The other stream
        // keeps growing through a test.
        errors.str("");
        return readOptions({"vemora"}, static_cast<int>(argv.size()), argv.data(), out, errors);
    }

    TestPlatform system;
    // Built from system, so it has to be declared after it.
    std::string file = system.folder() / "config.json";
    std::ostringstream out, errors;
};

TEST_F(Options, OverrideTheFileWhichOverridesTheShippedSettings) {
    // Host, port and seed are also given as options and must lose to them, the theme stands only
    // in the file, and the apiKey in neither, so it has to come from the shipped settings.
    system.files.write(file, R"({"host": "file.test", "port": 1, "theme": "blue", "seed": 3})");
    const auto [config, folders, window] =
        std::get<LaunchOptions>(read({"--server", "[::1]:9000", "--config", file, "--api", "http://localhost/api",
                                      "--size", "1600x900", "--seed", "7", "--data-dir", system.folder() / "player"}));

    // The brackets keep the colons of the address apart from the one before the port and are not
    // part of the host.
    EXPECT_EQ(config.host, "::1");
    EXPECT_EQ(config.port, 9000);
    // The address was given without its last slash, which is added.
    EXPECT_EQ(config.apiUrl, "http://localhost/api/");
    EXPECT_EQ(config.seed, 7u);
    EXPECT_EQ(config.client_config.theme, "blue");
    EXPECT_FALSE(config.apiKey.empty());
    EXPECT_EQ(window, Size(1600, 900));
    EXPECT_EQ(folders->documents, system.folder() / "player");
    // The folder did not exist before, so reading the options created it. The mask keeps the
    // permission bits and drops the file type; owner_all leaves group and others nothing.
    const auto mode = std::filesystem::status(system.folder() / "player").permissions() & std::filesystem::perms::all;
    EXPECT_EQ(mode, std::filesystem::perms::owner_all) << "the player's folder is hers alone";
}

TEST_F(Options, WithADataFolderTheStandardCacheIsLeftAlone) {
    const auto cache = system.folder() / "cache";
    const auto leftover = cache / "vemora" / ".unpacking-pack";
    std::filesystem::create_directories(leftover);
    // Points the standard cache into the test's own folder, so that the clearing below cannot
    // touch the cache of whoever runs the test.
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.c_str(), 1), 0);
    const auto [config, folders, window] = std::get<LaunchOptions>(read({"--data-dir", system.folder() / "player"}));
    EXPECT_TRUE(std::filesystem::exists(leftover));
    EXPECT_EQ(folders->caches, system.folder() / "player" / "caches");
    EXPECT_FALSE(window) << "the screen has its say";
    // Read for its effect on the cache alone, and before the variable is unset, since it would
    // otherwise clear the real one.
    std::get<LaunchOptions>(read({}));
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_FALSE(std::filesystem::exists(leftover)) << "without one, the standard cache is cleared as ever";
}

TEST_F(Options, ABadOneIsNamedInTheComplaint) {
    system.files.write(file, "{ not json");
    // The option stands first and its value last, which the loop relies on to find the name in the
    // complaint. The last two are an unknown option and one without its value, where first and
    // last are the same word.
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
    // Here the complaint names the path: a file that is not JSON, a file that does not exist, and
    // a data folder that is really a plain file.
    for (const auto& [option, path] : {std::pair{"--config", file}, {"--config", file + "x"}, {"--data-dir", file}}) {
        EXPECT_EQ(std::get<int>(read({option, path})), 2) << option;
        EXPECT_THAT(errors.str(), testing::HasSubstr(path));
    }
    EXPECT_EQ(std::get<int>(read({"--version"})), 0);
    EXPECT_EQ(out.str(), "vemora 1.2.0\n");
}

TEST_F(Options, AWrongSettingInAFileIsRefusedAsAWrongOptionIs) {
    constexpr const char* wholePort = "a whole number from 1 to 65535";
    constexpr const char* webAddress = "an http or https address";
    // Values are not converted to fit: the text "7710" is no port and 7710.5 is not rounded to
    // one. For the errorReportUrl the complaint also offers an empty text, which the other
    // addresses do not allow.
    const struct {
        const char* json;
        const char* setting;
        const char* needs;
    } cases[] = {
        {R"({"port": "abc"})", "port", wholePort},
        {R"({"port": 99999})", "port", wholePort},
        {R"({"port": 0})", "port", wholePort},
        {R"({"port": "7710"})", "port", wholePort},
        {R"({"port": 7710.5})", "port", wholePort},
        {R"({"host": 5})", "host", "a host name or address"},
        {R"({"host": ""})", "host", "a host name or address"},
        {R"({"apiUrl": "ftp://127.0.0.1/api/"})", "apiUrl", webAddress},
        {R"({"geoUrl": "127.0.0.1:7711/geo"})", "geoUrl", webAddress},
        {R"({"socialPictureUrl": 7711})", "socialPictureUrl", webAddress},
        {R"({"errorReportUrl": "file:///tmp/errors"})", "errorReportUrl", R"(an http or https address, or "")"},
        {R"({"isLog": "yes"})", "isLog", "true or false"},
        {R"({"sandbox": 1})", "sandbox", "true or false"},
        {R"({"seed": -1})", "seed", "a whole number that is not negative"},
        {R"({"theme": null})", "theme", "a text"},
        {R"({"language": "english"})", "language", R"("vietnam" or "campuchia")"},
        {R"({"apiKey": ["0123456789abcdef"]})", "apiKey", "a text"},
        {R"({"package_name": {"example.vemora": 2}})", "package_name", "an object whose every value is a text"},
    };
    for (const auto& [json, setting, needs] : cases) {
        SCOPED_TRACE(json);
        system.files.write(file, json);
        const std::string complaint = fmt::format("vemora: {}: \"{}\" needs {}\n", file, setting, needs);
        // A check must refuse with the same code and the same words as a real start.
        for (const bool isCheckOnly : {false, true}) {
            EXPECT_EQ(std::get<int>(read(isCheckOnly ? std::vector<std::string>{"--check", "--config", file}
                                                     : std::vector<std::string>{"--config", file})),
                      2);
            EXPECT_EQ(errors.str(), complaint);
        }
    }

    // Both wrong settings are named in one go and the right one is left out, so reading does not
    // stop at the first mistake.
    system.files.write(file, R"({"port": 0, "host": "", "seed": 5})");
    EXPECT_EQ(std::get<int>(read({"--config", file})), 2);
    EXPECT_THAT(errors.str(), testing::AllOf(testing::HasSubstr("\"port\""), testing::HasSubstr("\"host\""),
                                             testing::Not(testing::HasSubstr("\"seed\""))));
}

TEST_F(Options, CheckOnlySaysWhetherTheyWouldDo) {
    // These are edge values that still pass: the highest port, the lowest seed and an empty
    // errorReportUrl.
    system.files.write(file, R"({"port": 65535, "host": "file.test", "errorReportUrl": "", "seed": 0})");
    EXPECT_EQ(std::get<int>(read({"--check", "--config", file, "--size", "1600x900", "--geo", "http://[::1]:8/geo"})),
              0);
    EXPECT_EQ(errors.str(), "");
    // Host and port come from the file, apiUrl from the shipped settings and geoUrl from the
    // option.
    EXPECT_EQ(out.str(), "host file.test\nport 65535\napiUrl http://127.0.0.1:7711/api/\ngeoUrl http://[::1]:8/geo\n")
        << "the servers that the shipped settings, the file and the options lead to";
    EXPECT_EQ(std::get<int>(read({"--check", "--size", "1600"})), 2);
    EXPECT_THAT(errors.str(), testing::HasSubstr("--size"));
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplayAndBoundsCatchingUp) {
    for (const int hertz : {24, 60, 144}) {
        FramePacer pacer;
        int steps = 0;
        // Ten seconds of frames. At 24 hertz a frame lasts 41.67 ms, which is 2.5 steps, and at
        // 144 it is less than half a step, so the remainder has to be carried over to reach 600.
        // One step either way allows for rounding.
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.stepsAfter(1000.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
        // An hour at once would be 216,000 steps. The pacer returns its maximum and forgets the
        // rest, which is why a frame of no time right after it yields none.
        EXPECT_EQ(pacer.stepsAfter(3'600'000), FramePacer::maxStepsAtOnce);
        EXPECT_EQ(pacer.stepsAfter(0), 0);
    }
}

}  // namespace
}  // namespace vemora
