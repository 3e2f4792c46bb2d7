/*
 * Lays out the buttons along the top edge and slides them in and out with the table. The
 * constructor places them at rest but transparent, and slideIn() makes them visible, so it has to
 * be called before anything shows. A dice table gets a third button on the right and two dividers,
 * which narrow the free lane that topLane() reports to other parts of the table.
 */
#include "screens/table/hud.h"

#include "engine/scenes.h"
#include "screens/shared/playable_games.h"
#include "screens/shared/settings_menu.h"
#include "screens/table/leaving.h"
#include "screens/table/table.h"

namespace vemora::table {
namespace {

constexpr Size buttonSize = kavo_button::iconSize;
constexpr double slideTime = 400;

}  // namespace

Hud::Hud(Table& ingame) : Group(ingame.engine()), ingame_(ingame) {
    App& app = ingame.app;
    const double line = screen().MINY + buttonSize.height / 2 + 4;
    // Place 0 is the rightmost, and each further place lies one button and 10 units to the left.
    const auto fromRight = [&](int place) {
        return Vec2{screen().MAXX - 20 - buttonSize.width / 2 - place * (buttonSize.width + 10), line};
    };

    back_ = addIconButton(*this, app, glyphs::back, {screen().MINX + buttonSize.width / 2 + 4, line},
                          [this] { backTouch(ingame_); });
    addIconButton(*this, app, glyphs::settings, fromRight(0), [this] { settingTouch(); });
    leftmostOnRight_ = addIconButton(*this, app, glyphs::mail, fromRight(1), [this] { mailTouch(); });
    mailBadge_ = add<Image>({.picture = app.assets.frame("button", "chamthan"),
                             .size = {25, 25},
                             .at = fromRight(1) + Vec2{buttonSize.width / 4, buttonSize.height / 6}});
    mailBadge_->isVisible = false;

    if (ingame.kind.isDice()) {
        // The history button takes over as the left end of the right group, which topLane()
        // measures from. It has no action yet.
        leftmostOnRight_ = btn_history = addIconButton(*this, app, glyphs::history, fromRight(2), {});
        for (const double dividerX : {back_->bounds().right + 8, CX - 224}) {
            auto& divider = add<Image>(
                {.picture = app.assets.frame("minigame", "line_doc"), .size = {16, 100}, .at = {dividerX, line}});
            // Keeps the first divider only, the one beside the back button.
            if (!leftDivider_) leftDivider_ = divider;
        }
    }
    alpha = 0;
}

void Hud::slideIn() {
    alpha = 1;
    // The resting place is the tween's goal, so the group must not have been moved from it before.
    tweenFrom({.y = hiddenY(), .time = slideTime, .easing = Easing::outExpo});
}

void Hud::slideOut(std::function<void()> onGone) {
    // Ends a slide-in that is still running, which would pull y the other way. `onGone` runs once
    // the buttons are out.
    cancelTweens();
    tweenTo({.y = hiddenY(), .time = slideTime, .easing = Easing::inExpo, .onComplete = std::move(onGone)});
}

void Hud::showAutoQuit(bool isSet) {
    back_->setText(isSet ? glyphs::forward : glyphs::back);
}

void Hud::settingTouch() {
    ingame_.sound.play("click");
    ingame_.localGroup.add<SettingsMenu>(ingame_.app, {});
}

void Hud::mailTouch() {
    ingame_.sound.play("click");
    if (!hasScreen(ingame_.app, routes::message.name)) return;  // The badge stays for the mail unread.
    mailBadge_->isVisible = false;
    ingame_.app.scenes.showOverlay(routes::message, fade(200));
}

Box Hud::topLane() const {
    constexpr double gap = 6;
    // In the scene's coordinates, wherever the buttons are in their slide; past the divider beside the back button.
    const double left = leftDivider_ ? leftDivider_->bounds().right : back_->bounds().right;
    return {left + gap, screen().MINY, leftmostOnRight_->bounds().left - gap, back_->bounds().bottom + gap};
}

double Hud::hiddenY() const {
    // One full height above the screen's top edge.
    return screen().MINY - height();
}

}  // namespace vemora::table
