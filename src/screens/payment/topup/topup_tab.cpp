/*
 * Gives the top-up pages their common base: the shared references, the panel's size and the
 * builders for headings, fields and buttons. Positions passed to the builders count from the
 * panel's top-left corner, where the constructor puts the group.
 */
#include "screens/payment/topup/topup_tab.h"

#include "app/app.h"
#include "engine/image.h"
#include "kit/dral_notify.h"
#include "kit/kavo_button.h"
#include "screens/payment/furniture.h"
#include "screens/payment/sums.h"

namespace vemora::payment {

TopupTab::TopupTab(const TabHost& host)
    : Group(host.app.engine, {host.panel.left, host.panel.top}),
      app_(host.app),
      loading_(host.loading),
      panel_(host.panel.size()),
      overlay_(host.overlay) {}

// Goes to the overlay rather than to this page, so the notice is not tied to the page's own group.
void TopupTab::toast(std::string text) {
    initNotification(overlay_, app_, std::move(text));
}

Text& TopupTab::addHeading(std::string text, Vec2 left) {
    add<Image>({.picture = app_.assets.frame("button", "muiten"), .at = left, .anchor = anchors::left});
    return addLabel(*this,
                    {.text = std::move(text), .at = left + Vec2{42, 0}, .anchor = anchors::left, .color = amountColor});
}

// The position is the field's centre. At x = 330 the label starts at 330 + 6 - 220 = 116, just
// inside the field's left edge.
kavo_textfield& TopupTab::addNumberField(std::string label, Vec2 at, std::function<void()> onEnded) {
    addLabel(*this, {.text = std::move(label),
                     .size = 28,
                     .at = at + Vec2{6 - numberFieldSize.width / 2, -54},
                     .anchor = anchors::left});
    return add<kavo_textfield>(
        app_, {.size = numberFieldSize, .at = at, .inputType = InputType::number, .callbackended = std::move(onEnded)});
}

// With a balance of 5000, an entry of 8000 turns into 5000 in the field and in the result. Text
// that gives no amount returns none and stays as typed. A negative balance counts as 0.
std::optional<Money> TopupTab::takeAmount(kavo_textfield& field) const {
    const auto amount = readAmount(field.text());
    const Money balance = std::max<Money>(app_.player.gold, 0);
    if (!amount || *amount <= balance) return amount;
    field.setText(std::to_string(balance));
    return balance;
}

void TopupTab::addActionButton(std::string text, Vec2 at, std::function<void()> onRelease) {
    add<kavo_button>(app_, {.defaultSrc = app_.assets.frame("button", "btn_big"),
                            .size = {280, 96},
                            .text = std::move(text),
                            .fontSize = smallFontSize,
                            .at = at,
                            .foregroundColor = app_.theme.warningColor,
                            .onRelease = std::move(onRelease)});
}

}  // namespace vemora::payment
