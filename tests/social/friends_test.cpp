/*
 * Leads friendships through the menu: from the ranking to the friends list, to letters between two
 * clients, and to removal. The tests set up friendships directly on the server where their making
 * is not the point, then act through the screens. Requests are counted and their fields read on
 * the server's side, which shows what was really sent.
 */
#include "server/social/friends.h"
#include "kit/kavo_textfield.h"
#include "rewards/menu_fixture.h"

namespace vemora::social {
namespace {

class Friends : public MenuTest {
protected:
    static constexpr const char* friendsIcon = "icon_friend.png";

    server::Account& befriend(const std::string& name, const std::string& displayName) {
        server::Account& other = server.makeAccount(name);
        other.displayName = displayName;
        server::setFriends(account, other, true);
        return other;
    }
    // The compose form's fields are taken as the last two text fields of the client, title before
    // content, so fields of screens beneath do not matter. Nothing that adds a later field may be
    // open.
    static void fillIn(TestClient& client, std::string_view title, std::string_view content) {
        const auto fields = client.findAll<kavo_textfield>();
        client.tapNode(*fields.at(fields.size() - 2));
        client.type(title);
        client.tapNode(*fields.back());
        client.type(content);
    }
};

TEST_F(Friends, TwoPlayersBefriendAndWriteToEachOther) {
    server.makeAccount("bobby").gold = 9'000'000'000;
    TestClient bob(world());
    enterLobby(bob, "bobby");
    choose("icon_xephang.png");
    press("bobby");
    press("Kết bạn");
    press("Đóng");
    goBack(*this);

    choose(friendsIcon);
    EXPECT_TRUE(hasText("Trực tuyến")) << describe();
    press("Nhắn tin");
    press("Gửi");
    EXPECT_TRUE(hasText("Tiêu đề và nội dung không được trống"));
    step(3000);
    fillIn(*this, "Chào bạn", "Tối nay chơi Phỏm nhé?");
    shot("rewards/compose");
    press("Gửi");
    EXPECT_TRUE(hasText("Gửi tin nhắn thành công!"));
    press("Đóng");
    EXPECT_EQ(overlay(), "");

    choose(bob, "icon_Thu.png");
    press(bob, "Người gửi: alice- ( Chào bạn )");
    EXPECT_TRUE(bob.hasText("alice - Chào bạn") && bob.hasText("Tối nay chơi Phỏm nhé?")) << bob.describe();
    bob.shot("rewards/mail_read");
    press(bob, "Trả lời");
    press(bob, glyphs::close);
    fillIn(bob, "Ừ", "Tám giờ");
    press(bob, "Gửi");

    goBack(*this);
    choose("icon_Thu.png");
    EXPECT_TRUE(hasText("Người gửi: bobby- ( Ừ )")) << describe();
}

TEST_F(Friends, AreListedByNameAndRemovedAfterAQuestion) {
    befriend("friend1", "Nguyễn Thị Thu Hằng xinh đẹp nhất vịnh Bắc Bộ").gender = 0;
    server::setFriends(account, *server.accounts.find(10'001), true);
    server.accounts.find(10'001)->displayName = "Bảo Long";
    befriend("friend2", "123456789012345678ễ");
    befriend("friend3", "12345678901234567ễab").avatar = "f2";
    choose(friendsIcon);
    // Names are cut to at most 18 bytes of UTF-8 without splitting a character. After 17 digits
    // the three bytes of ễ would reach 20, so that name ends before it, while 18 digits fit
    // exactly.
    EXPECT_TRUE(hasText("123456789012345678..") && hasText("12345678901234567..")) << describe();
    EXPECT_LT(heightOf("123456789012345678.."), heightOf("Bảo Long"));
    press("Nguyễn Thị Thu..");
    EXPECT_TRUE(hasImage("iconnu") && hasText("500.000 Ruvo - 2.000K Xu") && hasText("Ngoại tuyến")) << describe();
    EXPECT_EQ(countImage("layout_chose"), 1);
    shot("rewards/friends");

    server.network.force(RequestCode::DELETE_FRIEND, ResultCode::UNKNOWN_ERROR);
    // The first question is declined and sends nothing. The second is accepted and fails, and the
    // friend must stay chosen, since the removals below press no row first.
    for (const char* button : {"Hủy kết bạn", "Từ chối", "Hủy kết bạn", "Đồng ý"}) press(button);
    EXPECT_TRUE(hasText("Xóa bạn thất bại, vui lòng thử lại"));
    EXPECT_EQ(server.network.last(RequestCode::DELETE_FRIEND)["friendId"],
              Value(server.accounts.findByName("friend1")->id));
    press("Đóng");

    // Four friends are left, and the choice must move on by itself after each removal. With the
    // failed attempt that makes 1 + 4 = 5 requests.
    for (int removal = 0; removal < 4; ++removal) {
        for (const char* button : {"Hủy kết bạn", "Đồng ý", "Đóng"}) press(button);
    }
    EXPECT_EQ(sent(RequestCode::DELETE_FRIEND), 5);
    EXPECT_TRUE(hasText("Chưa có bạn bè"));
    EXPECT_FALSE(hasText("Nhắn tin"));
    shot("rewards/friends_empty");
}

TEST_F(Friends, AMessageWithoutARecipientNamesNone) {
    openOverlay(routes::send_mess({}));
    fillIn(*this, "Chào", "Ai đó");
    press("Gửi");
    EXPECT_EQ(sent(RequestCode::SEND_MESSAGE), 1);
    // The key must be absent altogether, not sent with an empty or zero id.
    EXPECT_FALSE(server.network.last(RequestCode::SEND_MESSAGE).contains("userId"));
    EXPECT_TRUE(hasText(app.dictionary.getString("send_mess.failed"))) << describe();
}

TEST_F(Friends, ALateAnswerToAClosedMessageShowsNothing) {
    befriend("friend1", "An");
    choose(friendsIcon);
    press("Nhắn tin");
    // Single spaces do not count as empty, so the message is sent.
    fillIn(*this, " ", " ");
    server.network.hold(RequestCode::SEND_MESSAGE);
    press("Gửi");
    // The wait has to run out before the close button can be pressed; the answer released
    // afterwards finds the form gone and must open no popup.
    step(waitTimeOut);
    press(glyphs::close);
    server.network.release();
    step(400);
    EXPECT_EQ(sent(RequestCode::SEND_MESSAGE), 1);
    EXPECT_EQ(overlay(), "");
    EXPECT_FALSE(hasText("Đóng"));
}

}  // namespace
}  // namespace vemora::social
