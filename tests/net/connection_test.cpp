/*
 * Drives a client through login, keep-alives, loss, recovery and sign-out against scripted sockets
 * and a test clock. A test queues answers or pushes with answer(), notify() or arrive(), moves
 * time with wait(), and then checks the frames sent, the connection state and the vectors filled
 * by hear(). Sending and checking share one queue, so a test often calls takeSent() first to keep
 * earlier frames out of a later expectation. CONNECTED tells of the line and not of the login:
 * beginLogin() reaches it before AUTH is answered. Recovery retries at steps of 3 and ends with
 * the answer to its keep-alive.
 */
#include "client_fixture.h"
#include "net/account.h"
#include "net/rewards.h"
#include "net/session.h"

namespace vemora::net {
namespace {

using enum VeltConnectionState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto auth = RequestCode::AUTH;
constexpr auto keepAlive = RequestCode::SEND_KEEP_ALIVE;

class Connection : public ClientFixture {
protected:
    /// As the app does it.
    void endSessionOnExpiry() {
        // The client reports the expiry, but it is this listener that ends the connection. Tests
        // that expect DISCONNECTED after an expired session have to call this first.
        scope += client.addNotificationListener(onSessionExpired, [this] { client.markDisconnected(); });
    }
    // Leaves a recovery half done: the wait of 3 is just long enough for the first attempt to open
    // a second socket and send AUTH and a keep-alive. Neither is answered yet, so the state is
    // RECOVERING and the test chooses how it ends.
    void reconnect() {
        logIn();
        serverCloses();
        wait(3);
    }

