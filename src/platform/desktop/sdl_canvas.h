#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/desktop/graphics_path.h"
#include "platform/desktop/kept_picture.h"
#include "platform/desktop/list_painter.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/texture_loader.h"

struct SDL_Renderer;

namespace vemora {

class SdlWindow;

/// Draws with an SDL renderer on the window: the list is painted by ListPainter, the picture kept and shown by
/// KeptPicture, pictures made textures by TextureLoader, each as the GraphicsPath of the renderer in use allows.
class SdlCanvas final : public Canvas {
public:
    using Keeping = vemora::Keeping;

    /// Check isReady() before anything else. Without a choice, the cheapest way that the path allows is taken.
    explicit SdlCanvas(SdlWindow& window, std::optional<Keeping> keeping = std::nullopt);

    bool isReady() const { return renderer_ != nullptr; }
    /// The renderer in use and what the canvas does with it, in words for the log.
    std::string describe() const;
    Keeping keeping() const { return picture_->keeping(); }
    /// From now on, every change of keeping is written there.
    void logTo(Log& log) { picture_->logTo(log); }
    /// The pixels that draw() would present. The next draw() paints every pixel.
    Bitmap capture(const DrawList& list) { return picture_->capture(list); }
    /// The pixels that the window shows now, as the display has them where it can tell.
    Bitmap shown() const { return picture_->shown(); }
    /// The next draw() paints every pixel, as the first does.
    void forgetWhatWasDrawn() { picture_->forgetWhatWasDrawn(); }
    /// The next draw() shows every pixel, for a window that lost what it showed, as in an expose.
    void showEverything() { picture_->showEverything(); }
    /// For a spare moment: goes on turning the pictures that were decoded in the background into textures.
    void uploadPrefetched() { textures_->uploadPrefetched(); }

    Size pixelSize() const override;
    void draw(const DrawList& list) override;
    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter) override;
    std::optional<std::shared_ptr<Texture>> loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                              const Box& part = wholePicture,
                                                              const ImageBounds& bounds = {}) override;
    /// As loadTextureBeside(), at once.
    std::shared_ptr<Texture> loadPart(const std::filesystem::path& file, Filter filter, const Box& part,
                                      const ImageBounds& bounds = {});
    void prefetch(const std::filesystem::path& file) override;
    bool isPrefetching(const std::filesystem::path& file) const override;
    std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap) override;
    std::optional<Bitmap> decodeImage(std::string_view bytes, const ImageBounds& bounds = {}) override;

private:
    // First, so that it goes last.
    Owned<SDL_Renderer> renderer_;
    std::optional<ListPainter> painter_;
    std::optional<KeptPicture> picture_;
    std::optional<TextureLoader> textures_;
};

}  // namespace vemora
