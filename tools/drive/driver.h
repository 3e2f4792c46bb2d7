#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/sight.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace vemora {

class HeadlessCanvas;
class ManualClock;

/// Moves the clock on by the length of the frame with this number, so that sixty frames make exactly a second.
void advanceByFrame(ManualClock& clock, std::int64_t frame);

/// Plays an engine as a user would, on a time that moves only when told. Positions are in design units and times in
/// milliseconds. Every gesture ends with a frame; nothing is painted unless a picture is asked for.
class Driver {
public:
    /// A frame moves the clock and steps the engine.
    Driver(Engine& engine, HeadlessCanvas& canvas, ManualClock& clock);
    /// `runFrame` must step the engine, along with whatever else shares its time.
    Driver(Engine& engine, HeadlessCanvas& canvas, std::function<void()> runFrame);

    /// Told when a tap finds nothing to aim at.
    std::function<void(const std::string& complaint)> onMiss;
    /// The milliseconds that the engine has spent on the gestures' events; whoever times frames empties it.
    double handlingTime = 0;
    /// How long a tap aimed at a text, an image or a node waits for it to come on show, running frames, as a player's
    /// eye waits for what is decoded beside the frames. None by default: the tap takes what shows at once.
    double patience = 0;
    /// True while a tap waits so: a frame may then keep the pace of real time, in which pictures are decoded.
    bool isBeingPatient() const { return isBeingPatient_; }

    // Time.

    /// Runs the fewest frames that cover the time; without one, a single frame.
    void step(double milliseconds = 1);
    /// Runs frames until the condition holds. False when the time ran out first.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition, double maxMilliseconds = 10'000);
    [[nodiscard]] bool waitForText(std::string_view text, double maxMilliseconds = 10'000);
    [[nodiscard]] bool waitForImage(std::string_view image, double maxMilliseconds = 10'000);
    /// Until this is the current scene or overlay, and any effect that brought it has had time to end.
    [[nodiscard]] bool waitForScene(std::string_view name, double maxMilliseconds = 10'000);

    // Gestures. They go through the engine's own hit testing, so whatever lies on top takes them.

    void tap(Vec2 position);
    /// These aim at the middle of what shows of the topmost match, and are false without one.
    bool tapText(std::string_view text);
    bool tapImage(std::string_view image);
    bool tapNode(const Node& node);
    /// Rests before it lets go, so that nothing coasts on.
    void drag(Vec2 from, Vec2 to);
    /// Lets go while moving.
    void flick(Vec2 from, Vec2 to);
    /// One phase of a touch.
    void touch(TouchPhase phase, Vec2 position, int id = 0);
    void wheel(Vec2 position, Vec2 notches);
    /// Letter by letter, to whatever has the keyboard.
    void type(std::string_view text);
    /// Presses and releases.
    void key(Key key, bool shift = false);

    // What is on show. Texts match whole.

    /// The texts and images, the topmost last.
    std::vector<Sight> tree() const;
    std::vector<std::string> texts() const;
    /// The texts of which some part shows within `box`.
    std::vector<std::string> textsWithin(const Box& box) const;
    std::vector<std::string> images() const;
    std::optional<Sight> findText(std::string_view text) const;
    std::optional<Sight> findImage(std::string_view image) const;
    bool hasText(std::string_view text) const { return findText(text).has_value(); }
    bool hasImage(std::string_view image) const { return findImage(image).has_value(); }
    bool hasTextContaining(std::string_view part) const;
    int countText(std::string_view text) const;
    int countImage(std::string_view image) const;
    /// The nodes of one type, the topmost last: `findAll<TextInput>()`.
    template <typename T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (const Sight& sight : lookAt(*engine_)) {
            if (auto* node = dynamic_cast<T*>(sight.node)) found.push_back(node);
        }
        return found;
    }
    std::string_view scene() const;
    std::string_view overlay() const;  ///< Empty without one.
    /// The scene, the overlay and every text, for the message of a failed check.
    std::string describe() const;

    Bitmap screenshot();

    struct Stats {
        std::size_t nodes, tweens, timers, listeners, drawCalls;
        bool operator==(const Stats&) const = default;
    };
    Stats stats();

protected:
    /// For a client that has started again.
    void attach(Engine& engine) { engine_ = &engine; }

private:
    std::optional<Sight> topmost(const std::function<bool(const Sight&)>& matches) const;
    std::vector<std::string> names(Sight::Kind kind) const;
    bool tapSight(const std::function<std::optional<Sight>()>& find, std::string_view wanted);
    void slide(Vec2 from, Vec2 to);
    void deliver(const Event& event);
    void handle(const Event& event);
    void pumpWindow();
    /// The window's own events, then one frame.
    void frame();

    Engine* engine_;
    HeadlessCanvas& canvas_;
    std::function<void()> runFrame_;
    bool isBeingPatient_ = false;
};

}  // namespace vemora
