/*
 * Runs the common course of a screen that fetches: on Phase::did the overlay goes up, fetch()
 * asks, and the frame enters; popups are added to the frame.
 */
#include "screens/shared/framed_screen.h"

namespace vemora {

void FramedScreen::show(Phase phase) {
    if (phase != Phase::did) return;
    reload();
    frame().enter();
}

void FramedScreen::reload() {
    showLoading();
    fetch();
}

double FramedScreen::unobstructedWidth() const {
    constexpr double launcherLane = 110;
    // With a panel from 100 to 1200 and MAXX at 1280, the lane begins at 1170 and the width is
    // 1070.
    return std::min(frame().panel().right, screen().MAXX - launcherLane) - frame().panel().left;
}

kavo_popup& FramedScreen::tell(std::optional<std::string> text, std::function<void()> onClosed) {
    auto& popup = frame().add<kavo_popup>(
        app_, {.text = std::move(text), .popupType = kavo_popup::Card::small, .callback = std::move(onClosed)});
    fadeInPopup(popup);
    return popup;
}

void FramedScreen::confirm(std::string text, std::function<void()> onAgree) {
    frame().add<kavo_popup>(app_, {.text = std::move(text),
                                   .popupType = kavo_popup::Card::small,
                                   .type = kavo_popup::Type::confirm,
                                   .callback = std::move(onAgree)});
}

void fadeInPopup(Node& popup) {
    // Only the starting alpha is given, so the popup ends at the alpha it already has.
    popup.tweenFrom({.alpha = 0, .time = 300});
}

}  // namespace vemora
