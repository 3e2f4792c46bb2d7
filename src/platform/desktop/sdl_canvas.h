#pragma once

#include <array>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "platform/desktop/glx_window.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/side_uploads.h"
#include "platform/desktop/worker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vemora {

class SdlWindow;

/// Blends with premultiplied alpha where the renderer can, so that filtering leaves no dark fringe around a picture.
class SdlCanvas final : public Canvas {
public:
    /// Where the picture on the window is kept between frames, so that a frame repaints only the pixels that changed:
    /// drawing everything again costs a software renderer several milliseconds for every blink of a caret.
    enum class Keeping {
        nothing,     ///< Every frame paints every pixel: the renderer can keep no picture.
        texture,     ///< In a texture of the window's size, copied whole to the window at every frame.
        backBuffer,  ///< In the window's own back buffer, which this driver leaves as it was after a frame is shown.
    };

    /// Check isReady() before anything else. Without a choice, the cheapest way that the driver allows is taken.
    explicit SdlCanvas(SdlWindow& window, std::optional<Keeping> keeping = std::nullopt);

    bool isReady() const { return renderer_ != nullptr; }
    Keeping keeping() const { return keeping_; }
    /// The pixels that draw() would present. The next draw() paints every pixel.
    Bitmap capture(const DrawList& list);
    /// The pixels that the window shows now, as the display has them where it can tell.
    Bitmap shown();

    /// For a spare moment: goes on turning the pictures that were decoded in the background into textures, a band of
    /// rows at a time, for a few milliseconds. A texture is handed out only once it is whole.
    void uploadPrefetched();
    /// The next draw() paints every pixel, as the first does.
    void forgetWhatWasDrawn() { drawn_.reset(); }
    /// The next draw() shows every pixel, for a window that lost what it showed, as in an expose.
    void showEverything() { mustShowEverything_ = true; }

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
        std::future<bool> filledBeside;  ///< While the texture is filled beside the frame: whether that worked.
    };

    // These two are safe on any thread.
    static Upload convert(const Bitmap& bitmap, bool premultiply);
    static Upload read(const std::filesystem::path& file, Filter filter, bool premultiply,
                       const Box& part = wholePicture);

    std::shared_ptr<Texture> upload(const Upload& image);
    /// Of the image's size, or for one filled beside the frame of one pixel, which is given its size there; none for an
    /// image that cannot become a texture.
    std::shared_ptr<Texture> makeEmpty(const Upload& image, bool isFilledBeside = false);
    /// Starts filling the texture beside the frame; false where that cannot be done.
    bool fillBeside(Pending& pending);
    /// Once the texture is filled beside the frame, or where that failed, is filled here: false while it is at work.
    bool isFilledBeside(Pending& pending, bool waits);
    void decode(const std::filesystem::path& file, std::optional<Filter> beside, const Box& part = wholePicture);
    /// One step of uploading the oldest decoded file, if it is expected to take no longer than is left. False when
    /// nothing more may be done in this call.
    bool uploadStep(double millisecondsLeft);
    /// The next step of making and filling a texture in the frame, if it fits in the time left.
    bool makeOrFill(Pending& pending, double millisecondsLeft);
    static bool isPrefetchOf(const Pending& pending, const std::filesystem::path& file);
    void fillRows(Pending& pending, int rows);
    void handOut(Pending& pending);
    /// Frees the pixels beside the frame.
    void release(Upload image);
    /// Paints every pixel afresh.
    void compose(const DrawList& list);
    /// Paints the pixels of the areas afresh.
    void compose(const DrawList& list, std::span<const Box> areas);
    /// Of the vertices, in the form that the renderer blends.
    void colorVertices(const DrawList& list);
    /// The list's batches, within `area` if there is one.
    void paint(const DrawList& list, const Box* area = nullptr);
    /// Readies the place where draw() keeps the picture for the window's present size; false when there is none.
    bool holdsPicture();
    /// Whether the back buffer still holds what the last frame drew, after it was shown, and again after the next.
    bool keepsBackBuffer();
    Bitmap readPixels();

    Owned<SDL_Renderer> renderer_;
    Keeping keeping_ = Keeping::nothing;
    // With a kept back buffer, a frame shows only the boxes that it repainted, where the driver can: a software
    // renderer sends every pixel of the window to the display otherwise.
    std::optional<GlxWindow> glx_;
    bool mustShowEverything_ = false;
    Owned<SDL_Texture> picture_;
    Size pictureSize_;
    std::optional<DrawList> drawn_;
    bool isPremultiplied_ = false;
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
    using Part = std::tuple<std::filesystem::path, Filter, std::array<double, 4>>;
    static Part partOf(const Pending& pending);
    std::map<Part, std::shared_ptr<Texture>> madeBeside_;
    // A few, so that decoding leaves the frame's thread a core of its own.
    std::deque<Worker> decoders_;
    std::size_t nextDecoder_ = 0;
    // Of the list being drawn; members only to keep their memory.
    std::vector<Rgba> colors_;
    std::vector<int> indices_;
    // Last, so that what it was given finishes before the textures and pixels above go.
    std::unique_ptr<SideUploads> side_;
};

}  // namespace vemora
