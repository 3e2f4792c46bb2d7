/*
 * Logs in, calls request methods on the client and checks the frame that each call puts out. The
 * path is the same throughout: SetUp opens a session, a test calls one method, and expectSent
 * takes the sent frames and compares the code, the session id and the decoded payload. A call and
 * its check have to alternate, because expectSent looks only at the first frame it is given. The
 * numbers and key names are written out as literals, so a renumbered enum or a renamed key fails
 * here.
 */
#include "client_fixture.h"
#include "net/account.h"
#include "net/games/shedding.h"
#include "net/payment.h"

namespace vemora::net {
namespace {

class Request : public ClientFixture {
protected:
    void SetUp() override { logIn(); }

    // Returns the frame so that a test can go on to check what decoding hides, such as the raw
    // payload bytes or the content type.
    Frame expectSent(int code, std::string_view payload) {
        const auto frame = takeSent().at(0);
        EXPECT_EQ(frame.code, code) << payload;
        EXPECT_EQ(frame.sessionId, session);
        // GoogleTest evaluates the streamed message only when the check fails, so the dump is not
        // built for a matching payload.
        EXPECT_TRUE(frame.decode() == json(payload)) << frame.decode().value().dump();
        return frame;
    }
};

TEST_F(Request, PayloadsHaveTheServersKeys) {
    client.getUserInfo(7);
    expectSent(5, R"({"userId": 7})");
    client.getUserStat(7);
    expectSent(65, R"({"userId": 7})");
    client.updateAvatar("f1");
    expectSent(6, R"({"avatar": "f1"})");
    client.changePassword("o", "n");
    expectSent(46, R"({"oldPassword": "o", "newPassword": "n"})");
    // The initialiser is positional, and each text differs from the others, so two swapped fields
    // would show up under the wrong keys.
    client.updateUserInfo({"n", "e", "a", "m", "p", 0});
    expectSent(47, R"({"name": "n", "email": "e", "address": "a", "mobile": "m", "passport": "p", "gender": 0})");
    client.linkFB("i", "t");
    expectSent(76, R"({"fbId": "i", "fbToken": "t"})");
    client.linkAcc("u", "p");
    expectSent(77, R"({"username": "u", "password": "p"})");
    client.feedback({7, "v", "p", "m", FeedbackType::GAME, "c"});
    expectSent(72, R"({"userId": 7, "clientVersion": "v", "platform": "p", "model": "m", "type": 1, "content": "c"})");
    client.getSystemMessage(SystemMessageType::RULES_MESSAGE);
    expectSent(53, R"({"type": 2})");
    client.listLobbies(-1);
    expectSent(14, R"({"gameId": -1})");
    client.getSubGame(2);
    expectSent(94, R"({"gameId": 2})");
    client.getUnsubGame(2);
    expectSent(95, R"({"gameId": 2})");
    client.joinLobby(9);
    expectSent(10, R"({"lobbyId": 9})");
    client.subscribeLobby(9);
    expectSent(11, R"({"lobbyId": 9})");
    client.leaveLobby(9);
    expectSent(13, R"({"lobbyId": 9})");
    client.getRooms(21);
    expectSent(27, R"({"lobbyId": 21})");
    client.chatGlobal("m");
    expectSent(73, R"({"message": "m"})");
    client.leaveRoom(3);
    expectSent(25, R"({"roomId": 3})");
    client.unsubscribeRoom(3);
    expectSent(24, R"({"roomId": 3})");
    client.changeOwner(7);
    expectSent(48, R"({"userId": 7})");
    client.chat(3, "m");
    expectSent(26, R"({"roomId": 3, "message": "m"})");
    // The message stays a string even where it looks like a number, while the type beside it
    // travels as an integer.
    client.newChat(3, "13", 2, "popo");
    expectSent(64, R"({"roomId": 3, "message": "13", "type": 2, "pack": "popo"})");
    // The session id is already in the frame's header, but this request and some others repeat it
    // in the payload.
    client.getFriends();
    expectSent(42, R"({"sessionId": 5})");
    client.addFriends(7);
    expectSent(41, R"({"sessionId": 5, "friendId": 7})");
    client.deleteFriend(7);
    expectSent(83, R"({"friendId": 7})");
    client.readMessage(4);
    expectSent(49, R"({"msgId": 4})");
    client.sendMessage(7, "t", "m");
    expectSent(43, R"({"sessionId": 5, "userId": 7, "title": "t", "message": "m"})");
    client.claimReward(ClaimType::MESSAGE, "all");
    expectSent(7, R"({"type": 1, "value": "all"})");
    client.claimDailyQuestBonus(4);
    expectSent(67, R"({"id": 4})");
    client.claimAchievementBonus(4);
    expectSent(68, R"({"id": 4})");
    client.enterGiftCode("c");
    expectSent(103, R"({"code": "c"})");
    client.cardTopup("s", "p", "v");
    expectSent(55, R"({"serial": "s", "pin": "p", "provider": "v"})");
    client.convertGoldToCoin(10);
    expectSent(86, R"({"amount": 10})");
    // An empty message keeps its key and travels as an empty string.
    client.transferGold(10, 7, "");
    expectSent(101, R"({"amount": 10, "userId": 7, "message": ""})");
    client.getConfig(ConfigType::TRANSFER_GOLD);
    expectSent(8, R"({"type": 2})");
    // The caller gives only the id; the quantity of 1 is filled in by the method.
    client.cashOut(4);
    expectSent(87, R"({"id": 4, "quantity": 1})");
    // The payload's type repeats the request's own code, 29.
    client.getCurrentRoomInfo(1);
    expectSent(29, R"({"sessionId": 5, "roomId": 1, "type": 29})");
    // 5,000,000,000 is more than 32 bits can hold (4,294,967,295 at most), so the bet has to stay
    // 64 bits wide all the way into the payload.
    client.joinRoom(5'000'000'000, ChipType::gold);
    expectSent(22, R"({"bet": 5000000000, "type": 1})");
    client.getMessages(-1, 0);
    expectSent(44, R"({"sessionId": 5, "status": -1, "page": 0})");
    // The ids travel as one comma-separated string, not as an array, and an empty list gives an
    // empty string under the same key.
    client.deleteMessages({12, 15, 20});
    expectSent(50, R"({"msgIds": "12,15,20"})");
    client.deleteMessages({});
    expectSent(50, R"({"msgIds": ""})");
    client.getTopLevelByGame(7);
    expectSent(62, R"({"zone_id": 7})");
    client.iapTopup({.token = "t", .provider = "apple"});
    expectSent(80, R"({"token": "t", "provider": "apple"})");
}

// A request without parameters still carries a payload, the fixed {"a": 1}, so only the frame's
// code tells these apart. signOut stands second, and the requests after it must still carry the
// session id: sending it does not by itself end the session on the client's side.
TEST_F(Request, ThoseWithoutParametersDifferOnlyInTheirCode) {
    struct Plain {
        // The pointer's type also picks the overload: startMatch exists with parameters too, and
        // only the form without any fits here.
        void (Requests::*send)();
        int code;
    };
    const Plain requests[] = {{&Requests::getUserMessageCount, 69},
                              {&Requests::signOut, 4},
                              {&Requests::getListGame, 93},
                              {&Requests::getPromotionConfigure, 71},
                              {&Requests::getCurrentDailyLogin, 70},
                              {&Requests::getDailyMission, 66},
                              {&Requests::getUserAchievement, 40},
                              {&Requests::getFreeChipCFG, 82},
                              {&Requests::inviteFB, 81},
                              {&Requests::getTopGold, 89},
                              {&Requests::getTopLevel, 84},
                              {&Requests::getSMSConfig, 54},
                              {&Requests::getKoinExchange, 56},
                              {&Requests::getListReward, 92},
                              {&Requests::getCashoutHistory, 91}};
    for (const auto& [send, code] : requests) {
        (client.*send)();
        expectSent(code, R"({"a": 1})");
    }
    // In this table the number is not the frame's code: all of these go out under code 28, and the
    // number becomes the payload's type.
    const Plain actions[] = {{&Requests::startMatch, 202},        {&Requests::passTurn, 203},
                             {&Requests::setUnready, 205},        {&Requests::requestTurn, 206},
                             {&Requests::cancelTurn, 207},        {&Requests::callCard, 208},
                             {&Requests::takeCard, 209},          {&Requests::finishAttachCardToSuite, 212},
                             {&Requests::finishSubmitSuite, 213}, {&Requests::userCall, 216},
                             {&Requests::userFold, 217},          {&Requests::cancelSubmitSuite, 218},
                             {&Requests::clearBet, 219},          {&Requests::getJackpotHistory, 221},
                             {&Requests::getUserHistory, 222}};
    for (const auto& [send, type] : actions) {
        (client.*send)();
        expectSent(28, R"({"type": )" + std::to_string(type) + "}");
    }
}

TEST_F(Request, InRoomActionsTravelAsUpdatePeers) {
    client.setReady();
    // The literal bytes pin the packed form: 81 is a map of one pair, A4 begins the four letters
    // of "type", and CC C9 is 201, which is too large for the one-byte form that ends at 127.
    EXPECT_EQ(expectSent(28, R"({"type": 201})").payload, hex("81 A4 74 79 70 65 CC C9"));
    client.kickUser(7);
    expectSent(28, R"({"type": 200, "userId": 7})");
    client.submitTurn({{3, 1}});
    expectSent(28, R"({"type": 204, "cards": [{"card": 3, "face": 1}]})");
    // Without arguments the bet is sent as 0 and no pot is named; setBet below uses the same type,
    // 214, and adds the pot.
    client.userSetBet();
    expectSent(28, R"({"type": 214, "bet": 0})");
    client.userRaise(50);
    expectSent(28, R"({"type": 215, "bet": 50})");
    client.getPlayersInRoom();
    expectSent(28, R"({"type": 220, "sessionId": 5})");
    client.attachCardToSuite({8, {{3, 1}}}, {{4, 2}});
    expectSent(28, R"({"type": 210, "suite": {"userId": 8, "cards": [{"card": 3, "face": 1}]},
                       "cards": [{"card": 4, "face": 2}]})");
    // The second suite is empty and has to stay in the list as [], so that the number of suites is
    // kept.
    client.submitSuite({{{9, 1}, {2, 4}}, {}});
    expectSent(28, R"({"type": 211, "suites": [[{"card": 9, "face": 1}, {"card": 2, "face": 4}], []]})");
    client.setBet(3, 5000);
    expectSent(28, R"({"type": 214, "pot": 3, "bet": 5000})");
    // This form goes out as JSON text, unlike setReady above with its packed bytes. Comparing
    // decoded payloads would not show the difference, hence the check of the content type.
    client.startMatch(1, {1, 2, 3});
    EXPECT_EQ(expectSent(28, R"({"type": 202, "deal": 1, "line": [1, 2, 3]})").contentType, VeltContentTypeCode::JSON);
}

TEST_F(Request, MiniGamesSendOnlyTheFieldsOfTheAction) {
    client.taiXiuRequest({TaiXiuAction::ADD_BET, ChipType::koin, 500, 1});
    expectSent(96, R"({"type": 214, "bet": 500, "pot": 1, "chipType": 0})");
    // Only the action is given, so the chip type of 1 comes from the struct's default, and the bet
    // and pot are left out.
    client.taiXiuRequest({TaiXiuAction::SUBSCRIBE});
    expectSent(96, R"({"type": 23, "chipType": 1})");
    client.taiXiuRequest({TaiXiuAction::CLEAR_BET});
    expectSent(96, R"({"type": 219})");
    // Here the default bet of 100 is sent along with the default chip type, whereas unsubscribing
    // below sends neither.
    client.miniPokerRequest({MiniGameAction::SUBSCRIBE_ROOM});
    expectSent(98, R"({"type": 23, "chipType": 1, "bet": 100})");
    client.miniPokerRequest({MiniGameAction::UNSUBSCRIBE_ROOM});
    expectSent(98, R"({"type": 24})");
}

}  // namespace
}  // namespace vemora::net
