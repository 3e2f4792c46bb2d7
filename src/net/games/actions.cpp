/*
 * Builds the requests a player makes at a table and in the mini-games. Nearly all table actions go
 * through act(), which adds the action as "type" and sends them under the single code
 * UPDATE_PEERS, so that field is what tells them apart. The slot spin builds its own frame, and
 * the mini-games have request codes of their own. Nothing here checks whether a move is allowed or
 * waits for its answer.
 */
#include "net/games/shedding.h"
#include "net/requests.h"
#include "net/wire/frame.h"

namespace vemora::net {
namespace {

// Each card becomes an object with "card" and "face", in the order given. No cards make an empty
// array, not null.
Value cardList(const Cards& cards) {
    Value list = Value::array();
    for (const auto& card : cards) list.push(Value::object({{"card", card.card}, {"face", card.face}}));
    return list;
}

}  // namespace

void Requests::act(RoomAction action) {
    act(action, Value::object());
}

// Writes "type" itself, so callers pass only the fields peculiar to their action.
void Requests::act(RoomAction action, Value fields) {
    send(RequestCode::UPDATE_PEERS, fields.set("type", action));
}

void Requests::setReady() {
    act(RoomAction::SET_READY);
}

void Requests::setUnready() {
    act(RoomAction::SET_UNREADY);
}

void Requests::startMatch() {
    act(RoomAction::START_MATCH);
}

void Requests::kickUser(UserId userId) {
    act(RoomAction::KICK_USER, Value::object({{"userId", userId}}));
}

// The one action sent through act() that carries the session id among its own fields.
void Requests::getPlayersInRoom() {
    act(RoomAction::GET_PLAYERS_IN_ROOM, Value::object({{"sessionId", sessionId()}}));
}

void Requests::submitTurn(const Cards& cards) {
    act(RoomAction::SUBMIT_TURN, Value::object({{"cards", cardList(cards)}}));
}

void Requests::passTurn() {
    act(RoomAction::PASS_TURN);
}

void Requests::requestTurn() {
    act(RoomAction::REQUEST_TURN);
}

void Requests::cancelTurn() {
    act(RoomAction::CANCEL_TURN);
}

void Requests::callCard() {
    act(RoomAction::CALL_CARD);
}

void Requests::takeCard() {
    act(RoomAction::TAKE_CARD);
}

void Requests::finishAttachCardToSuite() {
    act(RoomAction::FINISH_ATTACH_CARD_TO_SUITE);
}

void Requests::finishSubmitSuite() {
    act(RoomAction::FINISH_SUBMIT_SUITE);
}

void Requests::cancelSubmitSuite() {
    act(RoomAction::CANCEL_SUBMIT_SUITE);
}

void Requests::userSetBet(Money bet) {
    act(RoomAction::USER_SET_BET, Value::object({{"bet", bet}}));
}

void Requests::userRaise(Money bet) {
    act(RoomAction::USER_RAISE, Value::object({{"bet", bet}}));
}

void Requests::userCall() {
    act(RoomAction::USER_CALL);
}

void Requests::userFold() {
    act(RoomAction::USER_FOLD);
}

// Sends the same action as userSetBet(); the added "pot" says which pot the bet is for.
void Requests::setBet(int pot, Money bet) {
    act(RoomAction::USER_SET_BET, Value::object({{"pot", pot}, {"bet", bet}}));
}

void Requests::clearBet() {
    act(RoomAction::USER_CLEAR_BET);
}

void Requests::getJackpotHistory() {
    act(RoomAction::GET_JACKPOT_HISTORY);
}

void Requests::getUserHistory() {
    act(RoomAction::GET_USER_HISTORY);
}

// Two card lists travel: the one inside "suite" identifies the meld together with its owner, the
// outer one holds the cards to add to it.
void Requests::attachCardToSuite(const Suite& suite, const Cards& cards) {
    const auto meld = Value::object({{"userId", suite.userId}, {"cards", cardList(suite.cards)}});
    act(RoomAction::ATTACH_CARD_TO_SUITE, Value::object({{"suite", meld}, {"cards", cardList(cards)}}));
}

// Keeps the melds apart as a list of lists: two melds of three cards give "suites" with two arrays
// of three, not one of six.
void Requests::submitSuite(const std::vector<Cards>& suites) {
    Value lists = Value::array();
    for (const auto& suite : suites) lists.push(cardList(suite));
    act(RoomAction::SUBMIT_SUITE, Value::object({{"suites", lists}}));
}

// The spin is the one request that the server reads as JSON.
void Requests::startMatch(int deal, const std::vector<int>& line) {
    // "type" is set by hand because this request does not pass through act().
    const auto spin = Value::object({{"type", RoomAction::START_MATCH}, {"deal", deal}, {"line", line}});
    // The fields are handed over beside the finished frame, which is built here to choose the JSON
    // content type.
    sendFrame(RequestCode::UPDATE_PEERS, spin,
              buildVeltRequest(RequestCode::UPDATE_PEERS, sessionId(), spin, VeltContentTypeCode::JSON));
}

void Requests::taiXiuRequest(const TaiXiuRequest& request) {
    using enum TaiXiuAction;
    // Fields are added only where the action uses them: ADD_BET sends bet, pot and chipType;
    // CLEAR_BET and GET_TOP_USERS send the type alone; the remaining actions send type and
    // chipType.
    auto fields = Value::object({{"type", request.type}});
    if (request.type == ADD_BET) fields.set("bet", request.bet).set("pot", request.pot);
    if (request.type != CLEAR_BET && request.type != GET_TOP_USERS) fields.set("chipType", request.chipType);
    send(RequestCode::TAI_XIU, fields);
}

void Requests::miniPokerRequest(const MiniPokerRequest& request) {
    auto fields = Value::object({{"type", request.type}});
    // Subscribing and spinning both name the chip type and the bet; other actions send only their
    // type, whatever else the request holds.
    if (request.type == MiniGameAction::SUBSCRIBE_ROOM || request.type == MiniGameAction::START_MATCH) {
        fields.set("chipType", request.chipType).set("bet", request.bet);
    }
    send(RequestCode::MINI_POKER, fields);
}

void Requests::luckySpinRequest(MiniGameAction type) {
    send(RequestCode::LUCKY_SPIN, Value::object({{"type", type}}));
}

}  // namespace vemora::net
