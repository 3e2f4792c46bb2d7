/*
 * Plays Sam against a scripted Bob, and at the end against the computer, to check the declaration
 * offered before the first turn, the plays that follow and the banners of each ending. The offer
 * has two stages, a button and then a question, and much of the code checks that both disappear
 * whichever way the offer ends: an answer, Bob's declaration, a refusal, a kick, a reconnect or
 * the end of the match.
 */
#include "shedding_test.h"

namespace vemora {
namespace {

constexpr char question[] = "Bạn muốn BÁO SÂM?";

class Sam : public SheddingTest {
public:
    // Her ten cards can go out in three plays: the run As 2c 3s 4d 5h, the three nines and the
    // pair of kings.
    void deal() {
        sitWithBob("SAM_SOLO");
        startMatch({"As 2c 3s 4d 5h 9s 9c 9d Ks Kh", "4c 5c 7d 8h 10s Jc Qd Qh Ad 6s"});
    }
    void declare() {
        tapText("Báo sâm");
        press("Đồng ý");
    }
    // The button group is forced visible because a hidden group would pass the check even if the
    // offer's buttons were still in it, ready to return with the next match.
    void expectNoOffer() {
        EXPECT_FALSE(hasText(question)) << describe();
        table().plugin().ingameBtnGroup.isVisible = true;  // As the next match shows it.
        EXPECT_FALSE(hasText("Báo sâm") || hasText("Huỷ báo")) << describe();
    }
};

TEST_F(Sam, ADeclaredSamWinsWhenNobodyBeatsAPlay) {
    deal();
    const Money before = app.player.koin;
    EXPECT_THAT(buttons(), ElementsAre("Báo sâm", "Huỷ báo"));
    tapText("Báo sâm");
    shot("shedding/sam_confirm");
    press("Bỏ qua");
    EXPECT_FALSE(hasText(question));
    EXPECT_EQ(sent(RoomAction::REQUEST_TURN), 0);

    declare();
    EXPECT_EQ(sent(RoomAction::REQUEST_TURN), 1);
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài"));
    EXPECT_TRUE(hasText("báo sâm"));

    play("As 2c 4d");
    EXPECT_TRUE(hasText(invalidPlay));
    // The refused As 2c 4d stay selected, so adding 3s and 5h completes the run. The request lists
    // the cards as 3 4 5 A 2, not in the order in which they were selected.
    play("3s 5h");
    EXPECT_EQ(server.network.last(move(RoomAction::SUBMIT_TURN))["cards"], cardList("3s 4d 5h As 2c"));
    step(2000);
    shot("shedding/sam_declared");
    for (const char* cards : {"9s 9c 9d", "Ks Kh"}) {
        bobDoes(RoomAction::PASS_TURN);
        EXPECT_EQ(banner(1), "baosam");
        play(cards);
    }
    step(800);
    EXPECT_EQ(banner(1), "thangsam");
    EXPECT_EQ(banner(2), "thua");
    EXPECT_TRUE(hasImage("efx_spec_thangsam"));
    EXPECT_EQ(app.player.koin, before + 20'000);
    shot("shedding/sam_won");
}

TEST_F(Sam, AnOrdinaryMatchAlertsToTheLastCardAndHangsAFullHand) {
    deal();
    press("Huỷ báo");
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_TRUE(hasText("huỷ báo"));
    bobDoes(RoomAction::CANCEL_TURN);
    // Five, three and one card leave her with a single king, which brings up "bao1". Bob passes
    // each time and keeps all ten cards, which earns him "treo" at the end.
    for (const char* cards : {"As 2c 3s 4d 5h", "9s 9c 9d", "Ks"}) {
        play(cards);
        bobDoes(RoomAction::PASS_TURN);
    }
    EXPECT_EQ(banner(1), "bao1");
    play("Kh");
    step(800);
    EXPECT_EQ(banner(1), "thang");
    EXPECT_EQ(banner(2), "treo");
    EXPECT_TRUE(hasImage("card_12_4")) << "The loser's cards are shown";
    EXPECT_TRUE(hasText("Bắt đầu"));
    shot("shedding/sam_treo");
}

TEST_F(Sam, TheFirstTurnClosesTheDeclarationAndAReconnectRestoresThePlay) {
    deal();
    tapText("Báo sâm");
    // Bob's declaration arrives while her question is open, and must close it without sending a
    // request of hers.
    bobDoes(RoomAction::REQUEST_TURN);
    EXPECT_FALSE(hasText(question));
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_EQ(banner(2), "baosam");
    EXPECT_EQ(sent(RoomAction::REQUEST_TURN), 0);

    bobPlays("Qd Qh");
    const Cards held = hand();
    cutAndReturn();
    EXPECT_EQ(hand(), held);
    // The pass button shows that Bob's pair was restored as the play to beat. Bob had declared, so
    // being beaten once ends the match although she still holds eight cards.
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài", "Bỏ lượt"));
    play("Ks Kh");
    step(800);
    EXPECT_EQ(banner(1), "thang");
    EXPECT_EQ(banner(2), "phatsam");
}

TEST_F(Sam, ARefusalAReconnectAndAnInstantWinEachEndTheOffer) {
    deal();
    server.network.force(move(RoomAction::REQUEST_TURN), ResultCode::BAD_REQUEST);
    declare();
    EXPECT_THAT(buttons(), IsEmpty());

    // Sent as a notification, this reopens the offer at the table without starting a match on the
    // server.
    const Value again = Value::object({{"cards", cardList("3s 4s")}});
    notify(net::NotifyCode::START_MATCH, again);
    ASSERT_TRUE(hasText("Báo sâm"));
    cutAndReturn();
    EXPECT_THAT(buttons(), IsEmpty());

    notify(net::NotifyCode::START_MATCH, again);
    notify(GameNotifyCode::WHITE_WIN, Value::object({{"userId", bob->id()}, {"cards", cardList("2s 2d 2h").dump()}}));
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_TRUE(waitForText("Bắt đầu", 3100));
}

// The question asked before the first turn goes with the match, and its buttons do nothing once the offer has ended.
TEST_F(Sam, TheQuestionEndsWithTheOffer) {
    deal();
    const Value again = Value::object({{"cards", cardList("3s 4s")}});
    const Value whiteWin = Value::object({{"userId", bob->id()}, {"cards", cardList("2s 2d 2h").dump()}});
    const Value end = Value::object({{"users", Value::array({result(1, -1000), result(2, 1000)}).dump()}});
    const struct {
        const char* name;
        std::function<void()> ending;
    } endings[]{
        {"an instant win", [&] { notify(GameNotifyCode::WHITE_WIN, whiteWin); }},
        {"the end of the match", [&] { notify(GameNotifyCode::END_MATCH, end); }},
        {"a reconnect after the end",
         [&] {
             missTheEnd();
             cutAndReturn();
         }},
    };
    for (const auto& [name, ending] : endings) {
        for (const char* answer : {"Đồng ý", "Bỏ qua"}) {
            notify(net::NotifyCode::START_MATCH, again);
            // The request log covers the whole test, so the count is compared with the one at the
            // start of this round, not with zero.
            const auto asked = sent(RoomAction::REQUEST_TURN);
            tapText("Báo sâm");
            ASSERT_TRUE(hasText(question)) << name;
            ending();
            // The question may still be on screen just after the ending; if so, tapping its answer
            // must send nothing.
            if (hasText(question)) tapText(answer);
            step(300);
            table().plugin().ingameBtnGroup.isVisible = true;  // As the next match shows it.
            EXPECT_FALSE(hasText(question)) << name << ' ' << answer;
            EXPECT_FALSE(hasText("Báo sâm") || hasText("Huỷ báo")) << name << ' ' << answer;
            EXPECT_EQ(sent(RoomAction::REQUEST_TURN), asked) << name << ' ' << answer;
        }
    }
}

// Neither a player whose seat has been taken from her, nor one whose table cannot learn the room's state after a
// reconnect, declares.
TEST_F(Sam, TheQuestionEndsWhenTheSeatIsTakenFromHer) {
    deal();
    tapText("Báo sâm");
    ASSERT_TRUE(hasText(question));
    notify(net::NotifyCode::KICK_USER, Value::object({{"userId", app.player.userId}}));
    expectNoOffer();
}

TEST_F(Sam, TheQuestionEndsWhenTheRoomsStateCannotBeLearnt) {
    // The length is passed because the bytes include zeros, and a string built from the bare
    // literal would stop at the first one.
    const std::string damagedRoomState("\x01\x1D\x00\x00\x03\x00\x00\x00\x01\xC1", 10);
    deal();
    tapText("Báo sâm");
    ASSERT_TRUE(hasText(question));
    server.network.drop(net::RequestCode::GET_ROOM_INFO, server::InProcessNetwork::always);
    cutAndReturn();
    // Counts from zero up to and including the limit, so the table gets one unreadable state more
    // than it allows: a limit of 2 would mean three. The requests for the real state are dropped
    // meanwhile.
    for (int damaged = 0; damaged <= table::Table::unreadRoomStatesAllowed; ++damaged) {
        server.network.inject(account(), damagedRoomState);
        step(2000);
    }
    ASSERT_FALSE(table().isReconnect);
    expectNoOffer();
}

TEST_F(Sam, TheOfferIsGoneWhenTheMatchEndedDuringTheBreak) {
    deal();
    // Only answers get through, so Bob's declaration goes unheard and her outdated offer stays on
    // screen until the reconnect.
    server.network.filter = [](const vemora::server::Message& message) { return message.isAnswer; };
    bobDoes(RoomAction::REQUEST_TURN);
    missTheEnd();
    ASSERT_TRUE(hasText("Báo sâm"));
    cutAndReturn();
    EXPECT_THAT(buttons(), IsEmpty());
}

TEST_F(Sam, EachEndingHasItsBanners) {
    sitWithBob("SAM_SOLO");
    const struct {
        int specialty;
        Names winnerAndLoser;
    } endings[]{{0, {"thang", "thua"}},
                {1, {"", ""}},
                {2, {"thang", "phatsam"}},
                {3, {"thangsam", "thua"}},
                {4, {"", "phatbao"}},
                {5, {"", "thoi2"}},
                {9, {"", ""}}};
    for (const auto& [specialty, expected] : endings) {
        endMatch(specialty, Value::array({result(1, 500), result(2, -500)}));
        EXPECT_EQ((Names{banner(1), banner(2)}), expected) << specialty;
        EXPECT_EQ(hasText("Bắt đầu"), specialty != 1) << specialty;
    }
}

TEST_F(Sam, MatchesAgainstTheComputerEndWithTheServersBalance) {
    sitDown("SAM");
    for (int match = 0; match < 2; ++match) {
        step(6000);
        startMatch();
        if (hasText("Huỷ báo")) press("Huỷ báo");
        while (waitFor([&] { return isOver() || !buttons().empty(); }, 60'000) && !isOver()) {
            // A pass button means that there is a play to beat, and she passes. Otherwise she
            // leads with the first card of her hand, since a single card is a valid opening.
            if (buttons().back() == "Bỏ lượt") {
                tap(table::actionButtonPlace(table().screen(), 1));
            } else {
                tap(table().hand.cards().front()->localToStage({20, 45}));
                tapText("Đánh bài");
            }
            step(600);
        }
        ASSERT_TRUE(isOver()) << describe();
        EXPECT_EQ(seat(1).chipValue(), account().koin);
    }
    step(1000);
    shot("shedding/sam_four_players");
}

}  // namespace
}  // namespace vemora
