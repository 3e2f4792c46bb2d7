#include <fmt/format.h>

#include "base/amounts.h"
#include "engine/scenes.h"
#include "kit/kavo_textfield.h"
#include "net/room.h"
#include "net/velt_client.h"
#include "screens/shared/claims.h"
#include "screens/shared/money_outcome.h"
#include "screens/table_params.h"
#include "server/rewards/check_in.h"
#include "server/social/mail.h"
#include "support/client/screen_test.h"
#include "support/readability.h"
#include "support/shapes.h"

namespace vemora {
namespace {

using net::RequestCode;
using net::ResultCode;

/// How the answer to a request that moves money goes astray.
enum class Loss { dropped, heldThenCut, sessionRenewed, anotherLogin };

/// Each request of the player that can move money, made from the screen where she waits for it.
struct MoneyMove {
    const char* name;
    server::RequestKind kind;
    std::function<void(TestClient&, int run)> make;
    const char* told;  ///< The beginning of what the screen says of an outcome that is not known.
    double wait = 10'000;
    /// The screen shows what the server made of it, once the balances are known. Where left out, her Ruvo.
    std::function<bool(const TestClient&, const server::Account&)> shows;
};

class LostAnswers : public ScreenTest {
protected:
    /// Replaces what the page's field holds, and presses the return key.
    static void fill(TestClient& client, std::size_t index, std::string_view text) {
        TextInput& field = client.findAll<kavo_textfield>().at(index)->input();
        field.setText("");
        client.tap(field.stageBounds().centre());
        client.type(text);
        client.key(Key::enter);
        client.step(100);
    }
    static void press(TestClient& client, std::string_view text) {
        client.tapText(text);
        client.step(300);
    }
    static void openTab(TestClient& client, std::string_view tab) {
        client.openOverlay(routes::topup_new);
        if (!tab.empty()) press(client, tab);
    }
    /// A tab of the free-chip screen, from the lobby's menu.
    static void openRewards(TestClient& client, std::string_view tab) {
        client.tapImage("icon_FreeXu.png");
        client.step(1300);
        press(client, tab);
    }
    /// The link rows stand first in the list of achievements, the own account's above the social network's.
    static void tapFirstLinkRow(TestClient& client) {
        std::optional<Vec2> first;
        for (const Sight& sight : client.tree()) {
            if (sight.isText("Đi đến") && (!first || sight.shown.centre().y < first->y)) first = sight.shown.centre();
        }
        client.tap(first.value());
        client.step(400);
    }
    server::Account& her(const TestClient& client) { return *server.accounts.find(client.app.player.userId); }
    /// Her three wins of Tiến lên make a mission and an achievement claimable.
    void winTienLen(const TestClient& client) {
        for (int match = 0; match < 3; ++match) {
            server.matchFinished.emit({.account = her(client), .zoneId = 7, .gain = 1});
        }
    }
    static void sitAtAMachine(TestClient& client) {
        std::optional<TableSceneParams> params;
        const auto listening = client.app.client.addRequestListener(
            net::onJoinRoomDone, [&](auto, const auto& users, const auto& room, auto freeSpin) {
                params = {21, users, "", "SLOT", room.value(), freeSpin.value()};
            });
        client.app.client.subscribeLobby(21);
        client.app.client.joinRoom(100, ChipType::gold);
        ASSERT_TRUE(client.waitFor([&] { return params.has_value(); }));
        client.app.client.setCurrentGame(net::GameKey::SLOT);
        client.open(routes::ingame2(*params));
        client.step(1000);
    }

