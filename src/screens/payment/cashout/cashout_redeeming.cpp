/*
 * Redeems a prize and tells the player how it went. A confirmed choice passes the local balance
 * checks, joins the queue of requested prizes and goes to the server. The answer is matched to the
 * queue by what was paid, or else by order, and the match becomes the answered prize that the
 * texts speak of. It ends in a refusal, a new balance with news of the status, or an unknown
 * outcome. A prize whose wait has ended stays queued, so that a late answer still finds it.
 */
#include "base/utf8.h"
#include "engine/scenes.h"
#include "kit/dral_notify.h"
#include "net/velt_client.h"
#include "screens/payment/cashout/cashout_scene.h"
#include "screens/payment/furniture.h"
#include "screens/payment/sums.h"
#include "screens/payment/unknown_outcome.h"
#include "screens/routes.h"
#include "screens/shared/playable_games.h"

namespace vemora::payment {
namespace {

using net::ResultCode;
using Card = kavo_popup::Card;

// The order gives the server's numbers, from 0 for waiting to 4 for failed, as announce() converts
// them directly. A value put in between would shift the rest.
enum class Status { waiting, accepted, delivered, refused, failed };

constexpr std::size_t shortestMobile = 9;
constexpr std::size_t expiryLength = 11;

std::string priceNotMet(Money price) {
    return "Bạn cần có " + goldText(price) + " để đổi thưởng";
}

std::string minimumNotMet(Money minimum) {
    return "Bạn cần có " + goldText(minimum) + " để duy trì tài khoản";
}

std::string refusalText(ResultCode result, Money price, Money minimum) {
    switch (result) {
        case ResultCode::INVALID_GOLD: return priceNotMet(price);
        case ResultCode::INVALID_BALANCE: return minimumNotMet(minimum);
        case ResultCode::CASHOUT_LOCKED: return "Chức năng đổi thưởng đang tạm bảo trì. Vui lòng đổi thưởng sau.";
        case ResultCode::CASHOUT_ITEM_NOT_EXIST: return "Thẻ cào bạn chọn đã hết. Vui lòng chọn thẻ khác.";
        case ResultCode::CASHOUT_OVER_AMOUNT_DAY: return "Kho thẻ đã hết. Vui lòng đổi thưởng sau.";
        case ResultCode::CASHOUT_OVER_USER_AMOUNT_DAY: return "Số Ruvo giao dịch đổi thưởng trong ngày vượt giới hạn.";
        case ResultCode::CASHOUT_SMALLER_MIN_VALUE: return "Số Ruvo giao dịch nhỏ hơn quy định.";
        case ResultCode::CASHOUT_OVER_MAX_VALUE: return "Số Ruvo giao dịch lớn hơn quy định.";
        default: return "Có lỗi xảy ra vui lòng thử lại.";
    }
}

std::string cardText(const std::string& prize, const net::IssuedCard& card) {
    // Takes the last 11 bytes, or the whole text when it is shorter, where std::min keeps the
    // unsigned subtraction from wrapping: 20 bytes are cut at 9, 8 bytes at 0. The cut may fall
    // inside a character, hence the repair below.
    const std::string expiry = card.expire.substr(card.expire.size() - std::min(card.expire.size(), expiryLength));
    return "Serial và Mã " + prize + " của bạn là: \nSerial: " + card.serial + "\nCode  : " + card.pin +
           "\nThẻ của bạn sẽ hết hạn vào ngày  : " + utf8::repair(expiry);
}

}  // namespace

void CashoutScene::askToRedeem(const net::RewardItem& prize) {
    // The callback holds its own copy of the prize, as it runs after this call has returned.
    showPopup(*this, app_,
              {.text = "Bạn có chắc chắn muốn đổi " + prize.name + " với giá " + goldText(prize.gold) + "?",
               .title = "Thông báo",
               .popupType = Card::small,
               .type = kavo_popup::Type::confirm,
               .callback = [this, prize] { redeem(prize); }});
}

void CashoutScene::redeem(const net::RewardItem& prize) {
    if (app_.player.gold < prize.gold) return tell(priceNotMet(prize.gold), Card::small);
    // With a price of 100,000 and a minimum of 20,000, a balance of 110,000 passes the check above
    // but fails here, where 120,000 is needed.
    if (app_.player.gold < prize.gold + minimumBalance_) return tell(minimumNotMet(minimumBalance_), Card::small);
    if (!cashOut_.mayGoAgain()) return;

    // The answer is the only place where a card's code appears, so the player has to stay for it.
    loading_.show({.timeOut = longestWait});
    requested_.push_back(prize);
    app_.client.cashOut(prize.id);
    cashOut_.sent();
}

void CashoutScene::onCashOutDone(ResultCode result, const std::optional<net::CashOutAnswer>& answer) {
    cashOut_.answered();
    // This comes before takeBalances(), because the sum paid is the balance still held less the
    // new one, and before the front of the queue is taken, because lost requests may stand there.
    if (result == ResultCode::SUCCESS && answer && answer->gold) dropLostRequests(app_.player.gold - *answer->gold);
    if (!requested_.empty()) {
        answered_ = std::move(requested_.front());
        requested_.pop_front();
    }
    // A later request may still be waiting behind the overlay.
    if (requested_.empty()) loading_.hide();
    if (isOutcomeUnknown(result, answer.has_value())) return cashOut_.unknown();
    if (result != ResultCode::SUCCESS || !answer) {
        initNotification(*this, app_, refusalText(result, answered_.gold, minimumBalance_));
        return;
    }
    app_.player.takeBalances(answer->gold, std::nullopt);
    balance_->setText(goldText(app_.player.gold));
    if (answer->status) announce(*answer);
}

void CashoutScene::onOutcomeUnknown() {
    tell("Chưa rõ kết quả đổi " + answered_.name + ". Vui lòng kiểm tra số dư và lịch sử đổi thưởng trước khi đổi lại.",
         Card::small);
    // With the line cut, a request would end the recovery; the history tab asks again when it is chosen.
    if (app_.client.isSessionOpen() && app_.client.isConnected()) app_.client.getCashoutHistory();
}

void CashoutScene::onNoAnswer() {
    // The answer that did not come is that of the latest request; any before it went with the same connection, or
    // are named by their price when their answers come late.
    if (cashOut_.isWaiting() && !requested_.empty()) {
        // A copy, so that the entry stays queued for an answer that comes late.
        answered_ = requested_.back();
        loading_.hide();
    }
    onOutcomeUnknown();
}

/// An answer names no prize, but what was paid does: its price, with or without those of the lost requests before it.
void CashoutScene::dropLostRequests(Money paid) {
    // With 10,000, 20,000 and 50,000 queued, a payment of 50,000 finds the third by its own price,
    // and one of 30,000 the second by the sum so far. The oldest match wins.
    Money sum = 0;
    const auto own = std::ranges::find_if(requested_, [&](const net::RewardItem& prize) {
        sum += prize.gold;
        return paid == prize.gold || paid == sum;
    });
    // The match itself stays, for the caller to take from the front. Without a match the queue is
    // left whole, and the caller takes the oldest request.
    if (own != requested_.end()) requested_.erase(requested_.begin(), own);
}

void CashoutScene::announce(const net::CashOutAnswer& answer) {
    // A status outside the list matches no case and shows nothing.
    switch (Status{*answer.status}) {
        case Status::waiting: return announceDelivery();
        case Status::accepted: return;
        case Status::delivered:
            if (!answer.card.empty()) tell(cardText(answered_.name, answer.card.front()), Card::large);
            return;
        case Status::refused:
        case Status::failed:
            return tell(
                "Yêu cầu đổi " + answered_.name +
                    " của bạn đã bị từ chối hoặc xảy ra lỗi. Vui lòng thử lại hoặc gọi hotline để biết thêm chi tiết",
                Card::large);
    }
}

void CashoutScene::announceDelivery() {
    // The prize is handed over by contact, so a player without a long enough number is asked for
    // one first, and closing that popup leads to the screen for it where there is one.
    if (app_.player.mobile.size() < shortestMobile) {
        return tell("Cập nhật SDT và số CMT/Hộ Chiếu để BQT liên hệ trao vật phẩm", Card::small, [this] {
            if (hasScreen(app_, routes::update.name)) app_.scenes.showOverlay(routes::update, fade(200));
        });
    }
    tell("Yêu cầu đổi " + answered_.name +
             " của bạn đã được chấp nhận. BQT sẽ liên hệ với bạn theo SDT và CMT/Hộ Chiếu mà bạn cung cấp",
         Card::large);
}

void CashoutScene::tell(std::string text, Card card, std::function<void()> onClosed) {
    showPopup(*this, app_, {.text = std::move(text), .popupType = card, .callback = std::move(onClosed)});
}

}  // namespace vemora::payment
