#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace vemora {

/// Not premultiplied.
struct Rgba {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const Rgba&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  ///< Row by row from the top.

    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Sampled with linear filtering. Must not outlive its canvas.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size size() const = 0;
};

struct Vertex {
    float x, y;  ///< In window pixels.
    Rgba color;  ///< Multiplies the texture.
    float u, v;  ///< From 0 to 1.
    bool operator==(const Vertex&) const = default;
};

/// One frame as triangles: each batch is one draw call.
struct DrawList {
    struct Batch {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        Box clip;                          ///< In whole window pixels.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        bool operator==(const Batch&) const = default;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;  ///< Counted from their batch's first vertex.
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

/// How large a picture from outside may be.
struct ImageBounds {
    /// One with more pixels is refused by its header, before it is decoded; 0 leaves it to the decoder's own bound.
    std::int64_t mostPixels = 0;
    /// One longer on either side is shrunk to it, keeping its shape; 0 keeps its size.
    int longestSide = 0;

    bool operator==(const ImageBounds&) const = default;
};

class Canvas {
public:
    enum class Filter { none, grayscale };
    static constexpr Box wholePicture{0, 0, 1, 1};

    virtual ~Canvas() = default;

    virtual Size pixelSize() const = 0;
    /// Clears to black, draws and presents.
    virtual void draw(const DrawList& list) = 0;

    /// PNG or JPEG, told by content. Null for a missing or damaged file.
    virtual std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter) = 0;
    /// As loadTexture(), where it may decode beside the frame: nothing while it is at work, then its result once. The
    /// texture holds `part` of the picture, in fractions of its size, within `bounds` as decodeImage() keeps them; a
    /// canvas that cannot cut or bound one gives null for it. A prefetch of the same whole picture without a filter or
    /// bounds is what it waits for and hands out.
    virtual std::optional<std::shared_ptr<Texture>> loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                                      const Box& part = wholePicture,
                                                                      const ImageBounds& bounds = {}) {
        if (part != wholePicture || bounds != ImageBounds{}) return nullptr;
        return loadTexture(file, filter);
    }
    /// A hint that this file will soon be loaded without a filter, so that decoding can begin in the background.
    virtual void prefetch(const std::filesystem::path& /*file*/) {}
    /// True while a prefetched file is still on its way, so that loading it now would wait for it.
    virtual bool isPrefetching(const std::filesystem::path& /*file*/) const { return false; }
    /// Null for an empty bitmap or one that is too large.
    virtual std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap) = 0;
    /// The pixels of a PNG or JPEG file's content; nothing when it is neither, or beyond `bounds`.
    virtual std::optional<Bitmap> decodeImage(std::string_view bytes, const ImageBounds& bounds = {}) = 0;
};

}  // namespace vemora
