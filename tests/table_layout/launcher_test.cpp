/*
 * Takes every listed game through its phases in several window shapes and checks in each phase
 * that the folded launcher covers nothing of the table. Card games go from a guest's wait to the
 * player's turn and the match's end, dice games from the bets to the payout. Both paths call the
 * same check, which gathers whatever lies under the launcher and also looks at the level badges of
 * the other players.
 */
#include <fmt/format.h>

#include "app/services/lobby_services.h"
#include "engine/image.h"
#include "kit/avatar.h"
#include "screens/table/footprint.h"
#include "screens/table/plugin.h"
#include "server/rooms/rooms.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

// A lobby and the number of computer players that join the tested player there.
struct Game {
    const char* lobbyName;
    int bots;
};

const Game games[]{{"TLMN", 3},     {"TLMNDL", 3}, {"TLMNDL_SOLO", 1}, {"SAM", 3},    {"PHOM", 3},  {"BACAY", 8},
                   {"BACAY_GA", 8}, {"LIENG", 8},  {"MAUBINH", 3},     {"BAUCUA", 8}, {"XOCDIA", 8}};
// 4:3 small and tall, 3:2, a little under 3:2 and 2:1.
const Size windows[]{{800, 600}, {1200, 900}, {1200, 800}, {1280, 900}, {1600, 800}};

// The window goes to the base class's constructor, so the table is laid out for it from the
// beginning.
class LauncherAtTables : public TableTest, public testing::WithParamInterface<std::tuple<Game, Size>> {
protected:
    LauncherAtTables() : TableTest(std::get<Size>(GetParam())) {}

    const Game& game() const { return std::get<Game>(GetParam()); }

    /// Nothing of the table that shows at this moment lies under the folded launcher.
    void expectClear(std::string_view phase) {
        const auto icon = findImage("icon_minigame");
        ASSERT_TRUE(icon) << phase;
        // A square of 116 by 116 about the icon's centre: with the centre at (300, 200) it reaches
        // from 242 to 358 across and from 142 to 258 down.
        const Box disc = Box::around(icon->box.centre(), {116, 116});
        table::Table& at = table();
        std::vector<Box> under;
        for (Node* layer : {static_cast<Node*>(&at.buttonGroup), static_cast<Node*>(&at.seats),
                            static_cast<Node*>(&at.hand), static_cast<Node*>(&at.hud)}) {
            for (const Box& piece : table::piecesWithin(*layer, disc)) under.push_back(piece);
        }
        // Of the main group only the writing counts, whereas the layers above are searched for
        // every piece.
        for (const Box& text : table::textsWithin(at.mainGroup, disc)) under.push_back(text);
        if (!at.btnChat().intersection(disc).isEmpty()) under.push_back(at.btnChat());
        // Collects all the covered places, so that one failure lists them together.
        std::string found;
        for (const Box& box : under)
            found += fmt::format(" ({}, {}, {}x{})", box.left, box.top, box.width(), box.height());
        EXPECT_TRUE(under.empty()) << phase << ": the launcher at (" << disc.left << ", " << disc.top << ") covers"
                                   << found << "\n"
                                   << describe();
        expectLauncherOffTheFelt(phase);
        expectBadgesOffTheButtons(phase);
    }

    /// The level badges of the others, by the pixels that show, keep off every button that shows.
    void expectBadgesOffTheButtons(std::string_view phase) {
        for (const Sight& sight : tree()) {
            const auto* badge = dynamic_cast<const Image*>(sight.node);
            // A badge is an image directly on an avatar whose name starts with icon_; other images
            // are passed over.
            if (!badge || !dynamic_cast<const Avatar*>(badge->parent()) || !sight.name.starts_with("icon_")) continue;
            const auto* seat = dynamic_cast<const table::Seat*>(badge->parent()->parent());
            // An avatar outside a seat gives null here. The player's own badge and hidden seats
            // are left out.
            if (!seat || seat->isMine() || !seat->isVisible) continue;
            for (const Box& button : table::piecesWithin(table().buttonGroup, keptPart(badge->picture(), sight.box))) {
                ADD_FAILURE() << phase << ": the badge " << sight.name << " of the seat at " << seat->pos
                              << " touches a button at (" << button.left << ", " << button.top << ", " << button.width()
                              << "x" << button.height() << ")";
            }
        }
    }

    // The group and at least one of its buttons must both be visible: a button can be marked
    // visible inside a hidden group.
    bool hasOwnControls() {
        for (Node* button : table().plugin().ingameBtnGroup.children()) {
            if (button->isVisible && table().plugin().ingameBtnGroup.isVisible) return true;
        }
        return false;
    }

    void playCards() {
        step(3100);  // The computer opponents are ready.
        expectClear("a guest's wait");
        // In this game the stake comes first; the ready button is tapped after it.
        if (table().is(net::GameKey::BACAY)) {
            tapImage("chip_5000");  // A guest stakes before getting ready.
            step(500);
        }
        tapText("Sẵn sàng");
        ASSERT_TRUE(waitFor([&] { return table().currentGameStage == table::GameState::Playing; }, 20'000))
            << describe();
        // Other players may move first, so the wait for the player's own buttons is separate and
        // longer than the one for the match to begin.
        ASSERT_TRUE(waitFor([&] { return hasOwnControls(); }, 60'000)) << describe();
        step(300);
        expectClear("the player's turn");
        // Ends the match from the server, so the last phase does not depend on how the cards would
        // have been played.
        server.module<server::Rooms>().roomOf(account())->finish();
        step(1500);
        expectClear("the match's end");
    }

    void playDice() {
        // Dice rounds follow their own course, so the phases are recognised by the texts that
        // appear rather than brought about by taps.
        ASSERT_TRUE(waitForText("HỦY CƯỢC", 36'000)) << describe();
        step(300);
        expectClear("the bets");
        ASSERT_TRUE(waitForText("Mở bát", 36'000)) << describe();
        step(3000);
        expectClear("the payout");
    }
};

// In every phase of every game, whatever the window, the launcher rests off the felt, where it hides none of the
// game's controls, seats, cards or writing, and no other player's level badge reaches a button.
TEST_P(LauncherAtTables, RestsClearOfEverythingThatTheTableShows) {
    const std::string lobby = game().lobbyName;
    const bool isDice = lobby == "BAUCUA" || lobby == "XOCDIA";
    // At card tables a computer player owns the table, which makes the tested player a guest who
    // has to get ready, as playCards() expects.
    sitDown(lobby, {.bots = game().bots, .botOwns = !isDice});
    isDice ? playDice() : playCards();
}

std::string nameOf(const testing::TestParamInfo<LauncherAtTables::ParamType>& info) {
    const Size window = std::get<Size>(info.param);
    return fmt::format("{}_{}x{}", std::get<Game>(info.param).lobbyName, window.width, window.height);
}

// Eleven games in five windows make 55 tests, named like SAM_1200x800.
INSTANTIATE_TEST_SUITE_P(Tables, LauncherAtTables,
                         testing::Combine(testing::ValuesIn(games), testing::ValuesIn(windows)), nameOf);

}  // namespace
}  // namespace vemora
