/*
 * Exchanges gold for chips at a rate that the server sets. selected() asks for the configuration
 * and setRate() takes it in; until then typing and the slider have no effect. Both inputs end in
 * setAmount(), which keeps the amount and shows its yield. askToExchange() checks the amount and
 * asks the player, and the request goes out from the popup's callback. The answer updates the
 * player's balances, unless the exchange failed or its outcome cannot be known.
 */
#include "screens/payment/topup/exchange_tab.h"

#include <fmt/format.h>

#include "app/app.h"
#include "base/amounts.h"
#include "kit/dral_slider.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "net/velt_client.h"
#include "screens/payment/furniture.h"
#include "screens/payment/sums.h"
#include "screens/payment/unknown_outcome.h"

namespace vemora::payment {
namespace {

constexpr double defaultRate = 100;
constexpr Money defaultMinimum = 1000;

constexpr double fieldY = 214;
constexpr double gutter = 40;

std::string chipsText(std::string_view chips) {
    return fmt::format("{} = {}", chipName, chips);
}

std::string rateText(std::string_view chips) {
    return fmt::format("(Tỷ lệ: 1{} = {}{})", goldName, chips, chipName);
}

}  // namespace

ExchangeTab::ExchangeTab(const TabHost& host)
    : TopupTab(host), exchange_(app_, *this, [this] {
          showMessage(app_,
                      fmt::format("Chưa rõ kết quả đổi{}. Vui lòng kiểm tra lại số dư trước khi đổi tiếp.", chipName));
      }) {
    const double middle = panel_.width / 2;
    add<BalanceBox>(app_, Vec2{middle, 58}).followPlayer();
    textExchange_ = addNumberField(fmt::format("Số{} muốn đổi", goldName), {middle - numberFieldSize.width / 2, fieldY},
                                   [this] { amountTyped(); });
    chipsLine_ = addLabel(*this, {.text = chipsText(""),
                                  .size = largeFontSize,
                                  .at = {middle + gutter, fieldY},
                                  .anchor = anchors::left,
                                  .color = amountColor,
                                  .fitWidth = numberFieldSize.width});
    // A placeholder until setRate() knows the real rate.
    rateLine_ = add<Text>({.text = rateText("xxx"),
                           .size = 28,
                           .at = {middle + gutter + 8, fieldY + 54},
                           .anchor = anchors::left,
                           .fitWidth = numberFieldSize.width});
    add<dral_slider>(
        app_, {.size = {550, 34}, .at = {middle, 384}, .listener = [this](int percent) { sliderMoved(percent); }});
    addActionButton(std::string("Đổi") + chipName, {middle, panel_.height - 96}, [this] { askToExchange(); });

    scope() += app_.client.addRequestListener(net::onConvertGoldToCoinDone, [this](auto result, const auto& balances) {
        onConvertGoldToCoinDone(result, balances);
    });
}

void ExchangeTab::selected() {
    // A known rate is kept, so coming back to the tab does not ask again.
    if (rate_) return;
    loading_.show();
    app_.client.getConfig(net::ConfigType::RATE_GOLD_KOIN);
}

void ExchangeTab::setRate(const net::ConfigData& config) {
    // Each value falls back by itself: a configuration with a rate but no minimum keeps its rate
    // and gets a minimum of 1000.
    rate_ = config.rate.value_or(defaultRate);
    minimum_ = config.min.value_or(defaultMinimum);
    rateLine_->setText(rateText(factorText(*rate_)));
}

void ExchangeTab::amountTyped() {
    // setAmount() reads the rate without a check, so its callers must make sure that there is one.
    if (!rate_) return;
    if (const auto amount = takeAmount(*textExchange_)) setAmount(*amount);
}

void ExchangeTab::sliderMoved(int percent) {
    if (!rate_) return;
    // A negative balance counts as 0. The division drops the remainder: 50 percent of 12,345 is
    // 6172.
    setAmount(std::max<Money>(app_.player.gold, 0) * percent / 100);
    // Comes after setAmount(), which fills amount_; before the first amount there would be nothing
    // to read.
    textExchange_->setText(std::to_string(*amount_));
}

void ExchangeTab::setAmount(Money amount) {
    amount_ = amount;
    // The same scaled() call words the question in askToExchange(), so both show the same yield:
    // 2000 at a rate of 1.5 gives 3000.
    chipsLine_->setText(chipsText(convert_number(scaled(amount, *rate_))));
}

void ExchangeTab::askToExchange() {
    // Does nothing before the first amount, or while exchange_ does not allow another try.
    if (!amount_ || !exchange_.mayGoAgain()) return;
    // The minimum is in gold, the currency given away, not in chips.
    if (*amount_ < minimum_) return toast("Bạn cần đổi tối thiếu " + goldText(minimum_));
    showPopup(*this, app_,
              {.text = "Bạn có chắc chắn muốn đổi " + chipText(scaled(*amount_, *rate_)) + " bằng " +
                       goldText(*amount_) + "?",
               .title = "Thông báo",
               .popupType = kavo_popup::Card::small,
               .type = kavo_popup::Type::confirm,
               .callback = [this, amount = *amount_] {
                   app_.client.convertGoldToCoin(amount);
                   exchange_.sent();
               }});
}

void ExchangeTab::onConvertGoldToCoinDone(net::ResultCode result, const std::optional<net::Balances>& balances) {
    exchange_.answered();
    // Comes before the failure toast, which invites another try; after an exchange that may have
    // gone through, that could exchange twice.
    if (isOutcomeUnknown(result, balances.has_value())) return exchange_.unknown();
    // The test for balances also guards the dereferences below.
    if (result != net::ResultCode::SUCCESS || !balances) {
        return toast(fmt::format("Đổi{} thất bại, vui lòng thử lại", chipName));
    }
    Player& player = app_.player;
    player.takeBalances(balances->gold, balances->koin);
    // Reads the player after takeBalances(), so the message names the new balances.
    showMessage(app_, fmt::format("Đổi{} thành công, Bạn hiện có {} và {}", chipName, goldText(player.gold),
                                  chipText(player.koin)));
}

}  // namespace vemora::payment
