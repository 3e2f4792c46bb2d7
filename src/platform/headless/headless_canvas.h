#pragma once

#include "platform/canvas.h"

namespace vemora {

/// A canvas without a display that costs next to nothing until a picture is asked for: only then does it start
/// OpenGL and decode the images that the picture needs.
class HeadlessCanvas final : public Canvas {
public:
    explicit HeadlessCanvas(Size pixels);
    ~HeadlessCanvas() override;

    /// Empty when no renderer can be had.
    Bitmap screenshot(const DrawList& list);
    /// Of what was drawn last.
    Bitmap screenshot() { return screenshot(last_); }
    int framesDrawn() const { return framesDrawn_; }
    /// As a resize of the window.
    void resize(Size pixels);

    Size pixelSize() const override { return pixels_; }
    void draw(const DrawList& list) override;
    /// Reads only the size, so damage behind the file's header goes unnoticed.
    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter) override;
    /// Without waiting, as loadTexture().
    std::optional<std::shared_ptr<Texture>> loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                              const Box& part = wholePicture) override;
    std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap) override;
    std::optional<Bitmap> decodeImage(std::string_view bytes) override;

private:
    struct Offscreen;

    Size pixels_;
    std::unique_ptr<Offscreen> offscreen_;
    DrawList last_;
    int framesDrawn_ = 0;
};

}  // namespace vemora
