/*
 * Binds the notifications that card games share and decodes their records.
 * VeltClient::routeNotification() picks the topic, and deliver() then converts the named parts of
 * the payload. Unlike an answer to a request, a notification reaches its handler only if every
 * argument converts.
 */
#include "net/games/card_games.h"

#include "net/catalogue.h"

namespace vemora::net {
namespace {

/// The order delays the payout, and no table has more pots than this.
constexpr int maxPotOrder = 99;

}  // namespace

using namespace catalogue;

// Uses NotifyCode where its neighbours use GameNotifyCode, so it hears frames that are not routed
// as the current game's own.
constinit decltype(onStartedMatchDone) onStartedMatchDone =
    on(NotifyCode::START_MATCH, field("cards"), field("properties"));
constinit decltype(onEndedMatchDone) onEndedMatchDone = on(GameNotifyCode::END_MATCH, payload);
constinit decltype(onSubmitedTurnDone) onSubmitedTurnDone = on(GameNotifyCode::SUBMIT_TURN, payload);
// At BACAY and BACAY_GA tables this code and SET_TURN are dropped before they reach a listener.
constinit decltype(onPassTurnDone) onPassTurnDone = on(GameNotifyCode::PASS_TURN, player);
constinit decltype(onSetTurnDone) onSetTurnDone = on(GameNotifyCode::SET_TURN, payload);
constinit decltype(onWhiteWinDone) onWhiteWinDone = on(GameNotifyCode::WHITE_WIN, payload);
constinit decltype(onUserSubmitSuiteDone) onUserSubmitSuiteDone =
    on(GameNotifyCode::USER_SUBMIT_SUITE, player, field("suites"));

// The keys are not fixed, so every member is visited and the name itself is stored. Reading twice
// into one object adds to the set without clearing it.
void MatchProperties::read(const Reader& in) {
    for (const auto& [key, value] : in.value().members()) {
        if (fromValue<bool>(value)) flags.insert(key);
    }
}

void PotRecord::read(const Reader& in) {
    // Keeps the order within 0 to 99, so a stray number cannot hold up the payout for long.
    in.clamped("order", order, 0, maxPotOrder);
    in("totalKoins", totalKoins);
    in("takenUserId", takenUserId);
}

void MatchEnd::read(const Reader& in) {
    in("users", users);
    in("specialty", specialty);
    in("reason", reason);
    in("cards", cards);
    in("punishedCards", punishedCards);
    in("pots", pots);
}

void SubmittedTurn::read(const Reader& in) {
    // The player is found by playerIdOf(), as for the player source, and not under one fixed key.
    convert(playerIdOf(in.value()), userId);
    in("cards", cards);
    // The count may stand inside "user" or beside it. The outer one is read last and wins: 5
    // inside and 3 outside give 3.
    in["user"]("remainCardCount", remainCardCount);
    in("remainCardCount", remainCardCount);
    in("playedCards", playedCards);
}

void TurnNotice::read(const Reader& in) {
    convert(playerIdOf(in.value()), userId);
    in("newTurn", newTurn);
    in("keyTurn", keyTurn);
    in("maxBet", maxBet);
}

void WhiteWin::read(const Reader& in) {
    convert(playerIdOf(in.value()), userId);
    in("cards", cards);
    in("specialty", specialty);
}

}  // namespace vemora::net
