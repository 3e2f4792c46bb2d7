#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/geometry.h"

namespace vemora {

enum class TouchPhase { began, moved, ended, cancelled };

/// A finger, or the mouse while its left button is down.
struct PointerEvent {
    TouchPhase phase;
    Vec2 pixel;
    int id = 0;
};

struct WheelEvent {
    Vec2 pixel;
    Vec2 notches;  ///< Positive towards the end of the content: right and down.
};

enum class Key { back, enter, tab, backspace, erase, left, right, up, down, home, end, selectAll, copy, cut, paste };

struct KeyEvent {
    Key key;
    bool isDown = true;
    bool shift = false;
};

struct TextEvent {
    std::string text;
    /// The input method's unfinished text, which replaces the unfinished text before it.
    bool isComposing = false;
};

enum class SystemEvent { applicationOpen, applicationSuspend, applicationExit };

/// The window was resized or uncovered.
struct RedrawEvent {};

using Event = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, SystemEvent, RedrawEvent>;

class Window {
public:
    virtual ~Window() = default;

    virtual std::optional<Event> pollEvent() = 0;

    /// Text events come only between these two. `fieldPixels` tells the input method where to put its candidates.
    virtual void startTextInput(const Box& fieldPixels) = 0;
    virtual void stopTextInput() = 0;
    /// While text input is on: the field has moved on the window, and the candidates go beside it.
    virtual void placeCandidates(const Box& fieldPixels) = 0;

    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

}  // namespace vemora
