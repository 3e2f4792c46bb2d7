/*
 * Checks what the client loads, stores and reports: language texts, image sheets, sounds, error
 * reports and profile pictures. Most tests change the configuration or the faked HTTP answer and
 * then watch files, requests and log. Configuration is read when the client starts, so a change to
 * it needs a restart() before it counts. The picture tests follow one path, from download to
 * bounded caches folder to decoded picture kept in memory, and tell the last two apart by whether
 * a picture shows before a frame has passed.
 */
#include <chrono>
#include <regex>

#include <fmt/format.h>

#include "app/assets.h"
#include "app/remember_info.h"
#include "app/social_pictures.h"
#include "app/sound_bank.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "net/velt_client.h"
#include "platform/canvas.h"
#include "platform/desktop/image_codec.h"
#include "support/client/screen_test.h"

namespace vemora {
namespace {

using namespace testing;

struct Resources : ScreenTest {
    Dictionary::Texts language(const std::string& name) {
        return Dictionary::parse(*system.files.read(system.files.dataFolder() / "language" / (name + ".language")));
    }

    /// The stored profile picture of `id` as an avatar is handed it: empty where none can be shown.
    Picture decoded(const std::string& id) {
        Picture shown;
        // Declared after `shown` and so destroyed before it: the callback cannot write to a local
        // that is gone.
        const Subscription decode = whenSocialPicture(app, id, [&](const Picture& picture) { shown = picture; });
        step(50);
        return shown;
    }

    /// The same, without a frame between: what an avatar shows as it is built, while every decode is at work.
    Picture decodedAtOnce(const std::string& id) {
        // With every decode held back, only a picture that is kept already decoded can reach the
        // callback. The hold ends before the return, so that later decodes run as usual.
        system.canvas.holdsBeside = true;
        Picture shown;
        const Subscription decode = whenSocialPicture(app, id, [&](const Picture& picture) { shown = picture; });
        system.canvas.holdsBeside = false;
        return shown;
    }
};

TEST_F(Resources, BothLanguagesHaveTheSameKeysAndEveryKeyThatTheCodeNames) {
    const auto vietnamese = language("vietnam"), khmer = language("campuchia");
    std::set<std::string> sections;
    for (const auto& [key, text] : vietnamese) {
        // Each Vietnamese key has a Khmer text that is not empty; together with the equal sizes
        // below, neither language can have a key that the other lacks.
        EXPECT_THAT(khmer, Contains(Pair(key, Not(IsEmpty()))));
        sections.insert(key.substr(0, key.find('.')));
    }
    EXPECT_EQ(khmer.size(), vietnamese.size());

    // A key is a literal handed to getString, or any literal in a known section. One that ends in a number may be
    // written without it.
    const std::regex literal(R"re((getString\()?"(([a-z_]+)\.(?!png|jpg|h")[a-z_0-9]+)")re");
    std::set<std::string> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VEMORA_SOURCES)) {
        const std::string code = entry.is_regular_file() ? *system.files.read(entry.path()) : "";
        for (std::istringstream lines(code); !lines.eof();) {
            std::string line;
            std::getline(lines, line);
            // Skips includes and lines without a literal, which also spares the regex most of the
            // work.
            if (line.starts_with('#') || line.find('"') == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                // A literal outside a call counts only if its section exists, since other dotted
                // strings have the same form. Inside a call any section counts, so a misspelt one
                // is found as well.
                if ((*match)[1].matched || sections.contains((*match)[3])) named.insert((*match)[2]);
            }
        }
    }
    // Guards the loop below, which would pass on an empty set if the scan had found no sources.
    EXPECT_THAT(named, Contains("kavo_popup.unknown_message"));
    for (const auto& key : named) EXPECT_TRUE(vietnamese.contains(key) || vietnamese.contains(key + '1')) << key;
}

TEST_F(Resources, TheDictionaryFollowsTheLanguageAndReportsAnUnknownKey) {
    EXPECT_EQ(app.dictionary.getString("ingame.table"), "Bàn ");
    config.client_config.language = "campuchia";
    restart();
    EXPECT_EQ(app.dictionary.getString("ingame.table"), "តុ ");
    EXPECT_EQ(app.dictionary.getString("no.such_key"), "Dictionary Error 404");
    // Two lookups were made since the restart, and only the unknown key was logged.
    EXPECT_THAT(system.log.takeErrors(), SizeIs(1));
}

/// A canvas that is still decoding one file beside the frame, and counts what is loaded.
class StillDecoding final : public Canvas {
public:
    explicit StillDecoding(Canvas& canvas) : canvas_(canvas) {}

