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

const Game games[]{{"TLMN", 3},  {"TLMNDL_SOLO", 1}, {"SAM", 3},    {"PHOM", 3},  {"BACAY", 8},
                   {"LIENG", 8}, {"MAUBINH", 3},     {"BAUCUA", 8}, {"XOCDIA", 8}};
const Size windows[]{{800, 600}, {1200, 800}, {1280, 900}, {1600, 800}};

/// How much nearer its own avatar than any other the badge's pixels must stand to read as the player's.
constexpr double plainlyNearer = 40;

class LevelUpAtTables : public TableTest, public testing::WithParamInterface<std::tuple<Game, Size>> {
protected:
    LevelUpAtTables() : TableTest(std::get<Size>(GetParam())) {}
};

// Wherever the table puts the badge of a new level, its pixels that show stand plainly nearer the player's avatar than
// any other player's.
TEST_P(LevelUpAtTables, TheBadgeReadsAsThePlayersOwn) {
    const std::string lobby = std::get<Game>(GetParam()).lobbyName;
    const bool isDice = lobby == "BAUCUA" || lobby == "XOCDIA";
    sitDown(lobby, {.bots = std::get<Game>(GetParam()).bots, .botOwns = !isDice});
    step(3100);
    notify(net::NotifyCode::LEVEL_UP);
    step(400);
    const auto badge = findImage("level_up");
    ASSERT_TRUE(badge) << describe();
    // Its pixels that show: where the screen differs from the same screen without it.
    const Bitmap picture = screenshot();
    badge->node->isVisible = false;
    const Bitmap bare = screenshot();
    badge->node->isVisible = true;
    const Transform toStage = app.engine.toPixels().inverse();
    std::vector<Vec2> shown;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgba a = picture.at(x, y);
            const Rgba b = bare.at(x, y);
            const int change =
                std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
            if (change > 40) shown.push_back(toStage.apply(Vec2{x + 0.5, y + 0.5}));
        }
    }
    ASSERT_FALSE(shown.empty());
    const auto from = [&shown](const Box& avatar) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const Vec2 point : shown) nearest = std::min(nearest, distance(Box::around(point, {}), avatar));
        return nearest;
    };
    const double fromOwn = from(table().seats.mine().avatarBox());
    for (const table::Seat* seat : table().seats.occupied()) {
        if (seat->isMine()) continue;
        const double fromOther = from(seat->avatarBox());
        EXPECT_LT(fromOwn + plainlyNearer, fromOther)
            << "The badge at " << badge->box.left << ", " << badge->box.top << " reads as the seat at " << seat->pos;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, LevelUpAtTables,
                         testing::Combine(testing::ValuesIn(games), testing::ValuesIn(windows)), [](const auto& info) {
                             const Size window = std::get<Size>(info.param);
                             return fmt::format("{}_{}x{}", std::get<Game>(info.param).lobbyName, window.width,
                                                window.height);
                         });

}  // namespace
}  // namespace vemora
