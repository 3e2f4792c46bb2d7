#pragma once

#include <array>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/worker.h"

struct SDL_Renderer;
struct SDL_Texture;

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

    /// For a spare moment: goes on turning the pictures that were decoded in the background into textures, a band of
    /// rows at a time, for a few milliseconds. A texture is handed out only once it is whole.
    void uploadPrefetched();
    /// The next draw() paints every pixel, as the first does.
    void forgetWhatWasDrawn() { drawn_.reset(); }

    Size pixelSize() const override;
    void draw(const DrawList& list) override;
    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter) override;
    std::optional<std::shared_ptr<Texture>> loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                              const Box& part = wholePicture) override;
    /// As loadTextureBeside(), at once.
    std::shared_ptr<Texture> loadPart(const std::filesystem::path& file, Filter filter, const Box& part);
    void prefetch(const std::filesystem::path& file) override;
    bool isPrefetching(const std::filesystem::path& file) const override;
    std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap) override;
    std::optional<Bitmap> decodeImage(std::string_view bytes) override;

private:
    /// Pixels in the form that the renderer takes; none for an image that cannot become a texture.
    struct Upload {
        int width = 0;
        int height = 0;
        std::unique_ptr<std::uint32_t[]> pixels;
    };

    /// A file on its way to a texture: decoded beside the frame, then uploaded in bands.
    struct Pending {
        std::filesystem::path file;
        std::optional<Filter> beside;  ///< For loadTextureBeside(); none for a prefetched file.
        Box part = wholePicture;
        std::future<Upload> decoded;
        Upload image;                      ///< Once decoded.
        std::shared_ptr<Texture> texture;  ///< Once made; whole when `rowsDone` reaches the image's height.
        int rowsDone = 0;
    };

    // These two are safe on any thread.
    static Upload convert(const Bitmap& bitmap, bool premultiply);
    static Upload read(const std::filesystem::path& file, Filter filter, bool premultiply,
                       const Box& part = wholePicture);

    std::shared_ptr<Texture> upload(const Upload& image);
    std::shared_ptr<Texture> makeEmpty(const Upload& image);
    void decode(const std::filesystem::path& file, std::optional<Filter> beside, const Box& part = wholePicture);
    /// One step of uploading the oldest decoded file. False when nothing more may be done in this call.
    bool uploadStep(bool isFirstStep);
    void fillRows(Pending& pending, int rows);
    void handOut(Pending& pending);
    /// Paints the pixels of `area` afresh, or all of them.
    void compose(const DrawList& list, const Box* area = nullptr);
    /// The picture that draw() keeps between frames, the size of the window; false when the renderer has none.
    bool holdsPicture();

    Owned<SDL_Renderer> renderer_;
    // What the window shows, kept so that a frame repaints only the pixels that changed: drawing everything again
    // costs a software renderer several milliseconds for every blink of a caret.
    Owned<SDL_Texture> picture_;
    Size pictureSize_;
    std::optional<DrawList> drawn_;
    bool isPremultiplied_ = false;
    std::deque<Pending> pending_;  // In the order asked for; only the first one that is decoded is being uploaded.
    std::map<std::filesystem::path, std::shared_ptr<Texture>> prefetched_;
    using Part = std::tuple<std::filesystem::path, Filter, std::array<double, 4>>;
    static Part partOf(const Pending& pending);
    std::map<Part, std::shared_ptr<Texture>> madeBeside_;
    // A few, so that decoding leaves the frame's thread a core of its own.
    std::deque<Worker> decoders_;
    std::size_t nextDecoder_ = 0;
    std::vector<Rgba> colors_;  // Of the vertices being drawn; a member only to keep its memory.
};

}  // namespace vemora
