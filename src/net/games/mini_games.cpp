/*
 * Decodes the answers of mini poker and the lucky wheel, and checks that a spin can be shown. Each
 * request listener takes the same payload twice, once as the shared reply and once as the optional
 * spin, so one message feeds both arguments. The reply reads its type first, because the type
 * decides which history list is filled.
 */
#include "net/games/mini_games.h"

#include "net/catalogue.h"

namespace vemora::net {
namespace {

constexpr std::size_t handSize = 5;
constexpr int outerSegments = 12;
constexpr int innerSegments = 8;

}  // namespace

using namespace catalogue;

constinit decltype(onMiniPokerRequestDone) onMiniPokerRequestDone =
    on(RequestCode::MINI_POKER, result, payload, payload);
constinit decltype(onLuckySpinRequestDone) onLuckySpinRequestDone =
    on(RequestCode::LUCKY_SPIN, result, payload, payload);
constinit decltype(onNotifyMiniRoomChanged) onNotifyMiniRoomChanged =
    on(NotifyCode::NOTIFY_MINI_ROOM_CHANGED, field("jackpot"));

void MiniGameReply::read(const Reader& in) {
    in("type", type);
    in("jackpot", jackpot);
    // Both lists come under the key "history", so the list that does not fit the type stays empty.
    if (type == MiniGameAction::GET_USER_HISTORY) in("history", userHistory);
    if (type == MiniGameAction::GET_JACKPOT_HISTORY) in("history", jackpotHistory);
}

void MiniPokerResult::read(const Reader& in) {
    in("cards", cards);
    in("winChips", winChips);
    in("betChips", betChips);
    in("isWinJackpot", isWinJackpot);
    in("chips", chips);
}

bool MiniPokerResult::isValid() const {
    return cards.size() == handSize;
}

void LuckyWheelResult::read(const Reader& in) {
    in["vi"]("largFace", largFace);
    in["vi"]("smallFace", smallFace);
    in("gold", gold);
    in("koin", koin);
    in("winGolds", winGolds);
    in("winChips", winChips);
    in("isWinJackpot", isWinJackpot);
}

bool LuckyWheelResult::isValid() const {
    // Both faces start at 0, below either range, so a wheel whose faces were never read fails
    // here.
    return isWithin(largFace, 1, outerSegments) && isWithin(smallFace, 1, innerSegments);
}

}  // namespace vemora::net
