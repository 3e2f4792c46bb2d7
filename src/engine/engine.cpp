#include "engine/engine.h"

#include <algorithm>
#include <utility>

#include "engine/group.h"
#include "engine/input.h"
#include "engine/painter.h"
#include "engine/pictures.h"
#include "engine/scenes.h"
#include "engine/tweens.h"
#include "platform/files.h"
#include "platform/http.h"

namespace vemora {
namespace {

/// As long as a window being dragged to another size is given to pause, so that a scene is laid out once.
constexpr double settleTime = 250;

double fitScale(Size area, Size pixels) {
    return std::min(pixels.width / area.width, pixels.height / area.height);
}

/// At twice the design size and more, pictures drawn at their design size would be stretched by two.
bool callsForDoubleResolution(Size pixels) {
    return fitScale(designSize, pixels) >= 2;
}

}  // namespace

struct Engine::Parts {
    explicit Parts(Engine& engine)
        : timers(engine.now_),
          tweens(engine.now_),
          input(engine),
          pictures(engine.platform_, callsForDoubleResolution(engine.platform_.canvas.pixelSize())),
          painter(engine.platform_.canvas, engine.platform_.fonts),
          stage(engine),
          backdrop(stage.add<Group>()),
          scenes(engine, stage.add<Group>()) {}

    Timers timers;
    Tweens tweens;
    Input input;
    Pictures pictures;
    Painter painter;
    DrawList painted;
    DrawList shown;
    std::vector<std::unique_ptr<Node>> removed;
    Group stage;
    Group& backdrop;
    Scenes scenes;
};

Engine::Engine(const Platform& platform)
    : platform_(platform),
      screen_(ScreenArea::letterBox(platform.canvas.pixelSize())),
      laidOut_(screen_),
      parts_(std::make_unique<Parts>(*this)) {}

Engine::~Engine() {
    shutDown();
}

Group& Engine::stage() {
    return parts_->stage;
}
Group& Engine::backdrop() {
    return parts_->backdrop;
}
Scenes& Engine::scenes() {
    return parts_->scenes;
}
Timers& Engine::timers() {
    return parts_->timers;
}
Tweens& Engine::tweens() {
    return parts_->tweens;
}
Input& Engine::input() {
    return parts_->input;
}
Pictures& Engine::pictures() {
    return parts_->pictures;
}

Transform Engine::toPixels() const {
    const Size pixels = platform_.canvas.pixelSize();
    const double scale = fitScale(laidOut_.size(), pixels);
    return Transform::of({pixels.width / 2 - CX * scale, pixels.height / 2 - CY * scale}, 0, {scale, scale});
}

Box Engine::visibleArea() const {
    // Exactly the screen where nothing was laid out for another shape, as a start would have it.
    if (laidOut_ == ScreenArea::letterBox(platform_.canvas.pixelSize())) return laidOut_.box();
    return toPixels().inverse().apply(Box::at({}, platform_.canvas.pixelSize()));
}

void Engine::layOutAnew() {
    followWindow();
    if (std::exchange(laidOut_, screen_) != screen_) reshaped.emit();
}

void Engine::followWindow() {
    const ScreenArea now = ScreenArea::letterBox(platform_.canvas.pixelSize());
    if (now == screen_) return;
    screen_ = now;
    reshapedAt_ = now_;
    reshaped.emit();
}

void Engine::settle() {
    if (!reshapedAt_ || now_ - *reshapedAt_ < settleTime) return;
    reshapedAt_.reset();
    if (isLaidOutForAnotherShape()) settled.emit();
}

void Engine::handle(const Event& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        input().touch(pointer->phase, toPixels().inverse().apply(pointer->pixel), pointer->id);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        input().wheel(toPixels().inverse().apply(wheel->pixel), wheel->notches);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        input().key(*key);
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        input().text(*text);
    } else if (const auto* system = std::get_if<SystemEvent>(&event)) {
        if (*system == SystemEvent::applicationExit) requestExit();
        systemEvent.emit(*system);
    } else {
        followWindow();
        mustRedraw_ = true;
    }
}

void Engine::step() {
    now_ = static_cast<double>(++frames_) * frameTime;
    platform_.http.poll();
    platform_.files.poll();
    enterFrame.emit(now_);
    timers().advance();
    tweens().advance();
    followWindow();
    settle();
    pictures().followWindow(callsForDoubleResolution(platform_.canvas.pixelSize()));
    input().dropStaleKeyboardFocus();
    input().keepCandidatesByTheField();
    freeRemoved();
}

const DrawList& Engine::paint() {
    // The whole window: where a scene laid out for another shape leaves margins, the backdrop covers them.
    parts_->painter.paint(stage(), toPixels(), Box::at({}, platform_.canvas.pixelSize()), parts_->painted);
    return parts_->painted;
}

// Comparing the result is cheap, and unlike dirty flags it cannot miss a change.
bool Engine::render() {
    if (paint() == parts_->shown && !mustRedraw_) return false;
    mustRedraw_ = false;
    std::swap(parts_->painted, parts_->shown);
    platform_.canvas.draw(parts_->shown);
    return true;
}

void Engine::bury(std::unique_ptr<Node> node) {
    parts_->removed.push_back(std::move(node));
}

void Engine::freeRemoved() {
    // A destructor may remove further nodes.
    while (!parts_->removed.empty()) std::exchange(parts_->removed, {});
}

void Engine::shutDown() {
    stage().clear();
    freeRemoved();
}

}  // namespace vemora
