/*
 * Reads the records of a room, its players, their bets and a match's settlement, and holds certain
 * numbers to the ranges the games use. Records nest: RoomInfo takes in users, a room, compared
 * rows and past throws, each a record with its own read. Out-of-range values are met in three
 * ways: a rate or countdown is clamped, a state or part of a throw is put back to its empty value,
 * and a record that means nothing without its number says so through isValid. As isValid judges
 * the fields that read has filled, it has to come after read.
 */
#include "net/room_records.h"

#include "net/reader.h"

namespace vemora::net {
namespace {

// A lucky door's rate is held between 0 and this.
constexpr double maxRate = 1000;

}  // namespace

void DoorBet::read(const Reader& in) {
    in("pot", pot);
    in("bet", bet);
}

// pot starts at 0, which is no door, so a bet that never got a door is invalid, as is one on door
// 7.
bool DoorBet::isValid() const {
    return isWithin(pot, 1, doorCount);
}

void LuckyDoor::read(const Reader& in) {
    in("pot", pot);
    in.clamped("rate", rate, 0, maxRate);
}

bool LuckyDoor::isValid() const {
    return isWithin(pot, 1, doorCount);
}

void RoomRecord::read(const Reader& in) {
    in("id", id);
    in("bet", bet);
    in("chipType", chipType);
    in("max_player", max_player);
    in("quickplay", quickplay);
    in("started", started);
    in("password", password);
    in("state", state);
    // A number outside 0 to 4 becomes no state. An empty optional compares less than DEAL and so
    // lands here too, where the reset changes nothing.
    if (state < RoundState::DEAL || state > RoundState::CALCULATE) state.reset();
    in.clamped("timeCountDown", timeCountDown, 0, maxSeconds);
    in("slots", slots);
    in("lucky", lucky);
    in("luckySlot", luckySlot);
    in("turnCount", turnCount);
    in("koinGA", koinGA);
    in("funds", funds);
}

void UserProperties::read(const Reader& in) {
    in("user_bet", user_bet);
    in("user_allin", user_allin);
    in("isShowCard", isShowCard);
    in("showCards", showCards);
    in("suites", suites);
    in("suite_count", suite_count);
    in("punished_uhhhh", punished_uhhhh);
    sap_lang = in.isMarked("sap_lang");
    sap_ham = in.isMarked("sap_ham");
    // The map is keyed by door number, not from 0: "pot_bet_3" with 500 gives pot_bet[3] = 500. A
    // door whose field is not read gets no entry, so do not count on six entries.
    for (int door = 1; door <= doorCount; ++door) {
        if (Money stake = 0; in("pot_bet_" + std::to_string(door), stake)) pot_bet[door] = stake;
    }
}

void RoomUserRecord::read(const Reader& in) {
    in("id", id);
    in("username", username);
    in("displayName", displayName);
    in("avatar", avatar);
    in("faceBookId", faceBookId);
    in("seatOrder", seatOrder);
    in("isReady", isReady);
    in("owner", owner);
    in("isPlayer", isPlayer);
    in("koin", koin);
    in("gold", gold);
    in("level", level);
    in("allLevel", allLevel);
    in("win", win);
    in("loss", loss);
    in("draw", draw);
    in("remainCardCount", remainCardCount);
    in("properties", properties);
    in("playedCards", playedCards);
    in("acquiredCards", acquiredCards);
    in("lastPlayedCards", lastPlayedCards);
    in("isSubmitSuiteMB", isSubmitSuiteMB);
}

// Also reads the chip-change notification, whose record type is an alias of this one.
void MatchResultUser::read(const Reader& in) {
    in("id", id);
    in("isPlayer", isPlayer);
    in("owner", owner);
    in("order", order);
    in("chipChange", chipChange);
    in("koin", koin);
    in("gold", gold);
    in["extra"]("cards", shownCards);
    in("properties", properties);
}

void ChiResult::read(const Reader& in) {
    in("userId", userId);
    in("cards", cards);
    in("numOfChiTaken", numOfChiTaken);
    in("binhlung", binhlung);
    in("maubinh", maubinh);
}

void CompareChiRecord::read(const Reader& in) {
    in("index", index);
    in("users", users);
}

bool CompareChiRecord::isValid() const {
    return isWithin(index, 1, 3);
}

// The parts are checked one by one, so a bad one is emptied without costing the others: faces {2,
// 5, 7} are dropped while a mainPot of 2 in the same throw stays. A mainPot of 3 becomes 0, since
// 3 to 6 are small doors.
void DiceThrow::read(const Reader& in) {
    in("faces", faces);
    if (!areWithin(faces, 3, 1, doorCount)) faces.clear();
    in("face", face);
    if (!areWithin(face, 4, 0, 1)) face.clear();
    in("mainPot", mainPot);
    if (!isWithin(mainPot, 1, 2)) mainPot = 0;
    in("smallPot", smallPot);
    if (!isWithin(smallPot, 3, doorCount)) smallPot = 0;
}

// smallPot alone is not enough: a throw with smallPot 4 and nothing else is invalid.
bool DiceThrow::isValid() const {
    return !faces.empty() || !face.empty() || mainPot != 0;
}

void RoomInfo::read(const Reader& in) {
    in("users", users);
    in("room", room);
    in("cards", cards);
    in("turnStartTime", turnStartTime);
    in("currTurnUser", currTurnUser);
    in("lastTurnUser", lastTurnUser);
    in("isNewTurn", isNewTurn);
    in("keyTurn", keyTurn);
    in("compareChi", compareChi);
    in("history", history);
}

}  // namespace vemora::net
