/*
 * Turns image files, sheet descriptors, downloads and bitmaps into pictures backed by shared
 * sheets. Data files go through bestVariant(), which picks the scale, and their sheets are noted
 * in sources_ by weak pointer, so that a change of scale can find those still in use.
 * followWindow() drives what happens over time: it must run at each step, or textures decoded
 * beside the frame are neither swapped in nor handed to those waiting for downloads. Downloads
 * have their own queue and cache and take no part in the change of scale.
 */
#include "engine/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/value.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vemora {
namespace {

// The budget of files_, in square design units: an image of 400 by 200 pixels from an "@2x" file
// counts as 200 by 100, the same as its plain variant.
constexpr double cachedPixels = 4e6;
/// How long the window must call for the other scale before the pictures follow: a quarter of a second.
constexpr int stepsBeforeNewScale = 15;

Box fractionOf(const Box& box, Size whole) {
    return {box.left / whole.width, box.top / whole.height, box.right / whole.width, box.bottom / whole.height};
}

// Positions are divided by the sheet's size in design units, so the fractions fit the plain and
// the doubled texture alike. On a sheet of 200 by 100, x 50 and width 40 give uv from 0.25 to
// 0.45. With sourceWidth 80 and sourceX 20, the kept part runs from 0.25 to 0.75 across. Without
// source entries the frame counts as untrimmed.
ImageSheet::Frame readFrame(const Value& entry, Size sheetSize) {
    const auto number = [&](std::string_view key, double fallback = 0) {
        return entry[key].toNumber().value_or(fallback);
    };
    const Size kept(number("width"), number("height"));
    const Size whole(number("sourceWidth", kept.width), number("sourceHeight", kept.height));
    return {.uv = fractionOf(Box::at({number("x"), number("y")}, kept), sheetSize),
            .size = whole,
            .kept = fractionOf(Box::at({number("sourceX"), number("sourceY")}, kept), whole)};
}

std::vector<ImageSheet::Frame> readFrames(const Value& descriptor) {
    const Value& sheet = descriptor["sheet"];
    const Size size(sheet["sheetContentWidth"].toNumber().value_or(0),
                    sheet["sheetContentHeight"].toNumber().value_or(0));
    std::vector<ImageSheet::Frame> frames;
    // Keeps the divisions by the sheet's size away from zero; the caller takes an empty list for a
    // damaged descriptor.
    if (size.width <= 0 || size.height <= 0) return frames;

    for (const auto& entry : sheet["frames"].items()) frames.push_back(readFrame(entry, size));
    // Names come from a separate table of numbers that start at 1. An entry that points outside
    // the frames is dropped, and a frame without an entry keeps an empty name.
    for (const auto& [name, index] : descriptor["frameIndex"].members()) {
        const auto number = index.toInteger().value_or(0);
        if (number >= 1 && number <= std::ssize(frames)) frames[number - 1].name = name;
    }
    return frames;
}

/// Walks outwards from the centre in every direction until the mask stops letting through.
std::vector<Vec2> traceOutline(const Bitmap& mask) {
    constexpr int directions = 64;
    constexpr double stride = 0.25;
    const Vec2 centre(mask.width / 2.0, mask.height / 2.0);
    const auto letsThrough = [&](Vec2 point) {
        // Leaving the bitmap ends the walk too, even where the mask is bright up to its edge. The
        // test comes before the cast, which would turn -0.5 into column 0.
        if (point.x < 0 || point.y < 0 || point.x >= mask.width || point.y >= mask.height) return false;
        const Rgba& pixel = mask.at(static_cast<int>(point.x), static_cast<int>(point.y));
        // Brightness and opacity count together: the limit is 32512, so an opaque pixel passes
        // from green 128 (32640) and fails at 127 (32385).
        return pixel.green * pixel.alpha > 255 * 255 / 2;
    };

    std::vector<Vec2> outline;
    for (int i = 0; i < directions; ++i) {
        // Since y grows downwards, rising angles run clockwise on screen, the order that
        // Painter::polygon() asks for.
        const double angle = 2 * std::numbers::pi * i / directions;
        const Vec2 step = Vec2(std::cos(angle), std::sin(angle)) * stride;
        Vec2 reach;
        while (letsThrough(centre + reach)) reach = reach + step;
        outline.push_back(reach);
    }

    // The walk ends on whole pixels; blending each point with its neighbours takes those steps out.
    std::vector<Vec2> smooth;
    // Reads from `outline` and writes elsewhere, so no point is blended with one already smoothed.
    // The indices wrap round: point 0 has 63 and 1 as neighbours.
    for (int i = 0; i < directions; ++i) {
        const Vec2 neighbours = outline[(i + directions - 1) % directions] + outline[(i + 1) % directions];
        smooth.push_back((outline[i] + neighbours) * (1.0 / 3));
    }
    return smooth;
}

/// The rows of `frame` in `sheet` with a pixel that shows, as fractions of the frame's untrimmed size.
std::vector<Box> traceShownRows(const Bitmap& sheet, const ImageSheet::Frame& frame) {
    constexpr int faint = 16;
    // Rounded, since a fraction times the bitmap's size may fall just short of the whole pixel it
    // stands for. The clamps keep the rectangle inside the bitmap and its far edges from lying
    // before the near ones.
    const int left = std::clamp(static_cast<int>(std::lround(frame.uv.left * sheet.width)), 0, sheet.width);
    const int right = std::clamp(static_cast<int>(std::lround(frame.uv.right * sheet.width)), left, sheet.width);
    const int top = std::clamp(static_cast<int>(std::lround(frame.uv.top * sheet.height)), 0, sheet.height);
    const int bottom = std::clamp(static_cast<int>(std::lround(frame.uv.bottom * sheet.height)), top, sheet.height);
    std::vector<Box> rows;
    if (right == left || bottom == top) return rows;
    const double across = frame.kept.width() / (right - left);
    const double down = frame.kept.height() / (bottom - top);
    for (int y = top; y < bottom; ++y) {
        // Starting values that cross over, so that a row without a visible pixel ends with last
        // before first and is skipped.
        int first = right;
        int last = left - 1;
        for (int x = left; x < right; ++x) {
            if (sheet.at(x, y).alpha <= faint) continue;
            first = std::min(first, x);
            last = x;
        }
        if (last < first) continue;
        // One box spans the row from its first to its last visible pixel, gaps included; the 1
        // added takes in the last pixel's far edge. With a kept part from 0.25 to 0.75 over 40
        // pixels, each is 0.0125 wide, and pixels 4 to 9 give 0.3 to 0.375.
        rows.push_back({frame.kept.left + (first - left) * across, frame.kept.top + (y - top) * down,
                        frame.kept.left + (last + 1 - left) * across, frame.kept.top + (y + 1 - top) * down});
    }
    return rows;
}

}  // namespace