    std::string decoding;  ///< A file name.
    std::vector<std::string> loaded;

    Size pixelSize() const override { return canvas_.pixelSize(); }
    void draw(const DrawList& list) override { canvas_.draw(list); }
    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter) override {
        loaded.push_back(file.filename());
        return canvas_.loadTexture(file, filter);
    }
    bool isPrefetching(const std::filesystem::path& file) const override { return file.filename() == decoding; }
    std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap) override { return canvas_.makeTexture(bitmap); }
    std::optional<Bitmap> decodeImage(std::string_view bytes, const ImageBounds& bounds = {}) override {
        return canvas_.decodeImage(bytes, bounds);
    }

private:
    Canvas& canvas_;
};

TEST_F(Resources, TheSheetsLoadOneAFrameInOrderAndOneStillDecodedIsWaitedForByFrames) {
    const Platform base = system.platform();
    StillDecoding canvas(base.canvas);
    // The test's own platform with the canvas alone replaced. The members are given by position,
    // so their order must follow the struct.
    const Platform platform{base.window, canvas,       base.fonts,  base.audio, base.network, base.http,
                            base.files,  base.secrets, base.device, base.clock, base.log};
    Pictures pictures(platform, false);
    Assets assets(pictures, system.log, app.client_config.imagePath);

    canvas.decoding = "button_sheet.png";
    // Ten calls load only three sheets: the fourth is still being decoded, and it is waited for
    // rather than skipped, so the order holds. The calls still return true because there is more
    // to load.
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(assets.loadNext());
    EXPECT_THAT(canvas.loaded, ElementsAre("cards_sheet.png", "cards_full_sheet.png", "cards_full_high_sheet.png"));

    canvas.decoding.clear();
    EXPECT_TRUE(assets.loadNext());
    EXPECT_EQ(canvas.loaded.back(), "button_sheet.png");
    // Starts at 1 for the button sheet loaded just above. With the three before it that makes 3 +
    // 13 = 16.
    int frames = 1;
    while (assets.loadNext()) ++frames;
    EXPECT_EQ(frames, 13) << "The rest of the sixteen sheets, one a frame";
    EXPECT_EQ(canvas.loaded.size(), 16u);
    EXPECT_EQ(assets.sheet("lucky_spin")->frameCount(), 8);
    EXPECT_EQ(canvas.loaded.size(), 16u) << "Loaded once";
}

TEST_F(Resources, ANameInTwoSheetsGoesToTheOneItsUsersExpect) {
    EXPECT_EQ(app.assets.getImageFromFrameAndIndex("spin_0").sheet, app.assets.sheet("lucky_spin"));
    EXPECT_EQ(app.assets.getImageFromFrameAndIndex("layout_tien").sheet, app.assets.sheet("minigame"));
    EXPECT_EQ(app.assets.find("popo", 13).name(), "big_smile");
    // An index past the end, an unknown group and a name that is a path are all answered with
    // nothing.
    EXPECT_FALSE(app.assets.find("popo", 55) || app.assets.find("nothing", 1) || app.assets.find("button", "../x"));
}

