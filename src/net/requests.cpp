/*
 * Builds requests to the game server: a method packs its arguments into a Value under the field
 * names of the protocol and hands it to send with its code. There the frame is built with the
 * current session id, and code, fields and frame go to sendFrame, which a derived class supplies.
 * The session id is asked for at every send and not stored, so a request made before the login
 * carries 0. Nothing comes back to the caller; the outcome reaches a listener such as those in
 * net/payment.h.
 */
#include "net/requests.h"

#include <fmt/format.h>

#include "net/account.h"
#include "net/payment.h"
#include "net/wire/frame.h"

namespace vemora::net {

using enum VeltRequestTypeCode;

void Requests::send(RequestCode code) {
    // The server wants a record even where there is nothing to say.
    send(code, Value::object({{"a", 1}}));
}

void Requests::send(RequestCode code, const Value& fields) {
    // Every request in these methods passes here, also those without arguments. sendFrame gets the
    // fields beside the frame, so it can look at them without taking the frame apart.
    sendFrame(code, fields, buildVeltRequest(code, sessionId(), fields));
}

// Without an id the request names no user.
void Requests::getUserInfo(std::optional<UserId> userId) {
    send(GET_USER_INFO, Value::object({{"userId", userId}}));
}

void Requests::getUserStat(UserId userId) {
    send(GET_USER_STAT, Value::object({{"userId", userId}}));
}

void Requests::updateAvatar(const std::string& avatar) {
    send(UPDATE_AVATAR, Value::object({{"avatar", avatar}}));
}

void Requests::changePassword(const std::string& oldPassword, const std::string& newPassword) {
    send(CHANGE_PASS, Value::object({{"oldPassword", oldPassword}, {"newPassword", newPassword}}));
}

void Requests::updateUserInfo(const UserInfoUpdate& update) {
    send(UPDATE_INFO, Value::object({{"name", update.name},
                                     {"email", update.email},
                                     {"address", update.address},
                                     {"mobile", update.mobile},
                                     {"passport", update.passport},
                                     {"gender", update.gender}}));
}

void Requests::linkFB(const std::string& fbId, const std::string& fbToken) {
    send(LINK_FB, Value::object({{"fbId", fbId}, {"fbToken", fbToken}}));
}

void Requests::linkAcc(const std::string& username, const std::string& password) {
    send(LINK_ACC, Value::object({{"username", username}, {"password", password}}));
}

void Requests::feedback(const Feedback& feedback) {
    send(FEEDBACK, Value::object({{"userId", feedback.userId},
                                  {"clientVersion", feedback.clientVersion},
                                  {"platform", feedback.platform},
                                  {"model", feedback.model},
                                  {"type", feedback.type},
                                  {"content", feedback.content}}));
}

void Requests::getSystemMessage(SystemMessageType type) {
    send(GET_SYSTEM_MESSAGE, Value::object({{"type", type}}));
}

void Requests::getUserMessageCount() {
    send(GET_USER_MESSAGE_COUNT);
}

// Only tells the server: nothing here closes the connection or resets the session id.
void Requests::signOut() {
    send(SIGNOUT);
}

void Requests::getListGame() {
    send(LIST_GAMES);
}

void Requests::listLobbies(int gameId) {
    send(LIST_LOBBIES, Value::object({{"gameId", gameId}}));
}

// Despite the name it sends a subscription; getUnsubGame with the same gameId is its counterpart.
void Requests::getSubGame(int gameId) {
    send(SUBSCRIBE_GAME, Value::object({{"gameId", gameId}}));
}

void Requests::getUnsubGame(int gameId) {
    send(UNSUBSCRIBE_GAME, Value::object({{"gameId", gameId}}));
}

void Requests::joinLobby(int lobbyId) {
    send(JOIN_LOBBY, Value::object({{"lobbyId", lobbyId}}));
}

// Carries the same single field as joinLobby and leaveLobby, so only the code tells the three
// apart.
void Requests::subscribeLobby(int lobbyId) {
    send(SUBSCRIBE_LOBBY, Value::object({{"lobbyId", lobbyId}}));
}

void Requests::leaveLobby(int lobbyId) {
    send(LEAVE_LOBBY, Value::object({{"lobbyId", lobbyId}}));
}

void Requests::getRooms(int lobbyId) {
    send(GET_ROOMS, Value::object({{"lobbyId", lobbyId}}));
}

void Requests::chatGlobal(const std::string& message) {
    send(GLOBAL_CHAT, Value::object({{"message", message}}));
}

void Requests::getPromotionConfigure() {
    send(PROMOTION_CONFIGURE);
}

// Names a bet and a chip type but no room, so the caller does not choose which room it gets.
void Requests::joinRoom(Money bet, ChipType type) {
    send(JOIN_ROOM, Value::object({{"bet", bet}, {"type", type}}));
}

void Requests::getCurrentRoomInfo(RoomId roomId) {
    // The record repeats the session id, which buildVeltRequest gets as well, and the request's
    // own code as its type. If the code passed to send changes, the type has to change with it.
    send(GET_ROOM_INFO, Value::object({{"sessionId", sessionId()}, {"roomId", roomId}, {"type", GET_ROOM_INFO}}));
}

void Requests::leaveRoom(RoomId roomId) {
    send(LEAVE_ROOM, Value::object({{"roomId", roomId}}));
}

void Requests::unsubscribeRoom(RoomId roomId) {
    send(UNSUBSCRIBE_ROOM, Value::object({{"roomId", roomId}}));
}

// Sends the user alone; unlike chat or leaveRoom, it names no room.
void Requests::changeOwner(UserId userId) {
    send(CHANGE_OWNER, Value::object({{"userId", userId}}));
}

void Requests::chat(RoomId roomId, const std::string& message) {
    send(CHAT, Value::object({{"roomId", roomId}, {"message", message}}));
}

// Has the two fields of chat plus type and pack, and goes under a code of its own.
void Requests::newChat(RoomId roomId, const std::string& message, int type, const std::string& pack) {
    send(NEW_CHAT, Value::object({{"roomId", roomId}, {"message", message}, {"type", type}, {"pack", pack}}));
}

// The session id is also a field of the record here, as in addFriends, getMessages and
// sendMessage; deleteFriend goes without it.
void Requests::getFriends() {
    send(GET_FRIENDS, Value::object({{"sessionId", sessionId()}}));
}

void Requests::addFriends(UserId friendId) {
    send(ADD_FRIENDS, Value::object({{"sessionId", sessionId()}, {"friendId", friendId}}));
}

void Requests::deleteFriend(UserId friendId) {
    send(DELETE_FRIEND, Value::object({{"friendId", friendId}}));
}

// Asks for one page at a time. The page number goes out as given, so the caller keeps count.
void Requests::getMessages(int status, int page) {
    send(GET_MESSAGES, Value::object({{"sessionId", sessionId()}, {"status", status}, {"page", page}}));
}

void Requests::readMessage(ItemId msgId) {
    send(READ_MESSAGE, Value::object({{"msgId", msgId}}));
}

void Requests::deleteMessages(const std::vector<ItemId>& ids) {
    // The ids travel as one text and not as a list: 4, 8 and 15 become "4,8,15". An empty vector
    // still sends a request.
    send(DELETE_MESSAGES, Value::object({{"msgIds", fmt::to_string(fmt::join(ids, ","))}}));
}

void Requests::sendMessage(std::optional<UserId> userId, const std::string& title, const std::string& message) {
    send(SEND_MESSAGE,
         Value::object({{"sessionId", sessionId()}, {"userId", userId}, {"title", title}, {"message", message}}));
}

// One method serves every ClaimType; value is text whichever type it goes with.
void Requests::claimReward(ClaimType type, const std::string& value) {
    send(CLAIM_REWARD, Value::object({{"type", type}, {"value", value}}));
}

void Requests::getCurrentDailyLogin() {
    send(CURRENT_DAILY_LOGIN);
}

void Requests::getDailyMission() {
    send(GET_DAILY_MISSION);
}

void Requests::claimDailyQuestBonus(ItemId id) {
    send(GET_DAILY_BONUS, Value::object({{"id", id}}));
}

void Requests::getUserAchievement() {
    send(GET_USER_ACHIEVEMENT);
}

void Requests::claimAchievementBonus(ItemId id) {
    send(GET_ACHIEVEMENT_BONUS, Value::object({{"id", id}}));
}

void Requests::enterGiftCode(const std::string& code) {
    send(GIFT_CODE, Value::object({{"code", code}}));
}

void Requests::getFreeChipCFG() {
    send(FREE_CHIP_CFG);
}

void Requests::inviteFB() {
    send(INVITE_FB);
}

void Requests::getTopLevelByGame(int zoneId) {
    // The key is zone_id, unlike the camel case of the other keys; renaming it to match would
    // change what is sent.
    send(TOP_LEVEL_BY_GAME, Value::object({{"zone_id", zoneId}}));
}

void Requests::getTopGold() {
    send(TOP_GOLD);
}

void Requests::getTopLevel() {
    send(GET_TOP_ALLLEVEL);
}

void Requests::getSMSConfig() {
    send(GET_SMS_CONFIG);
}

void Requests::cardTopup(const std::string& serial, const std::string& pin, const std::string& provider) {
    send(CARD_TOPUP, Value::object({{"serial", serial}, {"pin", pin}, {"provider", provider}}));
}

void Requests::getKoinExchange() {
    send(GET_KOIN_EXCHANGE);
}

// The optional fields go out only when they are set, while provider is a plain string and goes
// with every purchase.
void Requests::iapTopup(const IapTopup& purchase) {
    send(IAP_TOPUP, Value::object({{"item", purchase.item},
                                   {"transId", purchase.transId},
                                   {"transDate", purchase.transDate},
                                   {"packageName", purchase.packageName},
                                   {"productId", purchase.productId},
                                   {"token", purchase.token},
                                   {"receipt", purchase.receipt},
                                   {"provider", purchase.provider}}));
}

void Requests::convertGoldToCoin(Money amount) {
    send(GOLD_TO_KOIN, Value::object({{"amount", amount}}));
}

// Each call is a new transfer, for nothing here remembers an earlier one. After an answer that
// leaves the outcome open, look up the balances before calling again, since the gold may have
// moved.
void Requests::transferGold(Money amount, UserId userId, const std::string& message) {
    send(TRANSFER_GOLD, Value::object({{"amount", amount}, {"userId", userId}, {"message", message}}));
}

// One code serves every configuration. onGetConfigDone passes on the type found in the answer, by
// which the answers to two calls can be told apart.
void Requests::getConfig(ConfigType type) {
    send(GET_CONFIG, Value::object({{"type", type}}));
}

void Requests::getListReward() {
    send(REWARD_LIST);
}

// No price is sent, only the item and how many of it: with the default quantity, cashOut(7) sends
// id 7 and quantity 1.
void Requests::cashOut(ItemId id, int quantity) {
    send(CASH_OUT, Value::object({{"id", id}, {"quantity", quantity}}));
}

// Takes no page, unlike getMessages; the records come to onCashoutHistoryDone as one list.
void Requests::getCashoutHistory() {
    send(CASHOUT_HISTORY);
}

}  // namespace vemora::net
