#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/card_value.h"
#include "base/money.h"
#include "net/ids.h"
#include "net/wire/game_codes.h"

namespace vemora {
class Value;
}

namespace vemora::net {

struct Feedback;
struct IapTopup;
struct Suite;
struct UserInfoUpdate;

/// A request uses the fields that its `type` needs.
struct TaiXiuRequest {
    TaiXiuAction type;
    ChipType chipType = ChipType::gold;
    Money bet = 0;
    int pot = 0;  ///< 1 Tài, 0 Xỉu.
};

/// A request uses the fields that its `type` needs.
struct MiniPokerRequest {
    MiniGameAction type;
    ChipType chipType = ChipType::gold;
    Money bet = 100;
};

/// Every request of the game connection. Each is sent at once and waits for nothing: its answer comes in a later
/// frame, to the listener in the header named above its group.
class Requests {
public:
    // net/account.h, net/statistics.h, net/session.h
    void getUserInfo(std::optional<UserId> userId);
    void getUserStat(UserId userId);
    void updateAvatar(const std::string& avatar);
    void changePassword(const std::string& oldPassword, const std::string& newPassword);
    void updateUserInfo(const UserInfoUpdate& update);
    void linkFB(const std::string& fbId, const std::string& fbToken);
    void linkAcc(const std::string& username, const std::string& password);
    void feedback(const Feedback& feedback);
    void getSystemMessage(SystemMessageType type);
    void getUserMessageCount();
    void signOut();

    // net/zones.h, net/lobby.h, net/promotion.h
    void getListGame();
    void listLobbies(int gameId);
    void getSubGame(int gameId);
    void getUnsubGame(int gameId);
    void joinLobby(int lobbyId);
    void subscribeLobby(int lobbyId);
    void leaveLobby(int lobbyId);
    void getRooms(int lobbyId);
    void chatGlobal(const std::string& message);
    void getPromotionConfigure();

    // net/room.h
    void joinRoom(Money bet, ChipType type);
    void getCurrentRoomInfo(RoomId roomId);
    void leaveRoom(RoomId roomId);
    void unsubscribeRoom(RoomId roomId);
    void changeOwner(UserId userId);
    void chat(RoomId roomId, const std::string& message);
    void newChat(RoomId roomId, const std::string& message, int type, const std::string& pack);

    // In-room actions, all answered to onUpdatePeersDone. Those of every room:
    void setReady();
    void setUnready();
    void startMatch();
    void kickUser(UserId userId);
    void getPlayersInRoom();
    // of the card games:
    void submitTurn(const Cards& cards);
    void passTurn();
    void requestTurn();
    void cancelTurn();
    void callCard();
    void takeCard();
    void attachCardToSuite(const Suite& suite, const Cards& cards);
    void submitSuite(const std::vector<Cards>& suites);
    void finishAttachCardToSuite();
    void finishSubmitSuite();
    void cancelSubmitSuite();
    void userSetBet(Money bet = 0);
    void userRaise(Money bet = 0);
    void userCall();
    void userFold();
    // of the dice tables:
    void setBet(int pot, Money bet);
    void clearBet();
    // of the slot machine:
    void startMatch(int deal, const std::vector<int>& line);
    void getJackpotHistory();
    void getUserHistory();

    // net/social.h
    void getFriends();
    void addFriends(UserId friendId);
    void deleteFriend(UserId friendId);
    void getMessages(int status, int page);
    void readMessage(ItemId msgId);
    void deleteMessages(const std::vector<ItemId>& ids);
    /// Without a recipient the request names none.
    void sendMessage(std::optional<UserId> userId, const std::string& title, const std::string& message);

    // net/rewards.h, net/untyped.h
    void claimReward(ClaimType type, const std::string& value);
    void getCurrentDailyLogin();
    void getDailyMission();
    void claimDailyQuestBonus(ItemId id);
    void getUserAchievement();
    void claimAchievementBonus(ItemId id);
    void enterGiftCode(const std::string& code);
    void getFreeChipCFG();
    void inviteFB();

    // net/ranking.h
    void getTopLevelByGame(int zoneId);
    void getTopGold();
    void getTopLevel();

    // net/payment.h
    void getSMSConfig();
    void cardTopup(const std::string& serial, const std::string& pin, const std::string& provider);
    void getKoinExchange();
    void iapTopup(const IapTopup& purchase);
    void convertGoldToCoin(Money amount);
    void transferGold(Money amount, UserId userId, const std::string& message);
    void getConfig(ConfigType type);
    void getListReward();
    void cashOut(ItemId id, int quantity = 1);
    void getCashoutHistory();

    // net/games/tai_xiu.h, net/games/mini_games.h
    void taiXiuRequest(const TaiXiuRequest& request);
    void miniPokerRequest(const MiniPokerRequest& request);
    void luckySpinRequest(MiniGameAction type);

    /// 0 until a login has succeeded.
    virtual std::uint32_t sessionId() const = 0;

protected:
    ~Requests() = default;

    virtual void sendFrame(RequestCode code, const Value& fields, const std::string& frame) = 0;

    void send(RequestCode code);
    void send(RequestCode code, const Value& fields);

private:
    void act(RoomAction action);
    void act(RoomAction action, Value fields);
};

}  // namespace vemora::net