    // Member initialisers run before the test body, so these three listen before the first login
    // and miss no early report.
    std::vector<std::tuple<>>& lost = hear(onLostConnection);
    std::vector<std::tuple<>>& timedOut = hear(sendTimeOutError);
    std::vector<std::tuple<ResultCode>>& reconnected = hear(onReconnectDone);
};

TEST_F(Connection, LoginSendsAuthThenAKeepAliveAndTakesTheSession) {
    auto& logins = hear(onLoginDone);
    beginLogin();
    const auto sent = takeSent();
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_TRUE(sent[0].decode() == json(R"({"loginType": 1, "username": "teo", "password": "hunter2", "apiKey": "key",
        "client_version": "1.2.0", "platform": "Linux", "os_version": "6.1", "model": "desk", "device_uuid": "device",
        "provider_code": ""})"));
    EXPECT_EQ(sent[1].bytes(), hex("00 1E 00 00 00 00 00 00 00 00 00 03 00 00 00 04 81 A1 61 01"));

    // 4000000000 lies above 2147483647, so an id that passes through a signed 32-bit integer would
    // fail here. The player record is JSON text inside the JSON, and its koin is text too, yet is
    // read as the number 900.
    answer(auth, R"({"sessionid": 4000000000, "desc": "{\"id\": 7, \"koin\": \"900\"}"})");
    EXPECT_EQ(client.sessionId(), 4'000'000'000U);
    EXPECT_EQ(std::get<1>(logins.at(0)).value().koin, 900);
    EXPECT_THAT(system.log.messages, Each(Not(testing::HasSubstr("hunter2"))));
}

TEST_F(Connection, RefusedSocketsAreRetriedUntilTheTimeOutIsReportedOnce) {
    network.stateOfNewSockets = Socket::State::closed;
    beginLogin();
    // Ten frames without any passing of time still give one socket: attempts are paced by the
    // clock and not by the number of Loop() calls.
    for (int frame = 0; frame < 10; ++frame) client.Loop();
    EXPECT_THAT(network.peers, SizeIs(1));
    // The limit lies between 15 and 16 after the login began. The further 30 show that giving up
    // also ends the retries, as another round of them would report a second loss.
    wait(15);
    EXPECT_THAT(lost, IsEmpty());
    wait(1);
    EXPECT_THAT(lost, SizeIs(1));
    wait(30);
    EXPECT_THAT(lost, SizeIs(1));
    EXPECT_TRUE(client.getKickedOut());

    // A new login starts its own count. Sockets are refused for 10 more, which is still within the
    // limit, and the first accepted one connects although the previous login was given up.
    beginLogin();
    wait(10);
    network.stateOfNewSockets = Socket::State::connected;
    wait(1);
    EXPECT_EQ(client.connectionState(), CONNECTED);
}

TEST_F(Connection, TheThirdKeepAliveOfASilentLineStartsARecovery) {
    logIn();
    // Silence is counted from the login: nothing is due at 4, two keep-alives have gone by 14, and
    // the third goes at 15. Sending the third unanswered one is what closes the socket, so the
    // state changes in the same step.
    wait(4);
    EXPECT_THAT(takeSent(), IsEmpty());
    wait(10);
    EXPECT_THAT(takeSentCodes(), ElementsAre(keepAlive, keepAlive));
    EXPECT_EQ(client.connectionState(), CONNECTED);
    wait(1);
    EXPECT_THAT(takeSentCodes(), ElementsAre(keepAlive));
    EXPECT_EQ(client.connectionState(), RECOVERING);
    EXPECT_TRUE(peer().closedByClient);
}

TEST_F(Connection, OnlyCommonTrafficHoldsKeepAlivesBack) {
    logIn();
    client.setCurrentGame(GameKey::TLMN);
    // Each code arrives four times, 3 apart, so 12 pass. Code 61 restarts the count each time and
    // it never reaches 5. Code 13 does not, so keep-alives go at 5 and 10. The second case starts
    // right after a 61, hence from zero.
    for (const auto& [code, keepAlives] : {std::pair{61, 0}, {13, 2}}) {
        for (int round = 0; round < 4; ++round) {
            wait(3);
            notify(code);
        }
        EXPECT_THAT(takeSent(), SizeIs(keepAlives)) << code;
    }
}

TEST_F(Connection, AClockSetBackDoesNotSilenceTheClient) {
    logIn();
    // Back by 3,600,000 ms, one hour. Time since the last sending would come out negative and hold
    // keep-alives back for that hour; instead one goes out at the next step.
    clock.advance(-3'600'000);
    wait(1);
    EXPECT_THAT(takeSentCodes(), ElementsAre(keepAlive));
}

TEST_F(Connection, RecoveryAuthenticatesUnderTheOldSessionOnACleanStream) {
    logIn();
    auto& levelUps = hear(onLevelUpDone);
    // A complete push (hex 32 is code 50) followed by the first three bytes of another frame. The
    // push must be dispatched although the socket is already closed, and the three bytes must be
    // forgotten, or the AUTH answer on the next socket would be read as their continuation.
    serverCloses(hex("02 32 00 03 00 00 00 01 90  01 05 00"));
    EXPECT_THAT(levelUps, SizeIs(1));
    client.getFriends();
    // The new socket stays half open for one step, so that friends are asked for both without a
    // socket and with one that is not connected yet. Neither request may be sent or kept for
    // later.
    network.stateOfNewSockets = Socket::State::connecting;
    wait(3);
    peer().state = Socket::State::connected;
    client.getFriends();
    wait(3);

    const auto sent = takeSent();
    ASSERT_THAT(sent, SizeIs(2)) << "nothing may go out before AUTH";
    EXPECT_EQ(sent[0].sessionId, session);
    EXPECT_EQ(sent[0].decode().value()["password"].toString(), "hunter2");
    answer(auth, R"({"sessionid": 5})");
    // The AUTH answer alone does not finish the recovery; the keep-alive sent behind it must be
    // answered too, and only then is the reconnect reported.
    EXPECT_EQ(client.connectionState(), RECOVERING);
    answer(keepAlive);
    EXPECT_EQ(client.connectionState(), CONNECTED);
    EXPECT_THAT(reconnected, SizeIs(1));
    EXPECT_THAT(lost, IsEmpty());
}

TEST_F(Connection, ARecoveryThatYieldsANewSessionStartsOverAndIsNotReportedAsRecovered) {
    auto& renewed = hear(onSessionRenewed);
    reconnect();
    // The id differs from the one the session had, so this counts as a new login: it hands over
    // the new player record, and the keep-alive answer that follows no longer reports a reconnect.
    answer(auth, R"({"sessionid": 6, "desc": "{\"id\": 7, \"koin\": 900}"})");
    EXPECT_EQ(client.connectionState(), CONNECTED);
    EXPECT_EQ(client.sessionId(), 6U);
    ASSERT_THAT(renewed, SizeIs(1));
    EXPECT_EQ(std::get<0>(renewed[0]).value().koin, 900);
    answer(keepAlive);
    EXPECT_THAT(reconnected, IsEmpty());
    EXPECT_THAT(lost, IsEmpty());
}

// Answers come in the order of their requests, and none on a connection after theirs.
TEST_F(Connection, AnAnswerNamesTheRequestOfItsCodeOnItsConnection) {
    int opened = 0;
    scope += client.sessionOpened.connect([&] { ++opened; });
    std::vector<Ticket> answered;
    scope += client.addRequestListener(onGetUserInfoDone,
                                       [&](auto, const auto&, const auto&) { answered.push_back(client.answering()); });
    logIn();
    // Requests go out as info 7, count, info 8, count, while the answers come as count, info,
    // info. The count overtakes an info request, so pairing by overall order would give the first
    // info answer the wrong ticket; the queue is kept for each code.
    std::vector<Ticket> sent;
    for (const UserId id : {7, 8}) {
        client.getUserInfo(id);
        sent.push_back(client.lastTicket());
        client.getUserMessageCount();
    }
    for (const auto code :
         {RequestCode::GET_USER_MESSAGE_COUNT, RequestCode::GET_USER_INFO, RequestCode::GET_USER_INFO})
        answer(code);
    EXPECT_THAT(answered, ElementsAre(sent[0], sent[1]));
    EXPECT_NE(sent[0], sent[1]);
    // Outside a listener no answer is being handled, so the ticket is the empty one.
    EXPECT_EQ(client.answering(), Ticket{});

    serverCloses();
    client.getUserInfo(7);
    EXPECT_EQ(client.lastTicket(), Ticket{}) << "lost in the recovery";
    wait(3);
    answer(auth, R"({"sessionid": 5})");
    // sessionOpened fires once for the login and again when the recovery is complete, not when its
    // AUTH is answered.
    EXPECT_EQ(opened, 1);
    answer(keepAlive);
    EXPECT_EQ(opened, 2);
    client.getUserInfo(7);
    const Ticket next = client.lastTicket();
    // Places are counted anew on each connection, so the first info request has the same place as
    // before and only the connection number tells the two apart.
    EXPECT_EQ(next.connection, sent[0].connection + 1);
    EXPECT_EQ(next.place, sent[0].place);
}

// An answer cannot name its session, only its connection: so the next login opens a new one, and what the server
// still answers for the session before reaches nobody.
TEST_F(Connection, ALoginAfterAnEndedSessionHearsNoAnswerOfIt) {
    endSessionOnExpiry();
    std::vector<Ticket> answered;
    scope += client.addRequestListener(onGetUserInfoDone,
                                       [&](auto, const auto&, const auto&) { answered.push_back(client.answering()); });
    logIn();
    client.getUserInfo(7);
    wait(5);
    notify(47);
    ASSERT_EQ(client.connectionState(), DISCONNECTED);

    // The network holds its peers by pointer, so this reference stays good when the next login
    // adds a second one.
    Peer& before = peer();
    beginLogin();
    ASSERT_THAT(network.peers, SizeIs(2));
    EXPECT_TRUE(before.closedByClient);
    EXPECT_THAT(takeSentCodes(), ElementsAre(auth));
    answer(auth, R"({"sessionid": 9, "desc": "{\"id\": 8}"})");
    EXPECT_EQ(client.sessionId(), 9U);
    // The late answer arrives twice: on the old socket, which the client no longer reads, and on
    // the new one, where no info request is waiting. Were either accepted, it would show up in
    // answered.
    before.toClient += buildVeltResponse(RequestCode::GET_USER_INFO, ResultCode::SUCCESS, json("{}"));
    answer(RequestCode::GET_USER_INFO);
    EXPECT_THAT(answered, IsEmpty());

    client.getUserInfo(8);
    const Ticket sent = client.lastTicket();
    answer(RequestCode::GET_USER_INFO);
    EXPECT_THAT(answered, ElementsAre(sent));
}

// A server that repeats an answer: the pairing of the later answers stays as it was.
TEST_F(Connection, AnAnswerThatNoRequestAwaitsIsDropped) {
    auto& gifts = hear(onGiftCodeDone);
    std::vector<Ticket> answered;
    scope += client.addRequestListener(onGetUserInfoDone,
                                       [&](auto, const auto&, const auto&) { answered.push_back(client.answering()); });
    logIn();
    // No gift code was entered, so this answer has nothing to pair with and its listener stays
    // silent.
    answer(RequestCode::GIFT_CODE);
    std::vector<Ticket> sent;
    for (const UserId id : {7, 8}) {
        client.getUserInfo(id);
        sent.push_back(client.lastTicket());
        answer(RequestCode::GET_USER_INFO);
        // The repeat comes before the next request is sent. If it were counted as an answer, the
        // request for 8 would be taken as answered already and its ticket would be missing below.
        answer(RequestCode::GET_USER_INFO);
    }
    EXPECT_THAT(answered, ElementsAre(sent[0], sent[1]));
    EXPECT_THAT(gifts, IsEmpty());
    EXPECT_THAT(system.log.messages, Contains(testing::HasSubstr("Dropped an answer that no request awaits")));
    EXPECT_EQ(client.connectionState(), CONNECTED);
}

// Accepted, but carrying nothing either way, as through a middlebox that no longer forwards: after as many silent
// keep-alives as a live line is allowed, the next attempt opens another connection.
TEST_F(Connection, ASilentRecoveryConnectionMakesWayForANewOne) {
    reconnect();
    ASSERT_THAT(network.peers, SizeIs(2));
    EXPECT_THAT(takeSentCodes(), ElementsAre(auth, keepAlive));
    // The socket opened with a keep-alive and is still kept at 5, but closed at 6, two retry steps
    // of 3 later. The next step, at 9, opens the third socket, which again has to start with AUTH
    // under the old session.
    wait(5);
    EXPECT_FALSE(peer().closedByClient);
    wait(1);
    EXPECT_TRUE(peer().closedByClient);
    wait(3);
    ASSERT_THAT(network.peers, SizeIs(3));
    const auto sent = takeSent();
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0].sessionId, session);
    answer(auth, R"({"sessionid": 5})");
    answer(keepAlive);
    EXPECT_EQ(client.connectionState(), CONNECTED);
    EXPECT_THAT(reconnected, SizeIs(1));
    EXPECT_THAT(timedOut, IsEmpty());
}

TEST_F(Connection, RecoveryGivesUpAtTheSixteenthAttempt) {
    logIn();
    network.stateOfNewSockets = Socket::State::closed;
    serverCloses();
    // Sixteen attempts 3 apart make 48, so at 47 the client is still trying. Giving up reports a
    // time-out and not a lost connection; the two lists must not both be filled.
    wait(47);
    EXPECT_EQ(client.connectionState(), RECOVERING);
    wait(1);
    EXPECT_EQ(client.connectionState(), DISCONNECTED);
    EXPECT_THAT(timedOut, SizeIs(1));
    EXPECT_THAT(lost, IsEmpty());
}

TEST_F(Connection, RecoveryEndsInExpiryWhenTheSessionIsUnknown) {
    endSessionOnExpiry();
    reconnect();
    // An unknown session is reported as expired, and the listener registered above then
    // disconnects. No answer to the AUTH is needed for that.
    answer(keepAlive, "{}", ResultCode::INVALID_SESSION);
    EXPECT_EQ(client.connectionState(), DISCONNECTED);
    EXPECT_THAT(reconnected, IsEmpty());
}

TEST_F(Connection, RecoveryEndsAsALostConnectionWhenAuthIsRefused) {
    reconnect();
    // Unlike a refused first login, which goes to the login listener alone, a refusal here takes
    // away a session the player already had, so it is reported as a loss.
    answer(auth, "{}", ResultCode::AUTH_ERROR);
    EXPECT_EQ(client.connectionState(), DISCONNECTED);
    EXPECT_THAT(lost, SizeIs(1));
}

TEST_F(Connection, AnUnreadableAuthAnswerIsAFailedLogin) {
    auto& logins = hear(onLoginDone);
    struct Case {
        ResultCode result;
        const char* frame;  ///< A payload that no reader takes.
        bool dropsSocket;   ///< The server may hold a session on it that the client cannot name.
    };
    for (const auto& [result, frame, dropsSocket] :
         {Case{ResultCode::SUCCESS, "01 01 00 00 03 00 00 00 01 C1", true},
          Case{ResultCode::SUCCESS, "01 01 00 00 03 00 00 00 01 80", true},  // Names no session.
          // Names a session, but {"sessionid":5,"desc":"{"} tells no player.
          Case{ResultCode::SUCCESS,
               "01 01 00 00 02 00 00 00 1A 7B 22 73 65 73 73 69 6F 6E 69 64 22 3A 35 2C 22 64 65 73 63 22 3A 22 7B 22 "
               "7D",
               true},
          Case{ResultCode::AUTH_ERROR, "01 01 01 00 02 00 00 00 01 7B", false}}) {
        beginLogin();
        const auto sockets = network.peers.size();
        // Drops AUTH and the first keep-alive, so that the check after the wait sees only what a
        // failed login would still send.
        takeSent();
        arrive(hex(frame));
        ASSERT_THAT(logins, SizeIs(1)) << frame;
        EXPECT_EQ(std::get<0>(logins[0]), result);
        EXPECT_FALSE(std::get<1>(logins[0]));
        EXPECT_EQ(client.connectionState(), DISCONNECTED);
        EXPECT_EQ(client.sessionId(), 0U);
        EXPECT_EQ(peer().closedByClient, dropsSocket) << frame;
        // 20 is longer than the 15 in which a live but silent line sends three keep-alives and
        // goes into recovery, so both would be noticed.
        wait(20);
        EXPECT_THAT(takeSent(), IsEmpty()) << "no keep-alive holds a failed login open";
        EXPECT_THAT(lost, IsEmpty());

        logIn();
        EXPECT_THAT(network.peers, SizeIs(sockets + 1));
        EXPECT_EQ(client.connectionState(), CONNECTED);
        // The logIn() above has added its own result; without clearing, the next case would find
        // two where it expects one.
        logins.clear();
    }
}

TEST_F(Connection, ASuccessThatNamesNoSessionChangesNothingInMidSessionOrInARecovery) {
    auto& renewed = hear(onSessionRenewed);
    for (const bool isRecovering : {false, true}) {
        // Ids must fit 32 unsigned bits and not be zero. Converted without a check, -5 would
        // become 4294967291 and look like a new session, and 4294967296 would wrap to 0.
        for (const char* payload : {"{}", "5", R"({"sessionid": 0})", R"({"sessionid": -5})", R"({"sessionid": "x"})",
                                    R"({"sessionid": 4294967296})", R"({"sessionid": [5]})"}) {
            isRecovering ? reconnect() : logIn();
            takeSent();
            answer(auth, payload);
            EXPECT_EQ(client.connectionState(), isRecovering ? RECOVERING : CONNECTED) << payload;
            EXPECT_EQ(client.sessionId(), session) << payload;
            EXPECT_FALSE(peer().closedByClient) << payload;
        }
        arrive(hex("01 01 00 00 03 00 00 00 01 C1"));
        EXPECT_EQ(client.sessionId(), session);
    }
    EXPECT_THAT(renewed, IsEmpty());
    EXPECT_THAT(lost, IsEmpty());
}

// The recovery's keep-alive is answered before its login.
TEST_F(Connection, ARefusalInMidSessionIsALostConnectionToo) {
    reconnect();
    // This answer is enough to end the recovery, so the client is CONNECTED while its AUTH is
    // still open. The refusal then meets a running session.
    answer(keepAlive);
    ASSERT_EQ(client.connectionState(), CONNECTED);
    answer(auth, "{}", ResultCode::AUTH_ERROR);
    EXPECT_THAT(lost, SizeIs(1));
}

TEST_F(Connection, ACloseThatComesWithTheEndOfTheSessionStartsNoRecovery) {
    endSessionOnExpiry();
    hear(onSignOutDone);
    // Three ways for a session to end: a successful answer, an AUTH answer with an error, and
    // notification 47 (hex 2F), which is reported as expiry. Each arrives together with the close,
    // and has to be handled before the close is, or a recovery would start for a session that is
    // over.
    for (const char* ending :
         {"01 04 00 00 03 00 00 00 01 90", "01 01 01 00 03 00 00 00 01 90", "02 2F 00 03 00 00 00 01 90"}) {
        // Recovered before its login is answered, and signing out.
        reconnect();
        answer(keepAlive);
        client.signOut();
        // Counted before the close: any retry within the following wait of 10 would add a socket.
        const auto sockets = network.peers.size();
        serverCloses(hex(ending));
        wait(10);
        EXPECT_EQ(client.connectionState(), DISCONNECTED) << ending;
        EXPECT_THAT(network.peers, SizeIs(sockets));
        EXPECT_TRUE(peer().closedByClient);
    }
}

TEST_F(Connection, ALoginWhileConnectedStartsAfresh) {
    logIn();
    // Three bytes of an unfinished frame. The login must discard them with the old socket, or they
    // would spoil the AUTH answer read below.
    arrive(hex("01 05 00"));
    client.quickLogin({});
    client.Loop();
    EXPECT_TRUE(network.peers.at(0)->closedByClient);
    const auto request = takeSent().at(0);
    // A login by choice goes out without a session id, whereas a recovery carries the old one. The
    // password of the earlier login must not be sent along with a quick login either.
    EXPECT_EQ(request.sessionId, 0U);
    EXPECT_FALSE(request.decode()->contains("password"));
    answer(auth, R"({"sessionid": 9, "desc": "{\"id\": 8}"})");
    EXPECT_EQ(client.sessionId(), 9U);
}

TEST_F(Connection, EachLoginAfterARefusalOpensANewSocket) {
    endSessionOnExpiry();
    for (std::size_t attempt = 0; attempt < 4; ++attempt) {
        beginLogin();
        ASSERT_THAT(network.peers, SizeIs(attempt + 1));
        if (attempt > 0) EXPECT_TRUE(network.peers[attempt - 1]->closedByClient);
        EXPECT_EQ(client.connectionState(), CONNECTED);
        EXPECT_THAT(takeSentCodes(), ElementsAre(auth, keepAlive));
        answer(auth, "{}", ResultCode::AUTH_ERROR);
        EXPECT_EQ(client.connectionState(), DISCONNECTED);
        // The keep-alive sent with the refused AUTH is answered late. The login is over by then,
        // so this must neither report a loss nor wake the connection.
        answer(keepAlive, "{}", ResultCode::INVALID_SESSION);
        wait(20);
        EXPECT_THAT(takeSent(), IsEmpty());
    }
    EXPECT_THAT(lost, IsEmpty());
}

TEST_F(Connection, SignOutNeedsAListenerAndSuccess) {
    logIn();
    // Three requests, because each of the three answers below needs one that awaits it.
    for (int asked = 0; asked < 3; ++asked) client.signOut();
    answer(RequestCode::SIGNOUT);
    EXPECT_EQ(client.sessionId(), session);
    hear(onSignOutDone);
    answer(RequestCode::SIGNOUT, "{}", ResultCode::BAD_REQUEST);
    // A failed sign-out still clears the session id but leaves the line up; closing it takes a
    // successful answer, and one that a listener hears.
    EXPECT_EQ(client.sessionId(), 0U);
    EXPECT_EQ(client.connectionState(), CONNECTED);
    answer(RequestCode::SIGNOUT);
    EXPECT_EQ(client.connectionState(), DISCONNECTED);
    EXPECT_TRUE(peer().closedByClient);
}

TEST_F(Connection, ARequestWithoutASocketIsReportedOnceEvenIfTheListenerSendsAnother) {
    int reports = 0;
    // Nobody has logged in, so a request finds no socket and reports the loss at once. The
    // listener sends from within that report, which would recurse without end if each request
    // reported anew.
    scope += client.addNotificationListener(onLostConnection, [&] {
        ++reports;
        client.signOut();
    });
    client.signOut();
    EXPECT_EQ(reports, 1);
}

TEST_F(Connection, PartlyAcceptedFramesAreCompletedInOrder) {
    logIn();
    // Each call takes 3 bytes, so frames are cut in the middle. The rest of the first has to be
    // kept and sent before the second begins, or the server would read a mixture.
    peer().acceptsPerCall = 3;
    client.getTopGold();
    client.getTopLevel();
    for (int frame = 0; frame < 12; ++frame) client.Loop();
    EXPECT_THAT(takeSentCodes(), ElementsAre(RequestCode::TOP_GOLD, RequestCode::GET_TOP_ALLLEVEL));
}

TEST_F(Connection, AnUnreadableAnswerIsAFailureButAStrayByteLosesTheConnection) {
    logIn();
    auto& answers = hear(onGiftCodeDone);
    for (int asked = 0; asked < 4; ++asked) client.enterGiftCode("X");
    // Four gift code answers with payloads that cannot be read. Under a successful result the
    // outcome turns into UNKNOWN_ERROR, but an error sent by the server is kept, even a number
    // such as hex 17, which is passed on as 23.
    arrive(
        hex("01 67 00 00 03 00 00 00 01 C1  01 67 00 00 02 00 00 00 01 7B  01 67 1B 00 03 00 00 00 01 C1 "
            "01 67 17 00 00 00 00 00 01 C1"));
    EXPECT_THAT(answers, ElementsAre(std::tuple(ResultCode::UNKNOWN_ERROR), std::tuple(ResultCode::UNKNOWN_ERROR),
                                     std::tuple(ResultCode::ALREADY_CLAIMED), std::tuple(ResultCode{23})));
    EXPECT_EQ(client.connectionState(), CONNECTED);
    // Frames here begin with 01 for an answer or 02 for a push. After a byte that is neither,
    // there is no telling where the next frame starts, so only a new connection helps.
    arrive(hex("00"));
    EXPECT_EQ(client.connectionState(), RECOVERING);
}

TEST_F(Connection, AFrameOfHugeDeclaredLengthIsDroppedAndTheSessionRecovered) {
    logIn();
    auto& levelUps = hear(onLevelUpDone);
    // The second header declares FFFFFFFF, that is 4294967295 bytes, and a megabyte follows. The
    // client must judge the length from the header and not collect data until it is reached.
    arrive(hex("02 32 00 03 00 00 00 01 90  02 32 00 03 FF FF FF FF") + std::string(1 << 20, 0));
    EXPECT_THAT(levelUps, SizeIs(1)) << "what came before it is dispatched";
    EXPECT_EQ(client.connectionState(), RECOVERING);
    EXPECT_TRUE(peer().closedByClient) << "so that the rest is never read";
    const auto flooded = network.peers.size();

    wait(3);
    ASSERT_GT(network.peers.size(), flooded);
    EXPECT_EQ(takeSent().at(0).sessionId, session);
    answer(auth, R"({"sessionid": 5})");
    answer(keepAlive);
    EXPECT_EQ(client.connectionState(), CONNECTED);
    EXPECT_THAT(reconnected, SizeIs(1));
    // A push on the new connection is heard again, so nothing of the oversized frame is left in
    // the receive buffer.
    notify(50, "{}");
    EXPECT_THAT(levelUps, SizeIs(2));
}

}  // namespace
}  // namespace vemora::net
