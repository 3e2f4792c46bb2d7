#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/desktop/owned.h"

struct SDL_Renderer;

namespace vemora {

class SdlWindow;

/// Blends with premultiplied alpha where the renderer can, so that filtering leaves no dark fringe around a picture.
class SdlCanvas final : public Canvas {
public:
    /// Check isReady() before anything else.
    explicit SdlCanvas(SdlWindow& window);

    bool isReady() const { return renderer_ != nullptr; }
    /// The pixels that draw() would present.
    Bitmap capture(const DrawList& list);

    Size pixelSize() const override;
    void draw(const DrawList& list) override;
    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter) override;
    std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap) override;
    std::optional<Bitmap> decodeImage(std::string_view bytes) override;

private:
    void compose(const DrawList& list);

    Owned<SDL_Renderer> renderer_;
    bool isPremultiplied_ = false;
    std::vector<Rgba> colors_;  // Of the vertices being drawn; a member only to keep its memory.
};

}  // namespace vemora
