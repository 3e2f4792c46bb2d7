/*
 * Starts the app, restarts it over the same files and checks what its saved record and its
 * configuration turn into. The tests set fields of rememberInfo or write dral.dat themselves and
 * then call restart(), since the app takes up file and configuration as it starts. Saved values
 * seen after a restart have therefore been through the file.
 */
#include "app/remember_info.h"
#include "app/settings_store.h"
#include "support/client/screen_test.h"

namespace vemora {
namespace {

using namespace testing;

struct Settings : ScreenTest {
    std::filesystem::path file() const { return system.files.documentsFolder() / "dral.dat"; }
    std::string raw() const { return system.files.read(file()).value_or(""); }
};

TEST_F(Settings, SurviveARestartAndMarkTheSecondRun) {
    EXPECT_EQ(app.rememberInfo.timeLogin, 1);
    const Value zones = Value::array({Value::object({{"name", "Tiến lên 🂡 \x7F~"}})});
    app.rememberInfo.username = "Hương";
    app.rememberInfo.typeLogin = TypeLogin::quick;
    app.rememberInfo.isSound = app.rememberInfo.isDisplayAgain = false;
    app.rememberInfo.lobbies = zones;
    app.rememberInfo.rewardVersion = 1.5;
    app.saveRememberInfo();

    restart();
    EXPECT_EQ(app.rememberInfo.timeLogin, 2);
    EXPECT_EQ(app.rememberInfo.username, "Hương");
    EXPECT_EQ(app.rememberInfo.typeLogin, TypeLogin::quick);
    EXPECT_FALSE(app.rememberInfo.isSound || app.rememberInfo.isDisplayAgain);
    EXPECT_EQ(app.rememberInfo.lobbies, zones);
    EXPECT_EQ(app.rememberInfo.rewardVersion, 1.5);
}

TEST_F(Settings, TheAppsExitWaitsForTheLastOfItsSaves) {
    {
        // The inner block ends the life of this app before the file is read, so whatever of the
        // 100 quick saves is still waiting has to be finished by its destructor.
        App other(system.platform(), config);
        for (int i = 0; i < 100; ++i) {
            other.rememberInfo.username = "n" + std::to_string(i);
            other.saveRememberInfo();
        }
    }
    DesktopFiles disk(Folders::under(system.folder()));
    EXPECT_EQ(SettingsStore(disk, Random(1)).loadObject("dral.dat").value_or(Value())["username"].toString(), "n99");
}

TEST_F(Settings, TheFileFormatStaysAndOnlyItsTrailerVaries) {
    app.sav.saveCValue("dral.dat", "{\"a\":1}~");
    const std::string first = raw();
    app.sav.saveCValue("dral.dat", "{\"a\":1}~");
    // The text has 8 characters and so has the fixed beginning, which leaves 12 of the 20 for the
    // trailer. All 20 must be printable ASCII, from space to tilde.
    EXPECT_THAT(first, AllOf(StartsWith("V +?t/G<"), SizeIs(20), Each(AllOf(Ge(' '), Le('~')))));
    EXPECT_THAT(raw(), AllOf(StartsWith("V +?t/G<"), Ne(first)));
}

TEST_F(Settings, ADamagedFileGivesTheDefaultsAndIsWrittenAnew) {
    const std::string whole = raw();
    for (const std::string& content : {std::string(), std::string("0"), std::string("short"), std::string(300, '\xFE'),
                                       whole.substr(0, whole.size() / 2)}) {
        // The broken content has to be in place before the restart, as the start reads it. A count
        // of 1 then means a first run, and loadObject() succeeds only once the broken file has
        // been replaced.
        system.files.write(file(), content);
        restart();
        EXPECT_EQ(app.rememberInfo.timeLogin, 1) << content;
        EXPECT_TRUE(app.rememberInfo.isSound);
        EXPECT_TRUE(app.sav.loadObject("dral.dat"));
    }
}

TEST_F(Settings, AFieldOfTheWrongTypeSpoilsOnlyItself) {
    app.sav.saveCValue("dral.dat", R"({"username":"an","cardStyle":[],"typeLogin":9,"lobbies":7,"timeLogin":"x"})");
    restart();
    EXPECT_EQ(app.rememberInfo.username, "an");
    EXPECT_EQ(app.rememberInfo.cardStyle, 1);
    EXPECT_EQ(app.rememberInfo.typeLogin, std::nullopt);
    EXPECT_TRUE(app.rememberInfo.lobbies.isNull());
    // The stored count was the text "x", yet it comes out as 2 and not 1: a record that exists
    // counts as an earlier run even when its number is unusable.
    EXPECT_EQ(app.rememberInfo.timeLogin, 2);

    // A record starts from the defaults only when it is no record at all: what it lacks stays unset, written too.
    for (int run = 0; run < 2; ++run) {
        // isSound is true in the defaults, so false here shows that they did not fill in the
        // missing field.
        EXPECT_FALSE(app.rememberInfo.isSound || app.rememberInfo.isVibrate || app.rememberInfo.remember);
        restart();
    }
}

TEST_F(Settings, SecretsOfAnOlderFileMoveToTheProtectedStorage) {
    app.sav.saveCValue("dral.dat", R"({"password":"hunter22","fbAccessToken":"tok-77"})");
    restart();
    EXPECT_EQ(app.secrets.get(secretNames::password), "hunter22");
    EXPECT_EQ(app.secrets.get(secretNames::fbAccessToken), "tok-77");
    // Searches the decoded text, since the raw file would not show the words even if they were
    // still in it.
    EXPECT_THAT(app.sav.loadCValue("dral.dat"), Not(AnyOf(HasSubstr("hunter22"), HasSubstr("tok-77"))));
}

TEST_F(Settings, AFolderThatCannotBeWrittenDoesNotStopTheStart) {
    // With a plain file where the folder should be, no path below it can be created, so writing
    // the settings fails.
    system.files.remove(system.files.documentsFolder());
    ASSERT_TRUE(system.files.write(system.files.documentsFolder(), "a file in the folder's place"));
    restart();
    EXPECT_TRUE(app.rememberInfo.isSound);
    system.files.flush();  // Until its writes have failed, the start's record counts as there.
    EXPECT_FALSE(system.files.exists(file()));
}

TEST_F(Settings, TheBuildsSettingsDecideEditionAndTheme) {
    EXPECT_EQ(app.providerCode, "VMR01");
    EXPECT_EQ(app.packageName, "");
    EXPECT_EQ(app.theme.accentColor, Color::rgb(138, 0, 55));

    // These values test the fallbacks: 70000 exceeds 65535, the highest port, and neither the
    // package nor the theme is a known one. They take effect with the restart.
    config.merge(*Value::parse(R"({"platform":"Android","packageName":"unlisted","theme":"plaid","port":70000})"));
    system.files.write(system.files.documentsFolder() / "ReferrerReceiver", "utm=tet");
    restart();
    EXPECT_EQ(app.config.port, 7710);
    EXPECT_EQ(app.providerCode, "VMR02");
    EXPECT_EQ(app.theme.name, "blue");
    EXPECT_EQ(app.refCode, "utm=tet");

    config.packageName = "example.vemora.lite";
    restart();
    EXPECT_EQ(app.providerCode, "VMR03");
}

}  // namespace
}  // namespace vemora
