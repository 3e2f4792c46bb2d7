#include "kit/avatar.h"
#include "kit/kavo_button.h"
#include "screens/table/start_buttons.h"
#include "shedding_test.h"

namespace vemora {
namespace {

using net::NotifyCode;
using table::Seat;

constexpr char dragon[] = "3s 4s 5s 6s 7s 8s 9s 10s Js Qs 2s 2c 2d";
constexpr double timeToShow = 700;

/// The end of a match at a full table, at its busiest: every banner, amount and shown hand is up, the losers' chips
/// gather, and a mission notice drops in. Whatever a player must read there is checked to lie clear of everything
/// else.
class MatchEnds : public SheddingTest, public testing::WithParamInterface<Size> {
public:
    MatchEnds() : SheddingTest(GetParam()) {}

    /// Three opponents who move when the test says so.
    void sitAtFullTable(const std::string& lobbyName) {
        sitDown(lobbyName, {.bots = 0});
        for (const char* name : {"bobby", "carol", "dave"}) rivals.push_back(&admit(name));
    }
    /// She leads each play, and everybody else passes.
    void lead(const std::vector<std::string>& plays) {
        for (const std::string& text : plays) {
            play(text);
            for (server::ScriptedPlayer* rival : rivals) rival->act(RoomAction::PASS_TURN);
            step(timeToRest);
        }
    }
    void showBusiest(const std::string& name) {
        step(timeToShow);
        notify(NotifyCode::DAILY_MISSION_COMPLETE);
        step(250);
        shot(shaped("tables/" + name));
        expectReadable();
        expectLauncherOffTheFelt();
    }

    /// No seat's name, balance, avatar, banner or amount lies on another's, nor on a card, the notice or the buttons
    /// beside the own seat.
    void expectReadable() {
        struct Piece {
            std::string owner;  ///< A seat, or what lies on the table.
            std::string what;
            Box box;
        };
        std::vector<Piece> pieces;
        for (const Sight& sight : tree()) {
            const bool isCard = sight.kind == Sight::Kind::image && sight.name.starts_with("card_");
            if (sight.name == "bg_noti") pieces.push_back({"notice", sight.name, sight.box});
            // The own banner leaves the top-up button and the start and ready buttons to be tapped.
            if (sight.name == "btn_chip") pieces.push_back({"top-up", sight.name, sight.box});
            const table::StartButtons& buttons = table().startButtons;
            for (const kavo_button* button : {&buttons.btnStart, &buttons.btnReady}) {
                if (sight.node == button && button->isVisible) pieces.push_back({"start", "button", sight.box});
            }
            if (isCard && sight.node->isInside(table().hand.cardInHandGroup()))
                pieces.push_back({"hand", sight.name, sight.box});
            else if (isCard && sight.node->isInside(table().hand))
                pieces.push_back({"cards", sight.name, sight.box});
            for (std::size_t index = 1; index <= table().seats.listUser.size(); ++index) {
                if (!seat(index).userID || !sight.node->isInside(seat(index))) continue;
                const bool isShown = sight.kind == Sight::Kind::text || sight.name.starts_with("efx_") ||
                                     sight.name.starts_with("char_") || sight.node == &seat(index).avatar();
                if (isShown) pieces.push_back({"seat " + std::to_string(index), sight.name, sight.box});
            }
        }
        for (std::size_t first = 0; first < pieces.size(); ++first) {
            for (std::size_t second = first + 1; second < pieces.size(); ++second) {
                const Piece& one = pieces[first];
                const Piece& other = pieces[second];
                // A seat's own pieces may lie on each other, as may the cards of one hand.
                if (one.owner == other.owner) continue;
                EXPECT_TRUE(one.box.intersection(other.box).isEmpty())
                    << one.owner << " " << one.what << " on " << other.owner << " " << other.what;
            }
        }
    }

