/*
 * Exercises the calls that go over HTTP, with a recorder in place of the network. A call puts a
 * request into the recorder, reply() answers what is pending, and the parsed result arrives at a
 * listener. Account calls first need a token from the initialize address, so the first of them
 * takes two replies; the version call sends no token. The token is then kept by the client until
 * the server refuses it.
 */
#include "client_fixture.h"
#include "net/account.h"
#include "net/payment.h"
#include "net/version_config.h"

namespace vemora::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto noInternet = ResultCode::NOT_INTERNET_CONNECTION;

class HttpApi : public ClientFixture {
protected:
    // Copies the response, because the recorder keeps the function beyond this call. One poll
    // answers the requests that were pending before it: a request sent from within an answer, such
    // as the registration that follows the token, waits for the next reply().
    void reply(const HttpResponse& response) {
        system.http.answer = [response](const HttpRequest&) { return response; };
        system.http.poll();
    }
    void reply(const char* body) { reply({200, body}); }

    // A reference to the recorder's own list, so exchanging it for an empty one also resets what
    // the recorder has seen.
    std::vector<HttpRequest>& requests = system.http.requests;
};

TEST_F(HttpApi, RegistrationFetchesTheTokenOnceAndEncodesItsForm) {
    auto& answers = hear(onRegisterDone);
    client.registerAccount("tèo", "a&b=c d", "", {"1.2.0", "Linux", "6.1", "desk", "device", "p"});
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].url, "http://127.0.0.1/api/initialize?api_key=key&api_secret=secret");
    // The status is text here and a number further down, and the token is a number; both forms
    // must be taken, and the token is sent as the text 1234.
    reply(R"({"status": "0", "data": 1234})");

    const auto request = requests.at(1);
    EXPECT_EQ(request.method + " " + request.url, "POST http://127.0.0.1/api/auth/register");
    EXPECT_THAT(request.headers, ElementsAre(testing::Pair("token", "1234"),
                                             testing::Pair("Content-Type", "application/x-www-form-urlencoded")));
    // Form encoding: the accented letter becomes its two UTF-8 bytes, a space becomes a plus, and
    // & and = are escaped so that they cannot split the password into further fields. Empty fields
    // are sent as well.
    EXPECT_EQ(request.body,
              "username=t%C3%A8o&password=a%26b%3Dc+d&mobile=&provider_code=p&client_version=1.2.0&platform=Linux"
              "&model=desk&device_uuid=device&refcode=");
    reply(R"({"status": 0, "data": 2})");
    EXPECT_THAT(answers, ElementsAre(std::tuple(ResultCode::SUCCESS, 2)));

    auto& reminders = hear(onForgotPasswordDone);
    client.forgotPassword("teo");
    // Index 2 directly follows the registration, which shows that no second token was fetched.
    EXPECT_EQ(requests.at(2).body, "username=teo&mobile=");
    reply(R"({"status": "20", "message": "none"})");
    client.forgotPassword("teo");
    // Cut down to one byte, 256 would be 0 and pass for SUCCESS, so a status out of range has to
    // become UNKNOWN_ERROR. A body that is not JSON at all counts as having no connection.
    reply(R"({"status": 256})");
    client.forgotPassword("teo");
    reply("<html>");
    EXPECT_THAT(reminders, ElementsAre(std::tuple(ResultCode::NO_MOBILE_NUMBER, "none"),
                                       std::tuple(ResultCode::UNKNOWN_ERROR, ""), std::tuple(noInternet, "")));
}