Pictures::Pictures(const Platform& platform, bool doubleResolution)
    : platform_(platform),
      doubleResolution_(doubleResolution),
      wished_(doubleResolution),
      downloadsKept_(mostKeptDownloadPixels, mostKeptDownloads),
      files_(cachedPixels) {}

void Pictures::followWindow(bool doubleResolution) {
    // A changed wish starts the count again, so only an unbroken run of calls leads to a change.
    // The call that brings the new wish counts as the first, and the fifteenth makes the change.
    if (std::exchange(wished_, doubleResolution) != doubleResolution) stepsWished_ = 0;
    if (wished_ != doubleResolution_ && ++stepsWished_ >= stepsBeforeNewScale) changeScale(wished_);
    replaceWhatIsReady();
    takeDownloads();
}

// The new scale is set first because bestVariant() reads it. Replacements still waiting belong to
// the scale being left and are dropped; a sheet that never got its new pixels still has its old
// file, so on the way back it compares equal and needs nothing.
void Pictures::changeScale(bool doubleResolution) {
    doubleResolution_ = doubleResolution;
    replacements_.clear();
    for (const Source& source : sources_) {
        const auto sheet = source.sheet.lock();
        if (!sheet) continue;
        auto file = bestVariant(source.path);
        if (file != sheet->file()) replacements_.push_back({sheet, std::move(file)});
    }
}

void Pictures::replaceWhatIsReady() {
    std::erase_if(replacements_, [this](const Replacement& replacement) {
        const auto sheet = replacement.sheet.lock();
        if (!sheet) return true;
        // The first pass starts the decode and later ones ask after it. An entry stays while there
        // is no answer; a failed decode is logged and removed, and the sheet goes on with its old
        // texture.
        auto texture = platform_.canvas.loadTextureBeside(replacement.file, Canvas::Filter::none);
        if (!texture) return false;
        if (*texture) {
            sheet->replaceTexture(replacement.file, std::move(*texture));
        } else {
            platform_.log.error(fmt::format("The picture {} is missing or damaged", replacement.file.string()));
        }
        return true;
    });
}

