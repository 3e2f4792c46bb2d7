/*
 * Plays whole matches at the BACAY and BACAY_GA tables by tapping and dragging on the client, then
 * compares what the screen shows with the requests sent and the balances on the test server. BaCay
 * holds the gestures, and the fixtures derived from it repeat tests over window shapes or both
 * games, or add the pot. A test sits down first, lets the table settle with step, starts or
 * readies a match, and only then reveals cards. Hands to be dealt have to be fixed before the
 * match that uses them begins.
 */
#include "comparing_test.h"
#include "kit/dral_notify.h"
#include "screens/comparing/ba_cay/chicken.h"
#include "screens/comparing/bet_panel.h"
#include "support/shapes.h"

namespace vemora {
namespace {

/// Whether `later` is drawn after `earlier`, over it where they meet.
bool isDrawnAfter(const Node& later, const Node& earlier) {
    // Builds the path from the root down to each node, so that the first place where the two paths
    // part can be found. For root > a > x and root > b that is depth 1, and the order of a and b
    // among the root's children decides.
    const auto lineOf = [](const Node& node) {
        std::vector<const Node*> line{&node};
        while (line.back()->parent()) line.push_back(line.back()->parent());
        return std::vector<const Node*>(line.rbegin(), line.rend());
    };
    const std::vector<const Node*> one = lineOf(later), other = lineOf(earlier);
    std::size_t depth = 0;
    while (depth < one.size() && depth < other.size() && one[depth] == other[depth]) ++depth;
    // Depth 0 means the nodes share no root. Reaching the end of a path means that they are the
    // same node or that one holds the other, and then neither counts as drawn after the other.
    if (depth == 0 || depth == one.size() || depth == other.size()) return false;
    const std::vector<Node*> order = one[depth]->parent()->children();
    return std::ranges::find(order, one[depth]) > std::ranges::find(order, other[depth]);
}

// The ASSERT macros in these helpers leave only the helper, so a test goes on after one fails and
// may report further failures that follow from the first.
class BaCay : public ComparingTest {
protected:
    using ComparingTest::ComparingTest;

    /// Opens a card of the hand, counted from 0, where the next one does not cover it.
    void enlarge(std::size_t index) {
        tap(table().hand.cardInHandGroup().child(index).localToStage({-35, 0}));
        step(250);
    }
    void dragBack(Vec2 by) {
        // The drag starts at the middle of the screen, where the enlarged card lies, so enlarge
        // has to come first.
        drag({CX, CY}, Vec2{CX, CY} + by);
        step(800);
    }
    void revealAll() {
        ASSERT_TRUE(waitForText("Lật bài")) << describe();
        step(400);
        tapText("Lật bài");
        step(500);
    }
    /// Each toast shows whole over the open panel and lies on none of its words; the readability check of the shot
    /// finds one on its slider.
    void expectToastsInSightOverThePanel() {
        const std::vector<comparing::BetPanel*> panels = findAll<comparing::BetPanel>();
        ASSERT_EQ(panels.size(), 1u) << describe();
        const std::vector<dral_notify*> toasts = findAll<dral_notify>();
        ASSERT_FALSE(toasts.empty()) << describe();
        for (const dral_notify* toast : toasts) {
            EXPECT_TRUE(isDrawnAfter(*toast, *panels[0])) << "the toast lies under the panel";
            for (const Text* text : findAll<Text>()) {
                const Box part = text->stageBounds();
                // Words outside the panel pass at once, which lets the toast's own text through.
                // The toast is measured by its first child.
                EXPECT_TRUE(!text->isInside(*panels[0]) || part.intersection(toast->child(0).stageBounds()).isEmpty())
                    << "the toast lies on the panel's '" << text->text() << "'";
            }
        }
    }