TEST_F(Resources, OnlyAnUnhandledErrorIsPostedOnceToAConfiguredAddressAndWithoutSecrets) {
    const std::string address = "http://127.0.0.1/errors";
    const auto reports = [&] {
        std::vector<Value> posted;
        for (const HttpRequest& request : system.http.requests) {
            // A body that does not parse still counts as a report, as a null value, so the counts
            // below stay honest.
            if (request.url == address) posted.push_back(Value::parse(request.body).value_or(Value()));
        }
        return posted;
    };
    // No address is configured yet, so this is only logged.
    app.reportUnhandled("first", "");
    EXPECT_THAT(reports(), IsEmpty());

    config.errorReportUrl = address;
    config.apiKey = "00112233aabbccdd";
    // Lets the client start with the address and the key set above.
    restart();
    loginAs("alice");
    app.player.password = "typed-in-register";
    app.assets.frame("button", "nothing");
    EXPECT_THAT(reports(), IsEmpty()) << "a missing frame is logged, not reported";

    const std::string session = std::to_string(app.client.sessionId());
    const std::string leaky = fmt::format("key {} session {} password {} or {}", config.apiKey, session,
                                          server::InProcessServer::defaultPassword, app.player.password);
    app.reportUnhandled(leaky, "in step() with " + config.apiKey);
    app.reportUnhandled("second", "");
    // The two lines logged before the leaky report count too: "first" and the missing frame.
    // "second" is logged like the others but not posted, as one report has already gone out.
    EXPECT_THAT(system.log.takeErrors(), SizeIs(4));
    ASSERT_THAT(reports(), SizeIs(1));
    const Value report = reports()[0];
    EXPECT_EQ(report["errorMessage"], "key *** session *** password *** or ***");
    EXPECT_EQ(report["stackTrace"], "in step() with ***");
    EXPECT_EQ(report["deviceMetaData"]["clientVersion"], app.clientVersion);
    EXPECT_EQ(report["deviceMetaData"]["platform"], app.device.platform);
    EXPECT_FALSE(report["deviceMetaData"].contains("deviceId"));
}

TEST_F(Resources, AReportCarriesNoSecretInAnyFormAndNoSessionButItsNumbersElse) {
    const std::string address = "http://127.0.0.1/errors";
    config.errorReportUrl = address;
    restart();
    loginAs("alice");
    // Chosen so that its encodings differ from each other: an ampersand, a space, quotes, a letter
    // outside ASCII and a slash.
    app.player.password = "p&ss \"wörd\"/1";
    const std::string session = std::to_string(app.client.sessionId());
    // Carries the password form-encoded, percent-encoded with lower-case hex, escaped as JSON and
    // raw. The session number stands once by itself and then inside longer numbers or after a
    // letter; only the first is to be hidden, since the rest are other values that merely contain
    // its digits.
    const std::string message = fmt::format(
        "POST password=p%26ss+%22w%C3%B6rd%22%2F1 url ?p=p%26ss%20%22w%c3%b6rd%22%2f1 "
        "body {{\"password\":\"p&ss \\\"w\\u00f6rd\\\"/1\"}} raw {} session={} at 1{}0 line {}{} v{}",
        app.player.password, session, session, session, session, session);
    app.reportUnhandled(message, "");
    EXPECT_THAT(system.log.takeErrors(), SizeIs(1));
    Value report;
    for (const HttpRequest& request : system.http.requests) {
        if (request.url == address) report = Value::parse(request.body).value_or(Value());
    }
    EXPECT_EQ(report["errorMessage"],
              fmt::format("POST password=*** url ?p=*** body {{\"password\":\"***\"}} raw *** session=*** at 1{}0 "
                          "line {}{} v{}",
                          session, session, session, session))
        << report.dump();
}

TEST_F(Resources, ABankObeysTheSwitchAndOutlivesTheDisposalOfAnEarlierVisit) {
    SoundBank bank(app);
    // Nothing is loaded yet, so this makes no sound and is missing from the list at the end.
    bank.play("click");
    bank.loadSound();
    bank.play("no_such_effect");
    // The disposal is still pending when the sounds are loaded again. It must not unload them, and
    // combo_12 playing after the wait shows that it did not.
    bank.disposeSoundLater();
    bank.loadSound();
    bank.play("reverse", -1);
    step(1100);
    EXPECT_THAT(system.audio.looping(), IsEmpty());

    bank.play("combo_12");
    app.rememberInfo.isSound = false;
    bank.play("click");
    // Missing are the effect played before loading, the unknown one and the one played with the
    // sound switched off.
    EXPECT_THAT(system.audio.played, ElementsAre("reverse.mp3", "combo_12.mp3"));
}

