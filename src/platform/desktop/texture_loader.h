#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/canvas.h"
#include "platform/desktop/side_uploads.h"
#include "platform/desktop/worker.h"

struct SDL_Renderer;

namespace vemora {

/// Turns pictures into the renderer's textures: files are decoded in the background and become textures beside the
/// frame, in a context of another thread where the path has one, or else a band of rows at a time between frames.
class TextureLoader {
public:
    using Filter = Canvas::Filter;

    /// `sideUploads` may be none.
    TextureLoader(SDL_Renderer* renderer, bool isPremultiplied, std::unique_ptr<SideUploads> sideUploads);
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;
    ~TextureLoader();

    /// For a spare moment: goes on turning the pictures that were decoded in the background into textures for a few
    /// milliseconds. A texture is handed out only once it is whole.
    void uploadPrefetched();
    std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file, Filter filter);
    std::optional<std::shared_ptr<Texture>> loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                              const Box& part, const ImageBounds& bounds);
    /// As loadTextureBeside(), at once.
    std::shared_ptr<Texture> loadPart(const std::filesystem::path& file, Filter filter, const Box& part,
                                      const ImageBounds& bounds);
    void prefetch(const std::filesystem::path& file);
    bool isPrefetching(const std::filesystem::path& file) const;
    std::shared_ptr<Texture> makeTexture(const Bitmap& bitmap);
    /// Whether textures are filled in a context of another thread.
    bool fillsBeside() const { return side_ != nullptr; }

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
        Box part = Canvas::wholePicture;
        ImageBounds bounds;
        std::future<Upload> decoded;
        Upload image;                      ///< Once decoded.
        std::shared_ptr<Texture> texture;  ///< Once made; whole when `rowsDone` reaches the image's height.
        int rowsDone = 0;
        std::future<bool> filledBeside;  ///< While the texture is filled beside the frame: whether that worked.
    };

    // These two are safe on any thread.
    static Upload convert(const Bitmap& bitmap, bool premultiply);
    static Upload read(const std::filesystem::path& file, Filter filter, bool premultiply,
                       const Box& part = Canvas::wholePicture, const ImageBounds& bounds = {});

    std::shared_ptr<Texture> upload(const Upload& image);
    /// Of the image's size, or for one filled beside the frame of one pixel, which is given its size there; none for an
    /// image that cannot become a texture.
    std::shared_ptr<Texture> makeEmpty(const Upload& image, bool isFilledBeside = false);
    /// Starts filling the texture beside the frame; false where that cannot be done.
    bool fillBeside(Pending& pending);
    /// Once the texture is filled beside the frame, or where that failed, is filled here: false while it is at work.
    bool isFilledBeside(Pending& pending, bool waits);
    void decode(const std::filesystem::path& file, std::optional<Filter> beside, const Box& part = Canvas::wholePicture,
                const ImageBounds& bounds = {});
    /// One step of uploading the oldest decoded file, if it is expected to take no longer than is left. False when
    /// nothing more may be done in this call.
    bool uploadStep(double millisecondsLeft);
    /// The next step of making and filling a texture in the frame, if it fits in the time left.
    bool makeOrFill(Pending& pending, double millisecondsLeft);
    static bool isPrefetchOf(const Pending& pending, const std::filesystem::path& file);
    void fillRows(Pending& pending, int rows);
    void handOut(Pending& pending);
    /// Frees the pixels beside the frame, and then, with `thenTrims` (once nothing is left to decode), gives what the
    /// allocator keeps back to the system.
    void release(Upload image, bool thenTrims);

    SDL_Renderer* renderer_;
    bool isPremultiplied_;
    /// What a kind of step has cost of late, in milliseconds for each pixel.
    struct StepCost {
        double perPixel;
        bool fits(int pixels, double millisecondsLeft) const { return perPixel * pixels <= millisecondsLeft; }
        void learn(double milliseconds, int pixels);
    };
    // A first guess, from a software renderer on a machine shared with other work.
    StepCost making_{2e-6}, filling_{4e-6};
    std::deque<Pending> pending_;  // In the order asked for; only the first one that is decoded is being uploaded.
    std::map<std::filesystem::path, std::shared_ptr<Texture>> prefetched_;
    using Part = std::tuple<std::filesystem::path, Filter, std::array<double, 4>, std::int64_t, int>;
    static Part partOf(const Pending& pending);
    std::map<Part, std::shared_ptr<Texture>> madeBeside_;
    // A few, so that decoding leaves the frame's thread a core of its own.
    std::deque<Worker> decoders_;
    std::size_t nextDecoder_ = 0;
    // Last, so that what it was given finishes before the textures and pixels above go.
    std::unique_ptr<SideUploads> side_;
};

}  // namespace vemora
