/*
 * Follows a new player in one unbroken run from quick login through the lobby and table chooser to
 * a won match, then back out to the daily quests. Each stage starts from the scene and balance
 * that the one before it left, so the order matters. The client's balance in app.player is
 * compared with the server's in account() along the way.
 */
#include "base/amounts.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

class MainRoad : public TableTest {
public:
    // Returns void because ASSERT_TRUE needs that; a failed wait leaves only this helper, not the
    // calling test.
    void arriveAt(std::string_view name) {
        ASSERT_TRUE(waitForScene(name)) << describe();
        step(1600);
    }
};

TEST_F(MainRoad, ANewcomerPlaysTienLenToTheEndAndLeavesWithTheRightBalance) {
    launch();
    ASSERT_TRUE(waitForImage("btn_quickLogin"));
    step(1000);
    tapImage("btn_quickLogin");
    arriveAt(routes::main_game.name);
    if (!overlay().empty()) tapText(glyphs::close);
    step(1000);
    tapImage("icon_lobby_7.png");
    arriveAt(routes::main_game_bak.name);
    tapImage("icon_lobby_7.png");
    arriveAt(routes::table_chooser_cashout.name);
    tapText("Bàn Xu");
    step(1000);
    tapText("1.000");
    arriveAt(routes::ingame.name);

    const Money before = app.player.koin;
    // Thirteen cards that go in two plays: a straight of eleven, then the pair of twos, which
    // cannot join a straight.
    startMatch({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks 2h 2d"});
    shot("table/main_road_table");
    // The mini-game launcher, which came along from the lobby, rests where it hides no seat and no text.
    const Box launcher = findImage("icon_minigame").value().box;
    EXPECT_THAT(textsWithin(launcher), testing::IsEmpty());
    for (const table::Seat* seat : table().seats.occupied()) {
        EXPECT_TRUE(seat->avatarReach().intersection(launcher).isEmpty()) << seat->pos;
    }
    for (const char* play : {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks", "2h 2d"}) {
        ASSERT_TRUE(waitForText("Đánh bài"));
        select(play);
        tapText("Đánh bài");
        step(100);
    }
    ASSERT_TRUE(waitForImage("efx_thang"));
    // The win is 78,000, or 78 times the stake of 1.000 chosen above.
    EXPECT_EQ(app.player.koin, before + 3 * 26'000);

    server.credit(account(), ChipType::koin, 5000, net::UpdateMoneyTypeCode::ADMIN);
    step(600);
    EXPECT_EQ(seat(1).chipValue(), account().koin) << "Money that comes from outside shows on the seat";
    tapText("Đóng");
    step(400);

    tapText(glyphs::back);
    arriveAt(routes::table_chooser_cashout.name);
    EXPECT_TRUE(hasTextContaining(convert_number(account().koin))) << describe();
    shot("table/main_road_left");

    open(routes::daily_quest);
    step(600);
    EXPECT_TRUE(hasText("1/3")) << "The win counts towards the day's missions" << describe();
    tapText("Nhận");
    step(600);
    EXPECT_TRUE(hasText("Nhận thưởng thành công. Phần thưởng là 5.000 Xu")) << describe();
    // The client adds the reward itself, so this shows that its sum still agrees with the
    // server's.
    EXPECT_EQ(app.player.koin, account().koin);
}

}  // namespace
}  // namespace vemora
