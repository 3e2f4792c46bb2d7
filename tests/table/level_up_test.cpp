#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/transform.h"
#include "screens/table/seat/seat.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

struct Game {
    const char* lobbyName;
    int bots;
};

const Game games[]{{"TLMN", 3},     {"TLMNDL_SOLO", 1}, {"SAM", 3},     {"PHOM", 3},   {"BACAY", 8},
                   {"BACAY_GA", 8}, {"LIENG", 8},       {"MAUBINH", 3}, {"BAUCUA", 8}, {"XOCDIA", 8}};
const Size windows[]{{800, 600}, {1200, 800}, {1280, 900}, {1600, 800}};

/// How much nearer its own avatar than any other the badge's pixels must stand to read as the player's.
constexpr double plainlyNearer = 40;

class LevelUpAtTables : public TableTest, public testing::WithParamInterface<std::tuple<Game, Size>> {
protected:
    LevelUpAtTables() : TableTest(std::get<Size>(GetParam())) {}
};

// Wherever the table puts the badge of a new level, its pixels that show stand plainly nearer the player's round
// avatar, as it shows, than any other player's.
TEST_P(LevelUpAtTables, TheBadgeReadsAsThePlayersOwn) {
    const std::string lobby = std::get<Game>(GetParam()).lobbyName;
    const bool isDice = lobby == "BAUCUA" || lobby == "XOCDIA";
    sitDown(lobby, {.bots = std::get<Game>(GetParam()).bots, .botOwns = !isDice});
    step(3100);
    notify(net::NotifyCode::LEVEL_UP);
    step(400);
    const auto badge = findImage("level_up");
    ASSERT_TRUE(badge) << describe();
    EXPECT_THAT(seatsItMayReadAs(*badge->node, plainlyNearer), testing::IsEmpty())
        << "The badge at " << badge->box.left << ", " << badge->box.top;
}

INSTANTIATE_TEST_SUITE_P(Tables, LevelUpAtTables,
                         testing::Combine(testing::ValuesIn(games), testing::ValuesIn(windows)), [](const auto& info) {
                             const Size window = std::get<Size>(info.param);
                             return fmt::format("{}_{}x{}", std::get<Game>(info.param).lobbyName, window.width,
                                                window.height);
                         });

}  // namespace
}  // namespace vemora
