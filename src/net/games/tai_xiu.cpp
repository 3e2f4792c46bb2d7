/*
 * Decodes the answers and notifications of Tài Xỉu. One reply record serves the different actions
 * and one push record the different notifications, so a reader must look at the type before using
 * the other fields. Optional fields keep a value that was not sent apart from a zero.
 */
#include "net/games/tai_xiu.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onTaiXiuRequestDone) onTaiXiuRequestDone = on(RequestCode::TAI_XIU, result, payload);
constinit decltype(onTaiXiuNotifyDone) onTaiXiuNotifyDone = on(NotifyCode::TAI_XIU, payload);

void TaiXiuResult::read(const Reader& in) {
    in("point", point);
    in("faces", faces);
}

bool TaiXiuResult::isValid() const {
    return areWithin(faces, 3, 1, 6);
}

void TaiXiuRoom::read(const Reader& in) {
    in("chipType", chipType);
    in("state", state);
    in("timeCountDown", timeCountDown);
    // A countdown below 0 becomes 0 and one above maxSeconds becomes maxSeconds, while an absent
    // one stays absent.
    if (timeCountDown) timeCountDown = std::clamp(*timeCountDown, 0.0, maxSeconds);
    in("minBet", minBet);
    in("maxBet", maxBet);
    in("minCount", minCount);
    in("maxCount", maxCount);
}

void TaiXiuHistoryEntry::read(const Reader& in) {
    in("id", id);
    in("time", time);
    in("betMax", betMax);
    in("betMin", betMin);
    in("result", result);
    in("win", win);
}

void TaiXiuReply::read(const Reader& in) {
    in("type", type);
    in("room", room);
    // The key "history" holds dice results here but the player's own bets for GET_USER_HISTORY, so
    // the type has to be read before either.
    if (type == TaiXiuAction::SUBSCRIBE) in("history", history);
    in("betMax", betMax);
    in("betMin", betMin);
    in("endmatch_time", endmatchTime);
    if (endmatchTime) endmatchTime = std::clamp(*endmatchTime, 0.0, maxSeconds);
    in("pot", pot);
    in("total", total);
    in("totalPot", totalPot);
    in("ResultCode", refusal);
    if (type == TaiXiuAction::GET_USER_HISTORY) in("history", userHistory);
}

void TaiXiuPush::read(const Reader& in) {
    in("type", type);
    in("room", room);
    in("vi", vi);
    in("chip", chip);
    in("chipChange", chipChange);
    in("chipType", chipType);
    in("pot", pot);
    in("payback", payback);
}

}  // namespace vemora::net
