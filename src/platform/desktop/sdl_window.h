#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/owned.h"
#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace vemora {

class SdlWindow final : public Window {
public:
    struct Options {
        std::string title;
        /// Kept within the screen. Empty for the largest size of `shape`'s proportions that the screen has room for.
        Size size;
        Size shape{3, 2};
        bool isOffscreen = false;  ///< Needs no display, and is shown on none.
    };

    /// Check isOpen() before anything else.
    explicit SdlWindow(const Options& options);
    ~SdlWindow() override;

    bool isOpen() const { return window_ != nullptr; }
    /// Why it is not open.
    const std::string& failure() const { return failure_; }
    SDL_Window* handle() const { return window_.get(); }

    /// Tells the window manager the smallest size again, and fits the window with the frame that it puts round it
    /// within the usable area, which a renderer that makes the window anew leaves out.
    void holdItsPlace();
    /// A file that cannot be read leaves the system's own icon.
    void setIcon(const std::filesystem::path& file);
    /// Sleeps until an event comes, at most so long.
    void waitForEvent(int milliseconds);
    /// As the player would, in points. An offscreen window keeps its pixels' size.
    void resize(Size size);

    std::optional<Event> pollEvent() override;
    void startTextInput(const Box& fieldPixels) override;
    void placeCandidates(const Box& fieldPixels) override;
    void stopTextInput() override;
    std::string clipboard() override;
    void setClipboard(const std::string& text) override;

private:
    /// What the first size is chosen from.
    struct Placing {
        Box usable;  ///< The screen less its panels.
        Size shape;
        std::optional<Size> asked;
    };

    /// Of the client area, within the usable area less the frame.
    Size firstSize(Size frame) const;
    std::optional<Event> translate(const SDL_Event& event);
    std::optional<Event> mouse(TouchPhase phase, Vec2 point);
    Size pixelSize() const;
    double pixelsPerPoint() const;

    bool hasVideo_ = false;
    bool isOffscreen_ = false;
    Owned<SDL_Window> window_;
    std::string failure_;
    bool isMouseDown_ = false;
    Placing placing_;
};

}  // namespace vemora