std::shared_ptr<ImageSheet> Pictures::remember(std::shared_ptr<ImageSheet> sheet, std::string path) {
    if (!sheet) return sheet;
    // Sweeping at twice the last survivors plus 16 keeps the cost per added sheet small while dead
    // entries cannot pile up. The first sweep comes at 16 entries; if 10 survive, the next comes
    // at 36.
    if (sources_.size() >= 2 * sourcesKept_ + 16) {
        std::erase_if(sources_, [](const Source& source) { return source.sheet.expired(); });
        sourcesKept_ = sources_.size();
    }
    sources_.push_back({sheet, std::move(path)});
    return sheet;
}

std::filesystem::path Pictures::bestVariant(std::string_view path) const {
    const auto plain = platform_.files.dataFolder() / path;
    auto doubled = plain;
    doubled.replace_filename(plain.stem().string() + "@2x" + plain.extension().string());
    return doubleResolution_ && platform_.files.exists(doubled) ? doubled : plain;
}

void Pictures::prefetch(std::string_view path) {
    // What is never asked for would stay decoded for good.
    if (auto file = bestVariant(path); platform_.files.exists(file)) platform_.canvas.prefetch(file);
}

bool Pictures::isPrefetching(std::string_view path) const {
    return platform_.canvas.isPrefetching(bestVariant(path));
}

Pictures::Loaded Pictures::load(std::string_view path) {
    auto file = bestVariant(path);
    auto texture = platform_.canvas.loadTexture(file, Canvas::Filter::none);
    return loaded(std::move(file), std::move(texture));
}

Pictures::Loaded Pictures::loaded(std::filesystem::path file, std::shared_ptr<Texture> texture) {
    Loaded loaded{.file = std::move(file), .texture = std::move(texture)};
    if (!loaded.texture) {
        platform_.log.error(fmt::format("The picture {} is missing or damaged", loaded.file.string()));
        return loaded;
    }
    // The file's name tells the scale, not doubleResolution_, as a plain file may stand in for a
    // missing variant. A texture of 200 by 100 from an "@2x" file measures 100 by 50 design units.
    const double scale = loaded.file.stem().string().ends_with("@2x") ? 2 : 1;
    loaded.size = {loaded.texture->size().width / scale, loaded.texture->size().height / scale};
    return loaded;
}

Picture Pictures::whole(Loaded loaded, std::string name) {
    // A failed load becomes a picture without a sheet, which tests false and draws nothing.
    if (!loaded.texture) return {};
    std::vector<ImageSheet::Frame> frames{{.name = std::move(name), .uv = {0, 0, 1, 1}, .size = loaded.size}};
    return {std::make_shared<ImageSheet>(platform_.canvas, std::move(loaded.file), std::move(loaded.texture),
                                         std::move(frames))};
}

Picture Pictures::file(std::string_view path) {
    if (const Picture* cached = files_.find(path)) return *cached;
    return keep(path, load(path));
}

std::optional<Picture> Pictures::fileBeside(std::string_view path) {
    if (const Picture* cached = files_.find(path)) return *cached;
    auto file = bestVariant(path);
    auto texture = platform_.canvas.loadTextureBeside(file, Canvas::Filter::none);
    if (!texture) return std::nullopt;
    return keep(path, loaded(std::move(file), std::move(*texture)));
}

// Adds the entry in sources_ that lets the picture follow the scale. Downloads and bitmaps use the
// other overload and keep the texture they were made with.
Picture Pictures::whole(Loaded loaded, std::string name, std::string path) {
    auto picture = whole(std::move(loaded), std::move(name));
    remember(picture.sheet, std::move(path));
    return picture;
}

const Picture& Pictures::keep(std::string_view path, Loaded loaded) {
    auto picture = whole(std::move(loaded), std::filesystem::path(path).filename(), std::string(path));
    const double pixels = picture.size().width * picture.size().height;
    // Failed loads are stored as well, so a missing file is not read and logged again while its
    // entry lasts. The 1 added gives such an empty picture a cost too.
    return files_.insert(std::string(path), std::move(picture), pixels + 1);
}

