/*
 * Turns gestures into engine events and runs frames, on a clock that moves only with those frames.
 * A gesture is converted from design units to pixels, delivered after whatever the window already
 * holds, and followed by a frame. Questions about the screen take a new list of sights each time
 * and search it, from the top down where one match is wanted. Waiting and tapping by name join the
 * two: look, run a frame, look again, then aim at what was found.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/clock.h"
#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "platform/headless/headless_canvas.h"

namespace vemora {
namespace {

// Every slide takes this many moves, and so frames, whatever its length; a longer slide is a
// faster one.
constexpr int slideFrames = 12;
constexpr double restBeforeRelease = 200;
constexpr double longestSceneEffect = 600;

std::int64_t framesCovering(double milliseconds) {
    constexpr double roundingError = 1e-6;
    // Rounds up, but first takes off a sliver, so that a quotient a hair above a whole number does
    // not cost an extra frame. At sixty frames a second, 50 ms gives 3 frames and 51 ms gives 4.
    return static_cast<std::int64_t>(std::ceil(milliseconds / Engine::frameTime - roundingError));
}

std::size_t countNodes(Node& node) {
    // Counts the node itself and everything below it, hidden nodes included.
    std::size_t count = 1;
    if (const Group* group = node.asGroup()) {
        for (Node* child : group->children()) count += countNodes(*child);
    }
    return count;
}

}  // namespace

void advanceByFrame(ManualClock& clock, std::int64_t frame) {
    // Rounds each frame's end as measured from zero, not each frame's length, so the error never
    // adds up. At sixty frames a second the first three end at 17, 33 and 50 ms, and the clock
    // moves by 17, 16 and 17.
    const auto endOf = [](std::int64_t number) {
        return std::llround(static_cast<double>(number) * Engine::frameTime);
    };
    clock.advance(endOf(frame) - endOf(frame - 1));
}

Driver::Driver(Engine& engine, HeadlessCanvas& canvas, ManualClock& clock)
    : Driver(engine, canvas, [&engine, &clock, frame = std::int64_t{0}]() mutable {
          // The count goes up first, as frames are numbered from 1. The clock moves before the
          // engine steps, so the step sees the time at the frame's end.
          advanceByFrame(clock, ++frame);
          engine.step();
      }) {}

Driver::Driver(Engine& engine, HeadlessCanvas& canvas, std::function<void()> runFrame)
    : engine_(&engine), canvas_(canvas), runFrame_(std::move(runFrame)) {}

void Driver::frame() {
    pumpWindow();
    runFrame_();
}

void Driver::pumpWindow() {
    // What the window has for the engine comes before anything later, as in the program's own loop.
    while (const auto event = engine_->platform().window.pollEvent()) handle(*event);
}

void Driver::step(double milliseconds) {
    for (auto frames = framesCovering(milliseconds); frames > 0; --frames) frame();
}

// The condition is tested before the first frame and again after the last. With a time of 0 it is
// tested once and no frame runs.
bool Driver::waitFor(const std::function<bool()>& condition, double maxMilliseconds) {
    for (auto frames = framesCovering(maxMilliseconds); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

bool Driver::waitForText(std::string_view text, double maxMilliseconds) {
    return waitFor([&] { return hasText(text); }, maxMilliseconds);
}

bool Driver::waitForImage(std::string_view image, double maxMilliseconds) {
    return waitFor([&] { return hasImage(image); }, maxMilliseconds);
}

bool Driver::waitForScene(std::string_view name, double maxMilliseconds) {
    if (!waitFor([&] { return scene() == name || overlay() == name; }, maxMilliseconds)) return false;
    // Lets the effect play out before the caller taps anything; this time comes on top of
    // `maxMilliseconds`.
    step(longestSceneEffect);
    return true;
}

void Driver::deliver(const Event& event) {
    // Window events already queued go first, so the engine sees them in the order in which they
    // came.
    pumpWindow();
    handle(event);
}

void Driver::handle(const Event& event) {
    const auto start = std::chrono::steady_clock::now();
    engine_->handle(event);
    // Adds real time, not the driven clock's, which stands still during a call.
    handlingTime += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Driver::touch(TouchPhase phase, Vec2 position, int id) {
    // The engine takes pointer positions in pixels, as a window would send them.
    deliver(PointerEvent{phase, engine_->toPixels().apply(position), id});
    frame();
}

void Driver::tap(Vec2 position) {
    // The press and the release each get a frame of their own.
    touch(TouchPhase::began, position);
    touch(TouchPhase::ended, position);
}

// Shared by the taps that name a target. `find` runs anew before each frame because a sight's node
// is good only until the next one. With a `patience` of 0 it runs once and the tap takes or misses
// what shows now.
bool Driver::tapSight(const std::function<std::optional<Sight>()>& find, std::string_view wanted) {
    std::optional<Sight> sight;
    isBeingPatient_ = true;
    // The condition also stores what it found, so after a miss `sight` is empty and the result
    // below is false.
    const bool isShown = waitFor([&] { return (sight = find()).has_value(); }, patience);
    isBeingPatient_ = false;
    if (isShown) {
        // Aims at the middle of the visible part, as the middle of the whole box may be clipped
        // away or off the screen.
        tap(sight->shown.centre());
    } else if (onMiss) {
        const auto within = patience > 0 ? fmt::format(" after {} ms", patience) : "";
        onMiss(fmt::format("Cannot tap \"{}\": it is not on show{}. {}", wanted, within, describe()));
    }
    return sight.has_value();
}

bool Driver::tapText(std::string_view text) {
    return tapSight([&] { return findText(text); }, text);
}

bool Driver::tapImage(std::string_view image) {
    return tapSight([&] { return findImage(image); }, image);
}

bool Driver::tapNode(const Node& node) {
    // Compares addresses only, so a node that is not on show is simply not found.
    return tapSight([&] { return topmost([&](const Sight& sight) { return sight.node == &node; }); }, "the node");
}

void Driver::slide(Vec2 from, Vec2 to) {
    touch(TouchPhase::began, from);
    // Counts in `double` so that the fraction is not cut to 0. From x = 0 to 120 the moves go to
    // 10, 20 and so on up to 120, and the last one lands on `to`.
    for (double frame = 1; frame <= slideFrames; ++frame) {
        touch(TouchPhase::moved, from + (to - from) * (frame / slideFrames));
    }
}

void Driver::drag(Vec2 from, Vec2 to) {
    slide(from, to);
    // The rest covers 12 frames at sixty a second, so a drag takes 26 in all: 1 press, 12 moves,
    // 12 at rest and 1 release.
    step(restBeforeRelease);
    touch(TouchPhase::ended, to);
}

void Driver::flick(Vec2 from, Vec2 to) {
    slide(from, to);
    touch(TouchPhase::ended, to);
}

void Driver::wheel(Vec2 position, Vec2 notches) {
    deliver(WheelEvent{engine_->toPixels().apply(position), notches});
    frame();
}

void Driver::type(std::string_view text) {
    // Splits by code point, not by byte, so a letter of several bytes arrives whole. All letters
    // land before the one frame.
    for (const char32_t letter : utf8::decode(text)) deliver(TextEvent{utf8::encode({&letter, 1})});
    frame();
}

void Driver::key(Key key, bool shift) {
    // Press and release both arrive before the frame, so no frame runs with the key held.
    deliver(KeyEvent{key, true, shift});
    deliver(KeyEvent{key, false, shift});
    frame();
}

std::vector<Sight> Driver::tree() const {
    auto sights = lookAt(*engine_);
    std::erase_if(sights, [](const Sight& sight) { return sight.kind == Sight::Kind::other; });
    return sights;
}

std::vector<std::string> Driver::names(Sight::Kind kind) const {
    std::vector<std::string> found;
    for (Sight& sight : lookAt(*engine_)) {
        // The list is this function's own, so the names can be moved out of it.
        if (sight.kind == kind) found.push_back(std::move(sight.name));
    }
    return found;
}

std::vector<std::string> Driver::texts() const {
    return names(Sight::Kind::text);
}

std::vector<std::string> Driver::textsWithin(const Box& box) const {
    std::vector<std::string> found;
    for (const Sight& sight : lookAt(*engine_)) {
        // Tests the visible part, so a text whose overlap with `box` is clipped away does not
        // count.
        if (sight.kind == Sight::Kind::text && !sight.name.empty() && !sight.shown.intersection(box).isEmpty())
            found.push_back(sight.name);
    }
    return found;
}

std::vector<std::string> Driver::images() const {
    return names(Sight::Kind::image);
}

std::optional<Sight> Driver::topmost(const std::function<bool(const Sight&)>& matches) const {
    const auto sights = lookAt(*engine_);
    // Sights come in drawing order, so the search runs from the back, where the topmost is. The
    // match is returned as a copy because the list ends with this call.
    const auto found = std::find_if(sights.rbegin(), sights.rend(), matches);
    return found == sights.rend() ? std::nullopt : std::optional(*found);
}

std::optional<Sight> Driver::findText(std::string_view text) const {
    return topmost([&](const Sight& sight) { return sight.isText(text); });
}

std::optional<Sight> Driver::findImage(std::string_view image) const {
    return topmost([&](const Sight& sight) { return sight.isImage(image); });
}

bool Driver::hasTextContaining(std::string_view part) const {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

int Driver::countText(std::string_view text) const {
    return static_cast<int>(std::ranges::count(texts(), text));
}

int Driver::countImage(std::string_view image) const {
    return static_cast<int>(std::ranges::count_if(tree(), [&](const Sight& sight) { return sight.isImage(image); }));
}

std::string_view Driver::scene() const {
    return engine_->scenes().currentName();
}

std::string_view Driver::overlay() const {
    return engine_->scenes().overlayName();
}

std::string Driver::describe() const {
    return fmt::format("Scene \"{}\", overlay \"{}\", texts: {}", scene(), overlay(), fmt::join(texts(), " | "));
}

Bitmap Driver::screenshot() {
    // Paints now, as frames alone paint nothing.
    return canvas_.screenshot(engine_->paint());
}

// Paints as well, since draw calls are counted from the batches of a fresh paint. The listeners
// are those of three engine signals; other owners must add their own.
Driver::Stats Driver::stats() {
    return {.nodes = countNodes(engine_->stage()),
            .tweens = engine_->tweens().count(),
            .timers = engine_->timers().count(),
            .listeners = engine_->enterFrame.listenerCount() + engine_->systemEvent.listenerCount() +
                         engine_->input().backKey.listenerCount(),
            .drawCalls = engine_->paint().batches.size()};
}

}  // namespace vemora