    /// The hand of the reminder shows on the button, or beside it, and on no other button that shows.
    bool pointsAt(const kavo_button& button) {
        const table::StartButtons& buttons = table().startButtons;
        if (!buttons.handSprite || !buttons.handSprite->isVisible) return false;
        const Box hand = buttons.handSprite->shownBounds();
        const auto touches = [&hand](const kavo_button& other) {
            return other.isVisible && !other.stageBounds().intersection(hand).isEmpty();
        };
        // The buttons are told apart by address, so the argument must be the table's own btnReady
        // or btnSetBet and not a copy. A hidden button counts as untouched even if the hand lies
        // over its place.
        const kavo_button& other = &button == &buttons.btnReady ? buttons.btnSetBet : buttons.btnReady;
        return touches(button) && !touches(other);
    }
    /// Bets the stake against a computer banker, and waits for the cards.
    void challengeBanker(const std::vector<std::string>& hands) {
        // The deal is fixed before the ready button is tapped, since the match can start from then
        // on.
        fixDeal(hands);
        tapImage("chip_500");
        step(100);
        tapText("Đặt cược");
        step(panelTime);
        // A share of -1 stops at the low end, so the stake is 1000 whatever the chip tapped before
        // has set.
        slideTo(-1);
        tapText("Xong");
        step(panelTime);
        tapText("Sẵn sàng");
        ASSERT_TRUE(waitForText("Lật bài")) << describe();
        step(400);
    }
};

TEST_F(BaCay, BetIsSetWithThePanelAndTheChips) {
    sitDown("BACAY", {.bots = 8, .botOwns = true});
    step(2100);
    // Getting ready without a bet is turned down, and the reminder hand moves to the bet button.
    tapText("Sẵn sàng");
    EXPECT_TRUE(hasToast("ingame.invalid_min_bet"));
    const auto& buttons = table().startButtons;
    EXPECT_TRUE(pointsAt(buttons.btnSetBet));

    tapText("Đặt cược");
    step(panelTime);
    EXPECT_TRUE(hasText("1.000"));
    EXPECT_EQ(findAll<Slider>().at(0)->value(), 10);
    // A tap beside the panel's controls must not count as confirming, so no bet request may have
    // gone out by now.
    tap({CX, CY});
    step(panelTime);
    EXPECT_EQ(sent(Action::USER_SET_BET), 0);

    tapText("Đặt cược");
    step(panelTime);
    // The shares -1 and 2 lie beyond the slider's way and give its lowest and highest bet.
    for (const auto& [share, amount] : {std::pair{-1.0, "1.000"}, {2.0, "10.000"}, {0.35, "4.000"}}) {
        slideTo(share);
        EXPECT_TRUE(hasText(amount)) << amount << describe();
    }
    const auto toastBox = [&](const char* key) { return findText(app.dictionary.getString(key)).value().box; };
    table().notify("ingame.user_ready");
    table().notify("ingame.invalid_min_bet");
    step(panelTime);
    // Both toasts are up at once and have to stand apart instead of covering each other.
    EXPECT_GT(std::abs(toastBox("ingame.user_ready").top - toastBox("ingame.invalid_min_bet").top), 50);
    expectToastsInSightOverThePanel();
    shot("comparing/ba_cay_bet_panel");
    tapText("Xong");
    // The second tap comes before the panel has had time to close, and must not send the bet
    // again.
    tapText("Xong");
    step(panelTime);
    EXPECT_EQ(sent(Action::USER_SET_BET), 1);
    EXPECT_EQ(seat(1).betGroup().bet(), 4000);
    EXPECT_TRUE(pointsAt(buttons.btnReady));

    // This tap hits a chip by position and adds 5000 to the 4000 already bet.
    tap({table().screen().MINX + 39 + 78, buttons.btnSetBet.y});
    step(100);
    EXPECT_EQ(seat(1).betGroup().bet(), 9000);
    // A chip that would take the bet too high is refused whole, and the bet stays at 9000.
    tapImage("chip_50000");
    EXPECT_TRUE(hasToast("ingame.too_much_money"));
    EXPECT_EQ(seat(1).betGroup().bet(), 9000);
}

class BaCayShapes : public BaCay, public testing::WithParamInterface<WindowShape> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the window can be passed on
    // here and has its shape from the start.
    BaCayShapes() : BaCay(GetParam().window) {}

