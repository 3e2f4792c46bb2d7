/*
 * Plays mini poker on a panel of card reels. The constructor draws the machine, registers its
 * listener and subscribes; from then on startMatch, from the button or the automatic spin, sends a
 * request whose accepted answer reaches spin. That holds the new balance back and turns the reels,
 * and when they rest, result shows the win, pays out and either ends the spin or plans the next.
 * Each request carries the current currency and bet.
 */
#include "screens/minigames/minigame_mini_poker.h"

#include <fmt/format.h>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/image.h"
#include "kit/kavo_button.h"
#include "net/velt_client.h"
#include "screens/shared/machine_popup.h"
#include "screens/shared/reel_bank.h"
#include "screens/shared/spin_controls.h"
#include "screens/shared/spin_history.h"
#include "screens/shared/win_display.h"

namespace vemora::minigames {
namespace {

constexpr Box frame = Box::around({CX, CY}, {1050, 414});
// Measured from the frame, as are the banner, the buttons and the reels, so they all move with it.
constexpr Vec2 titleCentre{CX, frame.top - 50};
/// Below the machine, clear of its stake bar.
constexpr double bannerY = frame.bottom + 50;
constexpr double autoSpinPause = 1000;
constexpr int suitCount = 4;

// A reel knows a card by a number from 1 to 52.

int faceOf(CardValue card) {
    // Card 3 with face 2 becomes (3 - 1) * 4 + 2 = 10. The highest number, 52, is card 13 with
    // face 4.
    return (card.card - 1) * suitCount + card.face;
}

std::string frameOf(int face) {
    // Undoes faceOf: 10 gives 9 / 4 + 1 = 3 and 9 % 4 + 1 = 2, hence card_3_2. Taking 1 off first
    // keeps every fourth number, such as 12, with its own card.
    return fmt::format("card_{}_{}", (face - 1) / suitCount + 1, (face - 1) % suitCount + 1);
}

Box addPicture(Group& group, App& app, std::string_view name, Size size, Vec2 at) {
    return group.add<Image>({.picture = app.assets.getImageFromFrameAndIndex(name), .size = size, .at = at}).bounds();
}

// An absent or unknown code gives an empty cell in the history.
const char* currencyText(std::optional<Money> code) {
    return code == 0 ? "Xu" : code == 1 ? "Ruvo" : "";
}

}  // namespace

minigame_mini_poker::minigame_mini_poker(App& app) : MiniGamePanel(app) {
    initBackground();
    initControls();
    initColumn();
    initJackpotPlate();
    scope() += app.client.addRequestListener(net::onMiniPokerRequestDone,
                                             [this](auto result, const auto& reply, const auto& resultSpin) {
                                                 // onRequestDone is true only for a successful answer
                                                 // that holds a spin, so resultSpin may be read
                                                 // without another test.
                                                 if (onRequestDone(result, reply, resultSpin.has_value()))
                                                     spin(*resultSpin);
                                             });
    // Comes last, when the listener and the jackpot's label that the answer needs are in place.
    subscribe();
}

void minigame_mini_poker::initBackground() {
    addPicture(*this, app_, "layout_pocker", frame.size(), frame.centre());
    addPicture(*this, app_, "layout_card", {830, 228}, frame.centre());
    addPicture(*this, app_, "text_minipocker", {508, 188}, titleCentre);
}

// Over the cards and the controls, which it does not reach, and over the chips of a win.
void minigame_mini_poker::initJackpotPlate() {
    // Made before the plate and the jackpot's label, so that both are drawn over the chips.
    addCelebrationLayer();
    const Box plate = addPicture(*this, app_, "layout_tien", {284, 58}, titleCentre + Vec2{0, 103});
    addPicture(*this, app_, "slot_icon_hu", {68, 72}, {plate.left + 24, plate.centre().y});
    addJackpotLabel(
        {.size = smallFontSize, .at = {plate.right - 20, plate.centre().y}, .anchor = anchors::right, .fitWidth = 195});
}

void minigame_mini_poker::initControls() {
    const Vec2 spinAt{CX + 330, frame.bottom - 30};
    addSpinButton(*this, app_, spinAt, [this] {
        // While the automatic spin is on, it alone asks for spins, and the button does nothing.
        if (!autoSpin_->isOn()) startMatch();
    });
    autoSpin_ = add<AutoSpinSwitch>(app_, spinAt + Vec2{-166, 10}, [this] { startMatch(); });

    const auto switchCurrency = [this] {
        // Names no level, so a change of currency goes back to the default level of Stake.
        changeStake({currency() == ChipType::gold ? ChipType::koin : ChipType::gold});
    };
    stakeBar_ = add<StakeBar>(
        app_, {.at = autoSpin_->position() - Vec2{331, 0}, .onCurrency = switchCurrency, .onLevel = [this](int level) {
                   changeStake({currency(), level});
               }});

    const auto addRoundButton = [this](std::string_view name, double offset, std::function<void()> onRelease) {
        addImageButton(*this, app_, app_.assets.frame("minigame", name), {64, 64}, {CX + offset, frame.top + 52},
                       std::move(onRelease));
    };
    addRoundButton("btn_x", 330, [this] { close(); });
    addRoundButton("btn_i", -330, [this] { initHistory(); });
    addRoundButton("btn_hoi", -256, [this] { initHelp(); });
}

void minigame_mini_poker::initColumn() {
    const auto pictureOf = [this](const rules::Reel::Place& place) {
        return app_.assets.frame("cards", frameOf(place.face));
    };
    reels_ = add<ReelBank>(app_, {.reel = rules::cardReel,
                                  .at = frame.centre(),
                                  .window = {842, 222},
                                  .firstReel = {-326, -222},
                                  .reelSpacing = 162,
                                  .faceSize = {150, 210},
                                  .pictureOf = pictureOf});
}

void minigame_mini_poker::initHelp() {
    showRewardTable(*this, app_, app_.assets.frame("extra", "minipoker_rewardTable"), {636, 564}).setScale(0.98);
}

void minigame_mini_poker::send(net::MiniGameAction action) {
    // The answer does not say which currency it was played in, so spin reads it from here, even if
    // the stake has changed since.
    if (action == net::MiniGameAction::START_MATCH) orderedIn_ = currency();
    app_.client.miniPokerRequest({action, currency(), stake_.bet()});
}

HistoryList minigame_mini_poker::myHistory(const std::vector<net::SpinHistoryEntry>& spins) const {
    HistoryList list{
        {{"ID", 110, Align::left}, {"Thời gian", 230, Align::left}, {"Mức đặt", 190}, {"Cược", 150}, {"Cộng", 220}},
        {}};
    for (const auto& spin : spins) {
        list.rows.push_back({spin.id, spin.time, formatValue(spin.bet, fullAmountLimit), currencyText(spin.sub),
                             formatValue(spin.add, fullAmountLimit)});
    }
    return list;
}

void minigame_mini_poker::changeStake(Stake stake) {
    // The stake stands until the spin is over, including the pause before an automatic one.
    if (isSpin()) return;
    stake_ = stake;
    stakeBar_->showLevel(stake.level);
    // Joins again only once the old room has answered, since the new stake belongs to a new
    // subscription.
    unSubscribe([this] { subscribe(); });
}

void minigame_mini_poker::spin(const net::MiniPokerResult& resultSpin) {
    // Ends a pause that is still running, which would otherwise clear isSpin and ask for another
    // match during this spin.
    showLineTimer_.cancel();
    net::Balances balances;
    (orderedIn_ == ChipType::gold ? balances.gold : balances.koin) = resultSpin.chips;
    // Held before the reels turn, so that a panel destroyed in the middle of the spin still writes
    // the balance.
    holdBalances(balances);
    // The result is copied into the callback, because the reels come to rest long after the
    // answer's reference has ended.
    ReelBank::Spin spin{.onRest = [this, resultSpin] { result(resultSpin); }};
    for (int reel = 0; reel < ReelBank::reelCount; ++reel) spin.faces[reel] = {faceOf(resultSpin.cards[reel])};
    reels_->spin(std::move(spin));
}

void minigame_mini_poker::result(const net::MiniPokerResult& resultSpin) {
    const SpinWin win{.amount = resultSpin.winChips, .stake = resultSpin.betChips};
    initChipEffect(celebrations(), app_, win);
    keepWinBanner(setupChipChangeUI(*this, app_, win.amount, winEffectTime, bannerY));
    // A jackpot takes precedence: if the win is big as well, only the jackpot's picture is shown.
    if (resultSpin.isWinJackpot || win.isBig())
        showWinPicture(resultSpin.isWinJackpot ? "slot_efx_nohu" : "slot_efx_bigwin");
    payOut();

    // Comes before endSpin, so that a panel on its way out still counts as spinning and starts
    // nothing new.
    if (closeIfAsked()) return;
    if (!autoSpin_->isOn()) return endSpin();
    // isSpin stays true during the pause of 1000, which keeps the stake and the history locked.
    // endSpin has to come before startMatch, which refuses while a spin is under way.
    showLineTimer_ = after(autoSpinPause, [this] {
        endSpin();
        startMatch();
    });
}

}  // namespace vemora::minigames
