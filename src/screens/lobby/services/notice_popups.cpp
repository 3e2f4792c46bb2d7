/*
 * Turns two server notifications, changes of a balance and general messages, into popups. A change
 * goes through tell, which picks or reuses the popup of its kind, and then through
 * applyToBalances, which stores the new totals and refreshes the current screen. A message goes
 * through announce into a queue that showNextMessage empties, the callback of one popup fetching
 * the next. stopListening drops the listeners and the queue, but leaves the popups that are
 * already open.
 */
#include "screens/lobby/services/notice_popups.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/screen.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "engine/engine.h"
#include "kit/kavo_popup.h"
#include "net/lobby.h"
#include "net/velt_client.h"

namespace vemora::lobby {

using Card = kavo_popup::Card;
using enum net::UpdateMoneyTypeCode;

struct Wording {
    // Empty in the two fallback wordings, which wordingOf returns without a search.
    std::optional<net::UpdateMoneyTypeCode> type;
    std::string_view text;  ///< {0} is the amount, {1} the currency's name and {2} the game's.
    Card card = Card::large;
};

namespace {

constexpr std::size_t smallCardBytes = 120;
constexpr Money mostMoney = std::numeric_limits<Money>::max();

constexpr Wording deduction{.text = "Tài khoản vừa bị trừ {0} {1}. Liên hệ hotline để biết thêm chi tiết."};
constexpr Wording otherCredit{.text = "Tài khoản vừa nạp thành công {0} {1}"};
constexpr Wording credits[] = {
    {VIDEO_ADS, "Xem video thành công, nhận thưởng {0}{1}", Card::small},
    {INVITE_FB, "Mời bạn thành công, nhận thưởng {0}{1}", Card::small},
    {SMS, "Tài khoản vừa nạp thành công {0} {1} từ giao dịch tin nhắn SMS."},
    {CARD, "Tài khoản vừa nạp thành công {0} {1} từ giao dịch thẻ cào."},
    {IAP, "Tài khoản vừa nạp thành công {0} {1} từ giao dịch IAP."},
    {ADMIN, "Tài khoản vừa nạp thành công {0} {1} từ hệ thống."},
    {TRANSFER_GOLD, "Tài khoản vừa được nhận {0} {1} từ giao dịch chuyển Ruvo."},
    {ORVEL_CHARGING, "Tài khoản vừa được nạp thành công {0} {1} từ cổng thanh toán{2}."},
    {BY_GIFT_CODE, "Nhận thưởng thành công {0} {1} từ Giftcode!"},
};

// Returns one of the constants above and never a temporary: startListening puts its address in the
// key of told_, where the same address means the same kind.
const Wording& wordingOf(const net::MoneyUpdateRecord& update) {
    if (update.change < 0) return deduction;
    const auto found = std::ranges::find(credits, update.type, &Wording::type);
    return found == std::end(credits) ? otherCredit : *found;
}

Money magnitude(Money change) {
    // The lowest value of a signed integer has no positive counterpart, so std::abs would overflow
    // on it. It becomes mostMoney.
    return change < -mostMoney ? mostMoney : std::abs(change);
}

/// Sums that no real account reaches stop at the largest.
Money plus(Money sum, Money more) {
    // Compares before it adds, so that the sum itself cannot overflow: for mostMoney - 5 and 10,
    // mostMoney - 5 exceeds mostMoney - 10, and mostMoney is returned. Neither amount may be
    // negative, which magnitude sees to.
    return sum > mostMoney - more ? mostMoney : sum + more;
}

void applyToBalances(App& app, const net::MoneyUpdateRecord& update) {
    if (update.total) {
        // A machine that is still turning holds an older balance, which is not written over this one.
        app.player.takeBalance(update.chipType, *update.total);
    }
    if (update.bonus_point_total) app.player.bonus_point = *update.bonus_point_total;

    Screen* screen = app.currentScreen();
    if (!screen) return;
    screen->updateMoney();
    // The seat is redrawn only if the table plays in the currency that changed.
    if (screen->tableCurrency() == update.chipType) screen->updateOwnSeat();
}

}  // namespace

void NoticePopups::startListening() {
    // Makes a repeated call harmless: without it, each notification would be handled twice.
    stopListening();
    listeners_ += app_.client.addNotificationListener(net::onUpdatedMoneyDone, [this](const auto& update) {
        tell({update.chipType, &wordingOf(update)}, magnitude(update.change));
        applyToBalances(app_, update);
    });
    listeners_ += app_.client.addNotificationListener(net::onGeneralMessageNotificationDone,
                                                      [this](const std::string& message) { announce(message); });
}

void NoticePopups::stopListening() {
    listeners_.clear();
    waiting_.clear();
}

void NoticePopups::tell(const Kind& kind, Money amount) {
    const auto& [chipType, wording] = kind;
    Told& told = told_[kind];
    // A popup that is closing counts as gone. Changes of 100 and then 50 read 150 while the first
    // popup is open, but once it is closing the 50 gets a popup of its own.
    const bool isOpen = told.popup && told.popup->isLive() && !told.popup->isClosing();
    told.amount = isOpen ? plus(told.amount, amount) : amount;
    auto text = fmt::format(fmt::runtime(wording->text), convert_number(told.amount), currencyName(chipType), gameName);
    if (isOpen) return told.popup->setText(std::move(text));
    told.popup = showPopup(app_.engine.stage(), app_, {.text = std::move(text), .popupType = wording->card});
}

void NoticePopups::announce(std::string_view told) {
    std::string message = utf8::shorten(told, mostMessageBytes, mostMessageBytes - 3, "...");
    // A closing popup still counts here, so a new message waits for its callback. It no longer
    // holds back a repeat of its own text, though.
    const bool isOnShow = message_ && message_->isLive();
    if (isOnShow && !message_->isClosing() && message_->text() == message) return;
    if (std::ranges::find(waiting_, message) != waiting_.end()) return;
    waiting_.push_back(std::move(message));
    if (waiting_.size() > mostWaitingMessages) waiting_.pop_front();
    if (!isOnShow) showNextMessage();
}

void NoticePopups::showNextMessage() {
    if (waiting_.empty()) return;
    std::string message = std::move(waiting_.front());
    waiting_.pop_front();
    // Counts bytes, not characters: accented Vietnamese letters take two or three bytes in UTF-8,
    // so such a text gets the large card well before 120 letters.
    const Card card = message.size() < smallCardBytes ? Card::small : Card::large;
    message_ = showPopup(app_.engine.stage(), app_,
                         {.text = std::move(message), .popupType = card, .callback = [self = Weak(this)] {
                              if (self) self->showNextMessage();
                          }});
}

}  // namespace vemora::lobby
