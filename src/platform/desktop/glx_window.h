#pragma once

#include <optional>
#include <span>

#include "platform/canvas.h"

struct SDL_Window;

namespace vemora {

/// What SDL does not offer of an X window that OpenGL draws through GLX. Kept apart, so that the X headers' macros
/// reach no other file.
class GlxWindow {
public:
    /// None unless `window` is an X window drawn through GLX, with the context that SDL made for it current.
    static std::optional<GlxWindow> of(SDL_Window* window);

    /// Whether the driver can show a part of the back buffer alone.
    bool canShowParts() const { return copySubBuffer_ != nullptr; }
    /// Shows the boxes of the back buffer, of a window so many pixels large, and leaves the rest of the window as it
    /// is. Only after the renderer has sent its drawing.
    void showParts(std::span<const Box> areas, Size window) const;
    /// What the display shows in the window; empty while it is not on the screen.
    Bitmap shown(Size window) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void* display_ = nullptr;
    unsigned long window_ = 0;
    CopySubBuffer copySubBuffer_ = nullptr;
};

}  // namespace vemora
