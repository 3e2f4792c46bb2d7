#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace vemora {

class Canvas;
class Texture;

/// One texture cut into frames. A loose image is a sheet of one frame.
class ImageSheet {
public:
    struct Frame {
        std::string name;
        Box uv;                ///< The kept rectangle, as fractions of the texture.
        Size size;             ///< Untrimmed, in design units.
        Box kept{0, 0, 1, 1};  ///< Where the kept rectangle lies, as fractions of `size`.
    };

    ImageSheet(Canvas& canvas, std::filesystem::path file, std::shared_ptr<Texture> texture, std::vector<Frame> frames);

    /// Frames are numbered from 1.
    int frameCount() const { return static_cast<int>(frames_.size()); }
    std::optional<int> getFrameIndex(std::string_view name) const;
    /// Null for a number out of range.
    const Frame* frame(int number) const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The same picture at another scale: the frames keep their sizes and their fractions of the texture. Gray frames
    /// made before stay as they were.
    void replaceTexture(std::filesystem::path file, std::shared_ptr<Texture> texture);
    /// Where the pixels come from; empty for a texture made in memory.
    const std::filesystem::path& file() const { return file_; }
    /// What a frame is drawn from in gray.
    struct Gray {
        const std::shared_ptr<Texture>* texture;
        Box uv;
    };
    /// Made beside the frame when first asked for, of the frame's kept rectangle alone: none until it is ready. Where
    /// no gray one can be made, the frame in colour.
    std::optional<Gray> grayFrame(int number);

private:
    Canvas& canvas_;
    std::filesystem::path file_;
    std::shared_ptr<Texture> texture_;
    std::map<int, std::optional<std::shared_ptr<Texture>>> grayFrames_;
    std::vector<Frame> frames_;
    std::map<std::string, int, std::less<>> numbers_;
};

/// One frame of a sheet. An empty picture, or a number out of range, draws nothing.
struct Picture {
    std::shared_ptr<ImageSheet> sheet;
    int number = 1;
    /// A loose image laid over the frame, which a tint leaves alone: the gold edge of a plate in the theme's colour.
    std::shared_ptr<ImageSheet> trim;

    const ImageSheet::Frame* frame() const { return sheet ? sheet->frame(number) : nullptr; }
    explicit operator bool() const { return frame() != nullptr; }
    /// The frame's name, or a loose image's file name.
    std::string_view name() const { return *this ? std::string_view(frame()->name) : std::string_view(); }
    Size size() const { return *this ? frame()->size : Size(); }
};

}  // namespace vemora