    void expectClearOfTheSeats(const Box& box, std::string_view what) {
        for (table::Seat* seat : table().seats.occupied()) {
            for (const Box& part : seat->readableParts()) {
                EXPECT_TRUE(part.intersection(box).isEmpty())
                    << what << " hides a part of the seat at " << seat->pos << " (" << part.left << ", " << part.top
                    << ", " << part.width() << "x" << part.height() << ")";
            }
        }
    }
};

// At a full table the panel stands clear of every seat's avatar, name, balance and stake, and the slider still works;
// so does the hand that points at a button, whichever it points at. The toast shown before it opened stays in sight.
TEST_P(BaCayShapes, BetPanelHidesNoSeat) {
    sitDown("BACAY", {.bots = 8, .botOwns = true});
    step(2100);
    const table::StartButtons& buttons = table().startButtons;
    ASSERT_TRUE(buttons.handSprite && buttons.handSprite->isVisible);
    EXPECT_TRUE(pointsAt(buttons.btnReady));
    expectClearOfTheSeats(buttons.handSprite->shownBounds(), "the hand at the ready button");
    tapText("Đặt cược");
    step(panelTime);
    expectClearOfTheSeats(findImage("set_bet_bkg").value().box, "the panel");
    // The hand is measured again because it may have moved when the panel opened.
    expectClearOfTheSeats(buttons.handSprite->shownBounds(), "the hand at the ready button");
    ASSERT_TRUE(hasText("Hãy bấm Sẵn sàng để vào ván!")) << describe();
    expectToastsInSightOverThePanel();
    shot(shaped("comparing/ba_cay_bet_panel_full_table"));
    slideTo(0.35);
    tapText("Xong");
    step(panelTime);
    EXPECT_EQ(lastSent(Action::USER_SET_BET)["bet"], 4000);
}

INSTANTIATE_TEST_SUITE_P(Comparing, BaCayShapes, testing::ValuesIn(windowShapes),
                         [](const auto& info) { return info.param.name(); });

TEST_F(BaCay, BetsPlacedBeforeThePlayerCameAreShown) {
    // Both scripted players are seated and the bet is placed before the player sits down. She
    // cannot have seen it being placed, so the 3000 must come from the state of the room she
    // enters.
    vemora::server::ScriptedPlayer banker(server, "banker"), bob(server, "bobby");
    server.module<vemora::server::Rooms>().company.bots = 0;
    banker.join("BACAY");
    bob.join("BACAY");
    bob.act(Action::USER_SET_BET, Value::object({{"bet", 3000}}));
    sitDown("BACAY", {.bots = 0});
    EXPECT_EQ(table().seats.of(bob.id())->betGroup().bet(), 3000);
}

TEST_F(BaCay, DraggingTheThreeBacksOffShowsTheHandAndSettles) {
    sitDown("BACAY", {.bots = 8});
    step(3100);
    const Money before = account().koin;
    startMatch({"10s Jh Qd", "Ks Kh Kd", "As 2h 4d", "7s 8h 9d"});
    EXPECT_EQ(facesUp(), 0);
    shot("comparing/ba_cay_dealt");

    enlarge(0);
    dragBack({40, 0});
    EXPECT_TRUE(hasImage("thumb_1")) << "Too short a way";
    shot("comparing/ba_cay_reveal");
    // The distances add up: 40 was too short, and 10 more takes the back off.
    dragBack({10, 0});
    EXPECT_FALSE(hasImage("thumb_1"));
    enlarge(1);
    dragBack({0, -56});
    // Nothing is sent until the third back is off; the hand goes out once, as a whole.
    EXPECT_EQ(sent(Action::SUBMIT_TURN), 0);
    enlarge(2);
    dragBack({-60, 0});
    EXPECT_EQ(sent(Action::SUBMIT_TURN), 1);

    step(550);
    // Nine players with three cards each make 27.
    EXPECT_EQ(facesUp(), 27);
    EXPECT_TRUE(hasImage("efx_sap") && hasImage("char_0") && hasImage("char_7_2") && hasImage("char_4_2"));
    shot("comparing/ba_cay_shown");
    ASSERT_TRUE(waitForText("Bắt đầu"));
    EXPECT_NE(account().koin, before);
    // The balance on the client must agree with the server's, whichever way the match went.
    EXPECT_EQ(app.player.koin, account().koin);
    EXPECT_EQ(countImage("efx_thang") + countImage("efx_thua"), 8) << "None on the banker";
    step(600);
    shot("comparing/ba_cay_settled");
}

TEST_F(BaCay, RefusedHandCanBeSentAgainAndALostBetGoesToTheBanker) {
    sitDown("BACAY", {.bots = 1, .botOwns = true});
    const Money before = account().koin;
    // Hands are dealt in seat order, so the weaker one has to be placed to suit where the player
    // sits. She gets 1 + 2 + 4 = 7 against the banker's 2 + 3 + 4 = 9 and loses.
    const bool isFirst = seat(1).seatOrder == 0;
    challengeBanker({isFirst ? "As 2h 4d" : "2s 3h 4s", isFirst ? "2s 3h 4s" : "As 2h 4d"});
    refuse(Action::SUBMIT_TURN, Result::BAD_REQUEST);
    revealAll();
    EXPECT_TRUE(hasToast("ingame.invalid_card_turn"));
    // The refusal has to bring the reveal button back, or this second call would wait in vain.
    // Both attempts count as sent.
    revealAll();
    EXPECT_EQ(sent(Action::SUBMIT_TURN), 2);
    ASSERT_TRUE(waitForImage("efx_thua"));
    EXPECT_EQ(app.player.koin, before - 1000);
    EXPECT_EQ(seat(1).betGroup().bet(), 0);
    EXPECT_TRUE(seat(1).betGroup().chipImage().empty());
    EXPECT_TRUE(hasText("Đặt cược"));
}

TEST_F(BaCay, TimeRunningOutClosesTheEnlargedCard) {
    sitDown("BACAY", {.bots = 1});
    step(3100);
    startMatch();
    enlarge(0);
    ASSERT_TRUE(waitFor([&] { return isWaiting(); }, 40'000));
    EXPECT_FALSE(hasImage("thumb_1") || hasText("Lật bài"));
    // Both hands are shown, 2 * 3 = 6 cards, although the client submitted nothing.
    EXPECT_EQ(facesUp(), 6);
    EXPECT_EQ(sent(Action::SUBMIT_TURN), 0);
}

class BothBaCay : public BaCay, public testing::WithParamInterface<const char*> {};

TEST_P(BothBaCay, RevealButtonAndShownHandsSurviveCutConnections) {
    sitDown(GetParam(), {.bots = 2});
    cutAndReconnect();
    step(3100);
    startMatch();
    EXPECT_TRUE(hasText("Lật bài"));
    // The two bots have shown their 6 cards while the player still holds hers back, which is the
    // moment to cut the connection. Afterwards 9 cards must be on the table, 3 of them still face
    // down.
    ASSERT_TRUE(waitFor([&] { return facesUp() == 6; }));
    cutAndReconnect();
    EXPECT_EQ(facesUp(), 6);
    EXPECT_EQ(smallCards().size(), 9u);
    revealAll();
    EXPECT_EQ(sent(Action::SUBMIT_TURN), 1);
    EXPECT_TRUE(waitForImage("efx_thua") || hasImage("efx_thang"));
}

TEST_P(BothBaCay, WhoEntersARunningMatchSeesTheShownHandsAndHoldsNone) {
    // The number of bots is set before bob's joining opens the table, as it would come too late
    // for his match otherwise.
    server.module<vemora::server::Rooms>().company.bots = 2;
    loginAs("alice");
    vemora::server::ScriptedPlayer bob(server, "bobby");
    bob.join(GetParam());
    step(3100);
    ASSERT_TRUE(bob.act(Action::START_MATCH).succeeded());
    step(5000);
    joinTable(*this, GetParam());
    step(600);
    // These are the hands of the two bots. Bob never submits his, so the count reaches 9 only when
    // his time has run out.
    EXPECT_EQ(smallCards().size(), 6u);
    EXPECT_FALSE(hasText("Lật bài") || isWaiting());
    EXPECT_TRUE(waitFor([&] { return facesUp() == 9; }, 40'000));
}

INSTANTIATE_TEST_SUITE_P(Games, BothBaCay, testing::Values("BACAY", "BACAY_GA"));

class BaCayGa : public BaCay {
protected:
    // Throws when the table has no chicken, so a test fails with a message instead of using a null
    // pointer.
    comparing::Chicken& chicken() {
        for (Node* node : table().mainGroup.children()) {
            if (auto* found = dynamic_cast<comparing::Chicken*>(node)) return *found;
        }
        throw std::logic_error("No chicken");
    }
    // Acts out a payment into the pot without the server's match logic: the amount goes in as a
    // loss of the player in seat 1, and turnCount sets how far the series has come.
    void feed(int turnCount, Money amount) {
        notify(Notice::NOTIFY_ON_CHICKEN_BET,
               Value::object({{"users", listOf({result(1, -amount)})},
                              {"room", Value::object({{"turnCount", turnCount}, {"bet", 1000}})}}));
    }
};

TEST_F(BaCayGa, PotGrowsOverASeriesAndIsPaid) {
    sitDown("BACAY_GA", {.bots = 2});
    step(3100);
    EXPECT_FALSE(chicken().isShown());
    const Money before = account().koin;
    startMatch({"2s 3h 4s", "As 2h 4d", "3s 5h 6d"});
    // Three players pay 1000 each, and the same again in the second match makes 6000.
    EXPECT_TRUE(hasText("3.000"));
    shot("comparing/ba_cay_ga_egg");
    // The second match starts by itself, so its deal is fixed while the first is still running.
    // The cards already dealt do not change.
    fixDeal({"Ks Kh Kd", "As 2h 4d", "3s 5h 6d"});
    revealAll();
    ASSERT_TRUE(waitForImage("efx_thang"));
    EXPECT_FALSE(isWaiting());
    ASSERT_TRUE(waitForText(app.dictionary.getString("ingame.newmatch")));
    EXPECT_TRUE(smallCards().empty());

    ASSERT_TRUE(waitForText("6.000"));
    revealAll();
    ASSERT_TRUE(waitForImage("efx_spec_anga"));
    step(700);
    shot("comparing/ba_cay_ga_taken");
    step(400);
    EXPECT_TRUE(hasText("Bắt đầu"));
    EXPECT_FALSE(chicken().isShown());
    EXPECT_EQ(chicken().valueChicken(), 0);
    // Two matches won bring 1000 from each of two opponents, 4000 in all. Less two payments of
    // 1000 and with the pot of 6000, she ends 8000 up.
    EXPECT_EQ(app.player.koin, before + 2 * 2000 - 2 * 1000 + 6000);
    EXPECT_EQ(seat(1).chipValue(), account().koin);
}

TEST_F(BaCayGa, UnknownEndingPaysThePotAndPlaysOnAtAWideGoldTable) {
    restart({1600, 800});
    server.makeAccount("alice").gold = 500'000;
    sitDown("BACAY_GA", {.bots = 8}, 1000, ChipType::gold);
    step(3100);
    startMatch();
    // The 24 cards are those of the eight bots; the player has not revealed hers.
    ASSERT_TRUE(waitFor([&] { return facesUp() == 24; }));
    step(600);
    shot("comparing/ba_cay_ga_wide");
    EXPECT_EQ(app.player.koin, account().koin);
    EXPECT_EQ(app.player.gold, account().gold) << "The ante into the pot moved her Ruvo";

    // The gold adds up from her start: 500,000 less 1000 paid in, plus 9000 won, is 508,000.
    const Value winner = result(1, 9000).set("order", 0).set("gold", 508'000);
    notify(Notice::END_MATCH, Value::object({{"users", listOf({winner})}, {"specialty", 2}}));
    EXPECT_TRUE(waitForImage("efx_spec_anga", 1000));
    EXPECT_EQ(seat(1).chipValue(), 508'000);
    EXPECT_TRUE(waitForText(app.dictionary.getString("ingame.newmatch"), 3500));
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(chicken().valueChicken(), 9000);
}

TEST_F(BaCayGa, ChickenGrowsUpAndALateContributionStaysOutOfTheEmptiedPot) {
    sitDown("BACAY_GA", {.bots = 0});
    // The turns sit on both sides of each change of picture: 3 and 4 for the first, 7 and 8 for
    // the second. Four payments of 300,000 make the 1.200 K checked below.
    for (const auto& [turn, frame] : {std::pair{3, "egg_1"}, {4, "gacon_4"}, {7, "gacon_4"}, {8, "gato_3"}}) {
        feed(turn, 300'000);
        step(2500);
        EXPECT_TRUE(hasImage(frame)) << turn;
    }
    EXPECT_TRUE(hasText("1.200 K"));
    chicken().initChickenChat(app.dictionary.getString("ingamebacay.chat1"));
    step(500);
    shot("comparing/ba_cay_ga_grown");

    // No step lies between this payment and the end of the match, so the payment is still under
    // way when the pot is emptied. It must not be added afterwards.
    feed(9, 1000);
    notify(Notice::END_MATCH, Value::object({{"users", listOf({result(1, 0).set("order", 0)})}, {"specialty", 1}}));
    step(2500);
    EXPECT_EQ(chicken().valueChicken(), 0);
    feed(1, 1000);
    step(2500);
    EXPECT_TRUE(hasImage("egg_1"));
    EXPECT_EQ(chicken().valueChicken(), 1000);
}

}  // namespace
}  // namespace vemora
