#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/scope.h"
#include "engine/lru_cache.h"
#include "engine/picture.h"
#include "platform/canvas.h"

namespace vemora {

struct Bitmap;
struct Platform;

/// Loads sheets and images. Paths are relative to the data folder; a missing or damaged file is logged as an error.
class Pictures {
public:
    /// With `doubleResolution`, a file's "@2x" variant is taken where there is one.
    Pictures(const Platform& platform, bool doubleResolution);

    /// Called at every step with the scale that the window's pixels call for. Once the call has asked for the other
    /// scale for a while, so that a drag back and forth across it loads nothing, what is loaded from then on is at
    /// that scale, and every sheet and image in use is loaded again beside the frame and takes its new pixels once
    /// they are ready: until then it draws with its old ones. The downloads decoded by then are handed out too.
    void followWindow(bool doubleResolution);
    bool isDoubleResolution() const { return doubleResolution_; }

    /// A loose image. Recently used ones stay loaded.
    Picture file(std::string_view path);
    /// The same, decoded beside the frame where it is not loaded yet: nothing while that is at work, then the picture,
    /// which stays loaded as file()'s do.
    std::optional<Picture> fileBeside(std::string_view path);
    /// A downloaded image, by its full path, decoded beside the frame within `bounds`: nothing while that is at work,
    /// then the picture, once, empty without a word where it is not there or cannot be shown.
    std::optional<Picture> downloadedBeside(const std::filesystem::path& file, const ImageBounds& bounds = {});
    /// Hands `use` the same, in this call or at a later step. Those who ask for a file with the same bounds while it is
    /// decoded share the one decode, which is finished and taken in even when nobody waits for it any longer. The
    /// pictures decoded last are kept (see `keptDownloads`), so that one shown before is handed over in this call.
    Subscription whenDownloaded(const std::filesystem::path& file, const ImageBounds& bounds,
                                std::function<void(const Picture&)> use);
    /// The file has new content, or none: who asks for it from now on is given that, not what was decoded before.
    void rewritten(const std::filesystem::path& file);
    /// Downloads are profile pictures, and a scene shows at most ten (nine seats, the player's own among them, and a
    /// profile), each built anew as it is entered: the last sixteen decoded are kept, however many players a server
    /// sends, and no more than a megapixel together (4 MiB of textures), thirteen of the largest that an avatar takes.
    static constexpr std::size_t mostKeptDownloads = 16;
    static constexpr double mostKeptDownloadPixels = 1 << 20;
    /// How many decoded downloads are kept, and their pixels together.
    std::size_t keptDownloads() const { return downloadsKept_.size(); }
    double keptDownloadPixels() const { return downloadsKept_.cost(); }
    Picture fromBitmap(const Bitmap& bitmap, std::string name);

    /// The texture with the descriptor "<texture name>.json" beside it. Null when either cannot be read.
    std::shared_ptr<ImageSheet> sheet(std::string_view texturePath);
    /// Lets a texture be decoded in the background, ahead of the call that loads it. Nothing for a missing file.
    void prefetch(std::string_view path);
    /// True while a prefetched texture is still being made, so that loading it now would wait for it.
    bool isPrefetching(std::string_view path) const;
    /// A loose image cut into `count` equal frames, row by row.
    std::shared_ptr<ImageSheet> grid(const Picture& picture, Size frameSize, int count);

    /// The edge of a mask image's bright, opaque part, around its centre, in design units. Masks are convex.
    const std::vector<Vec2>& maskOutline(std::string_view path);
    /// Where a frame's pixels show: each row of its file that has any, from its first to its last, as fractions of
    /// the frame's untrimmed size. Empty where the file cannot be read, as for a texture made in memory.
    const std::vector<Box>& shownRows(const Picture& picture);

private:
    struct Loaded {
        std::filesystem::path file;
        std::shared_ptr<Texture> texture;
        Size size;  ///< In design units.
    };

    std::filesystem::path bestVariant(std::string_view path) const;
    Loaded load(std::string_view path);
    Loaded loaded(std::filesystem::path file, std::shared_ptr<Texture> texture);
    Picture whole(Loaded loaded, std::string name);
    Picture whole(Loaded loaded, std::string name, std::string path);
    const Picture& keep(std::string_view path, Loaded loaded);

    /// A sheet made from a file, by the file's path without a variant.
    struct Source {
        std::weak_ptr<ImageSheet> sheet;
        std::string path;
    };
    struct Replacement {
        std::weak_ptr<ImageSheet> sheet;
        std::filesystem::path file;
    };

    std::shared_ptr<ImageSheet> remember(std::shared_ptr<ImageSheet> sheet, std::string path);
    void changeScale(bool doubleResolution);
    void replaceWhatIsReady();

    struct Listener : Registration {
        std::function<void(const Picture&)> use;
    };
    /// One decode of a downloaded file, and who waits for it.
    struct Download {
        std::vector<std::shared_ptr<Listener>> listeners;
        bool isStale = false;  ///< Of what the file held before.
    };
    using DownloadKey = std::tuple<std::filesystem::path, std::int64_t, int>;
    /// Hands out the first decode of each file and bounds once it is ready; the next, begun only then, reads anew.
    void takeDownloads();
    std::optional<Picture> downloadedBeside(const DownloadKey& key);
    static void hand(const std::vector<std::shared_ptr<Listener>>& listeners, const Picture& picture);
    /// Keeps what a decode that is not stale made of a file, in place of what was kept of it.
    void keepDownload(const DownloadKey& key, const Picture& picture);

    const Platform& platform_;
    bool doubleResolution_;
    bool wished_;
    int stepsWished_ = 0;
    std::vector<Source> sources_;
    std::size_t sourcesKept_ = 0;  ///< How many were left at the last sweep of the dead.
    std::vector<Replacement> replacements_;
    std::map<DownloadKey, std::deque<Download>> downloads_;
    /// The last decoded downloads, by file, with the bounds they were decoded within.
    LruCache<std::pair<ImageBounds, Picture>> downloadsKept_;
    LruCache<Picture> files_;
    std::map<std::string, std::vector<Vec2>, std::less<>> outlines_;
    std::map<std::pair<std::filesystem::path, int>, std::vector<Box>> shownRows_;
};

}  // namespace vemora
