/*
 * Drives a Tiến lên table through taps on the client and scripted requests from rivals, then
 * checks what the screen shows against the accounts that the server keeps. A test usually seats
 * players, fixes the deal, plays rounds through the fixture's helpers and steps the clock until
 * the settlement can be seen. Later tests cut or silence the connection, damage the answers about
 * the room, or flood the table with plays. The clock moves by explicit steps and waits, so an
 * expectation holds for the moment that the steps before it have reached.
 */
#include "engine/shape.h"
#include "kit/rect_timer.h"
#include "screens/shedding/shedding_plugin.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

using card_text::cards;
using net::GameNotifyCode;
using net::RequestCode;
using net::RoomAction;
using server::ScriptedPlayer;
using table::GameState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The three hands share no card, so they can be dealt together. This one is gone in two plays, the
// run 3 to Q (ten cards) and the three twos (three cards), and neither other hand holds anything
// that beats them.
constexpr char strongHand[] = "3s 4s 5s 6s 7s 8s 9s 10s Js Qs 2s 2c 2d";
constexpr char secondHand[] = "4h 6h 7h 8h 9d 10h Jh Qh 5d Ah Ad Ac 2h";
constexpr char weakHand[] = "3c 4d 5h 7c 8d 9h Jc Qd Kh Kc 9c 7d 5c";
constexpr char invalidPlay[] = "Bài đánh không hợp lệ!";
// How long the tests step after the last play before they look at the result; those with three
// players add 500.
constexpr double timeToSettle = 1100;
/// A room-state answer whose payload cannot be read.
const std::string damagedRoomState("\x01\x1D\x00\x00\x03\x00\x00\x00\x01\xC1", 10);

// Counts plays alone: the request code is paired with the action, so other actions sent under
// UPDATE_PEERS do not match.
const server::RequestKind submitTurn{RequestCode::UPDATE_PEERS, RoomAction::SUBMIT_TURN};

// Adds rivals that the test moves by hand to the table fixture. The player acts through the
// screen, the rivals by requests to the server, so both ends of a turn are exercised.
class TienLen : public TableTest {
public:
    // Seats no computer players, so nobody moves unless the test says so. The rivals are kept in
    // the order of the names: rivals[0] is the first one named.
    void sitWith(const std::string& lobbyName, const std::vector<std::string>& names,
                 ChipType currency = ChipType::koin) {
        sitDown(lobbyName, {.bots = 0}, 1000, currency);
        for (const std::string& name : names) rivals.push_back(&admit(name));
    }
    // Does not check that the play was accepted, so tests of refused plays use it too.
    void play(const std::string& text) {
        select(text);
        tapText("Đánh bài");
        step(600);
    }
    // Goes to the server without any screen and expects success, so the rival must be on turn and
    // the cards must beat what lies on the table.
    void play(ScriptedPlayer& rival, const std::string& text) {
        EXPECT_TRUE(rival.act(RoomAction::SUBMIT_TURN, Value::object({{"cards", vemora::server::toValue(cards(text))}}))
                        .succeeded())
            << text;
        step(400);
    }
    /// Whoever is to move passes, until the round is over.
    void allPass() {
        // The answers are not looked at, so a rival who cannot pass at this moment does not fail
        // the test. The player's own pass comes last and is skipped when there is no button for
        // it.
        for (ScriptedPlayer* rival : rivals) rival->act(RoomAction::PASS_TURN);
        step(50);
        if (passButton()) tapNode(*passButton());
        step(50);
    }
    // Everyone passes after each play, so the next one opens a new round and has nothing to beat.
    void lead(const std::vector<std::string>& plays) {
        for (const std::string& text : plays) {
            play(text);
            allPass();
        }
    }
    // The rival must already have the right to open the first of these rounds.
    void lead(ScriptedPlayer& rival, const std::vector<std::string>& plays) {
        for (const std::string& text : plays) {
            play(rival, text);
            allPass();
        }
    }
    /// A speech bubble may have the same text.
    kavo_button* passButton() {
        for (kavo_button* button : findAll<kavo_button>()) {
            if (button->text() == "Bỏ lượt") return button;
        }
        return nullptr;
    }
    std::size_t cardsOnTable() { return table().hand.cardInTableGroup().numChildren(); }

