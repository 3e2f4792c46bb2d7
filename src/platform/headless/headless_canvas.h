#pragma once

#include <vector>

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

    /// While set, what is loaded beside the frame stays at work and hands out nothing.
    bool holdsBeside = false;
    /// The files asked for, in order: to be decoded ahead, loaded at once and loaded beside the frame.
    std::vector<std::filesystem::path> prefetched, loaded, loadedBeside;

    Size pixelSize() const override { return pixels_; }
    void draw(const DrawList& list) override;
    /// Reads only the size, so damage behind the file's header goes unnoticed.
    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter) override;
    /// At once, as loadTexture(), unless `holdsBeside`. Within bounds it decodes the picture, as a window's canvas
    /// does.
    std::optional<std::shared_ptr<Texture>> loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                              const Box& part = wholePicture,
                                                              const ImageBounds& bounds = {}) override;
    void prefetch(const std::filesystem::path& file) override { prefetched.push_back(file); }
    std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap) override;
    std::optional<Bitmap> decodeImage(std::string_view bytes, const ImageBounds& bounds = {}) override;

private:
    struct Offscreen;

    std::shared_ptr<Texture> whole(const std::filesystem::path& file, Filter filter);

    Size pixels_;
    std::unique_ptr<Offscreen> offscreen_;
    DrawList last_;
    int framesDrawn_ = 0;
};

}  // namespace vemora