TEST_F(Resources, AProfilePictureIsFetchedOnlyForAPlainId) {
    // The id becomes part of a URL and of a file name, so one with path or query characters must
    // neither be fetched nor read.
    for (const std::string id : {"../../escape", "12?x=", "1234"}) {
        app.player.fID = id;
        downloadOwnPicture(app);
        step(50);
        EXPECT_EQ(app.player.avaDownloaded, id == "1234");
        EXPECT_EQ(static_cast<bool>(decoded(id)), id == "1234");
    }
    // One request for three ids: the other two were stopped before the network.
    EXPECT_THAT(system.http.requests, SizeIs(1));
}

TEST_F(Resources, StoredProfilePicturesAreBoundedTheOldestGoingFirstAndTheOwnKept) {
    namespace fs = std::filesystem;
    const fs::path caches = system.files.cachesFolder();
    // The files get times one second apart, an hour back, so p0 is the oldest picture and anything
    // fetched now is newer than all of them.
    const auto age = fs::file_time_type::clock::now() - std::chrono::hours(1);
    app.player.fID = "own";
    ASSERT_TRUE(system.files.write(caches / "own.png", "old"));
    ASSERT_TRUE(system.files.write(caches / "other.dat", "kept"));
    for (std::size_t index = 0; index < mostSocialPictures; ++index) {
        const fs::path file = caches / fmt::format("p{}.png", index);
        ASSERT_TRUE(system.files.write(file, "png"));
        fs::last_write_time(file, age + std::chrono::seconds(index));
    }
    // Made older than p0, so these two cannot survive by age: one is spared as the player's own,
    // the other as it is no picture.
    for (const fs::path& file : {caches / "own.png", caches / "other.dat"})
        fs::last_write_time(file, age - std::chrono::hours(1));

    for (const std::string id : {"1234", "5678"}) {
        const Subscription call = downloadSocialPicture(app, id, [](const Picture&) {});
        step(50);
        EXPECT_TRUE(decoded(id)) << id;
    }
    std::size_t stored = 0;
    // Adds 1 for each picture and 0 for other files.
    for (const fs::path& file : system.files.filesByAge(caches)) stored += file.extension() == ".png";
    EXPECT_EQ(stored, mostSocialPictures + 1) << "at most so many, and the player's own";
    // The folder was full, so each of the two downloads pushed out one picture, the oldest first.
    for (const char* gone : {"p0.png", "p1.png"}) EXPECT_FALSE(system.files.exists(caches / gone)) << gone;
    for (const char* kept : {"p2.png", "own.png", "other.dat", "1234.png"}) {
        EXPECT_TRUE(system.files.exists(caches / kept)) << kept;
    }
}

/// A picture of one colour, as a PNG file's content.
std::string png(Resources& test, int width, int height) {
    // The same file is written anew on each call, so only the returned bytes last. The width is
    // widened before the product, so that it is not computed as an int.
    const auto file = test.system.folder() / "made.png";
    EXPECT_TRUE(savePng({width, height, std::vector(std::size_t(width) * height, Rgba{200, 30, 60, 255})}, file));
    return test.system.files.read(file).value_or("");
}

