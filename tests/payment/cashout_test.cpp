/*
 * Plays the prize screen through its texts and pictures against an in-process server. A visit
 * first needs the picture pack, Reward.zip, which is downloaded and unpacked into the caches
 * folder; then the prize list is shown, and a prize is redeemed by tapping its picture and
 * confirming. The tests steer both sources: the HTTP side can stall or give other answers, and the
 * network side can force, hold, drop or inject them. Such controls have to be set before the step
 * that triggers the request. The balance exists twice, as app.player.gold on the client and
 * alice->gold on the server, and several tests turn on whether the two agree.
 */
#include "app/remember_info.h"
#include "base/amounts.h"
#include "payment/payment_test.h"
#include "screens/install.h"
#include "support/zip_writer.h"

namespace vemora::payment {
namespace {

class Cashout : public PaymentTest {
protected:
    // Steps only 200 ms, so a test that needs the unpacked pictures or a second download steps
    // further itself.
    void visit() {
        open(routes::cashout);
        step(200);
    }
    void leave() {
        tapText("\uF053");
        step(600);
    }
    // Confirms the purchase but does not wait for the outcome, so a test can look at the screen
    // while the answer is still out.
    void redeem(std::string_view picture) {
        tapImage(picture);
        step(250);
        press("Đồng ý");
    }
    // Gives the prizes ids from 1 upwards with the same price and type, so they appear in the
    // order of the images. The forced answer holds for every later request of the list, which
    // matters where the screen asks again after a second download.
    void list(const std::vector<std::string>& images) {
        Value prizes = Value::array();
        for (int id = 0; const auto& image : images) {
            ++id;
            prizes.push(Value::object(
                {{"id", id}, {"name", "Quà " + std::to_string(id)}, {"gold", 100}, {"image", image}, {"type", 0}}));
        }
        server.network.force(RequestCode::REWARD_LIST, Value::object({{"data", prizes}}),
                             server::InProcessNetwork::always);
    }
    int downloads() { return server.http.count("Reward.zip"); }