    std::vector<ScriptedPlayer*> rivals;
};

TEST_F(TienLen, AMatchAgainstTheComputerIsPlayedByTapsAndSettled) {
    sitDown("TLMNDL");
    EXPECT_TRUE(hasText("TIẾN LÊN - 1.000 Xu")) << describe();
    shot("table/waiting");
    const Money before = app.player.koin;

    startMatch({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks 2h 2d"});
    // The hand is shown sorted, by suit within a rank: the twos were dealt as 2h 2d and stand as
    // 2d 2h.
    EXPECT_EQ(hand(), cards("3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks 2d 2h"));
    // Three opponents, each with the count of a full hand beside the seat.
    EXPECT_EQ(countText("13"), 3);
    EXPECT_FALSE(hasText("Bắt đầu"));
    select("3s 4s 5s");
    shot("table/my_turn");
    tapText("Đánh bài");
    step(1800);
    shot("table/played");

    // True when the player's seat runs its turn timer, or when the match is over, so that the loop
    // below cannot wait for a turn that will not come.
    const auto isCalledOn = [&] { return seat(1).rrt() || table().currentGameStage == GameState::Waiting; };
    // She opens rounds with her lowest card, and passes otherwise.
    while (waitFor(isCalledOn, 60'000) && !hasText("Bắt đầu")) {
        // Without a pass button she has to open the round, so a card must be raised before the
        // play button is tapped on the next line.
        if (!passButton()) tap(table().hand.cards().front()->localToStage({20, 45}));
        passButton() ? tapNode(*passButton()) : tapText("Đánh bài");
        step(600);
    }
    step(700);
    shot("table/settled");
    EXPECT_EQ(table().currentGameStage, GameState::Waiting);
    // The computer players' moves are not fixed, so the sum won or lost is not known here, only
    // that it is not zero.
    EXPECT_NE(app.player.koin, before);
    EXPECT_EQ(app.player.koin, account().koin);
    EXPECT_EQ(countImage("efx_thang"), 1);
    EXPECT_EQ(countImage("efx_thua"), 3);
    for (const table::Seat* each : table().seats.listUser)
        EXPECT_EQ(each->chipValue(), server.accounts.find(*each->userID)->koin);

    startMatch();
    EXPECT_EQ(hand().size(), 13u);
    // The marks of the last result must be gone once the next match is dealt.
    EXPECT_FALSE(hasImage("efx_thua"));
}

TEST_F(TienLen, ShapesAreJudgedHereAndStrengthByTheServer) {
    sitWith("TLMNDL", {"bobby"});
    startMatch({"3s 3c 5d Qs Kc Ad 7s 7c 9s 9c 2s 10d 8h", "4d 5h 8d 9h Jc Qd Kh 6c 7d 5c 10s 2c 3d"});
    EXPECT_FALSE(passButton()) << "Whoever opens a round cannot pass";

    // No cards at all, and two cards of different ranks: neither is a shape that may be played.
    for (const char* selection : {"", "3s 5d"}) {
        play(selection);
        EXPECT_TRUE(hasText(invalidPlay));
        EXPECT_EQ(table().hand.selectedValues(), cards(selection));
        // Selecting the same cards again lowers them, and the long step lets the message go before
        // the next case looks for it.
        select(selection);
        step(3000);
    }
    // Both refusals came from the client alone; no play reached the server.
    EXPECT_EQ(server.network.count(submitTurn), 0);

    lead({"Kc Ad Qs"});
    EXPECT_EQ(vemora::server::cardsFrom(server.network.last(submitTurn)["cards"]), cards("Ad Qs Kc"));
    play("3s");
    EXPECT_FALSE(hasText("Đánh bài"));
    EXPECT_TRUE(seat(2).rrt() && !seat(1).rrt());
    play(*rivals[0], "Kh");
    EXPECT_TRUE(hasText("12"));

    // A single card is a proper shape, so this refusal is about strength: a 5 does not beat the
    // king on the table. The turn stays with the player.
    play("5d");
    EXPECT_TRUE(hasText(invalidPlay));
    EXPECT_TRUE(hasText("Đánh bài"));
    const table::Card& refused = *table().hand.find({5, CardValue::diamonds});
    // Taken before the pass, while the refused card is still raised. Passing lowers it by 40, and
    // y grows downwards, so the later value is the larger one.
    const double raisedY = refused.y;
    tapNode(*passButton());
    EXPECT_FALSE(refused.isSelected());
    EXPECT_EQ(refused.y, raisedY + 40);
    step(1700);
    EXPECT_EQ(cardsOnTable(), 0u) << "A new round begins on a free table";
}

TEST_F(TienLen, OneAgainstOneForThePremiumCurrency) {
    sitWith("TLMNDL_SOLO", {"bobby"}, ChipType::gold);
    EXPECT_TRUE(hasText("TIẾN LÊN SOLO - 1.000 Ruvo"));
    EXPECT_EQ(seat(2).pos, 3);
    EXPECT_FALSE(hasImage("user_invite"));

    startMatch({strongHand, weakHand});
    // Ten cards and then three empty the hand of 13, which ends the match.
    lead({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs", "2s 2c 2d"});
    step(timeToSettle);
    shot("table/solo_won");
    // The balances lie 26.000 to either side of 500.000. The koin purse is checked as well,
    // because a match for gold must leave it alone.
    EXPECT_EQ(app.player.gold, 526'000);
    EXPECT_EQ(app.player.koin, 2'000'000);
    EXPECT_TRUE(hasText("526.000") && hasText("474.000")) << describe();
    // Card images are named by rank and then suit, with spades as 1 and hearts as 4: this is the
    // king of hearts from weakHand.
    EXPECT_TRUE(hasImage("card_13_4")) << "The loser's cards are laid out";
    EXPECT_FALSE(seat(2).user.isReady);
}

TEST_F(TienLen, ThePlainGameShowsEverybodysPlace) {
    sitWith("TLMN", {"bobby", "carol"});
    startMatch({strongHand, secondHand, weakHand});
    lead({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs", "2s 2c 2d"});
    // The player is out of cards, but two rivals still hold theirs, and this game plays on for the
    // remaining places.
    EXPECT_EQ(table().currentGameStage, GameState::Playing);
    // One, three and nine cards make up all 13 of secondHand, so this rival goes out second and
    // the last one is left holding cards.
    lead(*rivals[0], {"2h", "Ah Ad Ac", "4h 5d 6h 7h 8h 9d 10h Jh Qh"});
    EXPECT_EQ(seat(2).currentState, table::Seat::State::OutofCard);
    step(timeToSettle + 500);
    shot("table/plain_places");
    for (const char* image : {"efx_0", "efx_1", "efx_-1", "card_13_4"}) EXPECT_TRUE(hasImage(image)) << image;
    EXPECT_FALSE(hasImage("efx_thang"));
    // One stake of 1.000 above the 2.000.000 that the player came with.
    EXPECT_EQ(app.player.koin, 2'001'000);
}

TEST_F(TienLen, AWhiteWinHoldsTheStartButtonBackForThreeSeconds) {
    sitWith("TLMNDL", {"bobby"});
    // Four twos win on the deal itself, so nobody plays a card in this test.
    startMatch({weakHand, "2s 2c 2d 2h"});
    step(600);
    shot("table/white_win");
    for (const char* image : {"efx_thangtrang", "efx_spec_thangtrang", "efx_thua", "card_2_4"})
        EXPECT_TRUE(hasImage(image)) << image;
    EXPECT_THAT(system.audio.played, Contains("white_win.mp3"));
    EXPECT_FALSE(hasText("Bắt đầu"));
    // 600 have passed since the start, so this wait ends at 3000, the three seconds of the test's
    // name.
    EXPECT_TRUE(waitForText("Bắt đầu", 2400));
}

TEST_F(TienLen, GoingOutWithTheThreeOfSpades) {
    sitWith("TLMNDL", {"bobby"});
    startMatch({strongHand, weakHand});
    // The run starts at the 4 so that the 3 of spades stays behind as the thirteenth and last
    // card.
    lead({"4s 5s 6s 7s 8s 9s 10s Js Qs", "2s 2c 2d", "3s"});
    step(timeToSettle);
    shot("table/three_of_spades_out");
    for (const char* image : {"efx_dut3bich", "efx_spec_dut3bich", "efx_thua"}) EXPECT_TRUE(hasImage(image)) << image;
    EXPECT_TRUE(hasText("Bắt đầu"));
    EXPECT_EQ(app.player.koin, account().koin);
}

TEST_F(TienLen, BeingLeftWithTheThreeOfSpadesMarksTwoSeats) {
    sitWith("TLMNDL", {"bobby", "carol"});
    startMatch({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs 2s 2c 3d", secondHand, weakHand});
    lead({"4s 5s 6s 7s 8s 9s 10s Js Qs", "2s 2c"});
    // Played without the passes that lead() adds, because the rival has to beat it with his 2h.
    // Nine, two and one cards are gone by now, which leaves the 3 of spades alone in the hand.
    play("3d");
    lead(*rivals[0], {"2h", "Ah Ad Ac", "4h 5d 6h 7h 8h 9d 10h Jh Qh"});
    step(timeToSettle + 500);
    shot("table/three_of_spades_left");
    for (const char* image : {"efx_thoi3bich", "efx_spec_thoi3bich", "efx_cuulang"})
        EXPECT_TRUE(hasImage(image)) << image;
    // The special marks stand in place of the ordinary loser's mark.
    EXPECT_FALSE(hasImage("efx_thua"));
    EXPECT_TRUE(hasText("Bắt đầu"));
}

TEST_F(TienLen, ABombIsPaidInMidMatch) {
    sitWith("TLMNDL", {"bobby"});
    startMatch({"3s 2h 4c 6c 8c 10c Qc Ac 4h", "9s 9c 9d 9h 5s 7s Js Ks"});
    play("2h");
    play(*rivals[0], "9s 9c 9d 9h");
    // The four nines beat the two and are paid for at once: 2.000 leaves the player's 2.000.000
    // and arrives at the rival's seat, while the match is still running.
    EXPECT_EQ(app.player.koin, 1'998'000);
    EXPECT_EQ(seat(1).chipValue(), 1'998'000);
    EXPECT_EQ(seat(2).chipValue(), 2'002'000);
    EXPECT_TRUE(hasImage("chip_2000"));
    step(1200);
    EXPECT_FALSE(hasImage("chip_2000"));
}

TEST_F(TienLen, ACutConnectionRestoresHandTableAndTurn) {
    sitWith("TLMNDL", {"bobby"});
    startMatch({strongHand, weakHand});
    play("3s");
    const Cards held = hand();

    // Set before the cut, so that the client cannot come back until the rival has played. The play
    // is thus one that it never heard of and must learn from the restored state.
    server.network.refusesConnections = true;
    server.network.cut(account());
    play(*rivals[0], "Kh");
    step(3000);
    EXPECT_FALSE(hasText("Đánh bài"));
    server.network.refusesConnections = false;
    ASSERT_TRUE(waitForText("Đánh bài", 20'000)) << describe();

    EXPECT_EQ(hand(), held);
    EXPECT_TRUE(passButton() && hasText("12"));
    // The rival's king alone; the player's own 3 of spades from before the cut is not laid beside
    // it.
    EXPECT_EQ(cardsOnTable(), 1u);
    EXPECT_TRUE(hasImage("card_13_4"));
    ASSERT_TRUE(seat(1).rrt());
    // The turn began while the line was down, so the restored timer must be partly spent: below
    // 28/30 of a width of 136, which is just under 127. A timer started afresh would be wider.
    EXPECT_LT(seat(1).rrt()->timeLine().width(), 136 * 28 / 30.0);
    EXPECT_FALSE(table().isReconnect);
    play("2s");
    EXPECT_EQ(hand().size(), 11u);
}

// The line goes dark, and each connection that the recovery opens meanwhile is accepted by a middlebox that forwards
// nothing on it, also once the line is back: the recovery leaves it for another and comes back to the match.
TEST_F(TienLen, ARecoveryOutlastsConnectionsThatAreAcceptedAndNeverAnswered) {
    sitWith("TLMNDL", {"bobby"});
    startMatch({strongHand, weakHand});
    play("3s");
    const Cards held = hand();
    const Money chips = account().koin;

    server.network.isSilent = true;
    server.network.acceptsDeadConnections = true;
    // Long enough for the recovery to try while the line is dark, so that it meets the dead
    // connections.
    step(30'000);
    server.network.isSilent = false;
    server.network.acceptsDeadConnections = false;
    play(*rivals[0], "Kh");
    ASSERT_TRUE(waitForText("Đánh bài", 20'000)) << describe();
    EXPECT_FALSE(hasText("Quá thời gian kết nối, Vui lòng đăng nhập lại"));
    EXPECT_EQ(hand(), held);
    EXPECT_TRUE(hasImage("card_13_4"));
    play("2s");
    EXPECT_EQ(hand().size(), 11u);
    EXPECT_EQ(account().koin, chips);
    EXPECT_EQ(app.player.koin, chips);
}

TEST_F(TienLen, AReconnectIntoTheNextMatchShowsWhatTheMissedOneLeft) {
    sitDown("TLMNDL");
    startMatch();
    const int asked = server.network.count(RequestCode::GET_ROOM_INFO);
    server.network.refusesConnections = true;
    server.network.cut(account());
    auto& room = *server.module<server::Rooms>().roomOf(account());
    room.finish();
    // Without a change of the balance, a client that kept showing the old figure would pass
    // unnoticed: the table is playing both before the cut and after the return.
    account().koin += 7000;  // What the match paid.
    room.beginMatch();
    step(3000);
    server.network.refusesConnections = false;
    ASSERT_TRUE(waitFor([&] { return server.network.count(RequestCode::GET_ROOM_INFO) > asked; }, 20'000));
    step(600);
    ASSERT_EQ(table().currentGameStage, GameState::Playing);
    EXPECT_EQ(seat(1).chipValue(), account().koin);
    EXPECT_EQ(app.player.koin, account().koin);
}

TEST_F(TienLen, ARoomStateThatCannotBeReadAfterAReconnectIsAskedForAgain) {
    sitWith("TLMNDL", {"bobby"});
    const int asked = server.network.count(RequestCode::GET_ROOM_INFO);
    // The real answer is held back, so the damaged one injected below is what the client gets for
    // its first request.
    server.network.drop(RequestCode::GET_ROOM_INFO);
    server.network.cut(account());
    ASSERT_TRUE(waitFor([&] { return server.network.count(RequestCode::GET_ROOM_INFO) > asked; }, 20'000));
    step(100);
    server.network.inject(account(), damagedRoomState);
    step(300);
    // The client does not ask again at once. At 300 after the damaged answer the count is
    // unchanged, and by 1600 one more request has gone out.
    EXPECT_EQ(server.network.count(RequestCode::GET_ROOM_INFO), asked + 1);
    step(1300);
    EXPECT_EQ(server.network.count(RequestCode::GET_ROOM_INFO), asked + 2);
    EXPECT_FALSE(table().isReconnect);

    // The next deal is dealt, not laid out as a restore.
    system.audio.played.clear();
    fixDeal({strongHand, weakHand});
    tapText("Bắt đầu");
    step(450);
    // Five cards after 450 show a deal in progress; a restore would have laid out all 13 together.
    EXPECT_EQ(hand().size(), 5u);
    EXPECT_THAT(system.audio.played, Contains("deal_13.mp3"));
}

// Asked for a while apart, so that one passing fault does not use every ask; without an answer at last, the table
// shows no match rather than a stale one, and the next deal is dealt.
TEST_F(TienLen, ARoomStateThatStaysUnreadableLeavesNoStaleMatch) {
    sitWith("TLMNDL", {"bobby"});
    startMatch({strongHand, weakHand});
    ASSERT_TRUE(hasText("Đánh bài"));
    const int asked = server.network.count(RequestCode::GET_ROOM_INFO);
    // Every real answer is dropped from here until clearControls(), so the client sees nothing but
    // the damaged ones.
    server.network.drop(RequestCode::GET_ROOM_INFO, server::InProcessNetwork::always);
    server.network.cut(account());
    ASSERT_TRUE(waitFor([&] { return server.network.count(RequestCode::GET_ROOM_INFO) > asked; }, 20'000));
    step(100);
    std::vector<int> asks;
    for (int damaged = 0; damaged < 4; ++damaged) {
        server.network.inject(account(), damagedRoomState);
        step(50);
        // Read shortly after each damaged answer, before the next request is due. The first pass
        // therefore counts the request waited for above as 1, and the last one counts 4.
        asks.push_back(server.network.count(RequestCode::GET_ROOM_INFO) - asked);
        step(1600);
    }
    EXPECT_THAT(asks, ElementsAre(1, 2, 3, 4));
    // The loop's last step left room for a fifth request, and none came: the client stops after
    // four.
    EXPECT_EQ(server.network.count(RequestCode::GET_ROOM_INFO), asked + 4);
    EXPECT_FALSE(table().isReconnect);
    EXPECT_EQ(table().currentGameStage, GameState::Waiting);
    EXPECT_EQ(hand().size(), 0u);
    EXPECT_FALSE(hasText("Đánh bài")) << describe();

    server.network.clearControls();
    // The server's match went on while the client had given it up. It has to end, and the rival
    // has to be ready, before a new one can start.
    server.module<server::Rooms>().roomOf(account())->finish();
    step(timeToSettle);
    rivals[0]->act(RoomAction::SET_READY);
    fixDeal({strongHand, weakHand});
    system.audio.played.clear();
    tapText("Bắt đầu");
    step(450);
    EXPECT_EQ(hand().size(), 5u) << describe();
    EXPECT_THAT(system.audio.played, Contains("deal_13.mp3"));
}

TEST_F(TienLen, AWatcherFollowsTheTurnsAndPlaysTheNextMatch) {
    sitWith("TLMNDL", {"bobby"});
    startMatch({strongHand, weakHand});
    // A second client with a screen of its own in the same world, which joins while the match is
    // running and so holds no cards.
    TestClient carol(world());
    carol.loginAs("carol");
    joinTable(carol, "TLMNDL");
    table::Table& watched = tableOf(carol);
    EXPECT_EQ(watched.currentGameStage, GameState::Playing);
    EXPECT_TRUE(watched.seats.of(app.player.userId)->rrt());

    play("3s 4s 5s 6s 7s 8s 9s 10s Js Qs");
    // The queen of spades ends the run, and 3 is what remains of the player's 13 cards.
    EXPECT_TRUE(carol.hasImage("card_12_1") && carol.hasText("3"));
    EXPECT_THAT(watched.hand.cards(), IsEmpty());
    EXPECT_FALSE(carol.hasText("Đánh bài") || carol.hasText("Sẵn sàng"));

    allPass();
    play("2s 2c 2d");
    step(timeToSettle);
    rivals[0]->act(RoomAction::SET_READY);
    carol.tapText("Sẵn sàng");
    startMatch();
    EXPECT_EQ(watched.hand.cards().size(), 13u);
}

// Plays come faster than any player makes them, and one holds more cards than a deck: at a full table, in each shape
// of window.
TEST_F(TienLen, ABurstOfPlaysLeavesABoundedTableAndAPlayNoLongerThanAHand) {
    // The bound comes from the plugin itself, so the test follows it when it changes.
    constexpr std::size_t most = shedding::SheddingPlugin::mostPlayedCards;
    std::string deck;
    for (const char* rank : {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"}) {
        // Thirteen ranks in four suits give the 52 cards of a whole deck, four times a hand.
        for (const char* suit : {"s", "c", "d", "h"}) deck += std::string(deck.empty() ? "" : " ") + rank + suit;
    }
    for (const Size window : {Size{1200, 800}, Size{1024, 768}, Size{1600, 800}}) {
        const std::string name = fmt::format("{}x{}", window.width, window.height);
        restart(window);
        // The names carry the window, such as p1200x800, so each round of the loop uses accounts
        // of its own.
        loginAs("p" + name);
        sitWith("TLMNDL", {"b" + name, "c" + name, "d" + name});
        startMatch({strongHand, secondHand, weakHand, "3d 3h 4c 6c 6d 8c 10c 10d Jd Qc Ks Kd As"});
        const Value bob = Value(*seat(2).userID);
        // The match ends at once, and the others' cards are shown beside their seats: those fade with the plays too.
        Value::Array users;
        for (std::size_t index = 2; index <= 4; ++index) {
            users.push_back(Value::object({{"id", *seat(index).userID},
                                           {"isPlayer", true},
                                           {"order", 1},
                                           {"extra", Value::object({{"cards", server::toValue(cards("3d 4c 6d"))}})}}));
        }
        notify(GameNotifyCode::END_MATCH, Value::object({{"users", Value(users).dump()}, {"specialty", 1}}));
        step(500);
        // Taken after the match's end has been shown, so that its own animations are not charged
        // to the burst.
        const std::size_t tweensBefore = stats().tweens;
        const Value one =
            Value::object({{"userId", bob}, {"remainCardCount", 12}, {"cards", server::toValue(cards("5h"))}});
        // The loop takes no step between the plays, so all 400 fall into the short step after it.
        for (int play = 0; play < 400; ++play) server.notify(account(), GameNotifyCode::SUBMIT_TURN, one);
        step(50);
        constexpr std::size_t shown = 3;
        EXPECT_LE(cardsOnTable(), most + shown) << name;
        EXPECT_LE(stats().tweens, tweensBefore + 2 * most + shown) << name << ": a fade and a flight for each at most";

        notify(GameNotifyCode::SUBMIT_TURN, Value::object({{"userId", bob}, {"cards", server::toValue(cards(deck))}}));
        step(2000);
        shot(shaped("table/longest_play"));
        EXPECT_EQ(cardsOnTable(), table::mostInHand) << name;
        const Box screen = table().screen().box();
        for (const Node* card : table().hand.cardInTableGroup().children()) {
            // Joining a card's box to the screen's leaves the screen's box as it was only if no
            // edge of the card lies outside.
            EXPECT_EQ(screen.united(card->stageBounds()), screen) << name << ": within the screen";
            for (const table::Seat* other : table().seats.others()) {
                EXPECT_TRUE(card->stageBounds().intersection(other->avatarReach()).isEmpty())
                    << name << ' ' << other->pos;
            }
        }
        server.module<server::Rooms>().roomOf(account())->finish();
        app.client.leaveRoom(table().tableDetails.id);
        for (ScriptedPlayer* rival : rivals) rival->ask(RequestCode::LEAVE_ROOM);
        // The next round admits new rivals, and the helpers would otherwise still address those
        // who have left.
        rivals.clear();
    }
}

TEST_F(TienLen, CardsInFlightIgnoreTaps) {
    sitWith("TLMNDL", {"bobby"});
    fixDeal({strongHand, weakHand});
    tapText("Bắt đầu");
    step(450);
    // Eight cards are still to come, and the tap on the 3 of spades has no effect yet. After
    // another 200 the same tap raises it.
    EXPECT_EQ(hand().size(), 5u);
    select("3s");
    EXPECT_THAT(table().hand.selected(), IsEmpty());
    step(200);
    select("3s");
    EXPECT_THAT(table().hand.selectedValues(), ElementsAre(CardValue{3, CardValue::spades}));
}

}  // namespace
}  // namespace vemora
