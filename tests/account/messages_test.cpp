#include "account/account_fixture.h"
#include "app/services/lobby_services.h"
#include "engine/widgets/scroll_view.h"
#include "net/account.h"

namespace vemora {
namespace {

class SystemMessages : public AccountTest {
protected:
    void SetUp() override {
        loginAs("alice");
        openStandIn(routes::main_game);
    }

    void read(const std::string& title) {
        ASSERT_TRUE(hasText(title)) << describe();
        // The button label is the same in each row, so a lookup by it cannot tell the rows apart.
        // The x comes from the first button found and the y from the title, which works while the
        // buttons stand in one column.
        tap({findText("Xem ngay")->box.centre().x, findText(title)->box.centre().y});
        step(100);
    }
    Value askedKind() const { return server.network.last(RequestCode::GET_SYSTEM_MESSAGE)["type"]; }
};

TEST_F(SystemMessages, EachTabAsksForItsKindAndSlidesInFromItsSide) {
    open(routes::annoucement);
    EXPECT_EQ(askedKind(), 0);
    shot("account/messages");
    ASSERT_TRUE(hasText("Lì xì đầu xuân"));
    const double home = findText("Lì xì đầu xuân")->box.left;

    tapText("LUẬT GAME");
    ASSERT_TRUE(waitForText("Phỏm"));
    EXPECT_EQ(askedKind(), 2);
    // Measured as soon as the row appears, before the steps that let it settle: right of the
    // resting place means it came in from the right.
    EXPECT_GT(findText("Phỏm")->box.left, home);
    step(200);
    shot("account/messages_rules");
    // Whole rows fill the plate down to its border.
    int wholeRows = 0;
    // A row cut by the plate's edge has a shown box smaller than its own and is not counted.
    for (const Sight& sight : tree()) wholeRows += sight.isText("Xem ngay") && sight.shown == sight.box;
    EXPECT_EQ(wholeRows, 4);

    server.network.force(RequestCode::GET_SYSTEM_MESSAGE, ResultCode::BAD_REQUEST);
    tapText("THÔNG BÁO");
    step(200);
    EXPECT_EQ(askedKind(), 1);
    // Kind 1 was asked for and refused, so the rows of the tab before it stay.
    EXPECT_TRUE(hasText("Phỏm"));

    tapText("SỰ KIỆN");
    ASSERT_TRUE(waitFor([&] { return !hasText("Phỏm") && hasText("Xem ngay"); }));
    const double sliding = findText("Xem ngay")->box.left;
    step(200);
    EXPECT_LT(sliding, findText("Xem ngay")->box.left);

    server.network.force(RequestCode::GET_SYSTEM_MESSAGE, ResultCode::SUCCESS);
    // A forced success brings no rows, and that does empty the list, unlike the refusal above.
    tapText("SỰ KIỆN");
    step(200);
    EXPECT_FALSE(hasText("Xem ngay"));

    const double backTop = findText("\uF053")->box.top;
    tapText("\uF053");
    step(60);
    EXPECT_LT(findText("\uF053")->box.top, backTop - 5) << "the button leaves ahead of the bar";
    EXPECT_TRUE(waitForScene(routes::main_game.name));
}

TEST_F(SystemMessages, OpensTextsAndPages) {
    open(routes::annoucement);
    read("Đua top cao thủ");
    EXPECT_EQ(server.http.count("/pages/race"), 1);
    shot("account/message_page");
    key(Key::back);

    server.http.isOnline = false;
    read("Đua top cao thủ");
    EXPECT_TRUE(hasText("Error!"));
    tapText("OK");
    // Closing the error leaves the message overlay open, so it has to be left by its own button.
    EXPECT_EQ(overlay(), routes::annoucement_detail.name);
    tapText("\uF053");

    tapText("LUẬT GAME");
    step(200);
    read("Tiến lên miền Nam");
    EXPECT_TRUE(hasTextContaining("Mỗi người nhận 13 lá"));
    shot("account/message_text");
}

TEST_F(SystemMessages, ListsAndTextsReadAtEveryShape) {
    for (const Size window : {Size{1200, 900}, Size{1600, 800}}) {
        restart(window);
        SetUp();
        open(routes::annoucement);
        tapText("LUẬT GAME");
        ASSERT_TRUE(waitForText("Phỏm"));
        step(200);
        shot(shaped("account/messages_rules"));
        read("Tiến lên miền Nam");
        EXPECT_TRUE(hasTextContaining("Mỗi người nhận 13 lá"));
        shot(shaped("account/message_text"));
    }
}

TEST_F(SystemMessages, OnlyATextOfMoreThan500BytesScrolls) {
    const auto scrollersFor = [&](std::size_t bytes) {
        // The accented letter takes 3 bytes in UTF-8, so 501 bytes are 3 + 498, only 499
        // characters: a limit counted in characters would treat both texts alike.
        openOverlay(routes::annoucement_detail({.title = "Tin", .contentData = "ễ" + std::string(bytes - 3, 'a')}));
        return findAll<ScrollView>().size();
    };
    EXPECT_EQ(scrollersFor(501), scrollersFor(500) + 1);
}

TEST_F(SystemMessages, TheHeadlineComesBackOverAMessageAndGoesWithIt) {
    // Records which of the two calls came last, and claims to hold messages at all times so that
    // there is a headline to bring back.
    struct Ticker : Headlines {
        void displayHeadMessage() override { isUp = true; }
        void removeHeadMessage() override { isUp = false; }
        bool hasMessages() const override { return true; }
        bool isUp = false;
    };
    app.provide<Headlines, Ticker>();
    const auto& ticker = app.state<Ticker>();
    open(routes::annoucement);
    EXPECT_TRUE(ticker.isUp);
    read("Lì xì đầu xuân");
    EXPECT_FALSE(ticker.isUp);
    step(500);
    EXPECT_TRUE(ticker.isUp);
    key(Key::back);
    EXPECT_FALSE(ticker.isUp);
}

}  // namespace
}  // namespace vemora
