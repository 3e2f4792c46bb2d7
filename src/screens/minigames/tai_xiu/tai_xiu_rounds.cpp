/*
 * Turns the server's news of the rounds into the state, figures and dice of the window. The answer
 * to a subscription sets them anew, and pushes then change them: a start covers and shakes the
 * plate, updates bring totals and states, and an end lifts the cover from the dice. StandingStakes
 * is told alongside the pads, as it keeps the stakes of both currencies while the pads show one.
 * An active shake timer is also the mark of a shake, which holds back bets and a change of
 * currency.
 */
#include <algorithm>
#include <array>

#include "app/app.h"
#include "base/amounts.h"
#include "base/latest.h"
#include "kit/dral_notify.h"
#include "screens/minigames/show_balances.h"
#include "screens/minigames/tai_xiu/notices.h"
#include "screens/minigames/tai_xiu/tai_xiu.h"

namespace vemora::minigames {
namespace {

constexpr int bettingState = 0, balancingState = 1;
constexpr std::size_t roadLength = 20;
constexpr double coverLiftTime = 500;
constexpr double shakeTime = 3000;
/// The cover grows first, and the rattle starts once the plate has grown after it.
constexpr double coverGrowTime = 100, plateGrowTime = 101;
constexpr Size dieSize{68, 220.0 / 3};
// Neighbours stand half a die's width apart, 34 of 68, and overlap, so the order in which they are
// drawn shows.
constexpr std::array<Vec2, 3> diePlaces{{{-34, -24.44}, {0, 24.44}, {34, -24.44}}};
/// The banner of a win or a loss takes the first lane of the toasts.
constexpr double roomForBanner = 40;  // From the banner's lower edge to the centre of the notice beneath.

}  // namespace

bool TaiXiu::takesBets() const {
    // No state, as before the first answer, equals no number and so takes no bets.
    return state_ == bettingState;
}

void TaiXiu::subscribed(const net::TaiXiuReply& reply) {
    history_ = reply.history;
    keepLatest(history_, roadLength);
    state_ = reply.room.state;
    bowl_->countdown().restart(reply.room.timeCountDown.value_or(0));
    tai_->myBet = reply.betMax;
    xiu_->myBet = reply.betMin;
    // This has to come before timeRound(), which adds the balancing time taken in here: with 10
    // seconds left to bet and 5 of balancing, the result is due in 16 seconds, a second of margin
    // included.
    stakes_.subscribed(chipType_, state_, {.xiu = reply.betMin, .tai = reply.betMax}, reply.endmatchTime);
    stakes_.timeRound(chipType_, state_, reply.room.timeCountDown.value_or(0));
    // With the old entry gone, a total that the answer leaves out becomes zero instead of keeping
    // its earlier value.
    potCache_.erase(chipType_);
    takeTotals(reply.room);
    transition();
}

void TaiXiu::onTaiXiuNotifyDone(const net::TaiXiuPush& push) {
    using enum net::TaiXiuNotifyType;
    const net::TaiXiuRoom& room = push.room;
    const bool isOwnRoom = room.chipType == chipType_;
    // Worked out before the state is overwritten, as the toast below belongs to the change and not
    // to every update.
    const bool changesState = isOwnRoom && room.state && room.state != state_;
    if (changesState) {
        state_ = room.state;
        if (room.timeCountDown) bowl_->countdown().restart(*room.timeCountDown);
        if (room.timeCountDown) stakes_.timeRound(chipType_, state_, *room.timeCountDown);
    }

    if (push.type == PAYBACK) payBack(push.pot == 0 ? Side::xiu : Side::tai, push.payback);
    if (push.type == UNSUBSCRIBE && push.chipType == chipType_) {
        stakes_.leave(chipType_);
        close();
    }
    if (!isOwnRoom) return;

    if (push.type == START_MATCH) startMatch();
    if (push.type == END_MATCH) roundEnded(push);
    if (push.type == UPDATE_INFO) {
        takeTotals(room);
        if (changesState && state_ == balancingState) toast("Ngừng nhận cược và cân cửa");
    }
}

void TaiXiu::takeTotals(const net::TaiXiuRoom& room) {
    Pots& pots = potCache_[chipType_];
    // A total left out keeps its last value: with 5,000 on xỉu and 3,000 on tài, a push of 4,000
    // for tài alone gives 5,000 and 4,000.
    pots = {.xiu = room.minBet.value_or(pots.xiu), .tai = room.maxBet.value_or(pots.tai)};
    takeCachedPots();
    xiu_->users = room.minCount;
    tai_->users = room.maxCount;
    changeText();
}

void TaiXiu::takeCachedPots() {
    xiu_->allBet = potCache_[chipType_].xiu;
    tai_->allBet = potCache_[chipType_].tai;
}

void TaiXiu::startMatch() {
    // Stakes still held here mean that the end of the last round was missed. They are forgotten,
    // and the balances asked for, before bets of the new round can mix with them.
    stakes_.roundStarted(chipType_);
    tai_->myBet = xiu_->myBet = 0;  // A subscription while the result was out showed those of the round before.
    if (isOpen() && !isShaking()) {
        restPads();
        coverPlate();
        bowl_->countdown().isVisible = moneyIcon_->isVisible = false;
        // Set after coverPlate(), which cancels this very timer.
        shakeTimer_ = after(shakeTime, [this] {
            shakeEnd();
            toast("Nhà cái nhận cược!");
        });
        bowl_->grow(DiceBowl::closeUpScale, coverGrowTime, plateGrowTime, [this] { bowl_->startShaking(true); });
    }
    tai_->allBet = xiu_->allBet = 0;
    changeText();
    toast("Bắt đầu xóc");
}

void TaiXiu::coverPlate() {
    shakeTimer_.cancel();
    bowl_->restOnDish();
    dice_->clear();
    // The icon may have been hidden by a shake or caught in the fade after it.
    moneyIcon_->isVisible = true;
    moneyIcon_->alpha = 1;
    sideTimer_->isVisible = false;
}

void TaiXiu::shakeEnd() {
    shakeTimer_.cancel();
    bowl_->stopShaking();
    bowl_->grow(1, Tween().time);
    moneyIcon_->isVisible = true;
    moneyIcon_->tweenFrom({.alpha = 0, .onComplete = [this] { bowl_->countdown().isVisible = true; }});
}

void TaiXiu::roundEnded(const net::TaiXiuPush& push) {
    // Their texts go on showing the stakes of the round that has ended.
    tai_->myBet = xiu_->myBet = 0;
    stakes_.roundEnded(chipType_, push.chip.has_value());
    if (push.vi) history_.push_back(*push.vi);
    keepLatest(history_, roadLength);
    if (push.chip) app_.player.takeBalance(chipType_, *push.chip);
    showBalances(app_);
    // Behind a closed window the history and the balance are still kept up; the drawing waits for
    // transition().
    if (!isOpen()) return;

    drawRoad(*road_, app_, history_);
    endMatch(push.vi ? &*push.vi : nullptr, coverLiftTime);
    Node& notice = initNotification(*notifyGroup_, app_, "Kết thúc ván", dral_notify::defaultTag, toastLanes(screen()));
    if (push.chipChange == 0) return;
    showChipChange(*notifyGroup_, app_, push.chipChange, chipType_);
    // The notice goes below the banner.
    notice.y += chipChangeY + chipChangeSize.height / 2 + roomForBanner - notice.bounds().centre().y;
}

void TaiXiu::endMatch(const net::TaiXiuResult* result, double liftTime) {
    restPads();
    coverPlate();
    if (result) {
        // A total of 11 or more is tài, 10 or less is xỉu.
        pad(sideOf(result->point)).celebrate();
        for (const std::size_t die : {0, 2, 1}) {  // The middle one in front.
            if (die >= result->faces.size()) continue;
            dice_->add<Image>({.picture = app_.assets.find("minigame", "xucxac_" + std::to_string(result->faces[die])),
                               .size = dieSize,
                               .at = diePlaces[die]});
        }
    }
    bowl_->liftAway(result ? liftTime : 0, [this] { sideTimer_->isVisible = true; });
}

// A refund names no currency, so it may be for a stake that is not on show.
void TaiXiu::payBack(Side side, Money amount) {
    const auto currency = stakes_.paidBack(chipType_, side, amount);
    // Where no stake could hold the refund, the pad on show still gives it up, but stops at zero:
    // 500 less 2,000 leaves 0.
    if (!currency || currency == chipType_) pad(side).myBet = std::clamp<Money>(pad(side).myBet - amount, 0, maxMoney);
    toast("Bạn đã được hoàn trả " + convert_number(amount) + (side == Side::xiu ? " cửa xỉu" : " cửa tài"));
    changeText();
}

void TaiXiu::forgetStakes(ChipType currency) {
    // The pads show the other currency, whose stakes still stand.
    if (currency != chipType_) return;
    tai_->myBet = xiu_->myBet = 0;
    changeText();
}

void TaiXiu::restPads() {
    tai_->rest();
    xiu_->rest();
}

}  // namespace vemora::minigames
