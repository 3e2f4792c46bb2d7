#include "app/services/lobby_services.h"
#include "social/inbox_fixture.h"
#include "support/table/table_test.h"

namespace vemora::social {
namespace {

using Inbox = InboxTest;

struct WatchedHeadlines : Headlines {
    void displayHeadMessage() override { isUp = true; }
    void removeHeadMessage() override { isUp = false; }
    bool hasMessages() const override { return true; }

    bool isUp = false;
};

TEST_F(Inbox, AtATableItIsAnOverlayWithoutReplies) {
    postGreeting();
    joinTable(*this, "TLMNDL");
    step(1000);
    press(glyphs::mail);
    step(400);
    press(greeting);
    EXPECT_FALSE(hasText("Trả lời"));
    press("Đóng");
    goBack(*this);
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(scene(), routes::ingame.name);

    app.provide<Headlines, WatchedHeadlines>();
    press(glyphs::mail);
    ASSERT_TRUE(waitFor([&] { return app.state<WatchedHeadlines>().isUp; }));
    key(Key::back);
    step(100);
    EXPECT_EQ(overlay(), "");
    EXPECT_FALSE(app.state<WatchedHeadlines>().isUp) << "the ticker must not stay over the table";
}

}  // namespace
}  // namespace vemora::social
