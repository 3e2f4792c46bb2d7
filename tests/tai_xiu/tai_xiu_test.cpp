/*
 * Drives the Tài Xỉu window through whole rounds and reads the result from the screen, the
 * client's balances and the requests that the server received. Many tests fix the dice or force an
 * answer, press a pad and then wait for the round's own notices, so each follows the order of
 * bets, closing, result and shake. Others push hand-made messages to reach cases that a real round
 * seldom gives. The last group repeats the win and the toasts in each window shape and checks that
 * they cover no control or amount.
 */
#include <cctype>

#include "engine/engine.h"
#include "kit/dral_notify.h"
#include "screens/minigames/tai_xiu/tai_xiu.h"
#include "support/shapes.h"
#include "tai_xiu/tai_xiu_fixture.h"

namespace vemora {
namespace {

// She stakes 500 on Xỉu and 50,000 on Tài. The dice make 11, so Tài pays 97,500 and the 500 is
// lost: 500,000 - 50,500 + 97,500 = 547,000, and the banner shows the net 47,000.
TEST_F(TaiXiu, PlaysARoundToTheDiceThatTheServerNamed) {
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    open(routes::main_game);
    openWindow();
    EXPECT_TRUE(hasImage("_gold") && hasText("30")) << describe();
    tapImage("btn_i");
    EXPECT_TRUE(waitForText("Chưa có lịch sử", 200));
    // Pressed before a chip is chosen, so this bet is of the chip set at the start, 500.
    press(xiuPad);
    tapText("50K");
    press(taiPad);
    EXPECT_EQ(server.network.last(addBet),
              Value::object({{"type", 214}, {"bet", 50'000}, {"pot", 1}, {"chipType", 1}}));
    EXPECT_EQ(stakeOn(taiPad), "50.000");
    EXPECT_EQ(stakeOn(xiuPad), "500");
    EXPECT_TRUE(games().globalExpire);
    step(12'000);
    shot("slot/tai_xiu_bets");

    await("Ngừng nhận cược và cân cửa");
    press(taiPad);
    EXPECT_TRUE(hasText("Nhà cái chưa nhận cược!"));
    await("Kết thúc ván");
    step(600);
    // The winning side is drawn with the picture that ends in 2 and the losing side with the one
    // that ends in 1.
    for (const char* image : {"xucxac_6", "xucxac_1", "xucxac_4", "text_tai_2", "text_xiu_1"})
        EXPECT_TRUE(hasImage(image)) << image;
    EXPECT_FALSE(hasImage("2_bat"));
    const auto banner = findText("47.000"), notice = findText("Kết thúc ván");
    ASSERT_TRUE(banner && notice);
    EXPECT_GT(notice->box.top, banner->box.bottom);
    EXPECT_EQ(app.player.gold, 547'000);
    EXPECT_EQ(account().gold, 547'000);
    // The road holds twenty results at most, and the round just ended does not lengthen it.
    EXPECT_EQ(roadLength(), 20);
    shot("slot/tai_xiu_result");

    step(3000);
    tapImage("btn_i");
    step(100);
    EXPECT_TRUE(hasText("Tài 11") && hasText("97.500")) << describe();
    shot("slot/tai_xiu_history");
    // A tap outside the history closes it alone; the window under it stays open.
    press({20, 20});
    EXPECT_TRUE(isOpen() && !hasText("LỊCH SỬ"));

    await("Bắt đầu xóc");
    step(1000);
    shot("slot/tai_xiu_shake");
    press(taiPad);
    EXPECT_FALSE(hasImage("xucxac_6") || hasImage("text_tai_2"));
    // Still the two bets from the start: the presses after the close and during the shake were
    // turned down without a request.
    EXPECT_EQ(server.network.count(addBet), 2);
    await("Nhà cái nhận cược!");
    press(taiPad);
    EXPECT_EQ(server.network.count(addBet), 3);
}

// The 500 Ruvo on Tài is out of sight while Xu is on show. The cancel has to return the 500 Xu on
// Xỉu and leave the Ruvo stake, which is there again after the switch back.
TEST_F(TaiXiu, SwitchesCurrencyAndCancelsOnlyWhatIsOnShow) {
    openWindow();
    press(taiPad);
    tapImage("_gold");
    step(50);
    // In these messages chipType 0 is Xu and 1 is Ruvo.
    EXPECT_EQ(server.network.last(subscribe)["chipType"], 0);
    EXPECT_EQ(stakeOn(taiPad), "0");
    press(xiuPad);
    EXPECT_EQ(account().koin, 2'000'000 - 500);
    tapText("HỦY CƯỢC");
    step(50);
    EXPECT_EQ(stakeOn(xiuPad), "0");
    EXPECT_EQ(account().koin, 2'000'000);
    tapImage("_chip");
    step(50);
    EXPECT_EQ(stakeOn(taiPad), "500");
}

TEST_F(TaiXiu, TellsRefusalsAndChangesNothing) {
    const std::pair<server::Answer, const char*> refusals[] = {
        {Value::object({{"ResultCode", 23}}), "Ván mới chưa bắt đầu. Vui lòng đợi giây lát!"},
        {Value::object({{"ResultCode", 15}, {"pot", 1}, {"total", 500}}), "Tiền cược không hợp lệ"},
        {ResultCode::BAD_REQUEST, "Tiền cược không hợp lệ"}};
    openWindow();
    for (const auto& [answer, text] : refusals) {
        server.network.force(addBet, answer);
        press(taiPad);
        EXPECT_TRUE(hasText(text)) << text;
        // Lets the toast go before the next refusal: two of them have the same text, and an old
        // toast would pass for the new one.
        step(3000);
    }
    // One short of the smallest bet made here, 500.
    account().gold = 499;
    press(taiPad);
    EXPECT_TRUE(hasText("Tiền cược không hợp lệ"));
    EXPECT_EQ(stakeOn(taiPad), "0");
    EXPECT_FALSE(games().globalExpire);

    // A refusal can bring the true figures with it. Pot 0 is Xỉu, so its pad takes over the 5,000
    // and the side's total reads 2.000K, although no bet was accepted.
    server.network.force(
        addBet, {ResultCode::BAD_REQUEST, Value::object({{"pot", 0}, {"total", 5000}, {"totalPot", 2'000'000}})});
    press(xiuPad);
    EXPECT_EQ(stakeOn(xiuPad), "5.000");
    EXPECT_TRUE(hasText("2.000K"));
}

// Forty presses of 500,000 stake all she has. The dice make 10, so Xỉu wins and her matched stake
// is lost: the balance at the end is the refund and nothing more.
TEST_F(TaiXiu, RefundsWhatTheOtherSideDoesNotMatch) {
    server.dealer.fixNextRoll("TAI_XIU", {3, 3, 4});
    account().gold = 20'000'000;
    openWindow();
    tapText("500K");
    for (int count = 0; count < 40; ++count) press(taiPad);
    await("Ngừng nhận cược và cân cửa");
    EXPECT_TRUE(hasTextContaining("Bạn đã được hoàn trả "));
    const Money refunded = account().gold;
    EXPECT_GT(refunded, 0);
    EXPECT_EQ(countText(stakeOn(taiPad)), 3) << "Her stake is all of Tài, and as much as Xỉu";
    await("Kết thúc ván");
    EXPECT_TRUE(hasImage("text_xiu_2"));
    EXPECT_EQ(app.player.gold, refunded);
}

TEST_F(TaiXiu, NeverShowsANegativeStake) {
    openWindow();
    tapText("5K");
    press(taiPad);
    // Pot 0, Xỉu, has no stake, so a payback of 1,500 leaves it at 0 and not at -1,500. On Tài,
    // 5,000 less 1,500 leaves 3,500.
    for (const int pot : {0, 1}) push(Value::object({{"type", 7}, {"pot", pot}, {"payback", 1500}}));
    EXPECT_TRUE(hasText("Bạn đã được hoàn trả 1.500 cửa xỉu"));
    EXPECT_EQ(stakeOn(xiuPad), "0");
    EXPECT_EQ(stakeOn(taiPad), "3.500");
}

TEST_F(TaiXiu, FollowsTheRoundWhileClosedAndAcrossScenes) {
    server.dealer.fixNextRoll("TAI_XIU", {1, 2, 3});
    open(routes::main_game);
    openWindow();
    press(xiuPad);
    press({CX, 470});
    EXPECT_TRUE(isOpen());
    // Counted after the tap inside the window, to show that closing it sends nothing. The client
    // therefore stays subscribed, and the round can still reach her balance at the card table.
    const int requests = server.network.count(RequestCode::TAI_XIU);
    press({CX, 760});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(server.network.count(RequestCode::TAI_XIU), requests);

    sitDown("TLMN", {.bots = 0}, 1000, ChipType::gold);
    // The dice make 6, so the 500 on Xỉu wins: 499,500 + 975 = 500,475.
    ASSERT_TRUE(waitFor([&] { return app.player.gold == 500'475; }, roundTime));
    EXPECT_EQ(seat(1).chipValue(), 500'475);
    EXPECT_FALSE(hasText("Kết thúc ván"));

    openWindow();
    EXPECT_TRUE(hasImage("xucxac_3") && hasImage("text_xiu_2") && hasText("8")) << describe();
    EXPECT_FALSE(hasImage("2_bat"));
}

// The first two pushes are of Xu while Ruvo is on show, so they may neither draw dice, change a
// balance nor close the window. The same kinds of push for Ruvo then do take effect.
TEST_F(TaiXiu, HeedsOnlyPushesOfItsOwnCurrency) {
    const auto ending = [](int chipType, const std::vector<int>& faces) {
        return Value::object({{"type", 3},
                              {"room", Value::object({{"chipType", chipType}, {"state", 2}, {"timeCountDown", 9.5}})},
                              {"vi", Value::object({{"point", 12}, {"faces", faces}})},
                              {"chip", 777},
                              {"chipChange", 250'000}});
    };
    openWindow();
    push(ending(0, {4, 4, 4}));
    push(Value::object({{"type", 6}, {"chipType", 0}}));
    EXPECT_TRUE(isOpen() && !hasImage("xucxac_4"));
    EXPECT_EQ(app.player.koin, 2'000'000);

    // One face out of range keeps back the whole throw, even the valid 4. The rest of the message
    // still counts: the balance becomes the 777 it names, with no 250,000 added, and a countdown
    // of 9.5 reads 10.
    push(ending(1, {4, 9, -1}));
    EXPECT_FALSE(hasImage("xucxac_4")) << "Dice out of range draw nothing";
    EXPECT_TRUE(hasText("250K") && hasText("10")) << describe();
    EXPECT_EQ(app.player.gold, 777);
    push(Value::object({{"type", 6}, {"chipType", 1}}));
    EXPECT_FALSE(isOpen());
}

TEST_F(TaiXiu, KeepsTheLatestTwentyResultsOnTheRoad) {
    // From a long history to a short one and then to none, so that marks left over from the
    // opening before would be counted too.
    for (const int length : {25, 3, 0}) {
        Value history = Value::array();
        for (int left = length; left > 0; --left) {
            // The oldest result comes first. Of 25, the first five are 11 and the last twenty are
            // 10, so a single Tài mark would mean that the road kept the wrong end.
            history.push(Value::object({{"point", left > 20 ? 11 : 10}, {"faces", std::vector{3, 3, 4}}}));
        }
        server.network.force(subscribe, Value::object({{"room", Value::object({{"state", 1}})}, {"history", history}}));
        openWindow();
        EXPECT_EQ(countImage("vi_xiu"), std::min(length, 20));
        EXPECT_FALSE(hasImage("vi_tai"));
        EXPECT_EQ(hasImage("xucxac_4"), length > 0);
    }
}

TEST_F(TaiXiu, ShowsItsRules) {
    openWindow();
    tapImage("btn_hoi");
    step(600);
    EXPECT_TRUE(hasTextContaining("Bước 2: Chọn số Ruvo/ Xu đặt cược"));
    shot("slot/tai_xiu_rules");
}

TEST_F(TaiXiu, ItsRulesReadAtEveryShape) {
    for (const Size window : {Size{1200, 900}, Size{1600, 800}}) {
        // A restart gives a new app, so the login and the preparation of the fixture's constructor
        // are done again.
        restart(window);
        loginAs("alice");
        games().prepareTaiXiu();
        openWindow();
        tapImage("btn_hoi");
        step(600);
        EXPECT_TRUE(hasTextContaining("Bước 1"));
        shot(shaped("slot/tai_xiu_rules"));
    }
}

TEST_F(TaiXiu, LeavesNothingBehindWhenDestroyedInMidShake) {
    // The constructor has already prepared the game; it is cleared away first so that the figures
    // to compare with are those of an app without it.
    games().destroyAll();
    step();
    const Stats before = stats();
    openWindow();
    await("Bắt đầu xóc");
    step(500);
    games().destroyAll();
    // A whole round goes by, so that a timer or a push still tied to the destroyed window would
    // have its turn before the count.
    step(roundTime);
    EXPECT_EQ(stats(), before);
}

// The launcher floats above the open window, and a tap on it shows the window afresh.
TEST_F(TaiXiu, ShownAgainInMidShakeGoesOnShakingUntilTheHouseTakesBets) {
    openWindow();
    await("Bắt đầu xóc");
    step(500);
    openWindow();
    ASSERT_EQ(server.network.count(subscribe), 2);
    const int bets = server.network.count(addBet);
    press(taiPad);
    EXPECT_TRUE(hasText("Nhà cái chưa nhận cược!")) << describe();
    EXPECT_EQ(server.network.count(addBet), bets);
    EXPECT_FALSE(hasImage("_gold")) << "The currency stays as it is while the bowl shakes";
    // The box is copied, so that a different one 100 later proves that the bowl is still moving
    // and not merely drawn.
    const Box rattled = findImage("2_bat")->box;
    step(100);
    EXPECT_NE(findImage("2_bat")->box, rattled);

    await("Nhà cái nhận cược!");
    step(600);  // The currency icon fades back in.
    EXPECT_TRUE(hasImage("_gold"));
    press(taiPad);
    EXPECT_EQ(server.network.count(addBet), bets + 1);
}

class TaiXiuShapes : public TaiXiu, public testing::WithParamInterface<WindowShape> {
protected:
    TaiXiuShapes() : TaiXiu(GetParam().window) {}

    /// Within the screen, and on none of the window's chips, buttons and amounts but its own, nor on `others`.
    void expectClear(const Node& node, const Box& box, const std::vector<std::string>& others = {}) {
        const std::string what = describeNode(node);
        // The part of the box on the screen equals the box only when none of it lies outside.
        EXPECT_EQ(app.engine.screen().box().intersection(box), box) << what << " leaves the screen";
        for (const Sight& sight : tree()) {
            if (!isInWindow(*sight.node) || sight.node->isInside(node)) continue;
            // An amount is a text that begins with a digit. The cast is needed because isdigit is
            // undefined for negative values, which the bytes of Vietnamese letters can be as plain
            // char.
            const bool isAmount = sight.kind == Sight::Kind::text && !sight.name.empty() &&
                                  std::isdigit(static_cast<unsigned char>(sight.name.front()));
            const bool isControl = sight.isImage("chip102_1") || sight.isImage("chip102_2") ||
                                   sight.isImage("khung_chip_1") || sight.isImage("btn_i") ||
                                   sight.isImage("btn_hoi") || sight.isImage("btn") || sight.isImage("btn_x") ||
                                   sight.isImage("_gold") || isAmount || std::ranges::count(others, sight.name) > 0;
            if (isControl) EXPECT_TRUE(box.intersection(sight.box).isEmpty()) << what << " lies on " << sight.name;
        }
    }
    static bool isInWindow(const Node& node) {
        for (const Node* at = &node; at; at = at->parent()) {
            // The qualified name is the game's window; TaiXiu alone would mean the test fixture
            // here.
            if (dynamic_cast<const minigames::TaiXiu*>(at)) return true;
        }
        return false;
    }
    static std::string describeNode(const Node& node) {
        const auto* toast = dynamic_cast<const Group*>(&node);
        // Takes the first text directly under a group; a node that is no group, or has no such
        // text, is called the banner.
        for (std::size_t index = 0; toast && index < toast->numChildren(); ++index) {
            if (const auto* text = dynamic_cast<const Text*>(&toast->child(index))) return "'" + text->text() + "'";
        }
        return "the banner";
    }
};

TEST_P(TaiXiuShapes, ShowsTheWinClearOfTheChipsAndTheButtons) {
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    open(routes::main_game);
    openWindow();
    press(taiPad);
    await("Kết thúc ván");
    step(600);
    shot("slot/tai_xiu_win" + std::string(GetParam().suffix));
    const auto banner = findImage("layout_taisan");
    ASSERT_TRUE(banner && hasText("500"));
    // The parent is passed as the node so that the banner's own amount and pictures are not taken
    // for something it covers, while the box measured is the banner's alone.
    expectClear(*banner->node->parent(), banner->box, {"Kết thúc ván"});
}

// The toasts stand below the window, one under another: over it they would hide chips and amounts that the player
// reads and taps while they show.
TEST_P(TaiXiuShapes, ShowsItsToastsClearOfTheChipsAndTheButtons) {
    open(routes::main_game);
    openWindow();
    tapText("50K");
    press(taiPad);
    await("Bắt đầu xóc");
    step(1000);
    // Bets are closed during the shake, so this press brings up the second toast while the round's
    // own one still shows.
    press(xiuPad);
    ASSERT_TRUE(hasText("Nhà cái chưa nhận cược!"));
    step(400);  // Both at their full strength.
    shot("slot/tai_xiu_toasts" + std::string(GetParam().suffix));
    const std::vector<dral_notify*> shown = findAll<dral_notify>();
    ASSERT_EQ(shown.size(), 2u) << describe();
    EXPECT_TRUE(shown[0]->stageBounds().intersection(shown[1]->stageBounds()).isEmpty());
    for (const dral_notify* toast : shown) expectClear(*toast, toast->stageBounds());
}

// The word of a bet whose answer was lost reads whole, in the toasts' lane.
TEST_P(TaiXiuShapes, TellsOfALostBetClearOfTheChipsAndTheButtons) {
    open(routes::main_game);
    openWindow();
    server.network.drop(addBet);
    press(taiPad);
    // The client gives up on an answer within 10,000; the 400 more lets the toast come to its full
    // strength.
    step(10'400);
    ASSERT_TRUE(hasText(minigames::unknownBetText)) << describe();
    shot("payment/unknown_tai_xiu" + std::string(GetParam().suffix));
    EXPECT_EQ(unmeantCovers(), "");
    for (const dral_notify* toast : findAll<dral_notify>()) expectClear(*toast, toast->stageBounds());
}

INSTANTIATE_TEST_SUITE_P(TaiXiu, TaiXiuShapes, testing::ValuesIn(windowShapes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace vemora
