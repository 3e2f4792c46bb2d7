/*
 * Follows a thirteen-card hand from the deal through arranging, submitting and the comparison row
 * by row, with refusals, lost connections, watchers and expiring time along the way. The tests
 * drive the client by taps on labels and grid cells, read the rows back from the hand on screen,
 * and let scripted players or bots supply the opponents. Row 0 is the first row of five, row 1 the
 * middle five and row 2 the last three; a hand is dealt in the opposite order, last row first.
 * Further tests measure the layout at several window shapes and check the wording of row results.
 */
#include "comparing_test.h"
#include "kit/kavo_popup.h"
#include "kit/rect_timer.h"
#include "screens/comparing/mau_binh/compared_row.h"
#include "screens/comparing/mau_binh/row_hand.h"
#include "server/games/card_lists.h"

namespace vemora {
namespace {

using card_text::cards;

// Dealt with the full house in the middle row, which fouls it.
constexpr auto fouledHand = "3s 4h 6d 7s 7d 7h 8c 8d 9s Jh Qd Kc Ah";
// Fouled as dealt as well: the pair of twos falls in the row of three and beats the middle row 4 5
// 6 9 10.
constexpr auto weakHand = "2s 2h 3c 4c 5d 6h 9c 10c 10d Js Qs Kd As";

class MauBinh : public ComparingTest {
protected:
    // Reads the first hand found on screen, and at(0) throws if there is none, so a match must
    // have been dealt.
    rules::Rows rows() { return findAll<comparing::RowHand>().at(0)->rows(); }
    void press(std::string_view label) {
        tapText(label);
        step(panelTime);
    }
    // A first tap picks a card, a tap on another cell swaps the two, and a second tap on the same
    // cell drops the pick.
    void tapCell(std::size_t row, std::size_t column) {
        tap(comparing::gridCell(table().screen(), row, column));
        step(panelTime);
    }
    // Not a mere query: when swapping is possible, the first cards of rows 0 and 2 stay swapped
    // afterwards. Outside the arrange mode the taps leave the rows as they were.
    bool canSwap() {
        const rules::Rows before = rows();
        tapCell(0, 0);
        tapCell(2, 0);
        return rows() != before;
    }
    // Leaves the player in the arrange mode with the fouled hand. The opponent does nothing until
    // the test acts for him, so the comparison waits for him or for the clock.
    vemora::server::ScriptedPlayer& arrangeAgainstAnIdlePlayer() {
        sitDown("MAUBINH", {.bots = 0});
        auto& bob = admit("bobby");
        startMatch({fouledHand, weakHand});
        press("Xếp bài");
        return bob;
    }
    // Sends the weak hand regrouped so that it is not fouled: two pairs, then ace high, then nine
    // high. The server must accept it, for the tests that use it rely on a comparison starting
    // early.
    static void submitWeakHand(vemora::server::ScriptedPlayer& player) {
        const std::vector<Cards> suites{cards("2s 2h 10c 10d 3c"), cards("As Kd Qs Js 4c"), cards("5d 6h 9c")};
        ASSERT_TRUE(
            player.act(Action::SUBMIT_SUITE, Value::object({{"suites", vemora::server::toValue(suites)}})).succeeded());
    }
};

TEST_F(MauBinh, FouledHandIsMendedSubmittedAndComparedRowByRow) {
    sitDown("MAUBINH", {.bots = 3});
    step(3100);
    const Money before = account().koin;
    startMatch({fouledHand, weakHand});
    // The first three cards of the dealt text form the last row.
    EXPECT_EQ(rows()[2], cards("3s 4h 6d"));
    shot("comparing/mau_binh_dealt");

    press("Xếp bài");
    EXPECT_TRUE(hasImage("efx_mb_0"));
    // Exchanges the two rows of five, which puts the full house first and already mends the foul.
    press("Đổi chi");
    // The second tap undoes the pick. If it did not, the tap on cell (1, 0) would swap the ace
    // with the nine inside the middle row, and the nine would never reach the last row.
    tapCell(1, 4);
    tapCell(1, 4);
    tapCell(1, 0);
    shot("comparing/mau_binh_arranging");
    tapCell(2, 0);
    const rules::Rows arranged{cards("7s 7d 7h 8c 8d"), cards("3s Jh Qd Kc Ah"), cards("9s 4h 6d")};
    EXPECT_EQ(rows(), arranged);
    // The full house has its own mark, and the two rows without any combination share another,
    // hence the count of 2.
    EXPECT_TRUE(hasImage("efx_mb_9") && countImage("efx_mb_1") == 2 && !hasImage("efx_mb_0"));

    tap({table().screen().MAXX - 10, CY});
    step(600);
    shot("comparing/mau_binh_help");
    tap({CX, CY});
    step(600);
    press("Xong");
    EXPECT_FALSE(hasText("Đổi chi"));
    // Four players lay down five cards each, so 20 faces are one compared row, 40 are two, and all
    // 4 x 13 = 52 are the whole match.
    ASSERT_TRUE(waitFor([&] { return facesUp() == 20; }, 30'000));
    step(600);
    shot("comparing/mau_binh_first_row");

    ASSERT_TRUE(waitFor([&] { return facesUp() == 40; }));
    // Cut between the second and the third row, where the client has to rebuild the comparison
    // from what the server tells it.
    cutAndReconnect();
    EXPECT_GE(facesUp(), 40) << "The rows compared so far are laid out again";
    ASSERT_TRUE(waitForText("Bắt đầu"));
    EXPECT_EQ(facesUp(), 52);
    EXPECT_NE(account().koin, before);
    EXPECT_EQ(app.player.koin, account().koin);
    step(600);
    shot("comparing/mau_binh_settled");
}

TEST_F(MauBinh, RefusalsLeaveTheHandAsTheServerHasIt) {
    arrangeAgainstAnIdlePlayer();
    // The refusal applies to one request: the first press fails and leaves the hand open, and the
    // same press then succeeds.
    refuse(Action::SUBMIT_SUITE, Result::BAD_REQUEST);
    press("Xong");
    EXPECT_TRUE(canSwap());
    press("Xong");
    EXPECT_TRUE(hasImage("efx_mb_done"));

    refuse(Action::CANCEL_SUBMIT_SUITE, Result::BAD_REQUEST);
    press("Xếp lại");
    // A refused withdrawal must leave the hand submitted and locked, because the server still
    // holds it. The next press gets through and unlocks it.
    EXPECT_FALSE(hasText("Đổi chi") || canSwap());
    press("Xếp lại");
    EXPECT_TRUE(canSwap());
    EXPECT_FALSE(hasImage("efx_mb_done"));
}

TEST_F(MauBinh, TimeRunningOutShowsTheRowsThatTheServerCompared) {
    arrangeAgainstAnIdlePlayer();
    // The arrange mode has to survive the reconnect, since the hand has not been submitted.
    cutAndReconnect();
    EXPECT_TRUE(hasText("Đổi chi"));
    ASSERT_TRUE(waitFor([&] { return facesUp() == 10; }, 100'000));
    // The dealt rows were fouled, with the full house in the middle. The server's own arrangement
    // has it first, and the client must show that one; the order within the row is left open.
    EXPECT_TRUE(std::ranges::is_permutation(rows()[0], cards("7s 7d 7h 8c 8d")));
    step(panelTime);
    EXPECT_TRUE(hasTextContaining("Cù Lũ - Thắng")) << describe();
    EXPECT_FALSE(hasText("Đổi chi") || hasText("Xếp lại"));
}

TEST_F(MauBinh, FouledHandIsSubmittedAndPaysThePenalty) {
    // With bob's rows already in, the player's own submission starts the comparison at once
    // instead of at the end of the countdown.
    submitWeakHand(arrangeAgainstAnIdlePlayer());
    const Money before = app.player.koin;
    press("Xong");
    ASSERT_TRUE(waitForText("Binh lủng - Thua 2 Chi")) << describe();
    EXPECT_TRUE(hasImage("efx_mb_0"));
    ASSERT_TRUE(waitFor([&] { return isWaiting(); }, 20'000));
    // A fouled hand loses 2 units in each of three rows, and 6 units at 1000 make 6000.
    EXPECT_EQ(app.player.koin, before - 6000);
}

TEST_F(MauBinh, ReconnectForgetsSubmissionsThatTheServerDoesNotHave) {
    auto& bob = arrangeAgainstAnIdlePlayer();
    submitWeakHand(bob);
    ASSERT_TRUE(waitForImage("efx_mb_done"));
    // Holds back the news of bob's withdrawal, so his mark stays up here although the server no
    // longer has his rows.
    server.network.filter = [](auto&) { return false; };
    bob.act(Action::CANCEL_SUBMIT_SUITE);
    server.network.filter = nullptr;
    // The player's submission now goes unanswered. The connection is cut before the network speaks
    // again, so only the reconnect can set both seats right.
    server.network.isSilent = true;
    press("Xong");
    server.network.cut(account());
    server.network.isSilent = false;

    EXPECT_TRUE(waitFor([&] { return !hasImage("efx_mb_done"); }, 20'000));
    step(panelTime);
    EXPECT_TRUE(canSwap());
}

TEST_F(MauBinh, WatcherEnteringDuringTheComparisonSeesTheRowsSoFar) {
    submitWeakHand(arrangeAgainstAnIdlePlayer());
    TestClient carol(world());
    carol.loginAs("carol");
    press("Xong");
    // Two players with five cards each: the first row is on the table when carol comes in.
    ASSERT_TRUE(waitFor([&] { return facesUp() == 10; }));
    joinTable(carol, "MAUBINH");
    EXPECT_GE(carol.findAll<comparing::SmallCard>().size(), 10u);
    // A watcher has no hand of her own, so she is offered neither arranging nor withdrawing.
    EXPECT_FALSE(carol.hasText("Xếp bài") || carol.hasText("Xếp lại") || carol.hasImage("efx_mb_done"));
    ASSERT_TRUE(carol.waitForText("Sẵn sàng", 20'000));
    // Both hands in full, 2 x 13, including the row that was compared before she entered.
    EXPECT_EQ(carol.findAll<comparing::SmallCard>().size(), 26u);
}

TEST_F(MauBinh, CountdownIsShorterAtAQuickTable) {
    sitDown("MAUBINH", {.bots = 0});
    admit("bobby");
    // Set before the deal, because the countdown starts with the match.
    seat(1).quickplay = true;
    startMatch({fouledHand, weakHand});
    // The countdown still runs after 70 seconds and is gone by 76. Its expiry sends nothing: the
    // server settles unsubmitted hands by itself.
    step(70'000);
    EXPECT_EQ(findAll<rect_timer>().size(), 1u);
    step(6000);
    EXPECT_TRUE(findAll<rect_timer>().empty());
    EXPECT_EQ(sent(Action::SUBMIT_SUITE), 0);
}

TEST_F(MauBinh, NewMatchEndsTheArrangeMode) {
    arrangeAgainstAnIdlePlayer();
    // Comes without cards and without an end to the match before it; the mode must close all the
    // same.
    notify(net::NotifyCode::START_MATCH);
    step(panelTime);
    EXPECT_FALSE(hasText("Đổi chi") || canSwap());
}

// 4:3, 3:2, a little under 3:2 and 2:1.
const Size windows[]{{800, 600}, {1200, 800}, {1280, 900}, {1600, 800}};

class MauBinhMarks : public MauBinh, public testing::WithParamInterface<Size> {
protected:
    /// No verdict on the player's rows lies over anything of another player's seat, by the pixels that show, though
    /// the seats lie under the arrange mode's dim: their badges tell who has arranged.
    void expectOffTheSeats(std::string_view when) {
        // An image counts only by the part of its picture that is kept, cut to what is visible;
        // any other node counts by its visible box. Transparent margins may therefore overlap.
        const auto shows = [](const Sight& sight) {
            const auto* image = dynamic_cast<const Image*>(sight.node);
            return image ? keptPart(image->picture(), sight.box).intersection(sight.shown) : sight.shown;
        };
        const std::vector<Sight> sights = tree();
        int marks = 0;
        for (const Sight& mark : sights) {
            // The verdicts on the rows, not a seat's own "arranged" badge.
            if (!mark.name.starts_with("efx_mb_") || ownerSeat(*mark.node)) continue;
            ++marks;
            for (const Sight& sight : sights) {
                const auto* seat = dynamic_cast<const table::Seat*>(ownerSeat(*sight.node));
                // Groups are passed over because their children are in the list themselves, and a
                // group's box can span empty space.
                if (!seat || seat->isMine() || sight.node->asGroup() || shows(sight).isEmpty()) continue;
                if (shows(mark).intersection(shows(sight)).isEmpty()) continue;
                ADD_FAILURE() << when << ": the mark " << mark.name << " lies over " << sight.name << " of the seat at "
                              << seat->pos;
            }
        }
        // Without this the check would pass when no verdict is on screen at all.
        EXPECT_GT(marks, 0) << when;
    }

    // Starts at the node itself and climbs its parents, so a seat is its own owner. Null means
    // that the node belongs to no seat.
    static const Node* ownerSeat(const Node& node) {
        for (const Node* at = &node; at; at = at->parent()) {
            if (dynamic_cast<const table::Seat*>(at)) return at;
        }
        return nullptr;
    }
};

// Fouled or marked row by row, the verdicts keep off the neighbours' seats, their badges included, at every window.
TEST_P(MauBinhMarks, KeepOffTheNeighboursSeats) {
    restart(GetParam());
    sitDown("MAUBINH", {.bots = 3});
    step(3100);
    startMatch({fouledHand, weakHand});
    press("Xếp bài");
    step(3000);  // The computer players arrange, and their seats show it.
    expectOffTheSeats("fouled");
    // The same moves as mend the hand elsewhere in these tests: the single foul verdict gives way
    // to one mark for each row.
    press("Đổi chi");
    tapCell(1, 4);
    tapCell(1, 4);
    tapCell(1, 0);
    tapCell(2, 0);
    expectOffTheSeats("row by row");
    shot(shaped("comparing/mau_binh_marks"));
}

// Test names may hold only letters, digits and underscores, so 800 by 600 becomes 800x600.
INSTANTIATE_TEST_SUITE_P(Comparing, MauBinhMarks, testing::ValuesIn(windows),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_F(MauBinh, SweepEndsTheArrangeModeWithItsOwnBanners) {
    arrangeAgainstAnIdlePlayer();
    const auto with = [](const char* key) { return Value::object({{key, true}}); };
    // The end arrives with no row compared before it, so this notice alone must close the arrange
    // mode and put up the banners of both the winner and the loser.
    notify(Notice::END_MATCH,
           Value::object({{"users", listOf({result(1, 6000).set("properties", with("sap_lang")),
                                            result(2, -6000).set("properties", with("sap_ham"))})}}));
    step(panelTime);
    EXPECT_TRUE(hasImage("efx_saplang") && hasImage("efx_spec_danhsaplang") && hasImage("efx_sapham"));
    EXPECT_FALSE(hasText("Đổi chi") || canSwap());
}

TEST_F(MauBinh, NaturalWinIsAnnouncedOnAWideScreenAtAGoldTable) {
    restart({1600, 800});
    server.makeAccount("alice").gold = 500'000;
    sitDown("MAUBINH", {.bots = 3}, 1000, ChipType::gold);
    step(3100);
    // One card of each rank from 2 to ace, the dragon, which wins without any comparison.
    startMatch({"2s 3h 4d 5c 6s 7h 8d 9c 10s Jh Qd Kc As"});
    EXPECT_TRUE(findAll<kavo_popup>().at(0)->text().starts_with("Bài của bạn được Mậu Binh Sảnh Rồng. "));
    press("Đóng");
    press("Xếp bài");
    shot("comparing/mau_binh_wide");
    ASSERT_TRUE(waitForImage("efx_mb_white", 30'000));
    ASSERT_TRUE(waitForText("Bắt đầu"));
    EXPECT_GT(app.player.gold, 500'000);
    // At a gold table the seat must show the gold balance, not the other currency.
    EXPECT_EQ(seat(1).chipValue(), account().gold);
}

// The dealt line neither lies under the player's avatar and the bottom bar nor reaches under a seat at the side, and
// each card still shows its rank. Once the first row is compared, the rows still held keep out of the way of the
// compared rows as well.
TEST_F(MauBinh, DealtLineIsInViewAtEveryShape) {
    for (const Size window : {Size{1200, 900}, Size{1200, 800}, Size{1600, 800}}) {
        restart(window);
        sitDown("MAUBINH", {.bots = 3});
        step(3100);
        startMatch({weakHand});
        const auto& line = findAll<comparing::RowHand>().at(0)->row(0);
        ASSERT_EQ(line.size(), 5u);
        // Cards in the line overlap. The step from one left edge to the next is what remains
        // visible of a card, and at least 0.4 of its width keeps the rank readable.
        const double pitch = line[1]->stageBounds().left - line[0]->stageBounds().left;
        EXPECT_GE(pitch, 0.4 * line[0]->stageBounds().width()) << window.width;
        for (const table::Card* card : findAll<table::Card>()) {
            const Box box = card->stageBounds();
            EXPECT_LE(box.bottom, seat(1).avatarBox().top) << window.width;
            for (std::size_t index = 2; index <= 4; ++index) {
                const Box avatar = Box::around(seat(index).centre, {170, 170});
                EXPECT_TRUE(box.intersection(avatar).isEmpty()) << window.width << " seat " << index;
            }
        }

        press("Xếp bài");
        // Submits the rows as dealt; whether they are fouled does not matter to the layout.
        press("Xong");
        ASSERT_TRUE(waitFor([&] { return facesUp() == 20; }, 30'000));
        step(600);
        shot(shaped("comparing/mau_binh_held_rows"));
        const comparing::RowHand& hand = *findAll<comparing::RowHand>().at(0);
        std::vector<Box> held;
        // The line runs from the last row to the first, so taking row 2 before row 1 makes the
        // left edges grow from card to card, also across the gap between the rows. That leaves 3 +
        // 5 = 8 held cards.
        for (const std::size_t row : {2, 1}) {  // As they lie in the line.
            for (const table::Card* card : hand.row(row)) held.push_back(card->stageBounds());
        }
        for (std::size_t index = 1; index < held.size(); ++index) {
            EXPECT_GE(held[index].left - held[index - 1].left, 0.4 * held[index].width()) << window.width;
        }
        for (const Box& card : held) {
            EXPECT_LE(card.bottom, table().screen().MAXY - 100) << window.width << ": under the bottom bar";
            EXPECT_GE(card.left, table().btnChat().right) << window.width;
            EXPECT_TRUE(card.intersection(seat(1).avatarBox()).isEmpty()) << window.width;
            for (const comparing::SmallCard* compared : smallCards()) {
                EXPECT_TRUE(card.intersection(compared->stageBounds()).isEmpty()) << window.width;
            }
            for (std::size_t index = 2; index <= 4; ++index) {
                EXPECT_TRUE(card.intersection(seat(index).avatarReach()).isEmpty()) << window.width << " " << index;
            }
        }
    }
}

TEST(MauBinhRowText, NamesTheCategoryTheBonusAndTheOutcome) {
    // The row's place is named only with a win that earns a bonus: three of a kind won in the last
    // row names it, the same cards lost do not, and a full house names the middle row but not the
    // first. The first flag marks a fouled hand and prevails over the second, which marks a
    // natural win. A count of 0 reads as a draw.
    const struct {
        net::ChiResult result;
        std::size_t row;
        const char* text;
    } cases[]{
        {{0, cards("7 7 7"), 3}, 2, "Sám Cô chi cuối - Thắng 3 Chi"},
        {{0, cards("7 7 7"), -3}, 2, "Sám Cô - Thua 3 Chi"},
        {{0, cards("7 7 2"), 0}, 2, "Dách - Hoà"},
        {{0, cards("7 7 7 2 2"), 2}, 1, "Cù Lũ chi giữa - Thắng 2 Chi"},
        {{0, cards("7 7 7 2 2"), 1}, 0, "Cù Lũ - Thắng 1 Chi"},
        {{0, cards("7 7 7 7 2"), 4}, 0, "Tứ Quý chi đầu - Thắng 4 Chi"},
        {{0, cards("7 7 2"), -2, true}, 2, "Binh lủng - Thua 2 Chi"},
        {{0, cards("7 7 2"), 0, true, true}, 2, "Binh lủng - Hoà"},
        {{0, cards("7 7 2"), 6, false, true}, 2, "Mậu Binh - Thắng 6 Chi"},
        {{0, cards("7 7 2"), -8, false, true}, 2, "Mậu Binh - Thua 8 Chi"},
    };
    for (const auto& [result, row, text] : cases) EXPECT_EQ(comparing::rowText(result, row), text);
}

}  // namespace
}  // namespace vemora
