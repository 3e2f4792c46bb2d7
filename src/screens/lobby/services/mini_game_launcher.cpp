#include "screens/lobby/services/mini_game_launcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/app.h"
#include "app/services/mini_games.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "kit/kavo_button.h"
#include "screens/lobby/drag.h"
#include "screens/lobby/services/floating_layer.h"
#include "screens/shared/playable_games.h"

namespace vemora::lobby {
namespace {

constexpr double edgeDistance = 60;
constexpr double buttonSide = 70;
constexpr double spokeReach = 40;  // From a button's centre to the edge that it must not pass.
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

static_assert(-spokes[0].fannedOut.x + buttonSide / 2 == launcherFanReach);

using Fan = std::array<Vec2, std::size(spokes)>;

/// Where the buttons fan out to from a launcher at `centre`, keeping within `room`. Tài xỉu opens towards the middle
/// of the screen; a button that would leave the room goes to the diagonal between tài xỉu and the other one, and
/// where that leaves it too, into a row beyond tài xỉu.
Fan fannedPlaces(Vec2 centre, const Box& room) {
    const auto fits = [&](Vec2 place) {
        const Box button = Box::around(centre + place, {2 * spokeReach, 2 * spokeReach});
        return room.intersection(button) == button;
    };
    const Vec2 taiXiu = spokes[0].fannedOut;
    const double side = fits(taiXiu) ? taiXiu.x : -taiXiu.x;
    constexpr double diagonal = 0.71, rowPitch = 80;
    Fan fan{Vec2{side, 0}};
    double row = std::abs(side);
    for (std::size_t spoke = 1; spoke < fan.size(); ++spoke) {
        const Vec2 out = spokes[spoke].fannedOut;
        const Vec2 turned{side * diagonal, -out.y * diagonal};
        fan[spoke] = fits(out) ? out : fits(turned) ? turned : Vec2{std::copysign(row += rowPitch, side), 0};
    }
    return fan;
}

void open(App& app, MiniGame game) {
    auto& games = app.state<MiniGames>();
    games.isBuilt() ? games.open(game) : tellNotOpenYet(app);
}

class LauncherButton final : public Group {
public:
    /// At `placed` when the player has put it there, else where the screen leaves room for it.
    LauncherButton(App& app, std::optional<Vec2> placed)
        : Group(app.engine, placed.value_or(usualPlace(app.engine.screen()))),
          app_(app),
          catcher_(addHitArea(*this, {2 * screen().W, 2 * screen().H})),
          isPlaced_(placed.has_value()) {
        catcher_.isHitTestable = false;
        // While the fan is out, it holds every touch, as a dialog would.
        catcher_.onTouch = [this](const Touch& touch) { return touched(touch); };
        // The dark disc sets the icon off from whatever it floats over.
        add<Circle>({.radius = 58, .color = colors::black, .alpha = 0.6});
        add<Image>({.picture = app.assets.frame("button", "icon_minigame"), .size = {104, 104}});
        addHitArea(*this, {120, 120});  // Any larger, and it takes the taps on the stakes and tiles beside it.
        for (const Spoke& spoke : spokes) {
            auto& button = addImageButton(*this, app, app.assets.frame(spoke.sheet, spoke.frame),
                                          {buttonSide, buttonSide}, {}, [&app, &spoke] { open(app, spoke.game); });
            button.alpha = 0;
            button.rotation = foldedRotation;
            button.xScale = foldedScale;
            buttons_.emplace_back(&button, &spoke);
        }
        onTouch = [this](const Touch& touch) { return touched(touch); };
        // Until the player puts it somewhere, it rests where the screen leaves room for it.
        everyFrame([this, &app](double) {
            if (isPlaced_) return;
            const Vec2 rest = app.freeLanes().launcher.value_or(usualPlace(screen()));
            if (rest != position()) moveTo(rest);
        });
    }

    bool isPlaced() const { return isPlaced_; }

    void fold() {
        if (isOpen_) toggle();
    }

private:
    static Vec2 usualPlace(const ScreenArea& screen) { return {screen.MAXX - edgeDistance, CY - 100}; }

    void moveTo(Vec2 place) {
        x = place.x;
        y = place.y;
        if (isOpen_) fan(0);
    }

    bool touched(const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            takeFocus(touch);
            alpha = 0.7;
            isDragged_ = false;
        }
        if (!hasFocus(touch)) return true;
        if (touch.phase == TouchPhase::moved && (isDragged_ |= isDrag(touch))) {
            isPlaced_ = true;
            follow(touch.position);
        }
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
        fan(fanTime);
    }

    void fan(double time) {
        const Fan fannedOut = fannedPlaces(position(), app_.freeLanes().launcherFan.value_or(screen().box()));
        for (std::size_t index = 0; const auto& [button, spoke] : buttons_) {
            const Vec2 place = isOpen_ ? fannedOut[index++] : spoke->folded;
            button->cancelTweens();
            button->tweenTo({.x = place.x,
                             .y = place.y,
                             .scale = isOpen_ ? 1 : foldedScale,
                             .rotation = isOpen_ ? 0 : foldedRotation,
                             .alpha = isOpen_ ? 1 : 0,
                             .time = time});
        }
    }

    App& app_;
    Node& catcher_;  // Covers the screen wherever the button stands.
    std::vector<std::pair<Node*, const Spoke*>> buttons_;
    bool isOpen_ = false;
    bool isDragged_ = false;
    bool isPlaced_;  // By the player, who may put it anywhere.
};

}  // namespace

void MiniGameLauncher::initMiniGameButton() {
    if (isWanted_) return;
    isWanted_ = true;
    build();
    keepLayer_ = app_.engine.enterFrame.connect([this](double) { keepLayer(); });
}

void MiniGameLauncher::build() {
    miniGameButton_ = app_.engine.stage().add<LauncherButton>(app_, placedAt_);
    miniGameButton_->isVisible = isVisible_;
}

void MiniGameLauncher::toFront() {
    if (!miniGameButton_) return;
    miniGameButton_->toFront();
    keepLayer();
}

// The floating widgets' rule for its layer, reaching into the layer of the dialog that is up. A dialog that goes takes
// the button with it when the button lies in its layer; the next frame builds it again where it stood.
void MiniGameLauncher::keepLayer() {
    if (miniGameButton_ && !miniGameButton_->isLive()) miniGameButton_->remove();  // In a scene that was left.
    if (!miniGameButton_) build();
    auto& button = static_cast<LauncherButton&>(*miniGameButton_);
    if (button.isPlaced()) placedAt_ = button.position();

    if (app_.state<FloatingLayer>().keep(button, FloatingLayer::Reach::dialogsLayer)) button.fold();
}

void MiniGameLauncher::remove() {
    isWanted_ = false;
    placedAt_.reset();
    keepLayer_.cancel();
    vemora::remove(miniGameButton_);
}

void MiniGameLauncher::setVisible(bool isVisible) {
    isVisible_ = isVisible;
    if (miniGameButton_) miniGameButton_->isVisible = isVisible;
}

void MiniGameLauncher::restoreAlpha() {
    if (miniGameButton_) miniGameButton_->alpha = 1;
}

}  // namespace vemora::lobby
