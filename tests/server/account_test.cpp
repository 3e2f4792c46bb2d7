#include <fmt/format.h>

#include <fstream>

#include "server/core/state_file.h"
#include "server_fixture.h"

namespace vemora::server {
namespace {

using enum RequestCode;
using enum ResultCode;

Value byPassword(const char* name, const char* password, const char* device = "scripted") {
    return Value::object({{"loginType", 1}, {"username", name}, {"password", password}, {"device_uuid", device}});
}

class AccountTest : public ServerTest {
protected:
    Value post(const std::string& path, std::string form = "", std::string token = "") {
        HttpResponse response;
        const Subscription call = server.http.request(
            {.url = "http://127.0.0.1/api/" + path, .method = "POST", .headers = {{"token", token}}, .body = form},
            [&](const HttpResponse& answer) { response = answer; });
        server.http.poll();
        return Value::parse(response.body).value_or(Value());
    }

    ResultCode guarded(const std::string& path, const std::string& form) {
        return ResultCode(numberOf(post(path, form, textOf(post("initialize"), "data")), "status"));
    }
};

TEST_F(AccountTest, RegistrationAndForgottenPasswordGiveEachRefusal) {
    EXPECT_EQ(post("auth/register", "username=linh&password=secret1", "forged")["status"], Value(AUTH_ERROR));
    const std::tuple<const char*, const char*, ResultCode> calls[] = {
        {"register", "username=linh&password=a%26b+c%3Dd&mobile=912345678", SUCCESS},
        {"register", "username=LINH&password=secret1", REG_USER_EXIST},
        {"register", "username=a+b+c&password=secret1", INVALID_USERNAME},
        {"register", "username=hung&password=short", REG_PASS_LEN_WRONG},
        {"register", "username=hung123&password=hung123", REG_USER_EQ_PASS},
        {"register", "username=hung&password=secret1&mobile=nil", SUCCESS},
        {"forgot_password", "username=nobody&mobile=1", INVALID_USER},
        {"forgot_password", "username=hung&mobile=", NO_MOBILE_NUMBER},
        {"forgot_password", "username=linh&mobile=912345679", MOBILE_NOT_EQUAL},
        {"forgot_password", "username=linh&mobile=0912345678", SUCCESS},
        {"register", "username=third&password=secret1", SUCCESS},
        {"register", "username=fourth&password=secret1", SUCCESS},
        {"register", "username=fifth&password=secret1", SUCCESS},
        {"register", "username=sixth&password=secret1", INVALID_MAX_USER_PER_DEVICE},
    };
    for (const auto& [path, form, verdict] : calls)
        EXPECT_EQ(guarded(fmt::format("auth/{}", path), form), verdict) << form;

    EXPECT_TRUE(ScriptedPlayer(server).logIn(byPassword("linh", "a&b c=d")).succeeded());
    EXPECT_EQ(server.save().dump().find("secret1"), std::string::npos);
}

TEST_F(AccountTest, LoginsAreRefusedForTheRightReason) {
    ScriptedPlayer first(server, "linh"), second(server);
    server.makeAccount("locked").isLocked = true;
    EXPECT_EQ(second.ask(SEND_KEEP_ALIVE).result, SUCCESS);
    EXPECT_EQ(second.ask(LIST_GAMES).result, INVALID_SESSION);
    EXPECT_EQ(second.logIn(byPassword("linh", "wrong")).result, AUTH_ERROR);
    EXPECT_EQ(second.logIn(byPassword("bot_10001", "")).result, AUTH_ERROR);
    EXPECT_EQ(second.logIn(byPassword("locked", "secret123")).result, USER_IS_LOCK);
    EXPECT_EQ(second.logIn(byPassword("linh", "secret123", "elsewhere")).result, USER_LOGGED);

    // The same device takes the session over, as after a crash.
    EXPECT_EQ(second.logIn(byPassword("linh", "secret123")).result, SUCCESS);
    EXPECT_EQ(first.notified(NotifyCode::NOTIFY_SESSION_EXPIRED).size(), 1u);
    EXPECT_EQ(first.ask(SEND_KEEP_ALIVE).result, INVALID_SESSION);
}

TEST_F(AccountTest, AGuestLinksBothLoginsAndKeepsOneAccountAcrossARestart) {
    const Value quick = Value::object({{"loginType", 5}, {"device_uuid", "phone"}});
    ScriptedPlayer guest(server);
    const Value record = fromText(guest.logIn(quick).payload["desc"]);
    EXPECT_EQ(record["link_acc"], Value(false));
    EXPECT_EQ(record["isFirstLoginToday"], Value(true));
    EXPECT_TRUE(guest.ask(LINK_ACC, byPassword("linh", "secret1")).succeeded());
    EXPECT_TRUE(guest.ask(LINK_FB, Value::object({{"fbToken", "token"}})).succeeded());
    const auto change = [&](const char* from, const char* to) {
        return guest.ask(CHANGE_PASS, Value::object({{"oldPassword", from}, {"newPassword", to}})).result;
    };
    EXPECT_EQ(change("wrong", "secret2"), REG_OLD_PASS_WRONG);
    EXPECT_EQ(change("secret1", "secret1"), OLD_NEW_EQ_WRONG);
    EXPECT_EQ(change("secret1", "secret2"), SUCCESS);
    guest.account().state["mine"] = 7;

    InProcessServer restarted(clock, 1, server.save());
    EXPECT_EQ(restarted.save(), server.save());
    for (const Value& login :
         {quick, byPassword("linh", "secret2"), Value::object({{"loginType", 2}, {"fbToken", "token"}})}) {
        const Value again = fromText(ScriptedPlayer(restarted).logIn(login).payload["desc"]);
        EXPECT_EQ(again["id"], record["id"]);
        EXPECT_EQ(numberOf(again, "koin"), numberOf(record, "koin") + 200'000);
        EXPECT_EQ(again["isFirstLoginToday"], Value(false));
    }
}

TEST_F(AccountTest, PhoneAndIdCardGoOnlyToTheirOwner) {
    ScriptedPlayer linh(server, "linh"), hung(server, "hung");
    linh.ask(UPDATE_INFO, Value::object({{"name", "Mỹ Linh"}, {"mobile", "0912345678"}, {"passport", "00123"}}));
    const Value about = Value::object({{"userId", linh.id()}});
    EXPECT_EQ(linh.ask(GET_USER_INFO, about).payload["mobile"], Value("912345678"));
    const Value seen = hung.ask(GET_USER_INFO, about).payload;
    EXPECT_EQ(fromText(seen["user"])["displayName"], Value("Mỹ Linh"));
    EXPECT_FALSE(seen.contains("mobile") || seen.contains("passport") || fromText(seen["user"]).contains("mobile"));
}

TEST_F(AccountTest, TheVersionRecordKeepsTheClientOutOfReviewMode) {
    const Value row = fromText(post("version_cfg", "version=1.2.0&providerCode=ab123")["data"])["download_urls"].at(0);
    EXPECT_EQ(row["provider_code"], Value("ab123"));
    EXPECT_EQ(row["current_versions"], Value::array());
}

TEST_F(AccountTest, TheStateFileComesBackAndAForeignFileIsRefused) {
    const std::filesystem::path path = testing::TempDir() + "vemora-state-" + randomToken();
    StateFile file(path);
    EXPECT_TRUE(file.read().value().isNull());
    ASSERT_TRUE(file.write(server.save()));
    EXPECT_EQ(file.read().value(), server.save());
    std::ofstream(path) << "{\"accounts\": [";
    EXPECT_FALSE(file.read().has_value());
    std::filesystem::remove(path);
}

TEST_F(AccountTest, TheLobbyOffersOnlyAffordableStakesAndPagesThatExist) {
    ScriptedPlayer linh(server, "linh");
    linh.account().koin = 20'000;
    const Value stakes = linh.ask(SUBSCRIBE_LOBBY, Value::object({{"lobbyId", 7}})).payload;
    EXPECT_EQ(fromText(stakes["listBetAvailable"])["koin"], Value::array({500, 1000}));
    EXPECT_EQ(linh.join("TLMNDL", 2000).result, INVALID_CHIP);
    EXPECT_EQ(linh.join("TLMNDL", -500).result, BAD_REQUEST);

    const Value page = fromText(linh.ask(GET_SYSTEM_MESSAGE, Value::object({{"type", 1}})).payload["messages"]).at(1);
    ASSERT_EQ(page["contentDisplayType"], Value(1));
    int status = 0;
    const Subscription call = server.http.request({.url = textOf(page, "contentData")},
                                                  [&](const HttpResponse& response) { status = response.status; });
    server.http.poll();
    EXPECT_EQ(status, 200);
}

TEST_F(AccountTest, ADownloadLeavesAFileOnlyOnSuccess) {
    const std::filesystem::path path = testing::TempDir() + "vemora-picture-" + randomToken();
    const auto download = [&](const char* url) {
        const Subscription call = server.http.request({.url = url, .downloadTo = path}, nullptr);
        server.http.poll();
        return std::filesystem::remove(path);
    };
    EXPECT_FALSE(download("http://127.0.0.1/social/12/nothing"));
    EXPECT_TRUE(download("http://127.0.0.1/social/12/picture?width=150&height=150"));
    server.http.isOnline = false;
    EXPECT_FALSE(download("http://127.0.0.1/social/12/picture"));
}

TEST_F(AccountTest, ControlsShapeAnswersAndATypeIsEchoedOnFailureToo) {
    ScriptedPlayer linh(server, "linh");
    server.network.force({GET_CONFIG, 2}, INVALID_GOLD);
    EXPECT_EQ(linh.ask(GET_CONFIG, Value::object({{"type", 77}})).payload["type"], Value(77));
    const Answer forced = linh.ask(GET_CONFIG, Value::object({{"type", 2}}));
    EXPECT_EQ(forced.result, INVALID_GOLD);
    EXPECT_EQ(forced.payload["type"], Value(2));

    server.network.drop(LIST_GAMES);
    server.network.hold(LIST_GAMES);
    server.network.delay(LIST_GAMES, 500);
    server.network.repeat(LIST_GAMES);
    linh.clearInbox();
    for (int i = 0; i < 4; ++i) linh.ask(LIST_GAMES);
    EXPECT_EQ(linh.inbox().size(), 2u);
    server.network.release();
    EXPECT_EQ(linh.inbox().size(), 3u);
    pass(500);
    EXPECT_EQ(linh.inbox().size(), 4u);
}

}  // namespace
}  // namespace vemora::server
