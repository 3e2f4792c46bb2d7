#include "screens/lobby/services/mini_game_launcher.h"

#include <algorithm>

#include "app/app.h"
#include "app/services/mini_games.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "kit/kavo_button.h"
#include "screens/lobby/drag.h"

namespace vemora::lobby {
namespace {

constexpr double edgeDistance = 60;
constexpr double fanTime = 200;
constexpr double foldedScale = 0.1;
constexpr double foldedRotation = -180;

struct Spoke {
    MiniGame game;
    const char* sheet;
    const char* frame;
    Vec2 fannedOut;
    Vec2 folded;
};

constexpr Spoke spokes[] = {
    {MiniGame::taiXiu, "button", "icon_tx", {-100, 0}},
    {MiniGame::miniPoker, "minigame", "icon_minipoker", {0, 100}},
    {MiniGame::luckySpin, "minigame", "icon_vongquay", {0, -100}, {20, 0}},
};

class LauncherButton final : public Group {
public:
    explicit LauncherButton(App& app)
        : Group(app.engine, {app.engine.screen().MAXX - edgeDistance, CY - 100}),
          catcher_(addHitArea(*this, {2 * screen().W, 2 * screen().H})) {
        catcher_.isHitTestable = false;
        // The dark disc sets the icon off from whatever it floats over.
        add<Circle>({.radius = 58, .color = colors::black, .alpha = 0.6});
        add<Image>({.picture = app.assets.frame("button", "icon_minigame"), .size = {104, 104}});
        addHitArea(*this, {120, 120});  // Any larger, and it takes the taps on the stakes and tiles beside it.
        for (const Spoke& spoke : spokes) {
            auto& button = addImageButton(*this, app, app.assets.frame(spoke.sheet, spoke.frame), {70, 70}, {},
                                          [&app, &spoke] { app.state<MiniGames>().open(spoke.game); });
            button.alpha = 0;
            button.rotation = foldedRotation;
            button.xScale = foldedScale;
            buttons_.emplace_back(&button, &spoke);
        }
        onTouch = [this](const Touch& touch) { return touched(touch); };
    }

private:
    bool touched(const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            takeFocus(touch);
            alpha = 0.7;
            isDragged_ = false;
        }
        if (!hasFocus(touch)) return true;
        if (touch.phase == TouchPhase::moved && (isDragged_ |= isDrag(touch))) follow(touch.position);
        if (touch.phase == TouchPhase::ended) toggle();
        if (touch.isOver()) alpha = 1;
        return true;
    }

    void follow(Vec2 finger) {
        x = std::clamp(finger.x, screen().MINX + edgeDistance, screen().MAXX - edgeDistance);
        y = std::clamp(finger.y, screen().MINY + edgeDistance, screen().MAXY - edgeDistance);
    }

    void toggle() {
        isOpen_ = !isOpen_;
        catcher_.isHitTestable = isOpen_;
        for (const auto& [button, spoke] : buttons_) {
            const Vec2 place = isOpen_ ? spoke->fannedOut : spoke->folded;
            button->cancelTweens();
            button->tweenTo({.x = place.x,
                             .y = place.y,
                             .scale = isOpen_ ? 1 : foldedScale,
                             .rotation = isOpen_ ? 0 : foldedRotation,
                             .alpha = isOpen_ ? 1 : 0,
                             .time = fanTime});
        }
    }

    Node& catcher_;  // Covers the screen wherever the button stands.
    std::vector<std::pair<Node*, const Spoke*>> buttons_;
    bool isOpen_ = false;
    bool isDragged_ = false;
};

}  // namespace

void MiniGameLauncher::initMiniGameButton() {
    if (!miniGameButton_) miniGameButton_ = app_.engine.stage().add<LauncherButton>(app_);
}

void MiniGameLauncher::toFront() {
    if (miniGameButton_) miniGameButton_->toFront();
}

void MiniGameLauncher::remove() {
    vemora::remove(miniGameButton_);
}

void MiniGameLauncher::setVisible(bool isVisible) {
    if (miniGameButton_) miniGameButton_->isVisible = isVisible;
}

void MiniGameLauncher::restoreAlpha() {
    if (miniGameButton_) miniGameButton_->alpha = 1;
}

}  // namespace vemora::lobby
