/*
 * Reads, claims and deletes letters in the inbox and compares the rows on show with the balances
 * and the mail stored on the server. The check-in reward is there from the start, so the sums
 * include its 15.000. The last two tests delay or lose the answer to a claim, where a reward could
 * be counted twice, not at all, or in place of another.
 */
#include "screens/shared/claims.h"
#include "social/inbox_fixture.h"

namespace vemora::social {
namespace {

using Inbox = InboxTest;

TEST_F(Inbox, RewardsAreCreditedOnceSinglyOrAllTogether) {
    post({.title = "Lì xì", .content = "Lộc đầu năm", .chips = 700});
    post({.title = "Chúc mừng năm mới", .content = "An khang", .sender = server.accounts.find(10'002)});
    post({.title = "Đua top", .content = "Giải nhì tuần", .chips = 80});
    choose("icon_Thu.png");
    EXPECT_TRUE(hasTextContaining("- ( Chúc mừng n ... )")) << describe();
    shot("rewards/mail");

    // A refused claim must leave the row in place and the balance alone, since the same row is
    // pressed again at once.
    server.network.force(RequestCode::CLAIM_REWARD, ResultCode::INVALID_CLAIM_VALUE);
    press(checkInReward);
    EXPECT_TRUE(hasText("Nhận thưởng thất bại"));
    press("Đóng");
    press(checkInReward);
    EXPECT_TRUE(hasText("Nhận thưởng thành công. Phần thưởng là 15.000 Xu"));
    EXPECT_FALSE(hasText(checkInReward));
    EXPECT_EQ(app.player.koin, 2'015'000);
    press("Đóng");

    press("Nhận tất cả");
    EXPECT_TRUE(hasText("Nhận toàn bộ phần thưởng thành công."));
    // The two rewards left add 700 + 80 to 2'015'000. The check-in reward must not be counted a
    // second time, and client and server must agree.
    EXPECT_EQ(app.player.koin, 2'015'780);
    EXPECT_EQ(account.koin, 2'015'780);
}

TEST_F(Inbox, MessagesAreReadAndDeletedWithTheHiddenOnes) {
    postGreeting();
    postGreeting();
    choose("icon_Thu.png");
    for (const char* text : {checkInReward, "Đóng", greeting, glyphs::close}) press(text);
    // Of the two greetings one has been read, and the claimed reward's row is gone, so one mark is
    // left.
    EXPECT_EQ(countImage("new"), 1);

    press(greeting);
    press("Xoá");
    EXPECT_TRUE(hasText("Bạn có chắc muốn xoá tin nhắn này?"));
    press("Đồng ý");
    EXPECT_EQ(countText(greeting), 1);

    server.network.force(RequestCode::DELETE_MESSAGES, ResultCode::UNKNOWN_ERROR);
    for (const char* text : {"Xoá tất cả", "Đồng ý", "Đóng", "Xoá tất cả"}) press(text);
    EXPECT_TRUE(hasText("Bạn có chắc muốn xoá tất cả tin nhắn?"));
    press("Đồng ý");
    // The stored mail must be empty altogether, not just of the rows on show: the claimed check-in
    // reward has no row any more. The first attempt failed and must have left the button usable.
    EXPECT_TRUE(account.stored("mail").items().empty());
    EXPECT_TRUE(hasText("Chưa có tin nhắn"));
    EXPECT_FALSE(hasText("Nhận tất cả"));
}

TEST_F(Inbox, MissingFieldsTakeTheirDefaults) {
    serve(RequestCode::GET_MESSAGES, R"({"messages": [{"id": 1, "type": 0}, {"id": 2, "type": 5, "title": "odd"}]})");
    serve(RequestCode::READ_MESSAGE, R"({"message": {"content": "?"}})");
    choose("icon_Thu.png");
    EXPECT_FALSE(hasTextContaining("odd"));
    // The first letter has neither sender nor title, and both get a default in the list. Once it
    // is read, the sender still gets one but the title stays empty. The letter of type 5 has no
    // row.
    press("Người gửi: Unknown User- ( Unknown Message )");
    EXPECT_TRUE(hasText("Unknown User - ")) << describe();
}

// The first claim's wait ends: she is told, and claims again once the balances are known. The first answer then moves
// nothing that the look-up has not counted.
TEST_F(Inbox, ALateAnswerCreditsTheRewardThatWasClaimed) {
    post({.title = "Lì xì", .content = "Lộc", .chips = 700});
    choose("icon_Thu.png");
    server.network.hold(RequestCode::CLAIM_REWARD, 2);
    press(checkInReward);
    step(waitTimeOut);
    EXPECT_TRUE(hasText(unknownClaimText)) << describe();
    press("Đóng");
    press("Lì xì - Lộc");
    server.network.release();
    step(400);
    // This is 2'000'000 + 15'000 + 700. Crediting the late first answer on top of the look-up
    // would give 2'030'700.
    EXPECT_EQ(app.player.koin, 2'015'700);
    EXPECT_FALSE(hasText("Nhận toàn bộ phần thưởng thành công."));
}

// A claim lost with its line is never answered: the next claim's answer is that of the next, whose reward it credits.
TEST_F(Inbox, AClaimAfterOneLostWithItsLineCreditsItsOwnReward) {
    post({.title = "Lì xì", .content = "Lộc", .chips = 700});
    choose("icon_Thu.png");
    server.network.hold(RequestCode::CLAIM_REWARD);
    press(checkInReward);
    cutTheLineFor(1000);
    step(1000);
    EXPECT_TRUE(hasText(unknownClaimText)) << describe();
    // The server had made the claim before the line was cut, so the balance already holds the
    // 15'000 although no answer came. The row goes too, or the reward could be claimed again.
    EXPECT_EQ(app.player.koin, 2'015'000);
    press("Đóng");
    EXPECT_FALSE(hasText(checkInReward)) << describe();

    press("Lì xì - Lộc");
    EXPECT_TRUE(hasText("Nhận thưởng thành công. Phần thưởng là 700 Xu")) << describe();
    EXPECT_EQ(app.player.koin, 2'015'700);
}

}  // namespace
}  // namespace vemora::social
