#include "screens/lobby/services/notice_popups.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "app/screen.h"
#include "base/amounts.h"
#include "engine/engine.h"
#include "kit/kavo_popup.h"
#include "net/lobby.h"
#include "net/velt_client.h"

namespace vemora::lobby {
namespace {

using Card = kavo_popup::Card;
using enum net::UpdateMoneyTypeCode;

constexpr std::size_t smallCardBytes = 120;

struct Wording {
    std::optional<net::UpdateMoneyTypeCode> type;
    std::string_view text;  ///< {0} is the amount, {1} the currency's name and {2} the game's.
    Card card = Card::large;
};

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

const Wording& wordingOf(const net::MoneyUpdateRecord& update) {
    if (update.change < 0) return deduction;
    const auto found = std::ranges::find(credits, update.type, &Wording::type);
    return found == std::end(credits) ? otherCredit : *found;
}

void show(App& app, std::string text, Card card) {
    showPopup(app.engine.stage(), app, {.text = std::move(text), .popupType = card});
}

void onUpdatedMoneyDone(App& app, const net::MoneyUpdateRecord& update) {
    if (update.total) {
        // A machine that is still turning holds an older balance, which is not written over this one.
        app.player.takeBalance(update.chipType, *update.total);
    }
    if (update.bonus_point_total) app.player.bonus_point = *update.bonus_point_total;

    const Wording& wording = wordingOf(update);
    const std::string amount = convert_number(std::abs(update.change));
    show(app, fmt::format(fmt::runtime(wording.text), amount, currencyName(update.chipType), gameName), wording.card);

    Screen* screen = app.currentScreen();
    if (!screen) return;
    screen->updateMoney();
    if (screen->tableCurrency() == update.chipType) screen->updateOwnSeat();
}

}  // namespace

void NoticePopups::startListening() {
    listeners_.clear();
    listeners_ += app_.client.addNotificationListener(net::onUpdatedMoneyDone,
                                                      [this](const auto& update) { onUpdatedMoneyDone(app_, update); });
    listeners_ +=
        app_.client.addNotificationListener(net::onGeneralMessageNotificationDone, [this](const std::string& message) {
            show(app_, message, message.size() < smallCardBytes ? Card::small : Card::large);
        });
}

}  // namespace vemora::lobby