std::optional<Picture> Pictures::downloadedBeside(const std::filesystem::path& file, const ImageBounds& bounds) {
    auto texture = platform_.canvas.loadTextureBeside(file, Canvas::Filter::none, Canvas::wholePicture, bounds);
    if (!texture) return std::nullopt;
    if (!*texture) return Picture{};
    const Size size = (*texture)->size();
    // Each pixel counts as one design unit here, whatever the window's scale.
    return whole({.file = file, .texture = std::move(*texture), .size = size}, file.filename());
}

std::optional<Picture> Pictures::downloadedBeside(const DownloadKey& key) {
    const auto& [file, mostPixels, longestSide] = key;
    return downloadedBeside(file, {.mostPixels = mostPixels, .longestSide = longestSide});
}

// The canvas decodes a file once however often it is asked while at work, and keeps what it made until it is asked
// again: so only the first decode of a file is asked for, and every decode begun is asked for until it is taken.
Subscription Pictures::whenDownloaded(const std::filesystem::path& file, const ImageBounds& bounds,
                                      std::function<void(const Picture&)> use) {
    auto listener = std::make_shared<Listener>();
    listener->use = std::move(use);
    Subscription subscription(listener);
    const DownloadKey key{file, bounds.mostPixels, bounds.longestSide};
    // One result is kept per file, so a request with other bounds misses it and leads to a decode
    // of its own.
    if (const auto* kept = downloadsKept_.find(file.string()); kept && kept->first == bounds) {
        // A copy, because `use` may ask for another download and so change the cache that `kept`
        // points into.
        const Picture picture = kept->second;
        hand({listener}, picture);
        return subscription;
    }
    std::deque<Download>& decodes = downloads_[key];
    // Joins the newest decode unless the file was rewritten since; then a fresh one queues behind
    // it.
    if (decodes.empty() || decodes.back().isStale) decodes.emplace_back();
    decodes.back().listeners.push_back(listener);
    // Only the first listener of the only decode asks the canvas here. Later ones wait for
    // takeDownloads(), which also starts a queued decode once the one before it has been taken.
    if (decodes.size() > 1 || decodes.front().listeners.size() > 1) return subscription;
    if (auto picture = downloadedBeside(key)) {
        // The queue entry goes and the result is kept before the listener runs, so that a request
        // for the same file from within `use` finds the kept picture and not a finished decode.
        // `decodes` dangles from here on.
        downloads_.erase(key);
        keepDownload(key, *picture);
        hand({listener}, *picture);
    }
    return subscription;
}

void Pictures::keepDownload(const DownloadKey& key, const Picture& picture) {
    const auto& [file, mostPixels, longestSide] = key;
    // Erased even when the new picture is empty, so a file that can no longer be shown does not
    // live on in its old form. Empty results are not kept, and the next request tries again.
    downloadsKept_.erase(file.string());
    if (!picture) return;
    const ImageBounds bounds{.mostPixels = mostPixels, .longestSide = longestSide};
    downloadsKept_.insert(file.string(), {bounds, picture}, picture.size().width * picture.size().height);
}

void Pictures::rewritten(const std::filesystem::path& file) {
    downloadsKept_.erase(file.string());
    for (auto& [key, decodes] : downloads_) {
        if (std::get<0>(key) != file) continue;
        // Stale decodes still run and reach those already waiting; they are just neither joined by
        // new requests nor kept.
        for (Download& decode : decodes) decode.isStale = true;
    }
}

void Pictures::takeDownloads() {
    std::vector<std::pair<std::vector<std::shared_ptr<Listener>>, Picture>> ready;
    for (auto& [key, decodes] : downloads_) {
        auto picture = downloadedBeside(key);
        if (!picture) continue;
        if (!decodes.front().isStale) keepDownload(key, *picture);
        ready.emplace_back(std::move(decodes.front().listeners), std::move(*picture));
        decodes.pop_front();
    }
    // Emptied queues are removed after the loop, as erasing inside it would invalidate its
    // iterator.
    std::erase_if(downloads_, [](const auto& entry) { return entry.second.empty(); });
    // Last, since those who are handed a picture may ask for another.
    for (const auto& [listeners, picture] : ready) hand(listeners, picture);
}

void Pictures::hand(const std::vector<std::shared_ptr<Listener>>& listeners, const Picture& picture) {
    for (const auto& listener : listeners) {
        // Switched off before the call, so each listener is served at most once, even if `use`
        // leads back here. The check comes at each one's turn, so a listener switched off by an
        // earlier one's `use` is skipped.
        if (!std::exchange(listener->active, false)) continue;
        listener->use(picture);
    }
}

