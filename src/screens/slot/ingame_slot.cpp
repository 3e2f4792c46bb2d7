#include "screens/slot/ingame_slot.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/chip_rain.h"
#include "net/lobby.h"
#include "net/velt_client.h"
#include "screens/shared/win_display.h"
#include "screens/slot/bottom_bar.h"
#include "screens/slot/line_picker.h"
#include "screens/slot/popups.h"
#include "screens/slot/reel_window.h"
#include "screens/slot/slot_scene.h"
#include "screens/slot/top_bar.h"

namespace vemora::slot {
namespace {

using net::ResultCode;
using net::RoomAction;

constexpr double lineTime = 1000;
/// The step of the line cycle that ends a spin: the win field is written, and the player leaves or spins again.
constexpr int closingStep = 2;
constexpr double bannerTime = 2100;

}  // namespace

ingame_SLOT::ingame_SLOT(App& app, SlotScene& ingame)
    : Group(app.engine),
      app_(app),
      ingame_(ingame),
      freeSpins_(ingame.freeSpins),
      heldBalance_(app.player),
      realSpin_(app, *this, [this] {
          ingame_.destroyLoadingFade();
          bottomBar_->autoSpin().turnOff();
          ingame_.initNotification(unknownSpinText);
      }) {
    initBackground();
    window_ = add<ReelWindow>(app, ingame.roomId, ingame.sound);
    initBars();
    updateBetValue();
    startListener();
}

void ingame_SLOT::showBalance(Money balance) {
    topBar_->chipValue().autoCountUp(balance);
}

void ingame_SLOT::payOut() {
    heldBalance_.payOut();
}

void ingame_SLOT::makeWayForToast() {
    vemora::makeWayForToast(winBanner_);
}

void ingame_SLOT::initBackground() {
    constexpr Size size{1425, 900};
    const Picture backdrop = app_.assets.getImageFromFrameAndIndex("slot_bkg_slot");
    add<Image>({.picture = backdrop, .size = size, .at = {CX, CY}});
    // The hall's edges meet their mirror images without a seam, so copies, mirrored in turn, fill a wider screen. The
    // machine's casing stands apart from the hall, once, round the reels.
    const double pitch = size.width - 1;  // Overlapping by a unit, so that no gap shows between them.
    for (int copy = 1; (copy - 0.5) * pitch < screen().W / 2; ++copy) {
        for (const int side : {-1, 1}) {
            add<Image>({.picture = backdrop, .size = size, .at = {CX + side * copy * pitch, CY}}).xScale =
                copy % 2 ? -1 : 1;
        }
    }
    add<Image>({.picture = app_.assets.getImageFromFrameAndIndex("slot_casing"),
                .size = {1100, 600},
                .at = ReelWindow::reelArea().centre()});
}

void ingame_SLOT::initBars() {
    bottomBar_ = ingame_.bottomGroup.add<BottomBar>(
        app_, {.bet = ingame_.bet,
               .onHelp = [this] { initHelp(ingame_.localGroup, app_, ingame_.roomId); },
               .onLines = [this] { initSelectLine(); },
               .onSpin = [this] { startMatch(); }});
    topBar_ = ingame_.hudGroup.add<TopBar>(app_, {.balance = ingame_.myChip,
                                                  .jackpot = ingame_.jackpot,
                                                  .onBack = [this] { back(); },
                                                  .onSwitchMode = [this] { switchMode(); },
                                                  .onMyHistory = [this] { askForMyHistory(); },
                                                  .onJackpotHistory = [this] { app_.client.getJackpotHistory(); }});
}

void ingame_SLOT::startListener() {
    scope() += app_.client.addRequestListener(
        net::slot::onUpdatePeersDone,
        [this](auto result, auto type, const auto& answer) { onUpdatePeersDone(result, type, answer); });
    scope() += app_.client.addNotificationListener(net::onActionsInLobbyDone, [this](const net::JackpotNotice& notice) {
        if (notice.roomId == ingame_.roomId) topBar_->jackpotValue().autoCountUp(notice.jackpot);
    });
}

void ingame_SLOT::back() {
    if (!isSpin_) return leave();
    autoQuit_ = true;
    ingame_.initNotification("Bạn sẽ thoát khỏi phòng sau khi lượt quay kết thúc.");
}

void ingame_SLOT::leave() {
    // The line cycle goes on until the scene changes, and must not start a spin meanwhile.
    bottomBar_->autoSpin().turnOff();
    ingame_.quitGame();
}

void ingame_SLOT::switchMode() {
    if (isSpin_) return;
    playMode_ = playMode_ == PlayMode::real ? PlayMode::trial : PlayMode::real;
    topBar_->showMode(playMode_ == PlayMode::trial);
}

void ingame_SLOT::askForMyHistory() {
    if (isSpin_) return ingame_.initNotification("Vui lòng đợi quay xong!!!");
    app_.client.getUserHistory();
}

void ingame_SLOT::initSelectLine() {
    if (isSpin_) return;
    ingame_.localGroup.add<LinePicker>(app_, listSelectedLine_, [this](const Lines& lines) {
        listSelectedLine_ = lines;
        updateBetValue();
    });
}

void ingame_SLOT::updateBetValue() {
    bottomBar_->updateBetValue(static_cast<int>(listSelectedLine_.size()), freeSpins_);
}

void ingame_SLOT::startMatch() {
    if (isSpin_) return;
    // A real spin that was not answered may have taken its stake.
    if (playMode_ == PlayMode::real && !realSpin_.mayGoAgain()) return bottomBar_->autoSpin().turnOff();
    if (listSelectedLine_.empty()) {
        ingame_.initNotification("Bạn chưa chọn dòng cược nào");
        return bottomBar_->autoSpin().turnOff();
    }
    resetAll();
    ingame_.initLoadingFade();
    order_ = {playMode_, static_cast<int>(listSelectedLine_.size())};
    app_.client.startMatch(static_cast<int>(playMode_), listSelectedLine_);
    if (playMode_ == PlayMode::real) realSpin_.sent();
}

void ingame_SLOT::resetAll() {
    showLineTimer_.cancel();
    if (chipRain_) chipRain_->stop();
    window_->hideAllLine();
}

void ingame_SLOT::onUpdatePeersDone(ResultCode result, RoomAction type, const net::slot::SlotAnswer& answer) {
    if (result == ResultCode::BAD_REQUEST) return leave();
    ingame_.destroyLoadingFade();
    if (type == RoomAction::START_MATCH) {
        realSpin_.answered();
        return onSpinAnswer(result, answer.spin);
    }
    if (result != ResultCode::SUCCESS) return;

    if (type == RoomAction::GET_USER_HISTORY) {
        if (answer.userHistory.empty()) return ingame_.initNotification("Chưa có lịch sử quay được ghi nhận!!!");
        initMyHistory(ingame_.localGroup, app_, answer.userHistory);
    } else if (type == RoomAction::GET_JACKPOT_HISTORY) {
        if (answer.jackpotHistory.empty()) return ingame_.initNotification("Chưa có ai đập hũ!!!");
        initJackpotHistory(ingame_.localGroup, app_, answer.jackpotHistory);
    }
}

void ingame_SLOT::onSpinAnswer(ResultCode result, const std::optional<net::slot::SlotSpinResult>& outcome) {
    if (result == ResultCode::INVALID_CHIP) {
        ingame_.initNotification(goldName + std::string(" của bạn không đủ để quay tiếp!"));
        bottomBar_->autoSpin().turnOff();
    } else if (result == ResultCode::SUCCESS && outcome) {
        resetAll();  // A late answer may find another spin on show.
        isSpin_ = true;
        resultSpin_ = *outcome;
        if (order_.playMode == PlayMode::real) heldBalance_.hold({.gold = resultSpin_.chips});
        window_->spin(resultSpin_.faces, [this] { showWin(); });
    } else if (result == ResultCode::UNKNOWN_ERROR && !outcome && order_.playMode == PlayMode::real) {
        realSpin_.unknown();  // Answered, but what it did with the stake cannot be read.
    }
}

void ingame_SLOT::showWin() {
    // The picker can stay open over an auto spin, and be emptied meanwhile.
    const Money lines = listSelectedLine_.empty() ? order_.lines : std::ssize(listSelectedLine_);
    const SpinWin win{.amount = resultSpin_.winChips, .stake = ingame_.bet * lines};

    ingame_.sound.play("state_cleared");
    freeSpins_ = resultSpin_.freeSpins;
    updateBetValue();
    // Behind the bars, whose balance and jackpot count up meanwhile, and behind the win's banner.
    chipRain_ = initChipEffect(*this, app_, win);
    // Between the reels and the bottom bar's controls, where it hides neither a symbol nor a control: over the bar's
    // upper rim, which would otherwise hide it.
    constexpr double bannerReach = 34;  // Half the banner's height, and a little room.
    const double barTop = bottomBar_->controlsTop();
    const double bannerY = std::min((ReelWindow::reelArea().bottom + barTop) / 2, barTop - bannerReach);
    winBanner_ = setupChipChangeUI(ingame_.bottomGroup, app_, win.amount, bannerTime, bannerY);
    payOut();
    // A trial's balance is only shown; a real one may have given way to a newer one meanwhile.
    if (resultSpin_.chips) showBalance(order_.playMode == PlayMode::real ? app_.player.gold : *resultSpin_.chips);
    if (resultSpin_.isWinJackpot || win.isBig()) {
        const auto frame = fmt::format("slot_{}_win_{}", ingame_.roomId, resultSpin_.isWinJackpot ? 1 : 2);
        initBigWinEfx(ingame_.localGroup, app_.assets.find(frame), {768, 384});
    }
    showLineTimer_ = every(lineTime, [this](Timer& cycle) { showNextLine(cycle); });
}

void ingame_SLOT::showNextLine(Timer& cycle) {
    const auto& payLines = resultSpin_.payLines;
    window_->hideAllLine();
    if (!payLines.empty()) window_->showLine(payLines[(cycle.count - 1) % payLines.size()]);
    isSpin_ = false;

    if (cycle.count == closingStep) {
        bottomBar_->showWin(resultSpin_.winChips);
        if (autoQuit_) {
            cycle.cancel();
            return leave();
        }
    }
    const bool isAllShown = cycle.count >= closingStep && cycle.count > std::ssize(payLines);
    if (isAllShown && bottomBar_->autoSpin().isOn()) startMatch();
}

}  // namespace vemora::slot
