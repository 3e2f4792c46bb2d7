/*
 * Opens the inbox over a running table instead of from the menu, and checks that closing it leads
 * back to the table and that a claimed reward reaches the seat.
 */
#include "app/services/lobby_services.h"
#include "social/inbox_fixture.h"
#include "support/table/table_test.h"

namespace vemora::social {
namespace {

using Inbox = InboxTest;

struct WatchedHeadlines : Headlines {
    void displayHeadMessage() override { isUp = true; }
    void removeHeadMessage() override { isUp = false; }
    // With messages always at hand, the ticker has a reason to go up, so its removal can be seen.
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

// Claimed over a table of its currency, a reward shows on her seat as well.
TEST_F(Inbox, AClaimOverATableShowsOnHerSeat) {
    post({.title = "Lì xì", .content = "Lộc", .chips = 700});
    joinTable(*this, "TLMNDL");
    step(1000);
    press(glyphs::mail);
    step(400);
    press("Lì xì - Lộc");
    press("Đóng");
    goBack(*this);
    // The claim adds 700 to 2'000'000. The seat keeps its own chip value, so it is compared apart
    // from the player's balance.
    EXPECT_EQ(app.player.koin, 2'000'700);
    EXPECT_EQ(tableOf(*this).seats.mine().chipValue(), 2'000'700);
}

}  // namespace
}  // namespace vemora::social
