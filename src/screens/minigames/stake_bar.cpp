/*
 * Turns a currency and a level into a bet, and draws the tray in which the player picks both. The
 * buttons report taps through the callbacks in the options, and nothing here remembers the choice:
 * the owner keeps it and calls showCurrency or showLevel to make a change visible. The amounts
 * drawn come from Stake::bet, so a label and the cost of the same stake agree.
 */
#include "screens/minigames/stake_bar.h"

#include "app/app.h"
#include "base/amounts.h"

namespace vemora::minigames {
namespace {

constexpr std::array<Money, Stake::levelCount> goldValue{100, 1000, 10'000};
constexpr std::array<Money, Stake::levelCount> chipValue{1000, 10'000, 100'000};

constexpr Size traySize{526, 78};
constexpr double tokenSize = 104;
constexpr double tokenGap = 25;

}  // namespace

// The level indexes the table unchecked and must be 0 to 2. Level 2 costs 10'000 in gold and
// 100'000 in the other currency.
Money Stake::bet() const {
    return (playMode == ChipType::gold ? goldValue : chipValue)[level];
}

StakeBar::StakeBar(App& app, const Options& options) : Group(app.engine, options.at), app_(app) {
    add<Image>({.picture = app.assets.getImageFromFrameAndIndex("khung_chip_1"), .size = traySize});
    btnChip_ = addToken(0, options.onCurrency);
    for (int level = 0; level < Stake::levelCount; ++level) {
        btnBet_[level] = &addToken(level + 1, [onLevel = options.onLevel, level] { onLevel(level); });
        textValue_[level] =
            &add<Text>({.font = fontStyleBold, .size = smallFontSize - 3, .at = btnBet_[level]->position()});
    }
    add<Image>({.picture = app.assets.getImageFromFrameAndIndex("khung_chip_2"), .size = traySize});
    showCurrency(ChipType::gold);
    showLevel(0);
}

void StakeBar::showCurrency(ChipType currency) {
    btnChip_->setPicture(app_.assets.frame("minigame", currency == ChipType::gold ? "_gold_poker" : "_chip_poker"));
    // The braces evaluate left to right, so level names the current label's stake and steps on
    // afterwards.
    for (int level = 0; Text * label : textValue_) label->setText(formatValue(Stake{currency, level++}.bet(), 1000));
}

void StakeBar::showLevel(int level) {
    for (Image* button : btnBet_) {
        button->setPicture(app_.assets.frame("minigame", button == btnBet_[level] ? "sotien_2" : "sotien_1"));
    }
}

Image& StakeBar::addToken(int place, std::function<void()> onTap) {
    // Place 0 starts at -263 + 15 = -248, and places follow 129 apart, so place 3 spans 139 to
    // 243, inside the tray's edge at 263.
    const double left = -traySize.width / 2 + 15 + (tokenSize + tokenGap) * place;
    auto& token = add<Image>({.size = {tokenSize, tokenSize}, .at = {left + tokenSize / 2, -25}});
    token.onTap(std::move(onTap));
    return token;
}

}  // namespace vemora::minigames
