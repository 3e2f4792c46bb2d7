/*
 * Redeems a prepaid card and shows what each card value buys. buildCardPage() puts up the provider
 * column and the two fields; submit() checks the texts, sends the card and marks the action as
 * sent, and onCardTopupDone() closes that action and reports the result. The rates arrive in an
 * answer of their own, which draws or replaces the table. An outcome that cannot be known is kept
 * apart from a failure, because the card may already be used up.
 */
#include "screens/payment/topup/card_tab.h"

#include "app/app.h"
#include "base/amounts.h"
#include "engine/shape.h"
#include "kit/column_table.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "kit/labels.h"
#include "net/velt_client.h"
#include "screens/payment/furniture.h"
#include "screens/payment/sums.h"
#include "screens/payment/topup/provider_column.h"
#include "screens/payment/unknown_outcome.h"

namespace vemora::payment {
namespace {

constexpr double headingY = 66;
constexpr Size fieldSize{320, 70};
constexpr double formX = ProviderColumn::right + fieldSize.width / 2;

constexpr int ruledRows = 7;
constexpr double rowHeight = 58;
constexpr double rateTextSize = 22;
// One header and seven rows of 58 make it 464 high.
constexpr Box tableBox = Box::at({660, 106}, {488, (ruledRows + 1) * rowHeight});

bool validateCardText(std::string_view text) {
    // Counts bytes and looks at nothing else; whether the card is valid is for the server to say.
    return text.size() >= 6;
}

/// What a card buys; during a promotion it is struck through, with the promoted amount beside it.
void addYield(Group& row, Box cell, Money gold, double multiplier) {
    // cardMultiplier() gives 1 when no promotion runs, so the plain amount has the whole cell.
    if (multiplier <= 1) {
        addCell(row, cell, goldText(gold), rateTextSize, amountColor);
        return;
    }
    Box promoted = cell;
    // Splits the cell at its centre: one from 100 to 300 gives the usual amount 106 to 200, after
    // the inset below, and the promoted one 200 to 300.
    promoted.left = cell.right = cell.centre().x;
    cell.left += 6;
    const Text& usual = addCell(row, cell, goldText(gold), rateTextSize - 3, colors::white.withAlpha(0.85));
    // Sized from the laid-out text, so the stroke reaches 10 past either end of the amount.
    row.add<Rect>({.size = {usual.width() + 20, 3}, .at = usual.position(), .color = {1, 0, 0, 0.75}});
    addCell(row, promoted, goldText(scaled(gold, multiplier)), rateTextSize, amountColor);
}

}  // namespace

CardTab::CardTab(const TabHost& host)
    : TopupTab(host), topup_(app_, *this, [this] {
          loading_.hide();
          showMessage(app_, "Chưa rõ kết quả nạp thẻ. Vui lòng kiểm tra lại số dư trước khi nạp thẻ tiếp.");
      }) {
    // Only whether the answer holds anything is passed on; its content is not used.
    scope() += app_.client.addRequestListener(
        net::onCardTopupDone, [this](auto result, const auto& answer) { onCardTopupDone(result, !answer.isNull()); });
    scope() += app_.client.addRequestListener(net::onGetKoinExchangeDone, [this](auto result, const auto& items) {
        // The wait ends whatever the result, but a failed answer leaves an earlier table in place.
        loading_.hide();
        if (result == net::ResultCode::SUCCESS) showRates(items);
    });
}

void CardTab::buildCardPage() {
    // The code field doubles as the mark that the page is built.
    if (textCode_) return;
    addHeading("Tỷ giá thẻ nạp", {tableBox.left, headingY});
    Text& caption = addHeading(cardProviders[provider_].caption, {ProviderColumn::right, headingY});

    std::vector<std::string> codes;
    // Keeps the order of cardProviders, so that the index given to onSelect is also the index of
    // the provider.
    for (const CardProvider& provider : cardProviders) codes.emplace_back(provider.code);
    // The column marks its first tile by itself without calling onSelect. That agrees with
    // provider_ starting at 0 and with the caption above.
    add<ProviderColumn>(app_, {.codes = std::move(codes),
                               .panelHeight = panel_.height,
                               .multiplier = cardMultiplier(app_),
                               .taggedTiles = 3,
                               .onSelect = [this, &caption](std::size_t index) {
                                   // submit() reads the provider from here, so the choice must be
                                   // stored and not just shown in the caption.
                                   provider_ = index;
                                   caption.setText(cardProviders[index].caption);
                               }});

    const auto addField = [this](std::string_view hintKey, double y) -> kavo_textfield& {
        return add<kavo_textfield>(
            app_, {.size = fieldSize, .at = {formX, y}, .hintText = app_.dictionary.getString(hintKey)});
    };
    textCode_ = addField("topup_new.code", 190);
    textSeries_ = addField("topup_new.serial", 290);
    addActionButton("NẠP THẺ", {formX, 420}, [this] { submit(); });
}

void CardTab::submit() {
    if (!validateCardText(textCode_->text()) || !validateCardText(textSeries_->text())) {
        return toast(app_.dictionary.getString("mobile_card.validate_length_texfield"));
    }
    // The card may have been redeemed: another try would pay twice.
    if (!topup_.mayGoAgain()) return;
    loading_.show();
    // The serial goes before the code, the reverse of the order of the fields on the page.
    app_.client.cardTopup(textSeries_->text(), textCode_->text(), cardProviders[provider_].code);
    topup_.sent();
}

void CardTab::onCardTopupDone(net::ResultCode result, bool isReadable) {
    loading_.hide();
    topup_.answered();
    // Tested before success and failure: a toast that the request failed would invite the player
    // to enter a card that may have been redeemed.
    if (isOutcomeUnknown(result, isReadable)) return topup_.unknown();
    const bool isAccepted = result == net::ResultCode::SUCCESS;
    toast(app_.dictionary.getString(isAccepted ? "mobile_card.request_success" : "mobile_card.request_failed"));
}

void CardTab::showRates(const std::vector<net::ExchangeItem>& items) {
    // The whole group goes, frame and table together, so a second answer does not pile up on the
    // first.
    vemora::remove(rates_);
    rates_ = add<Group>();
    rates_->add<Rect>({.size = tableBox.size(),
                       .at = tableBox.centre(),
                       .color = colors::black.withAlpha(0.3),
                       .cornerRadius = 12,
                       .strokeWidth = 2,
                       .strokeColor = amountColor.withAlpha(0.7)});
    auto& table =
        rates_->add<ColumnTable>(app_, {.columns = {{"Mệnh giá thẻ nạp", 3}, {goldName + std::string(" nhận"), 5}},
                                        .box = tableBox,
                                        .headerHeight = rowHeight,
                                        .captionFont = fontStyleBold,
                                        .captionSize = rateTextSize,
                                        .rowHeight = rowHeight});
    addRule(table, {table.cell(1).left - 1, 0}, {2, tableBox.height()});

    int rows = 0;
    // Card rows and blank ones both come through here, so rows counts them all. Four card items
    // leave three blank rows to fill the frame up to seven.
    const auto addRuledRow = [&]() -> Group& {
        ++rows;
        Group& row = table.addRow({});
        addRule(row, {}, {tableBox.width(), 2});
        return row;
    };
    for (const auto& item : items) {
        // Store packages come in the same list under another type and must not be taken for cards.
        if (item.type != "card" || rows == longestList) continue;
        Group& row = addRuledRow();
        addCell(row, table.cell(0), convert_number(static_cast<Money>(item.money)) + " VNĐ", rateTextSize);
        addYield(row, table.cell(1), item.gold, cardMultiplier(app_));
    }
    while (rows < ruledRows) addRuledRow();
}

}  // namespace vemora::payment
