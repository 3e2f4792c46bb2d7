/*
 * Drives the Phom table through matches on a server inside the test process and compares what is
 * drawn with what that server holds. A typical test fixes the hands and the stock, makes moves by
 * tapping buttons or sending Bob's requests, then reads back the lying cards, the hand, the
 * buttons and the banners; others feed notifications straight to the table. Snapshots taken before
 * a resynchronisation or reconnect are compared with ones taken after the cards have come to rest,
 * so the waiting is part of the check.
 */
#include "phom_test.h"

namespace vemora {
namespace {

constexpr auto getRoomInfo = net::RequestCode::GET_ROOM_INFO;

class PhomAfterTakes : public Phom {
public:
    /// Bob has taken the seven of clubs and the player the five of spades; she has drawn in her last turn.
    void SetUp() override {
        // The stock is drawn in the order given. She opens with 7c as her tenth card and discards
        // it, Bob takes it and drops 5s, she takes that and drops Jd. Kc to Qs are then drawn and
        // thrown away by turns, and the last press draws Qc, which leaves her 3s 4s 5s 6s, 8c 8d
        // 8h, Ac, 9c and Qc.
        deal("3s 4s 8c 8d 8h Ac 6s Jd 9c", "5s 7h 7d Ah 2c 4d 10h Jc 9s", "7c Kc Kd Kh Ks Qs Qc");
        play("7c");
        bobDoes(RoomAction::TAKE_CARD);
        bobPlays("5s");
        press("Ăn bài");
        play("Jd");
        drawAndDiscard({"Kc", "Kd", "Kh", "Ks", "Qs"});
        press("Bốc bài");
    }
};

TEST_F(PhomAfterTakes, AResynchronisationChangesNeitherTheTableNorTheHand) {
    const auto before = lying();
    const Cards held = hand();
    const int asked = server.network.count(getRoomInfo);
    // The 2h is in neither hand and has not been played, so this report of Bob's discards
    // contradicts the table and makes it ask for the room's state.
    const Value stranger = Value::object({{"id", bob->id()}, {"playedCards", cardList("2h")}});
    notify(GameNotifyCode::CARDS_CHANGE, Value::object({{"users", Value::array({stranger}).dump()}}));
    step(timeToRest);
    EXPECT_EQ(server.network.count(getRoomInfo), asked + 1);
    EXPECT_EQ(lying(), before);
    EXPECT_EQ(hand(), held);
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài", "Hạ phỏm", "Gửi bài"));
}

TEST_F(PhomAfterTakes, AReconnectRestoresTheLayingAndTheMelds) {
    cutAndReturn();
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài", "Hạ phỏm", "Gửi bài"));
    EXPECT_THAT(table().hand.selectedValues(), UnorderedElementsAreArray(cards("3s 4s 5s 6s 8c 8d 8h")));
    EXPECT_TRUE(table().hand.find(card_text::oneCard("5s"))->eaten);

    // Clears the proposed selection first, so that 6s stays behind in the hand and can be sent to
    // the laid run afterwards.
    selectOnly("3s 4s 5s");
    press("Hạ phỏm");
    EXPECT_TRUE(lying("5s").isGreen);
    const auto before = lying();
    const Cards held = hand();
    cutAndReturn();
    EXPECT_EQ(lying(), before);
    EXPECT_THAT(hand(), UnorderedElementsAreArray(held));
    shot("shedding/phom_reconnected");

    selectOnly("6s");
    press("Gửi bài");
    EXPECT_THAT(melds(), ElementsAre(cards("3s 4s 5s 6s")));
    play("Qc");
    bobDoes(RoomAction::CALL_CARD);
    bobDoes(RoomAction::SUBMIT_SUITE, Value::object({{"suites", Value::array({cardList("7h 7c 7d")})}}));
    EXPECT_TRUE(lying("7c").isGreen);
    const auto withBobs = lying();
    cutAndReturn();
    EXPECT_EQ(lying(), withBobs);
    EXPECT_THAT(buttons(), ElementsAre("Xếp bài"));
}

TEST_F(Phom, ALateComerSeesTheTableAndNoButtons) {
    sitWithBob("PHOM");
    startMatch({"3s 4s 8c 8d 8h Ac 6s Jd 9c", "5s 7h 7d Ah 2c 4d 10h Jc 9s"}, "7c Kc");
    play("7c");
    bobDoes(RoomAction::TAKE_CARD);
    bobPlays("Jc");

    TestClient carol(world());
    carol.loginAs("carol");
    joinTable(carol, "PHOM");
    press("Bốc bài");
    play("Kc");
    Cards seen;
    // Carol joined after 7c and Jc had been played, so those two come from the state she received
    // on joining, while Kc reaches her as a live move. 7c counts although Bob took it, and no card
    // of a closed hand may turn up.
    for (const table::Card* card : carol.findAll<table::Card>()) seen.push_back(card->value);
    EXPECT_THAT(seen, UnorderedElementsAreArray(cards("7c Jc Kc")));
    EXPECT_FALSE(tableOf(carol).plugin().ingameBtnGroup.isVisible);
}

TEST_F(Phom, TheHandFollowsTheMovesMadeForAnIdlePlayer) {
    sitDown("PHOM_SOLO", {}, 1000, ChipType::gold);
    startMatch({"3s 4s 5s 9c 9d Kh Ac Qd 7h", "6c 7c"});
    Cards left;
    // Returning true lets a message through. The server's copy of the hand is read as END_MATCH
    // passes, and the hand on screen is compared with it once the match is over.
    server.network.filter = [&](const vemora::server::Message& message) {
        if (!message.notifies(GameNotifyCode::END_MATCH)) return true;
        left = server.module<vemora::server::Rooms>().roomOf(account())->seatOf(app.player.userId)->play.hand;
        return true;
    };
    ASSERT_TRUE(waitFor([&] { return isOver(); }, 200'000));
    server.network.filter = nullptr;
    EXPECT_THAT(hand(), UnorderedElementsAreArray(left));
    EXPECT_EQ(seat(1).chipValue(), account().gold);
}

TEST_F(Phom, EachEndingHasItsBanners) {
    sitDown("PHOM");
    const auto with = [](const char* key, Value value) { return Value::object({{key, std::move(value)}}); };
    // Seats 1 and 3 both have a suite_count of 0, yet with specialty 6 the first shows its order,
    // "0", and the third shows "chay". Seat 2 alone carries punished_uhhhh and alone shows "den".
    // Seat 4 has isPlayer false and stays without a banner in each row.
    const Value users = Value::array({result(1, 900).set("order", 0).set("properties", with("suite_count", 0)),
                                      result(2, -300).set("order", 1).set("properties", with("punished_uhhhh", true)),
                                      result(3, -600).set("order", 2).set("properties", with("suite_count", 0)),
                                      result(4, -100).set("order", 3).set("isPlayer", false)});
    const struct {
        int specialty;
        Names banners;
        std::string acrossTheTable;
    } endings[]{{6, {"0", "1", "chay", ""}, ""},         {5, {"utron", "den", "", ""}, "efx_spec_utron"},
                {4, {"u", "den", "", ""}, "efx_spec_u"}, {3, {"", "denlang", "denlang", ""}, "efx_spec_denlang"},
                {7, {"ukhan", "thua", "thua", ""}, ""},  {1, {"", "", "", ""}, ""}};
    for (const auto& [specialty, banners, acrossTheTable] : endings) {
        endMatch(specialty, users);
        EXPECT_EQ((Names{banner(1), banner(2), banner(3), banner(4)}), banners) << specialty;
        EXPECT_TRUE(acrossTheTable.empty() || hasImage(acrossTheTable)) << specialty;
        EXPECT_EQ(hasText("Bắt đầu"), specialty != 1) << specialty;
    }
    // The order matters: the second code must remove the banner that the first put up. Waiting
    // 6000, longer than the 5100 in which endMatch lets an ending's banners go, shows that these
    // stay.
    for (const auto& [code, expected] : {std::pair(GameNotifyCode::SET_KEY_TURN, "chot"),
                                         {GameNotifyCode::CANCEL_KEY_TURN, ""},
                                         {GameNotifyCode::U_K, "uK"}}) {
        notify(code, about(2));
        step(6000);
        EXPECT_EQ(banner(2), expected);
    }
}

TEST_F(Phom, AHandWithoutPartnersWinsAtTheDealAndIsShown) {
    // Bob's nine ranks all differ, and his cards of one suit are three apart (As 4s 7s 10s, 2c 5c
    // 8c Jc), so no two of them can begin a meld.
    deal("3s 3c", "As 4s 7s 10s 2c 5c 8c Jc 6d", "");
    step(1800);
    EXPECT_EQ((Names{banner(1), banner(2)}), (Names{"thua", "ukhan"}));
    EXPECT_TRUE(hasImage("card_11_2"));
    EXPECT_THAT(buttons(), IsEmpty());
    shot("shedding/phom_u_khan");
}

TEST_F(Phom, TheChipsOfATableForTwoGatherClearOfTheCardsThatAreShownAtTheEnd) {
    deal("3s 4s 8c 8d 8h Ac 6s Jd 9c", "5s 7h 7d Ah 2c 4d 10h Jc 9s", "7c Kc");
    play("7c");
    bobDoes(RoomAction::CALL_CARD);
    bobPlays("Kc");
    // Bob's nine cards fly from his seat to the middle of the felt while the chips set out.
    const Value shown = Value::object({{"cards", cardList("5s 7h 7d Ah 2c 4d 10h Jc 9s")}});
    endMatch(6, Value::array({result(1, -600).set("order", 2), result(2, 600).set("order", 1).set("extra", shown)}));
    shot("shedding/phom_two_end");
    EXPECT_TRUE(hasImage("card_9_1")) << "Bob's cards are shown";
    EXPECT_EQ(chipsOnCards(), 0) << "The chips gather where the shown cards land, not where they set out";
}

TEST_F(Phom, RepeatedNotificationsDoNotPileCardsUp) {
    deal("3s 4s 8c 8d 8h Ac 6s Jd 9c", "5s 7h 7d", "7c");
    const Value run = cardList("9h 10h Jh");
    const std::string king = server::toValue(card_text::oneCard("Kh")).dump();
    for (int time = 0; time < 40; ++time) {
        notify(GameNotifyCode::SUBMIT_TURN,
               about(2).set("playedCards", cardList("Kh").dump()).set("cards", cardList("Kh")));
        notify(GameNotifyCode::USER_TAKE_CARD, about(1 + time % 2).set("card", king));
        notify(GameNotifyCode::USER_GET_CARD, about(1).set("card", king));
        notify(GameNotifyCode::USER_SUBMIT_SUITE, about(2).set("suites", Value::array({run, Value::array()}).dump()));
        notify(GameNotifyCode::ATTACH_CARD_TO_SUITE,
               about(2).set("cards", run.dump()).set("suite", about(2).set("cards", run).dump()));
    }
    // Nine dealt cards, 7c and one Kh make 11, however often Kh is taken or drawn again.
    EXPECT_EQ(hand().size(), 11U);
    EXPECT_LE(lying().size(), table::deckSize + 1);
}

class PhomOnScreens : public Phom, public testing::WithParamInterface<int> {
public:
    PhomOnScreens() : Phom({GetParam(), 800}) {}

    /// Takes if she may, lays what the table proposes, and discards the last card that the server accepts.
    void makeMove() {
        press("Ăn bài");
        if (hasText("Bốc bài")) press("Bốc bài");
        if (hasText("Hạ phỏm") && !table().hand.selected().empty()) press("Hạ phỏm");
        discardAny();
    }
    void discardAny() {
        // Works from the last card backwards. A refused discard leaves the button on show, so the
        // next card is tried; an accepted one removes the button and ends the loop. The selection
        // is cleared each time, or proposed melds and refused cards would go out with the next
        // card.
        for (std::size_t index = hand().size(); index > 0 && hasText("Đánh bài"); --index) {
            selectOnly("");
            tap(table().hand.cards()[index - 1]->localToStage({20, 45}));
            press("Đánh bài");
        }
    }
};

TEST_P(PhomOnScreens, AMatchAgainstTheComputerNeedsNoResynchronisation) {
    sitDown("PHOM");
    startMatch({"3s 4s 5s 9c 9d 9h Ac Qd 7h", "6c 7c 8c Js Jd Jh 2d 4h Kc", "10s 10c 10d 2h 6h Ad 5d 8s Qc",
                "Ks 3c 6d 7d 8d As Jc 4c 10h"},
               "Kh Qs 7s 2s Qh 5h Kd 3d 2c 8h Ah 6s 9s 3h 5c 4d");
    const int asked = server.network.count(getRoomInfo);
    discardAny();
    while (waitFor([&] { return isOver() || hasText("Bốc bài"); }, 60'000) && !isOver()) {
        step(400);
        makeMove();
    }
    ASSERT_TRUE(isOver()) << describe();
    EXPECT_EQ(server.network.count(getRoomInfo), asked);
    EXPECT_EQ(seat(1).chipValue(), account().koin);
    EXPECT_EQ(table().hand.find(card_text::oneCard("3s")), nullptr) << "She has laid her melds";
    step(6000);
    const auto all = lying();
    for (const auto& [value, place] : all) EXPECT_EQ(all.count(value), 1U);
    // The lines at the sides share a height between the line at the top and the player's own.
    std::map<long, std::vector<long>> lines;
    for (const auto& [value, place] : all) lines[place.y].push_back(place.x);
    // Cards of one line share a y, so four players give three heights: the top, both sides
    // together, and her own. The map sorts by y, which makes its second entry the sides.
    ASSERT_EQ(lines.size(), 3U);
    std::vector<long> sides = std::next(lines.begin())->second;
    std::ranges::sort(sides);
    long widest = 0;
    for (std::size_t index = 1; index < sides.size(); ++index)
        widest = std::max(widest, sides[index] - sides[index - 1]);
    const double cardWidth =
        shedding::tableCardSize(table().screen(), findAll<shedding::Board>().front()->cardScale()).width;
    // Two widths between the same point of two neighbouring cards leave one full width of bare
    // table between them.
    EXPECT_GE(widest, 2 * cardWidth) << "A gap in the middle tells the two lines apart";
    shot("shedding/phom_four_players_" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, PhomOnScreens, testing::Values(1200, 1422));

}  // namespace
}  // namespace vemora