// The server names any picture: a small one is kept, a large one shrunk to what an avatar needs, and what is too large
// to fetch or decode, or is no picture at all, leaves nothing behind.
TEST_F(Resources, AProfilePictureIsKeptOnlyWhereItCanBeShownAndNoLargerThanItIsDrawn) {
    struct Case {
        std::string id;
        std::string body;
        std::optional<Size> shown;
    };
    // 1000 by 600 shrinks to a width of 276, and 276 * 0.6 = 165.6 rounds to 166. The last body is
    // 3 MiB (3 << 20 bytes), too much to fetch.
    const Case cases[] = {{"small", png(*this, 150, 150), Size{150, 150}},
                          {"large", png(*this, 1000, 600), Size{276, 166}},
                          {"huge", png(*this, 2100, 2100), std::nullopt},
                          {"noise", "<html>no picture here</html>", std::nullopt},
                          {"heavy", std::string(3 << 20, 'x'), std::nullopt}};
    for (const Case& each : cases) {
        system.http.answer = [&](const HttpRequest&) { return HttpResponse{200, each.body}; };
        // Stays empty if the callback is never called, which is what the rejected pictures expect.
        std::optional<Size> stored;
        const Subscription call =
            downloadSocialPicture(app, each.id, [&](const Picture& picture) { stored = picture.size(); });
        step(50);
        EXPECT_EQ(stored, each.shown) << each.id;
        const auto shown = decoded(each.id);
        // An empty picture is turned into an empty optional, so that shown and rejected cases
        // share one comparison.
        EXPECT_EQ(shown ? std::optional(shown.size()) : std::nullopt, each.shown) << each.id;
        EXPECT_EQ(system.files.exists(system.files.cachesFolder() / (each.id + ".png")), each.shown.has_value())
            << each.id;
    }
}

/// Fills the caches folder with pictures of the largest size, "p0.png" the least recently stored, short of `spare`.
void fillCaches(Resources& test, std::size_t spare) {
    namespace fs = std::filesystem;
    const auto age = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Not real pictures: only size and age matter when room is made.
    const std::string heavy(mostSocialPictureBytes, 'x');
    // Written as a sum because the values are unsigned: subtracting a larger `spare` from the
    // quotient would wrap round to a huge count.
    for (std::size_t index = 0; index + spare < mostSocialPicturesBytes / mostSocialPictureBytes; ++index) {
        const fs::path file = test.system.files.cachesFolder() / fmt::format("p{}.png", index);
        ASSERT_TRUE(test.system.files.write(file, heavy));
        fs::last_write_time(file, age + std::chrono::seconds(index));
    }
}

std::uintmax_t heldIn(Files& files) {
    std::uintmax_t held = 0;
    // A file whose size cannot be read counts as nothing.
    for (const auto& file : files.filesByAge(files.cachesFolder())) held += files.sizeOf(file).value_or(0);
    return held;
}

TEST_F(Resources, StoredProfilePicturesAreBoundedInBytesTheOldestGoingFirst) {
    namespace fs = std::filesystem;
    const fs::path caches = system.files.cachesFolder();
    // No room is spared, so even a small picture has to push one out. It pushes out one only,
    // which is why p1 stays.
    fillCaches(*this, 0);
    const Subscription call = downloadSocialPicture(app, "1234", [](const Picture&) {});
    step(50);
    EXPECT_LE(heldIn(system.files), mostSocialPicturesBytes);
    EXPECT_FALSE(system.files.exists(caches / "p0.png"));
    EXPECT_TRUE(system.files.exists(caches / "p1.png"));
    EXPECT_TRUE(decoded("1234"));
}

// Seats and scenes fetch side by side, each making room before it starts: what lands together keeps the bound too.
TEST_F(Resources, ProfilePicturesFetchedSideBySideKeepTheFolderWithinItsBytes) {
    namespace fs = std::filesystem;
    // One place is left free. Three pictures of the largest size need three, so p0 and p1 must go
    // and p2 may stay.
    fillCaches(*this, 1);
    std::string heavy = png(*this, 150, 150);
    // Padded with zeros behind the end of the image: the file weighs as much as is allowed and
    // still decodes.
    heavy.resize(mostSocialPictureBytes, '\0');
    system.http.answer = [&](const HttpRequest&) { return HttpResponse{200, heavy}; };
    // While stalled, no answer comes, so all three downloads start before any file lands. If each
    // made room only for itself, the three together would overrun the bound.
    system.http.isStalled = true;
    // Holds the three calls together until their answers have come.
    std::vector<Subscription> calls;
    for (const std::string id : {"1234", "5678", "9012"})
        calls.push_back(downloadSocialPicture(app, id, [](const Picture&) {}));
    system.http.isStalled = false;
    step(50);
    EXPECT_LE(heldIn(system.files), mostSocialPicturesBytes);
    for (const std::string id : {"1234", "5678", "9012"}) EXPECT_TRUE(decoded(id)) << id;
    EXPECT_FALSE(system.files.exists(system.files.cachesFolder() / "p1.png"));
    EXPECT_TRUE(system.files.exists(system.files.cachesFolder() / "p2.png"));
}