TEST_F(HttpApi, ATokenThatTheServerRefusesIsFetchedAgainForTheNextCall) {
    auto& answers = hear(onForgotPasswordDone);
    client.forgotPassword("teo");
    reply(R"({"status": 0, "data": "damaged"})");
    // Status 1 refuses the token. The call that used it ends with AUTH_ERROR and is not repeated;
    // it is the next call that fetches anew.
    reply(R"({"status": 1})");
    EXPECT_THAT(answers, ElementsAre(std::tuple(ResultCode::AUTH_ERROR, "")));
    client.forgotPassword("teo");
    EXPECT_THAT(requests.back().url, testing::HasSubstr("/initialize?")) << "The refused token is not sent again";
    reply(R"({"status": 0, "data": "good"})");
    EXPECT_THAT(requests.back().headers, testing::Contains(testing::Pair("token", "good")));
}

TEST_F(HttpApi, AFailedTokenFetchEndsTheWaitingCallOnly) {
    auto& answers = hear(onRegisterDone);
    // No response, a refusal that still carries data, a server error, and a token with a line
    // break. The last would end the token header early and turn the rest into a header of its own,
    // so it is not taken as a token.
    const HttpResponse failures[] = {
        {}, {200, R"({"status": 1, "data": "t"})"}, {500, "<html>"}, {200, R"({"status": 0, "data": "t\r\nX: y"})"}};
    for (const auto& failure : failures) {
        client.getAPIToken();
        client.registerAccount("teo", "hunter2", "", {});
        reply(failure);
        // Two requests fail but there is one answer, as only the registration has a listener
        // waiting for an outcome.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(std::tuple(noInternet, 0))) << failure.body;
        EXPECT_THAT(std::exchange(requests, {}), SizeIs(2));
        EXPECT_FALSE(client.apiToken());
    }
}

TEST_F(HttpApi, VersionCallsStaySilentWithoutAnswerWhileKickedOut) {
    auto& answers = hear(onGetVersionConfigureDone);
    // Gives the result code of the one call made, or nothing if the listener stayed silent.
    // Clearing first keeps the answer of an earlier call from being taken for this one.
    const auto ask = [&](const HttpResponse& response) {
        answers.clear();
        client.getVersionConfigure(1, "1.2.0", "p");
        reply(response);
        return answers.empty() ? std::nullopt : std::optional(std::get<0>(answers[0]));
    };
    EXPECT_EQ(ask({}), noInternet);
    EXPECT_EQ(requests[0].body, "os_type=1&version=1.2.0&providerCode=p");
    EXPECT_EQ(requests[0].timeoutSeconds, 5);
    EXPECT_THAT(requests[0].headers, IsEmpty());
    // The reply arrived, but its inner text is broken JSON, so it is treated like a missing one.
    EXPECT_EQ(ask({200, R"({"status": 0, "data": "{"})"}), noInternet);

    client.signOut();  // Without a socket, this gives the connection up.
    // Given up, the client keeps quiet about a missing answer. A readable one is still reported
    // and also lifts the silence, which is why the same failure is heard again at the end.
    EXPECT_FALSE(ask({}));
    EXPECT_EQ(ask({200, R"({"status": 0, "data": "{\"hotline\": [1900]}"})"}), ResultCode::SUCCESS);
    EXPECT_THAT(std::get<1>(answers[0]).value().hotline.value(), ElementsAre("1900"));
    EXPECT_EQ(ask({}), noInternet);
}

TEST_F(HttpApi, AnUnreadableDealerAnswerIsAnEmptyRecord) {
    auto& answers = hear(onGetDealerConfigureDone);
    for (const char* body : {"<html>", R"({"status": 0, "data": "{\"agency\": [{\"userId\": \"12\"}]}"})"}) {
        client.getDealerConfigure();
        reply(body);
    }
    // Success is reported even for a page that is not JSON; the missing agency list is the only
    // sign. Listeners have to check the field and not the result.
    EXPECT_EQ(std::get<0>(answers.at(0)), ResultCode::SUCCESS);
    EXPECT_FALSE(std::get<1>(answers[0]).value().agency);
    EXPECT_EQ(std::get<1>(answers.at(1)).value().agency.value().at(0).userId, 12);
}

}  // namespace
}  // namespace vemora::net