    /// Loses the answer as `loss` says, and runs the frames until the move's wait is over and 2 s more.
    void lose(TestClient& client, server::Account& account, const MoneyMove& move, Loss loss, bool& told) {
        const auto tellsOfIt = [&] { return client.hasTextContaining(move.told); };
        if (loss == Loss::dropped) {
            client.step(move.wait + 2000);
            told = tellsOfIt();
            client.shot(fmt::format("payment/unknown_{}", move.name));
            return;
        }
        client.step(1000);
        const auto session = client.app.client.sessionId();
        server.network.refusesConnections = true;
        server.network.cutAll();
        client.step(500);
        told = tellsOfIt();
        if (loss == Loss::anotherLogin) {
            // The client gives the line up, and she logs in again.
            ASSERT_TRUE(client.waitForText("Quá thời gian kết nối, Vui lòng đăng nhập lại", 90'000))
                << client.describe();
            server.network.refusesConnections = false;
            client.loginAs(account.username);
            return;
        }
        if (loss == Loss::sessionRenewed) server.sessions.expire(account);
        server.network.refusesConnections = false;
        ASSERT_TRUE(client.waitFor([&] { return client.app.client.isSessionOpen(); }, 8000));
        if (loss == Loss::sessionRenewed) ASSERT_NE(client.app.client.sessionId(), session);
        client.step(move.wait + 2000 - 1500);
        told = told || tellsOfIt();
    }

    /// A player who has just entered the lobby.
    TestClient& enter(std::optional<TestClient>& client, server::Account& account, Size window = {1200, 800}) {
        client.emplace(world(), window);
        client->loginAs(account.username);
        client->open(routes::main_game);
        client->step(1600);
        return *client;
    }

    server::Account& recipient = server.makeAccount("recipient");
    const std::vector<MoneyMove> moves{
        {"transfer", RequestCode::TRANSFER_GOLD,
         [this](TestClient& client, int) {
             openTab(client, "CHUYỂN RUVO");
             fill(client, 0, std::to_string(recipient.id));
             fill(client, 1, "20001");
             press(client, "Chuyển Ruvo");
             press(client, "Đồng ý");
         },
         "Chưa rõ kết quả giao dịch Ruvo."},
        {"exchange", RequestCode::GOLD_TO_KOIN,
         [](TestClient& client, int) {
             openTab(client, "ĐỔI XU");
             fill(client, 0, "1000");
             press(client, "Đổi Xu");
             press(client, "Đồng ý");
         },
         "Chưa rõ kết quả đổi Xu."},
        {"card", RequestCode::CARD_TOPUP,
         [](TestClient& client, int run) {
             openTab(client, "");
             fill(client, 0, "DEMO50000");
             fill(client, 1, fmt::format("98765{}", run));
             press(client, "NẠP THẺ");
         },
         "Chưa rõ kết quả nạp thẻ."},
        {"gift_code", RequestCode::GIFT_CODE,
         [](TestClient& client, int) {
             client.openOverlay(routes::gift_code);
             fill(client, 0, "LIXI");
             press(client, "NHẬN");
         },
         "Chưa rõ kết quả nhận giftcode."},
        {"slot_spin",
         {RequestCode::UPDATE_PEERS, net::RoomAction::START_MATCH},
         [](TestClient& client, int) {
             sitAtAMachine(client);
             client.tapImage("slot_btn_spin_nor");
         },
         "Chưa rõ kết quả lượt quay."},
        {"cashout", RequestCode::CASH_OUT,
         [](TestClient& client, int) {
             client.open(routes::cashout);
             client.step(200);
             client.tapImage("card_20.png");
             client.step(250);
             press(client, "Đồng ý");
         },
         "Chưa rõ kết quả đổi Thẻ Vemora 20K.", 60'000,
         [](const TestClient& client, const server::Account& account) {
             return client.hasText(convert_number(account.gold) + goldName);
         }},
        {"mission", RequestCode::GET_DAILY_BONUS,
         [this](TestClient& client, int) {
             winTienLen(client);
             openRewards(client, "NHIỆM VỤ");
             press(client, "Nhận");
         },
         unknownClaimText, 10'000,
         [](const TestClient& client, const server::Account&) { return client.hasImage("tick_ok"); }},
        {"achievement", RequestCode::GET_ACHIEVEMENT_BONUS,
         [this](TestClient& client, int) {
             client.app.player.linkAcc = client.app.player.linkFB = true;
             winTienLen(client);
             openRewards(client, "THÀNH TỰU");
             press(client, "Nhận");
         },
         unknownClaimText, 10'000,
         [](const TestClient& client, const server::Account&) { return !client.hasText("Nhận"); }},
        {"milestone", RequestCode::CLAIM_REWARD,
         [this](TestClient& client, int) {
             for (const int day : {1, 2}) {
                 server.module<server::CheckIn>().stamp(her(client), day);
             }
             openRewards(client, "BÁO DANH");
             client.tapImage("gold_1");
             client.step(300);
         },
         unknownClaimText, 10'000,
         [](const TestClient& client, const server::Account&) { return client.hasImage("gold_1_2"); }},
        {"mail_claim", RequestCode::CLAIM_REWARD,
         [this](TestClient& client, int) {
             server.module<server::Mail>().put(her(client), {.title = "Lì xì", .content = "Lộc", .chips = 700});
             client.open(routes::message);
             press(client, "Lì xì - Lộc");
         },
         unknownClaimText, 10'000,
         [](const TestClient& client, const server::Account&) { return !client.hasText("Lì xì - Lộc"); }},
        {"account_link", RequestCode::LINK_ACC,
         [this](TestClient& client, int run) {
             // An account of the device's, logged in by name: the link names it anew.
             her(client).passwordHash.clear();
             client.app.player.linkAcc = false;
             openRewards(client, "THÀNH TỰU");
             tapFirstLinkRow(client);
             fill(client, 0, fmt::format("hoamai{}", run));
             fill(client, 1, server::InProcessServer::defaultPassword);
             press(client, "Cập nhật");
         },
         "Chưa rõ kết quả kết nối tài khoản.", 10'000,
         [](const TestClient& client, const server::Account&) { return !client.hasText("Kết nối tài khoản Vemora"); }},
        {"link", RequestCode::LINK_FB,
         [](TestClient& client, int) {
             client.app.player.linkAcc = true;
             client.app.player.linkFB = false;
             openRewards(client, "THÀNH TỰU");
             // Its row is the first.
             tapFirstLinkRow(client);
             press(client, "Đồng ý");
             press(client, "Đăng nhập thử");
         },
         "Chưa rõ kết quả kết nối tài khoản.", 10'000,
         [](const TestClient& client, const server::Account&) {
             return !client.hasText("Kết nối tài khoản Facebook");
         }},
    };
};

// Whatever becomes of the answer, the balances on show end as the server's, and the player hears that the outcome was
// not known, not a silence that invites her to pay again.
TEST_F(LostAnswers, EveryMoneyMoveEndsOnShowAsTheServerHasIt) {
    int run = 0;
    for (const MoneyMove& move : moves) {
        for (const Loss loss : {Loss::dropped, Loss::heldThenCut, Loss::sessionRenewed, Loss::anotherLogin}) {
            const std::string when = fmt::format("{}, {}", move.name, static_cast<int>(loss));
            server::Account& account = server.makeAccount(fmt::format("player{}", ++run));
            std::optional<TestClient> entered;
            TestClient& client = enter(entered, account);
            loss == Loss::dropped ? server.network.drop(move.kind) : server.network.hold(move.kind);
            const int sent = server.network.count(move.kind);
            move.make(client, run);
            ASSERT_EQ(server.network.count(move.kind), sent + 1) << when << client.describe();
            bool told = false;
            lose(client, account, move, loss, told);
            EXPECT_TRUE(told) << when << client.describe();
            EXPECT_EQ(client.app.player.gold, account.gold) << when;
            EXPECT_EQ(client.app.player.koin, account.koin) << when;
            if (loss == Loss::dropped || loss == Loss::heldThenCut) {
                const bool shows =
                    move.shows ? move.shows(client, account) : client.hasText(convert_number(account.gold));
                EXPECT_TRUE(shows) << when << client.describe();
            }
            client.app.scenes.hideOverlay();
            client.open(routes::main_game);
            client.step(1600);
            EXPECT_TRUE(client.hasText(convert_number(account.gold))) << when << client.describe();
            server.network.clearControls();
        }
    }
}

// What she is told fits the window, whatever its shape, and leaves the balances in sight.
TEST_F(LostAnswers, TheWordOfAnUnknownOutcomeReadsAtEveryShape) {
    int run = 0;
    for (const MoneyMove& move : moves) {
        for (const WindowShape& shape : windowShapes) {
            if (shape.suffix[0] == '\0') continue;  // Taken with the losses.
            server::Account& account = server.makeAccount(fmt::format("player{}", ++run));
            std::optional<TestClient> entered;
            TestClient& client = enter(entered, account, shape.window);
            server.network.drop(move.kind);
            move.make(client, run);
            client.step(move.wait + 2000);
            EXPECT_TRUE(client.hasTextContaining(move.told)) << move.name << shape.suffix << client.describe();
            EXPECT_EQ(client.unmeantCovers(), "") << move.name << shape.suffix;
            client.shot(client.shaped(fmt::format("payment/unknown_{}", move.name)));
        }
    }
}

// Nothing holds her on the transfer tab while an answer is awaited: she may send a second. The first answered, the
// second's loss is still her word and a look-up.
TEST_F(LostAnswers, EachOfTwoRequestsInFlightIsFollowed) {
    server::Account& account = server.makeAccount("player");
    std::optional<TestClient> entered;
    TestClient& client = enter(entered, account);
    const MoneyMove& transfer = moves.front();
    server.network.delay(transfer.kind, 3000);
    server.network.drop(transfer.kind);
    transfer.make(client, 0);
    press(client, "Chuyển Ruvo");
    press(client, "Đồng ý");
    ASSERT_EQ(server.network.count(transfer.kind), 2) << client.describe();
    client.step(transfer.wait + 2000);
    EXPECT_TRUE(client.hasTextContaining(transfer.told)) << client.describe();
    EXPECT_EQ(client.app.player.gold, account.gold);
}

// The look-up that follows a lost answer can be lost in its turn, or answered with a failure, on a line that stays up.
// Only her record makes the balances known: the look-up is asked again a few times, then at her next try. She is never
// kept from the action for good.
TEST_F(LostAnswers, ALookUpWhoseAnswerIsLostOrFailsIsAskedAgain) {
    for (const bool isFailed : {false, true}) {
        server::Account& account = server.makeAccount(fmt::format("player{}", isFailed));
        std::optional<TestClient> entered;
        TestClient& client = enter(entered, account);
        const MoneyMove& transfer = moves.front();
        const RequestCode lookUp = RequestCode::GET_USER_INFO;
        // Offered again, she is asked to confirm; else she hears of the outcome that is not known.
        const auto mayTransferAgain = [&] {
            while (client.hasText("Đóng")) press(client, "Đóng");
            press(client, "Chuyển Ruvo");
            return client.hasTextContaining("Bạn có muốn chuyển");
        };

        server.network.drop(transfer.kind);
        transfer.make(client, 0);
        isFailed ? server.network.force(lookUp, ResultCode::UNKNOWN_ERROR, server::InProcessNetwork::always)
                 : server.network.drop(lookUp, server::InProcessNetwork::always);
        const int asked = server.network.count(lookUp);
        client.step(transfer.wait + UnknownOutcomes::lookUpTries * UnknownOutcomes::lookUpWait + 2000);
        EXPECT_EQ(server.network.count(lookUp), asked + UnknownOutcomes::lookUpTries) << isFailed;
        EXPECT_NE(client.app.player.gold, account.gold);

        server.network.clearControls();
        EXPECT_FALSE(mayTransferAgain()) << isFailed << client.describe();
        EXPECT_TRUE(client.hasTextContaining(transfer.told)) << client.describe();
        client.step(1000);
        EXPECT_EQ(client.app.player.gold, account.gold);
        EXPECT_TRUE(mayTransferAgain()) << isFailed << client.describe();
    }
}

}  // namespace
}  // namespace vemora