// Each scene builds its avatars anew, so the pictures decoded last are kept to show at once; a server that sends new
// players without end keeps that within its bounds, and a picture fetched again or trimmed from the folder shows what
// the folder holds now.
TEST_F(Resources, DecodedProfilePicturesAreKeptWithinTheirBoundsAndGoWithTheirFiles) {
    namespace fs = std::filesystem;
    const Pictures& pictures = app.engine.pictures();
    std::string body;
    system.http.answer = [&](const HttpRequest&) { return HttpResponse{200, body}; };
    // `body` is shared with the answer above by reference, so it must be set before the call and
    // stay as it is until the step is over.
    const auto fetch = [&](const std::string& id, int width, int height) {
        body = png(*this, width, height);
        const Subscription call = downloadSocialPicture(app, id, [](const Picture&) {});
        step(50);
    };
    for (int index = 0; index < 60; ++index) {
        // Widths run through 150, 180, 210, 240 and 270. For u59, 59 % 5 = 4 gives 150 + 4 * 30 =
        // 270, the size expected further down.
        fetch(fmt::format("u{}", index), 150 + index % 5 * 30, 276);
        EXPECT_LE(pictures.keptDownloads(), Pictures::mostKeptDownloads) << index;
        EXPECT_LE(pictures.keptDownloadPixels(), Pictures::mostKeptDownloadPixels) << index;
    }
    EXPECT_GE(pictures.keptDownloads(), 12u) << "what a full table and the player's own need";
    EXPECT_EQ(decodedAtOnce("u59").size(), Size(270, 276)) << "the last one, kept";
    EXPECT_FALSE(decodedAtOnce("u0")) << "long gone";

    fetch("u59", 200, 100);
    EXPECT_EQ(decodedAtOnce("u59").size(), Size(200, 100)) << "what came last, not what was kept";

    // Shows that u58 is kept now; otherwise its absence later would say nothing about the
    // trimming.
    ASSERT_TRUE(decodedAtOnce("u58"));
    // Dated before fillCaches() takes its own times, which makes it the oldest file and the first
    // to go when "new" needs room.
    fs::last_write_time(system.files.cachesFolder() / "u58.png",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    fillCaches(*this, 1);
    fetch("new", 150, 150);
    EXPECT_FALSE(system.files.exists(system.files.cachesFolder() / "u58.png"));
    // A different picture under the old name. Were the kept one still there, it would show at once
    // and in its old size.
    ASSERT_TRUE(system.files.write(system.files.cachesFolder() / "u58.png", png(*this, 100, 100)));
    EXPECT_FALSE(decodedAtOnce("u58")) << "trimmed, so what was kept of it went too";
    EXPECT_EQ(decoded("u58").size(), Size(100, 100));
}

// The next account on the device may be another person: what was decoded of the last one's picture goes at her login.
TEST_F(Resources, AnotherLoginKeepsNothingOfThePictureOfTheAccountBefore) {
    // The same picture again, another one, and an account that has none.
    for (const std::string next : {"1234", "5678", ""}) {
        app.player.fID = "1234";
        downloadOwnPicture(app);
        step(50);
        ASSERT_TRUE(decodedAtOnce("1234"));
        app.player.fID = next;
        downloadOwnPicture(app);
        // Asked without a step in between, so what was kept must go when the download is called
        // for, not when its answer arrives.
        EXPECT_EQ(static_cast<bool>(decodedAtOnce("1234")), next == "1234") << "after " << next;
        // Lets the started download finish before the next round changes the id.
        step(50);
    }
}

}  // namespace
}  // namespace vemora
