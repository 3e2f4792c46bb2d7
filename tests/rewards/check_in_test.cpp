/*
 * Checks the daily check-in: the calendar with its stamps, the timeline of milestones and the
 * claiming of their rewards. Stamps are written straight into the server's module before the page
 * opens, and the page then loads them by request. Balances are compared between client and server,
 * since a repeated or late answer must credit a reward once and mark the right milestone.
 */
#include "server/rewards/check_in.h"
#include "app/services/promotions.h"
#include "engine/screen_area.h"
#include "rewards/menu_fixture.h"
#include "screens/rewards/calendar.h"
#include "screens/rewards/milestones.h"
#include "screens/shared/claims.h"

namespace vemora::rewards {
namespace {

/// It is the 15th of a month of 31 days.
class CheckIn : public MenuTest {
protected:
    void stamp(std::initializer_list<int> days) {
        // Goes past the network and writes to the server alone, so it has to come before the page
        // asks for its data.
        for (const int day : days) server.module<server::CheckIn>().stamp(account, day);
    }
    void tapMilestone(std::string_view image) {
        tapImage(image);
        step(400);
    }
};

TEST(Timeline, FillsAQuarterFromEachMilestoneToTheNext) {
    // 8 lies three fifths of the way from 5 to 10: 0.25 + 0.25 * 3 / 5 = 0.4. 25 lies halfway from
    // 20 to 30: 0.875. The first milestone, 2, shows just a trace above nothing, and a count at or
    // past the number of days fills the whole line.
    const struct {
        int count, days;
        double share;
    } cases[] = {{1, 30, 0},     {2, 30, 0.25 * 0.001 / 3}, {5, 30, 0.25}, {8, 30, 0.4}, {10, 30, 0.5},
                 {20, 30, 0.75}, {25, 30, 0.875},           {30, 30, 1},   {20, 20, 1},  {31, 3, 1}};
    for (const auto& [count, days, share] : cases) EXPECT_NEAR(timelineShare(count, days), share, 1e-9) << count;
}

TEST_F(CheckIn, ScrollsToTodayAndDropsItsStampOncePerLogin) {
    stamp({16, 18, 22});
    choose("icon_FreeXu.png");
    EXPECT_EQ(sent(RequestCode::CURRENT_DAILY_LOGIN), 1);
    // Tabs that are not open must not load anything yet.
    EXPECT_EQ(sent(RequestCode::GET_DAILY_MISSION) + sent(RequestCode::GET_USER_ACHIEVEMENT), 0);
    EXPECT_EQ(findAll<Calendar>().at(0)->offset(), 340);
    // Today's stamp starts its fall from the middle of the calendar, in front of every day.
    const Node& falling = *findImage("dabao")->node;
    EXPECT_EQ(falling.xScale, 10);
    const Group& days = findAll<Calendar>().at(0)->content();
    // The last child is drawn last, which puts the falling stamp in front of the other days.
    EXPECT_EQ(&days.child(days.numChildren() - 1), falling.parent());
    const Vec2 start = falling.parent()->localToStage(falling.position()), middle = days.localToStage({CX, CY});
    EXPECT_NEAR(start.x, middle.x, 1e-6);
    EXPECT_NEAR(start.y, middle.y, 1e-6);
    EXPECT_FALSE(app.player.isFirstLoginToday);
    step(1500);
    // The three stamps from above and today's.
    EXPECT_EQ(countImage("dabao"), 4);
    EXPECT_TRUE(hasText("04"));
    shot("rewards/check_in");
    EXPECT_THAT(textsWithin(findImage("icon_minigame").value().box), testing::IsEmpty()) << "The launcher hides a day";

    goBack(*this);
    EXPECT_EQ(scene(), routes::main_game.name);
    open(routes::daily_login);
    // With the first login of the day used up, no stamp may be scaled as it is during the fall.
    for (const Sight& sight : tree()) EXPECT_FALSE(sight.isImage("dabao") && sight.node->xScale != 1);
    EXPECT_TRUE(hasText("Ngày 15"));
}

TEST_F(CheckIn, AMilestoneIsPreviewedWhileLockedAndCreditedOnce) {
    // With today's stamp these make ten days: enough for gold_3, while gold_4 stays locked.
    stamp({1, 2, 3, 4, 5, 6, 7, 8, 9});
    app.player.isFirstLoginToday = false;
    choose("icon_FreeXu.png");
    tapMilestone("gold_4");
    EXPECT_TRUE(hasText("Phần thưởng có thể nhận được ") && hasText("250.000")) << describe();
    EXPECT_EQ(sent(RequestCode::CLAIM_REWARD), 0);
    press("Đồng ý");

    server.network.force(RequestCode::CLAIM_REWARD, ResultCode::ALREADY_CLAIMED);
    tapMilestone("gold_3");
    EXPECT_TRUE(hasText("Bạn đã nhận thưởng"));
    press("Đóng");

    // The answer is repeated, yet the reward of 100.000 may be added once; counted twice, the
    // balance below would be 2'200'000.
    server.network.repeat(RequestCode::CLAIM_REWARD);
    tapMilestone("gold_3");
    EXPECT_TRUE(hasText("Phần thưởng bạn đã nhận được ") && hasText("100.000") && hasText("1.000")) << describe();
    shot("rewards/milestone_claimed");
    press("Đồng ý");
    // The image of a claimed milestone ends in _2. Tapping it sends no further claim, so the count
    // stays at the refused and the paid one.
    tapMilestone("gold_3_2");
    EXPECT_EQ(sent(RequestCode::CLAIM_REWARD), 2);
    EXPECT_EQ(app.player.koin, 2'100'000);
    EXPECT_EQ(app.player.koin, account.koin);
    EXPECT_EQ(app.player.gold, account.gold);

    open(routes::daily_login);
    EXPECT_TRUE(hasImage("gold_3_2") && hasImage("gold_2"));
    shot("rewards/check_in_alone");
}

TEST_F(CheckIn, AFailedTabAsksAgainAndALoadedOneDoesNot) {
    server.network.force(RequestCode::CURRENT_DAILY_LOGIN, ResultCode::UNKNOWN_ERROR);
    app.state<Promotions>().daily_login.reset();
    choose("icon_FreeXu.png");
    // The first press repeats the request that failed on opening. The missions load on their first
    // press, and the last two presses find both tabs loaded.
    for (const char* tab : {"BÁO DANH", "NHIỆM VỤ", "NHIỆM VỤ", "BÁO DANH"}) press(tab);
    EXPECT_EQ(sent(RequestCode::CURRENT_DAILY_LOGIN), 2);
    EXPECT_EQ(sent(RequestCode::GET_DAILY_MISSION), 1);
    EXPECT_TRUE(hasText("Vui lòng khởi động lại game để làm mới dữ liệu"));
}

TEST_F(CheckIn, ALateAnswerCreditsTheMilestoneThatWasClaimed) {
    stamp({1, 2, 3, 4, 5});
    app.player.isFirstLoginToday = false;
    choose("icon_FreeXu.png");
    // Both claims are open at once. Were a late answer credited to the milestone tapped last,
    // gold_1 would stay unmarked.
    server.network.hold(RequestCode::CLAIM_REWARD, 2);
    tapMilestone("gold_1");
    step(waitTimeOut);
    EXPECT_TRUE(hasText(unknownClaimText)) << describe();
    tapText("Đóng");
    step(400);
    tapMilestone("gold_2");
    server.network.release();
    step(400);
    EXPECT_TRUE(hasImage("gold_1_2") && hasImage("gold_2_2"));
    EXPECT_EQ(app.player.koin, account.koin);
}

}  // namespace
}  // namespace vemora::rewards
