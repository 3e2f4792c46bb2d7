#include "support/gallery.h"
#include "kit/glyphs.h"
#include "lobby_fixture.h"

namespace vemora::lobby {
namespace {

class Gallery : public LobbyTest, public testing::WithParamInterface<Size> {
protected:
    Gallery() : LobbyTest(GetParam()) {}

    void picture(std::string_view scene, const std::string& name) {
        EXPECT_EQ(overlay().empty() ? this->scene() : overlay(), scene);
        shot("lobby/" + name + (GetParam().width == 1920 ? "_wide" : shapeSuffix(GetParam())));
    }
};

TEST_P(Gallery, ShowsEveryScreen) {
    app.player.allLevel = 25;
    arriveFromLogin(true);
    picture(routes::lobby_annoucement.name, "announcement");
    tapText(glyphs::close);
    server.network.force(RequestCode::GET_USER_MESSAGE_COUNT, Value::object({{"countMsg", 3}}));
    push(NotifyCode::CLAIM_BONUS, Value::object());
    step(6000);
    picture(routes::main_game.name, "live_lobby");

    tapZone(7);
    picture(routes::main_game_bak.name, "sub_lobby");
    tapZone(25);
    picture(routes::table_chooser_cashout.name, "stakes");
    for (const auto& [zoneId, name] : {std::pair(20, "dice_rooms"), std::pair(21, "slot_rooms")}) {
        tapAndSettle(glyphs::back);
        tapZone(zoneId);
        picture(routes::table_chooser_cashout.name, name);
    }

    visit(routes::list_game);
    picture(routes::list_game.name, "category_lobby");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Gallery, testing::ValuesIn(windowShapes));
INSTANTIATE_TEST_SUITE_P(Large, Gallery, testing::Values(Size{1920, 1080}));

}  // namespace
}  // namespace vemora::lobby
