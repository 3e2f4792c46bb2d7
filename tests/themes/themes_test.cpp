/*
 * Walks a newcomer through the announcement, the lobby and a card table in every pairing of theme
 * and window size, and fails where a text or icon stands out too little from what is behind it.
 * Eight themes and three sizes make 24 runs, each on an app restarted in its own theme. Each
 * screen is saved as a picture, and the contrast is measured on that same picture.
 */
#include <fmt/format.h>

#include "kit/glyphs.h"
#include "support/readability.h"
#include "support/shapes.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

const char* const themes[]{"white", "red", "blue", "violet", "pink", "green", "orange", "purple"};
// 3:2, 4:3 and 2:1.
const Size windows[]{{1200, 800}, {800, 600}, {1600, 800}};

class Themes : public TableTest, public testing::WithParamInterface<std::tuple<const char*, Size>> {
protected:
    Themes() : TableTest(std::get<Size>(GetParam())) {
        // The base class has already started the app by now, so the theme is set and the app is
        // restarted to take it up.
        config.client_config.theme = theme();
        restart();
    }

    std::string theme() const { return std::get<const char*>(GetParam()); }

    /// Saves the screen to the gallery, and every text on it reads at 3:1 or better.
    void expectReadable(std::string_view screen) {
        const std::string name = shaped(fmt::format("themes/{}_{}", theme(), screen));
        const Bitmap picture = shot(name);
        const readability::Findings findings{
            .screen = name, .contrasts = readability::findLowContrast(app.engine, system.canvas, picture)};
        EXPECT_EQ(findings.describeReports(), "");
    }
};

// The welcome announcement, the lobby and a table at the deal, as a newcomer sees them.
TEST_P(Themes, EveryTextAndIconReadsOnTheLobbyTheAnnouncementAndATable) {
    launch();
    ASSERT_TRUE(waitForImage("btn_quickLogin"));
    step(1000);
    tapImage("btn_quickLogin");
    ASSERT_TRUE(waitForScene(routes::main_game.name)) << describe();
    step(1600);
    // Without this check, a missing announcement would let the bare lobby be judged in its place.
    ASSERT_EQ(overlay(), routes::lobby_annoucement.name);
    expectReadable("announcement");
    tapText(glyphs::close);
    step(6000);
    expectReadable("lobby");

    sitDown("TLMN", {.bots = 3});
    step(1000);
    startMatch();
    expectReadable("table");
}

INSTANTIATE_TEST_SUITE_P(Themes, Themes, testing::Combine(testing::ValuesIn(themes), testing::ValuesIn(windows)),
                         [](const auto& info) {
                             // Gives names such as white_1200x800; they have to be unique, with
                             // only letters, digits and underscores.
                             const Size window = std::get<Size>(info.param);
                             return fmt::format("{}_{}x{}", std::get<const char*>(info.param), window.width,
                                                window.height);
                         });

}  // namespace
}  // namespace vemora