Picture Pictures::fromBitmap(const Bitmap& bitmap, std::string name) {
    return whole({.texture = platform_.canvas.makeTexture(bitmap), .size = {bitmap.width, bitmap.height}},
                 std::move(name));
}

std::shared_ptr<ImageSheet> Pictures::sheet(std::string_view texturePath) {
    const auto descriptor = (platform_.files.dataFolder() / texturePath).replace_extension(".json");
    // A missing file and unreadable text both end as an empty value without frames, which leaves
    // one error path, taken before any texture is loaded.
    auto frames = readFrames(Value::parse(platform_.files.read(descriptor).value_or("")).value_or(Value()));
    if (frames.empty()) {
        platform_.log.error(fmt::format("The sheet descriptor {} is missing or damaged", descriptor.string()));
        return nullptr;
    }
    auto loaded = load(texturePath);
    if (!loaded.texture) return nullptr;
    return remember(std::make_shared<ImageSheet>(platform_.canvas, loaded.file, loaded.texture, std::move(frames)),
                    std::string(texturePath));
}

// The cells are laid out over the picture's size but cut from its sheet's whole texture, so the
// picture must be a loose image and not a frame of a larger sheet.
std::shared_ptr<ImageSheet> Pictures::grid(const Picture& picture, Size frameSize, int count) {
    if (!picture || frameSize.width < 1) return nullptr;

    // Only whole columns count: a picture 100 wide with frames 30 wide has 3, so frame index 4
    // lies in row 1, column 1, and the last 10 units stay unused.
    const int columns = std::max(1, static_cast<int>(picture.size().width / frameSize.width));
    std::vector<ImageSheet::Frame> frames;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Box cell = Box::at({i % columns * frameSize.width, row * frameSize.height}, frameSize);
        // All cells share the picture's name, so a lookup by name gives frame 1; the others are
        // reached by number.
        frames.push_back(
            {.name = std::string(picture.name()), .uv = fractionOf(cell, picture.size()), .size = frameSize});
    }
    auto sheet = std::make_shared<ImageSheet>(platform_.canvas, picture.sheet->file(), picture.sheet->texture(),
                                              std::move(frames));
    // Cut from a file, it follows the scale with the picture.
    const auto source =
        std::ranges::find_if(sources_, [&](const Source& known) { return known.sheet.lock() == picture.sheet; });
    // The path is copied into the argument before remember() runs, so growing or sweeping sources_
    // cannot pull it away. Pictures from bitmaps or downloads have no entry, and their grids stay
    // as cut.
    return source == sources_.end() ? sheet : remember(sheet, source->path);
}

const std::vector<Vec2>& Pictures::maskOutline(std::string_view path) {
    if (const auto found = outlines_.find(path); found != outlines_.end()) return found->second;
    // Read under its plain path at either scale, so that one mask pixel remains one design unit.
    const auto bytes = platform_.files.read(platform_.files.dataFolder() / path);
    const auto mask = bytes ? platform_.canvas.decodeImage(*bytes) : std::nullopt;
    if (!mask) platform_.log.error(fmt::format("The mask {} is missing or damaged", path));
    // A failure is stored as an empty outline and so logged once. Entries are not erased, and map
    // nodes do not move, so the returned reference holds as long as this object.
    return outlines_.emplace(path, mask ? traceOutline(*mask) : std::vector<Vec2>()).first->second;
}

const std::vector<Box>& Pictures::shownRows(const Picture& picture) {
    const ImageSheet::Frame* frame = picture.frame();
    // The file is part of the key, so a sheet that has changed scale is traced anew from its new
    // variant.
    std::pair key{frame ? picture.sheet->file() : std::filesystem::path(), picture.number};
    if (const auto found = shownRows_.find(key); found != shownRows_.end()) return found->second;
    const auto bytes = key.first.empty() ? std::nullopt : platform_.files.read(key.first);
    const auto sheet = bytes ? platform_.canvas.decodeImage(*bytes) : std::nullopt;
    // `frame` is not null here when `sheet` is set: without a frame the key's path is empty and
    // nothing is read or decoded. An empty result is stored too, so an unreadable file is tried
    // once.
    return shownRows_.emplace(std::move(key), sheet ? traceShownRows(*sheet, *frame) : std::vector<Box>())
        .first->second;
}

}  // namespace vemora