    const std::filesystem::path caches = system.files.cachesFolder();
};

TEST_F(Cashout, FetchesThePackOnceAndAgainWhenTheCachesAreEmptied) {
    visit();
    shot("payment/cashout");
    wheel({600, 500}, {0, 40});
    step(600);
    shot("payment/cashout_end");
    leave();
    EXPECT_EQ(scene(), routes::main_game.name);

    restart();
    enter();
    visit();
    // The count is still 1 after the restart: the unpacked pack outlives the app and is used
    // again.
    EXPECT_EQ(downloads(), 1);
    leave();

    // Only the folder is removed, not what the app remembers of the pack, so a remembered version
    // alone must not spare the download.
    system.files.remove(caches / "Reward");
    visit();
    EXPECT_EQ(downloads(), 2);
    EXPECT_TRUE(hasImage("card_20.png"));
}

TEST_F(Cashout, ShowsThePacksProgressUntilItsPicturesAreIn) {
    const auto pack = system.files.read(system.files.dataFolder() / "server/Reward.zip");
    ASSERT_TRUE(pack);
    system.http.isStalled = true;
    system.http.answer = [&](const HttpRequest&) { return HttpResponse{200, *pack}; };
    visit();
    EXPECT_TEXT("Đang tải hình phần thưởng");
    EXPECT_TEXT("0%");
    EXPECT_FALSE(hasImage("card_20.png"));

    system.http.isStalled = false;
    step();
    // The handler refers to the local pack, so it is cleared before the test returns and that
    // string is gone.
    system.http.answer = nullptr;
    // Downloaded: half of the way. The unpacking goes on beside the frames, so it may have gone a little further.
    const auto shown = texts();
    const auto percent = std::ranges::find_if(shown, [](const std::string& text) { return text.ends_with('%'); });
    ASSERT_NE(percent, shown.end()) << describe();
    EXPECT_GE(std::stoi(*percent), 50);
    EXPECT_LT(std::stoi(*percent), 100);
    shot("payment/cashout_pack");
    step(300);
    EXPECT_FALSE(hasText("Đang tải hình phần thưởng"));
    EXPECT_TRUE(hasImage("card_20.png"));
    // The version is remembered once the pack is unpacked; the test of bad archives below checks
    // that it stays unset when unpacking fails.
    EXPECT_EQ(app.rememberInfo.rewardVersion.has_value(), true);
}

TEST_F(Cashout, OffersOnlyTypeZeroByPriceThenId) {
    Value prizes = Value::array();
    // Only the first element names std::array; the others are converted to its type. Prize 1 would
    // come second by price, but its type is 1, so it is left out, and 2 stands before 3 because
    // both cost 50.
    for (const auto& [id, gold, type] : {std::array{3, 50, 0}, {9, 10, 0}, {1, 20, 1}, {2, 50, 0}}) {
        prizes.push(Value::object(
            {{"id", id}, {"name", "#" + std::to_string(id)}, {"gold", gold}, {"image", "chest"}, {"type", type}}));
    }
    server.network.force(RequestCode::REWARD_LIST, Value::object({{"data", prizes}}));
    visit();
    auto names = texts();
    std::erase_if(names, [](const auto& text) { return !text.starts_with('#'); });
    EXPECT_THAT(names, testing::ElementsAre("#9", "#2", "#3"));
}

// One usable name stands beside three that must not yield a picture: a missing one, an absolute
// path and one that climbs out of the folder. The absolute path is a case of its own because
// joining it to a folder with std::filesystem drops the folder.
TEST_F(Cashout, APictureThatIsMissingOrOutsideThePackGetsAStandInAfterOneMoreFetch) {
    const std::string outside = system.files.dataFolder() / "server/Reward/chest";
    list({"card_20", "none", outside, "../Reward/lantern"});
    visit();
    step(1000);
    // One download for the visit and one more for all three bad names together, not one for each.
    EXPECT_EQ(downloads(), 2);
    EXPECT_TRUE(hasImage("card_20.png"));
    EXPECT_EQ(countImage("gold_5"), 3);
    shot("payment/cashout_stand_ins");
}

// Building stops at the first prize without its picture; those before it stay while the pack comes again.
TEST_F(Cashout, ThePrizesBeforeAMissingPictureStayWhileThePackIsFetchedAgain) {
    // This first visit puts a complete pack in place, so the next one begins with pictures to show
    // and fetches again only because of "none".
    visit();
    leave();
    list({"card_20", "none"});
    const auto pack = system.files.read(system.files.dataFolder() / "server/Reward.zip");
    ASSERT_TRUE(pack);
    system.http.isStalled = true;
    system.http.answer = [&](const HttpRequest&) { return HttpResponse{200, *pack}; };
    visit();
    step(300);
    EXPECT_TRUE(hasImage("card_20.png")) << describe();
    EXPECT_EQ(countImage("gold_5"), 0);
    EXPECT_FALSE(hasText("Đang tải hình phần thưởng"));
    shot("payment/cashout_fetched_again");

    system.http.isStalled = false;
    step();
    system.http.answer = nullptr;
    step(1000);
    EXPECT_TRUE(hasImage("card_20.png"));
    EXPECT_EQ(countImage("gold_5"), 1);
}

TEST_F(Cashout, ABadArchiveWritesNothingAndIsNotRemembered) {
    const auto archive = system.folder() / "hostile.zip";
    // From the caches folder the second entry resolves to caches/Reward/../../escaped, one level
    // above the caches. The first entry is harmless, and it must not be written either: the
    // archive is refused as a whole.
    writeZip(archive, {{"Reward/a.png", "a"}, {"Reward/../../escaped", "b"}});
    for (const HttpResponse& answer :
         {HttpResponse{200, *system.files.read(archive)}, {200, "no archive"}, {404, ""}}) {
        server.http.replace("Reward.zip", answer);
        visit();
        leave();
    }
    // One download for each of the three visits, as a failed pack is not remembered.
    EXPECT_EQ(downloads(), 3);
    EXPECT_FALSE(system.files.exists(caches / "Reward"));
    EXPECT_FALSE(system.files.exists(caches.parent_path() / "escaped"));
    EXPECT_FALSE(app.rememberInfo.rewardVersion);
    // Without a pack the screen does not get as far as asking for the prizes.
    EXPECT_EQ(sent(RequestCode::REWARD_LIST), 0);
}

TEST_F(Cashout, APackThatFailsSaysSoAndIsFetchedAgainOnRequest) {
    constexpr char failure[] = "Tải hình phần thưởng thất bại, vui lòng thử lại.";
    const auto pack = system.files.read(system.files.dataFolder() / "server/Reward.zip");
    ASSERT_TRUE(pack);
    const std::pair<const char*, HttpResponse> failures[] = {
        {"cut short", {200, pack->substr(0, pack->size() / 2)}},
        {"no archive", {200, "no archive"}},
        {"not found", {404, ""}},
    };
    for (const auto& [name, answer] : failures) {
        server.http.replace("Reward.zip", answer);
        visit();
        step(300);
        EXPECT_TEXT(failure);
        EXPECT_FALSE(hasText("Đang tải hình phần thưởng")) << name;
        // The name is a plain C string, and comparing it with == directly would compare addresses,
        // not text.
        if (std::string_view(name) == "cut short") shot("payment/cashout_pack_failed");
        tapText("Thử lại");
        step(300);
        EXPECT_TEXT(failure);
        leave();
    }
    // Each of the three failures is fetched twice, by the visit and by the retry button.
    EXPECT_EQ(downloads(), 6);

    // The 404 from the loop's last round is still in place, so this visit fails too and offers the
    // retry that then succeeds.
    visit();
    ASSERT_TRUE(hasText("Thử lại"));
    server.http.replace("Reward.zip", {200, *pack});
    tapText("Thử lại");
    step(600);
    EXPECT_FALSE(hasText(failure));
    EXPECT_TRUE(hasImage("card_20.png")) << describe();
}

// The notice stays until a download starts again, and lies on no prize.
TEST_F(Cashout, APacksFailureStaysInViewUntilAnotherDownloadStarts) {
    constexpr char failure[] = "Tải hình phần thưởng thất bại, vui lòng thử lại.";
    server.http.replace("Reward.zip", {404, ""});
    visit();
    // With the configuration refused, the retry ends before any download starts, so the earlier
    // notice has to stay.
    server.network.force(RequestCode::GET_CONFIG, ResultCode::UNKNOWN_ERROR);
    tapText("Thử lại");
    step(300);
    EXPECT_TEXT(failure);
    EXPECT_TRUE(hasText("Thử lại"));
    leave();

    // A good pack is fetched first, so that the next failure is that of a second download, made
    // for the missing picture. Even then the notice stands without card_20, which was available.
    server.http.restore("Reward.zip");
    visit();
    leave();
    list({"card_20", "none"});
    server.http.replace("Reward.zip", {404, ""});
    visit();
    step(300);
    EXPECT_TEXT(failure);
    EXPECT_FALSE(hasImage("card_20.png")) << describe();
}

TEST_F(Cashout, ChecksTheBalanceThenShowsTheCardAndListsIt) {
    visit();
    press("LỊCH SỬ");
    EXPECT_TEXT("Bạn chưa có lịch sử đổi thưởng nào");
    press("THẺ CÀO");
    // The card costs 50,000 and 10,000 must remain. 49,999 is below the price; 59,999 would leave
    // 9,999; 60,000 further down leaves exactly 10,000 and passes. Both refusals come from the
    // client itself, as the count of sent requests shows.
    for (const auto& [gold, text] : {std::pair{49'999, "Bạn cần có 50.000 Ruvo để đổi thưởng"},
                                     {59'999, "Bạn cần có 10.000 Ruvo để duy trì tài khoản"}}) {
        app.player.gold = gold;
        redeem("card_20.png");
        EXPECT_TEXT(text);
        step(200);
        press("Đóng");
    }
    EXPECT_EQ(sent(RequestCode::CASH_OUT), 0);

    // Both balances are set, since the server pays from its own record and not from what the
    // client shows.
    app.player.gold = alice->gold = 60'000;
    redeem("card_20.png");
    step(200);
    EXPECT_TEXT(
        "Serial và Mã Thẻ Vemora 20K của bạn là: \nSerial: DEMO-0001\nCode  : 0000 0000 0000\nThẻ của bạn sẽ hết hạn "
        "vào ngày  :  31/12/2099");
    shot("payment/cashout_card");
    press("Đóng");
    EXPECT_TEXT("10.000 Ruvo");

    press("LỊCH SỬ");
    EXPECT_TEXT("Đã nhận thưởng");
    EXPECT_FALSE(hasText("10.000 Ruvo"));
    shot("payment/cashout_history");

    // The first entry has neither code nor item and gives both marks; the second has them as empty
    // strings and gives none.
    server.network.force(
        RequestCode::CASHOUT_HISTORY,
        Value::object(
            {{"data", Value::array({Value::object({{"status", 5}}), Value::object({{"code", ""}, {"item", ""}})})}}));
    press("LỊCH SỬ");
    EXPECT_EQ(countText("xxx"), 2) << "only an absent code and name are marked";
    EXPECT_FALSE(hasText("Đã nhận thưởng"));
}

TEST_F(Cashout, AGiftNeedsAPhoneNumber) {
    // Registers a screen for the profile route, so that the redirect has something to open; the
    // next test leaves it out.
    app.scenes.add<Opener>(routes::update, app);
    visit();
    // Nine digits are enough for a gift, and the eight used further down are not.
    app.player.mobile = "123456789";
    redeem("lantern.png");
    EXPECT_TRUE(hasTextContaining("Yêu cầu đổi Đèn lồng Hội An của bạn đã được chấp nhận."));
    press("Đóng");
    EXPECT_EQ(overlay(), "");

    app.player.mobile = "12345678";
    redeem("lantern.png");
    press("Đóng");
    EXPECT_EQ(overlay(), routes::update.name);
}

TEST_F(Cashout, AGiftWithoutAPhoneNumberInABuildWithoutTheProfileIsNotOpenYetAndKeepsHerHere) {
    // Takes effect only with the restart that follows, after which the app has the payment screens
    // alone.
    install = [](App& app) { payment::install(app); };
    restart();
    enter();
    visit();
    app.player.mobile = "12345678";
    redeem("lantern.png");
    press("Đóng");
    EXPECT_TRUE(hasText("Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ Vemora!"))
        << describe();
    press("Đóng");
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(scene(), routes::cashout.name);
}

TEST_F(Cashout, HoldsThePlayerUntilTheAnswerWhichNamesItsOwnPrize) {
    visit();
    // Holds two answers, the one to this redemption and the one to the second, so that both arrive
    // together on release.
    server.network.hold(RequestCode::CASH_OUT, 2);
    redeem("card_20.png");
    step(30'000);
    leave();
    // The tap on the way out had no effect, because the screen keeps her while the answer is
    // awaited. With the 600 ms inside leave, the two steps of 30 s go past the wait of 60 s.
    ASSERT_EQ(scene(), routes::cashout.name);

    step(30'000);
    // The wait is over: she hears that the outcome is not known, and the balances are looked up.
    EXPECT_TRUE(hasTextContaining("Chưa rõ kết quả đổi Thẻ Vemora 20K.")) << describe();
    press("Đóng");
    redeem("card_50.png");
    server.network.release();
    step(50);
    EXPECT_TRUE(hasTextContaining("Thẻ Vemora 20K của bạn là: \nSerial: DEMO-0001"));
    EXPECT_TRUE(hasTextContaining("Thẻ Vemora 50K của bạn là: \nSerial: DEMO-0002"));
    EXPECT_FALSE(isWaiting());
}

TEST_F(Cashout, ALostAnswerDoesNotLendItsPrizeToTheNext) {
    visit();
    server.network.drop(RequestCode::CASH_OUT);
    redeem("card_20.png");
    step(60'000);
    EXPECT_TRUE(hasTextContaining("Chưa rõ kết quả đổi Thẻ Vemora 20K.")) << describe();
    // The lost answer would have carried the new balance; the two agree again only because the
    // screen looked her account up after the wait.
    EXPECT_EQ(app.player.gold, alice->gold);
    press("Đóng");
    redeem("card_50.png");
    EXPECT_TRUE(hasTextContaining("Thẻ Vemora 50K của bạn là:")) << describe();
    EXPECT_FALSE(isWaiting());
}

// The server may have paid the prize out: the scene says that it does not know, and asks for the balance and history.
TEST_F(Cashout, AnAnswerThatCannotBeReadEndsTheWaitAndTellsThatTheOutcomeIsNotKnown) {
    visit();
    server.network.drop(RequestCode::CASH_OUT);
    redeem("card_20.png");
    step(4000);
    // After 4 s the wait is still on, so its end below is due to the injected answer and not to
    // the time running out.
    ASSERT_TRUE(isWaiting());
    ASSERT_NE(app.player.gold, alice->gold) << "The server has paid";
    const int lookUps = sent(RequestCode::GET_USER_INFO);
    // A response frame for code 87 whose single payload byte, C1, is no valid MessagePack. The
    // length of 10 is given because the literal contains zero bytes, at which a plain C string
    // would end.
    server.network.inject(*alice, std::string("\x01\x57\x00\x00\x03\x00\x00\x00\x01\xC1", 10));
    step(50);
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(hasTextContaining("Chưa rõ kết quả đổi Thẻ Vemora 20K.")) << describe();
    EXPECT_FALSE(hasTextContaining("thử lại")) << describe();
    EXPECT_EQ(sent(RequestCode::GET_USER_INFO), lookUps + 1);
    EXPECT_EQ(sent(RequestCode::CASHOUT_HISTORY), 1);
    step(300);
    shot("payment/cashout_unknown");
    EXPECT_EQ(app.player.gold, alice->gold);
    EXPECT_TEXT(convert_number(alice->gold) + goldName);
}

TEST_F(Cashout, TellsRefusals) {
    visit();
    // The last case is not an error code but a readable answer with status 3, which the screen
    // must still tell as a refusal.
    const std::pair<server::Answer, const char*> refusals[] = {
        {ResultCode::INVALID_GOLD, "Bạn cần có 120.000 Ruvo để đổi thưởng"},
        {ResultCode::INVALID_BALANCE, "Bạn cần có 10.000 Ruvo để duy trì tài khoản"},
        {ResultCode::CASHOUT_OVER_AMOUNT_DAY, "Kho thẻ đã hết."},
        {ResultCode::UNKNOWN_ERROR, "Có lỗi xảy ra vui lòng thử lại."},
        {Value::object({{"status", 3}}), "Thẻ Vemora 50K của bạn đã bị từ chối"},
    };
    for (const auto& [answer, text] : refusals) {
        server.network.force(RequestCode::CASH_OUT, answer);
        redeem("card_50.png");
        EXPECT_TRUE(hasTextContaining(text)) << describe();
    }
    // The balance is untouched after all five refusals.
    EXPECT_EQ(app.player.gold, 500'000);
}

}  // namespace
}  // namespace vemora::payment
