#pragma once

#include <optional>

#include "platform/canvas.h"
#include "platform/desktop/graphics_path.h"
#include "platform/desktop/list_painter.h"
#include "platform/desktop/owned.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vemora {

class Log;

/// Keeps the picture on the window between frames, where the path allows, so that a frame repaints and shows only what
/// changed since the last.
class KeptPicture {
public:
    KeptPicture(SDL_Renderer* renderer, ListPainter& painter, Keeping keeping, std::optional<GlxWindow> glx);

    Keeping keeping() const { return keeping_; }
    /// From now on, every change of keeping is written there.
    void logTo(Log& log) { log_ = &log; }
    void draw(const DrawList& list);
    /// The pixels that draw() would present. The next draw() paints every pixel.
    Bitmap capture(const DrawList& list);
    /// The pixels that the window shows now, as the display has them where it can tell.
    Bitmap shown() const;
    /// The next draw() paints every pixel, as the first does.
    void forgetWhatWasDrawn() { drawn_.reset(); }
    /// The next draw() shows every pixel, for a window that lost what it showed, as in an expose.
    void showEverything() { mustShowEverything_ = true; }

private:
    Size pixelSize() const;
    void drawFrame(const DrawList& list);
    /// Readies the place where draw() keeps the picture for the window's present size; false when there is none.
    bool holdsPicture();
    /// Shows the whole back buffer. A driver may leave it as it was at first and later hand out other buffers: then the
    /// picture is kept in a texture from the next frame on. The first frame at a new size is not compared, as the
    /// driver may resize its buffers only when that frame is shown.
    void showWhole();
    /// A row across the middle of the back buffer.
    Bitmap middleRow() const;

    SDL_Renderer* renderer_;
    ListPainter& painter_;
    Keeping keeping_;
    // With a kept back buffer, a frame shows only the boxes that it repainted: a software renderer sends every pixel
    // of the window to the display otherwise.
    std::optional<GlxWindow> glx_;
    Log* log_ = nullptr;
    bool mustShowEverything_ = false;
    bool isFirstAtSize_ = false;
    Owned<SDL_Texture> picture_;
    Size pictureSize_;
    std::optional<DrawList> drawn_;
};

}  // namespace vemora
