#include "client_fixture.h"
#include "net/games/shedding.h"
#include "net/payment.h"

namespace vemora::net {
namespace {

class Request : public ClientFixture {
protected:
    void SetUp() override { logIn(); }

    Frame expectSent(int code, std::string_view payload) {
        const auto frame = takeSent().at(0);
        EXPECT_EQ(frame.code, code) << payload;
        EXPECT_EQ(frame.sessionId, session);
        EXPECT_TRUE(frame.decode() == json(payload)) << frame.decode().value().dump();
        return frame;
    }
};

TEST_F(Request, PayloadsHaveTheServersKeys) {
    client.getCurrentRoomInfo(1);
    expectSent(29, R"({"sessionId": 5, "roomId": 1, "type": 29})");
    client.joinRoom(5'000'000'000, ChipType::gold);
    expectSent(22, R"({"bet": 5000000000, "type": 1})");
    client.getMessages(-1, 0);
    expectSent(44, R"({"sessionId": 5, "status": -1, "page": 0})");
    client.deleteMessages({12, 15, 20});
    expectSent(50, R"({"msgIds": "12,15,20"})");
    client.deleteMessages({});
    expectSent(50, R"({"msgIds": ""})");
    client.getTopLevelByGame(7);
    expectSent(62, R"({"zone_id": 7})");
    client.iapTopup({.token = "t", .provider = "apple"});
    expectSent(80, R"({"token": "t", "provider": "apple"})");
}

TEST_F(Request, InRoomActionsTravelAsUpdatePeers) {
    client.setReady();
    EXPECT_EQ(expectSent(28, R"({"type": 201})").payload, hex("81 A4 74 79 70 65 CC C9"));
    client.getPlayersInRoom();
    expectSent(28, R"({"type": 220, "sessionId": 5})");
    client.attachCardToSuite({8, {{3, 1}}}, {{4, 2}});
    expectSent(28, R"({"type": 210, "suite": {"userId": 8, "cards": [{"card": 3, "face": 1}]},
                       "cards": [{"card": 4, "face": 2}]})");
    client.submitSuite({{{9, 1}, {2, 4}}, {}});
    expectSent(28, R"({"type": 211, "suites": [[{"card": 9, "face": 1}, {"card": 2, "face": 4}], []]})");
    client.setBet(3, 5000);
    expectSent(28, R"({"type": 214, "pot": 3, "bet": 5000})");
    client.startMatch(1, {1, 2, 3});
    EXPECT_EQ(expectSent(28, R"({"type": 202, "deal": 1, "line": [1, 2, 3]})").contentType, VeltContentTypeCode::JSON);
}

TEST_F(Request, MiniGamesSendOnlyTheFieldsOfTheAction) {
    client.taiXiuRequest({TaiXiuAction::ADD_BET, ChipType::koin, 500, 1});
    expectSent(96, R"({"type": 214, "bet": 500, "pot": 1, "chipType": 0})");
    client.taiXiuRequest({TaiXiuAction::SUBSCRIBE});
    expectSent(96, R"({"type": 23, "chipType": 1})");
    client.taiXiuRequest({TaiXiuAction::CLEAR_BET});
    expectSent(96, R"({"type": 219})");
    client.miniPokerRequest({MiniGameAction::SUBSCRIBE_ROOM});
    expectSent(98, R"({"type": 23, "chipType": 1, "bet": 100})");
    client.miniPokerRequest({MiniGameAction::UNSUBSCRIBE_ROOM});
    expectSent(98, R"({"type": 24})");
}

}  // namespace
}  // namespace vemora::net