    std::vector<server::ScriptedPlayer*> rivals;
};

TEST_P(MatchEnds, CountingTienLenWithEveryoneLeftHolding) {
    sitAtFullTable("TLMNDL");
    startMatch({dragon});
    lead({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs"});
    play("2s 2c 2d");
    showBusiest("tien_len_dem_la_end");
}

TEST_P(MatchEnds, CountingTienLenWonWhiteAtTheTop) {
    sitAtFullTable("TLMNDL");
    startMatch({"3c 4d 5h 7c 8d 9h Jc Qd Kh Kc 9c 7d 5c", "", "2s 2c 2d 2h"});
    showBusiest("tien_len_dem_la_white_win");
}

TEST_P(MatchEnds, PlainTienLenWithEveryonesPlace) {
    sitAtFullTable("TLMN");
    startMatch({dragon, "3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh 5c 2h", "3d 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd 6c Kc"});
    lead({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs"});
    play("2s 2c 2d");
    // The plain game goes on until one is left holding cards: whoever is to move plays on, or passes.
    std::vector<std::vector<std::string>> plans{
        {"3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh", "5c", "2h"}, {"3d 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd", "6c", "Kc"}, {}};
    for (int move = 0; move < 30 && !isOver(); ++move) {
        for (std::size_t index = 0; index < rivals.size(); ++index) {
            if (!seat(index + 2).rrt()) continue;
            std::vector<std::string>& plan = plans[index];
            const bool hasPlayed =
                !plan.empty() && rivals[index]
                                     ->act(RoomAction::SUBMIT_TURN, Value::object({{"cards", cardList(plan.front())}}))
                                     .succeeded();
            if (hasPlayed) plan.erase(plan.begin());
            if (!hasPlayed) rivals[index]->act(RoomAction::PASS_TURN);
            step(timeToRest);
            break;
        }
    }
    showBusiest("tien_len_end");
    EXPECT_TRUE(isOver());
}

TEST_P(MatchEnds, SamWithThreeHandsHanging) {
    sitAtFullTable("SAM");
    startMatch({"As 2c 3s 4d 5h 9s 9c 9d Ks Kh"});
    press("Huỷ báo");
    for (server::ScriptedPlayer* rival : rivals) rival->act(RoomAction::CANCEL_TURN);
    step(timeToRest);
    lead({"As 2c 3s 4d 5h", "9s 9c 9d"});
    play("Ks Kh");
    showBusiest("sam_end");
    EXPECT_EQ(banner(3), "treo");
}

TEST_P(MatchEnds, PhomAgainstTheComputer) {
    sitDown("PHOM");
    startMatch({"3s 4s 5s 9c 9d 9h Ac Qd 7h", "6c 7c 8c Js Jd Jh 2d 4h Kc", "10s 10c 10d 2h 6h Ad 5d 8s Qc",
                "Ks 3c 6d 7d 8d As Jc 4c 10h"},
               "Kh Qs 7s 2s Qh 5h Kd 3d 2c 8h Ah 6s 9s 3h 5c 4d");
    const auto discardAny = [&] {
        for (std::size_t index = hand().size(); index > 0 && hasText("Đánh bài"); --index) {
            for (const table::Card* card : table().hand.selected()) tap(card->localToStage({20, 45}));
            tap(table().hand.cards()[index - 1]->localToStage({20, 45}));
            press("Đánh bài");
        }
    };
    discardAny();
    while (waitFor([&] { return isOver() || hasText("Bốc bài"); }, 60'000) && !isOver()) {
        step(400);
        press("Ăn bài");
        if (hasText("Bốc bài")) press("Bốc bài");
        if (hasText("Hạ phỏm") && !table().hand.selected().empty()) press("Hạ phỏm");
        discardAny();
    }
    ASSERT_TRUE(isOver()) << describe();
    showBusiest("phom_end");
    EXPECT_EQ(chipsOnCards(), 0) << "The chips gather where no card lies";
}

TEST_P(MatchEnds, PhomWonAtTheDealAtTheTop) {
    sitAtFullTable("PHOM");
    startMatch({"3s 3c", "", "As 4s 7s 10s 2c 5c 8c Jc 6d"});
    step(1100);
    showBusiest("phom_u_khan");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatchEnds, testing::Values(Size{1200, 800}, Size{1200, 900}, Size{1600, 800}));

}  // namespace
}  // namespace vemora
