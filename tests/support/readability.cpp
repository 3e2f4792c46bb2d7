#include "support/readability.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/image_codec.h"
#include "platform/headless/headless_canvas.h"
#include "support/gallery.h"

namespace vemora::readability {
namespace {

/// Below this a node hides nothing: a faint glow, a shadow's soft edge.
constexpr double hidingOpacity = 0.4;
/// From this a node hides all beneath it.
constexpr double opaque = 0.9;
/// A dim at least this dark puts what lies beneath it out of play.
constexpr double dimmingOpacity = 0.3;
/// Points across each side of a covered node.
constexpr int samples = 20;
/// A node of which what is meant to lie over it leaves less than this share shows only a sliver.
constexpr double minLeft = 0.1;

// Pictures.

/// The opacity of each pixel of the files that sheets come from, read once for the whole run.
class Alphas {
public:
    struct Plane {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };

    /// Null where the pixels cannot be had, as for a texture made in memory.
    const Plane* of(const std::filesystem::path& file) {
        if (file.empty()) return nullptr;
        const auto [entry, isNew] = planes_.try_emplace(file.string());
        if (isNew) entry->second = load(file);
        return entry->second.get();
    }
    /// The same, found faster. A sheet is known by its address only until forgetSheets().
    const Plane* of(const ImageSheet& sheet) {
        const auto [entry, isNew] = bySheet_.try_emplace(&sheet, nullptr);
        if (isNew) entry->second = of(sheet.file());
        return entry->second;
    }
    /// Before the sheets that were asked for may have gone.
    void forgetSheets() { bySheet_.clear(); }

private:
    /// Decoding a sheet takes long, and every test runs on its own: the planes are kept in the build folder, as raw
    /// bytes behind the width and height, under a name made of the file's path, size and time.
    static std::unique_ptr<Plane> load(const std::filesystem::path& file) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        const auto time = std::filesystem::last_write_time(file, error);
        if (error) return nullptr;
        const std::string key = fmt::format("{}-{}-{}", file.string(), size, time.time_since_epoch().count());
        const auto kept = Folders::standard().data.parent_path().parent_path() / "readability" /
                          fmt::format("{:016x}.alpha", std::hash<std::string>{}(key));

        auto plane = std::make_unique<Plane>();
        if (const auto bytes = readFile(kept); bytes && bytes->size() > 8) {
            std::memcpy(&plane->width, bytes->data(), 4);
            std::memcpy(&plane->height, bytes->data() + 4, 4);
            if (plane->width > 0 && plane->height > 0 &&
                bytes->size() == 8 + static_cast<std::size_t>(plane->width) * static_cast<std::size_t>(plane->height)) {
                plane->alpha.assign(bytes->begin() + 8, bytes->end());
                return plane;
            }
        }
        const auto bytes = readFile(file);
        const auto bitmap = bytes ? decodePngOrJpeg(*bytes) : std::nullopt;
        if (!bitmap) return nullptr;
        plane->width = bitmap->width;
        plane->height = bitmap->height;
        plane->alpha.reserve(bitmap->pixels.size());
        for (const Rgba& pixel : bitmap->pixels) plane->alpha.push_back(pixel.alpha);

        // Written aside and renamed, so that a test running beside this one reads it whole or not at all.
        std::filesystem::create_directories(kept.parent_path(), error);
        const auto aside = kept.string() + fmt::format(".{:08x}", std::random_device{}());
        {
            std::ofstream stream(aside, std::ios::binary | std::ios::trunc);
            stream.write(reinterpret_cast<const char*>(&plane->width), 4);
            stream.write(reinterpret_cast<const char*>(&plane->height), 4);
            stream.write(reinterpret_cast<const char*>(plane->alpha.data()),
                         static_cast<std::streamsize>(plane->alpha.size()));
        }
        std::filesystem::rename(aside, kept, error);
        if (error) std::filesystem::remove(aside, error);
        return plane;
    }

    std::map<std::string, std::unique_ptr<Plane>> planes_;
    std::unordered_map<const ImageSheet*, const Plane*> bySheet_;
};

Alphas& alphas() {
    static Alphas shared;
    return shared;
}

/// 0 to 1 at a point of a plane, given as fractions of its texture. Without a plane, opaque.
double alphaAt(const Alphas::Plane* plane, Vec2 uv) {
    if (!plane || plane->alpha.empty()) return 1;
    const int x = std::clamp(static_cast<int>(uv.x * plane->width), 0, plane->width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * plane->height), 0, plane->height - 1);
    return plane->alpha[static_cast<std::size_t>(y) * plane->width + x] / 255.0;
}

Vec2 within(const Box& box, Vec2 point) {
    return {(point.x - box.left) / box.width(), (point.y - box.top) / box.height()};
}

Vec2 lerp(const Box& box, Vec2 fraction) {
    return {box.left + fraction.x * box.width(), box.top + fraction.y * box.height()};
}

/// Where a node shows pixels, in its own coordinates: all of its box, or for a picture where its pixels are opaque.
struct Pixels {
    Box whole;
    bool isPicture = false;
    Box kept;  ///< The part of `whole` that the frame's pixels fill.
    Box uv;
    const ImageSheet* sheet = nullptr;
    bool hasTrim = false;
    Box trimUv;
    const ImageSheet* trim = nullptr;

    explicit Pixels(const Node& node) : whole(node.localBounds()) {
        const auto* image = dynamic_cast<const Image*>(&node);
        const Picture picture = image ? image->picture() : Picture();
        if (!image) return;
        isPicture = true;
        if (!picture || whole.isEmpty()) {
            whole = {};
            return;
        }
        const auto* frame = picture.frame();
        kept = {whole.left + whole.width() * frame->kept.left, whole.top + whole.height() * frame->kept.top,
                whole.left + whole.width() * frame->kept.right, whole.top + whole.height() * frame->kept.bottom};
        uv = frame->uv;
        sheet = picture.sheet.get();
        if (picture.trim && picture.trim->frame(1)) {
            hasTrim = true;
            trimUv = picture.trim->frame(1)->uv;
            trim = picture.trim.get();
        }
    }

    /// 0 to 1, before any alpha.
    double opacityAt(Vec2 local) const {
        if (whole.isEmpty() || !whole.contains(local)) return 0;
        if (!isPicture) return 1;
        // The sheets' pixels are read only for the nodes that need them.
        const double edge = hasTrim ? alphaAt(alphas().of(*trim), lerp(trimUv, within(whole, local))) : 0;
        if (kept.isEmpty() || !kept.contains(local)) return edge;
        return std::max(edge, alphaAt(alphas().of(*sheet), lerp(uv, within(kept, local))));
    }
};

// The tree.

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

/// A group of its own kind, such as a seat, a card or a button: not a plain group that only holds others.
bool isWidget(const Node& node) {
    return const_cast<Node&>(node).asGroup() && typeid(node) != typeid(Group);
}

/// From the node up to the stage.
std::vector<const Node*> lineage(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* at = &node; at; at = at->parent()) line.push_back(at);
    return line;
}

double effectiveAlpha(const Node& node) {
    double alpha = 1;
    for (const Node* at = &node; at; at = at->parent()) alpha *= at->alpha;
    if (const auto* visual = dynamic_cast<const Visual*>(&node)) alpha *= visual->color.alpha;
    return alpha;
}

/// The black that `addDim` lays over the whole screen, which mostly also holds the touches of all beneath it.
bool isDim(const Node& node, const Box& screen) {
    const auto* rect = dynamic_cast<const Rect*>(&node);
    if (!rect || !rect->isHitTestable) return false;
    const Box box = rect->stageBounds();
    return box.left <= screen.left + 1 && box.top <= screen.top + 1 && box.right >= screen.right - 1 &&
           box.bottom >= screen.bottom - 1;
}

/// A group with a dim of its own that is seen: a dialog, an overlay scene. What it draws may lie over all that came
/// before. A catcher that only holds the touches, as a drop-down menu or a wait has, dims nothing and makes no layer
/// modal.
bool isModal(const Node& node, const Box& screen) {
    const Group* group = const_cast<Node&>(node).asGroup();
    if (!group) return false;
    for (std::size_t index = 0; index < group->numChildren(); ++index) {
        const Node& child = group->child(index);
        if (child.isVisible && isDim(child, screen) && effectiveAlpha(child) >= dimmingOpacity) return true;
    }
    return false;
}

std::string inQuotes(std::string_view text) {
    std::string flat(text);
    std::ranges::replace(flat, '\n', ' ');
    if (flat.size() > 40) flat = flat.substr(0, 37) + "...";
    return fmt::format("'{}'", flat);
}

std::string leafKind(const Sight& sight) {
    if (sight.kind == Sight::Kind::text) return "Text";
    if (sight.kind == Sight::Kind::image) return "Image";
    return className(*sight.node);
}

/// "Table > Seats > Seat 3 > Text '5'": the widgets from the scene down, each numbered among its like siblings.
std::string ownerPath(const Sight& sight) {
    std::vector<std::string> names;
    for (const Node* at = sight.node->parent(); at && at->parent(); at = at->parent()) {
        if (!isWidget(*at)) continue;
        std::string name = className(*at);
        int number = 0;
        int like = 0;
        for (const Node* sibling : at->parent()->children()) {
            if (typeid(*sibling) != typeid(*at)) continue;
            ++like;
            if (sibling == at) number = like;
        }
        if (like > 1) name += fmt::format(" {}", number);
        names.push_back(std::move(name));
    }
    std::ranges::reverse(names);
    std::string leaf = leafKind(sight);
    if (!sight.name.empty()) leaf += " " + inQuotes(sight.name);
    names.push_back(std::move(leaf));
    return fmt::format("{}", fmt::join(names, " > "));
}

Part partOf(const Sight& sight) {
    return {leafKind(sight), sight.name, ownerPath(sight), sight.box};
}

double areaOf(const Box& box) {
    return box.isEmpty() ? 0 : box.width() * box.height();
}

/// "+17.000", "2.000K", "-1.234": a sum as the game writes it.
bool isAmount(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (!text.empty() && (text.back() == 'K' || text.back() == 'M' || text.back() == 'B')) text.remove_suffix(1);
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

bool hasLetters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

// Covers.

struct Leaf {
    const Sight* sight;
    std::vector<const Node*> line;  ///< From the node up.
    double alpha;
    std::optional<Transform> toLocal;  ///< From the stage; none while the node is squashed flat.
    Pixels pixels;
};

/// The widget that the node is a part of.
const Node* nearestWidget(const Leaf& leaf) {
    const auto found =
        std::ranges::find_if(leaf.line.begin() + 1, leaf.line.end(), [](const Node* at) { return isWidget(*at); });
    return found == leaf.line.end() ? nullptr : *found;
}

/// The nearest node that both lie in; the stage at least.
const Node* commonAncestor(const Leaf& one, const Leaf& other) {
    for (const Node* at : one.line) {
        if (std::ranges::find(other.line, at) != other.line.end()) return at;
    }
    return nullptr;
}

/// The child of `common` on the way down to the node, or the node itself.
const Node* branchUnder(const Leaf& leaf, const Node* common) {
    for (std::size_t index = 1; index < leaf.line.size(); ++index) {
        if (leaf.line[index] == common) return leaf.line[index - 1];
    }
    return leaf.line.front();
}

class CoverCheck {
public:
    CoverCheck(Engine& engine, const Kinds& kinds)
        : kinds_(kinds), tweens_(engine.tweens()), screen_(engine.visibleArea()) {
        alphas().forgetSheets();
        sights_ = lookAt(engine);
        for (const Sight& sight : sights_) {
            if (sight.node->asGroup()) continue;
            const Transform toStage = sight.node->stageTransform();
            leaves_.push_back({&sight, lineage(*sight.node), effectiveAlpha(*sight.node),
                               toStage.isInvertible() ? std::optional(toStage.inverse()) : std::nullopt,
                               Pixels(*sight.node)});
            const Leaf& leaf = leaves_.back();
            if ((leaf.alpha >= dimmingOpacity && isDim(*sight.node, screen_)) || isBackdrop(leaf))
                dims_.push_back(leaves_.size() - 1);
        }
    }

    std::vector<Cover> run() {
        std::vector<Cover> covers;
        for (std::size_t under = 0; under < leaves_.size(); ++under) {
            if (!isReadable(leaves_[under]) || isDimmed(under)) continue;
            check(under, covers);
        }
        return covers;
    }

private:
    bool isReadable(const Leaf& leaf) const {
        if (leaf.alpha < hidingOpacity) return false;
        const Sight& sight = *leaf.sight;
        // Mostly clipped away: that is a fault of the clip, and no cover.
        if (areaOf(sight.shown) < areaOf(sight.box) / 2) return false;
        return carriesReading(sight);
    }

    /// An opaque picture over the whole screen, such as the backdrop of a screen that lies over another: all beneath
    /// it is out of sight, as under a dim.
    bool isBackdrop(const Leaf& leaf) const {
        if (!leaf.pixels.isPicture && !dynamic_cast<const Rect*>(leaf.sight->node)) return false;
        constexpr int across = 5;
        for (int row = 0; row < across; ++row) {
            for (int column = 0; column < across; ++column) {
                const Vec2 point = lerp(screen_, {(column + 0.5) / across, (row + 0.5) / across});
                if (opacityAt(leaf, point) < opaque) return false;
            }
        }
        return true;
    }

    /// Under a visible dim or a backdrop that is no part of its own layer.
    bool isDimmed(std::size_t under) const {
        const Node& node = *leaves_[under].sight->node;
        return std::ranges::any_of(
            dims_, [&](std::size_t dim) { return dim > under && !node.isInside(*leaves_[dim].sight->node->parent()); });
    }

    /// Parts of two like widgets side by side in one container, such as the fanned cards of a hand. Two wholes side
    /// by side, such as two seats, are two owners.
    bool areLikeWidgets(const Leaf& over, const Leaf& under) const {
        const Node* common = commonAncestor(over, under);
        const Node* overBranch = branchUnder(over, common);
        const Node* underBranch = branchUnder(under, common);
        return isWidget(*overBranch) && typeid(*overBranch) == typeid(*underBranch) && !kinds_.isWhole(*overBranch);
    }

    /// Whether the node of `over` may lie over that of `under` by the composition of the screen.
    bool isMeant(const Leaf& over, const Leaf& under) {
        const Node* common = commonAncestor(over, under);
        // Parts of one composition, as a label and the shine on its button.
        if (branchUnder(over, common) == over.sight->node && branchUnder(under, common) == under.sight->node)
            return true;
        if (areLikeWidgets(over, under)) return true;
        // A widget marks the widgets that it holds: a hand its cards, a seat its avatar. A scene is no such widget,
        // and a mark on words hides them all the same.
        const Node* owner = nearestWidget(over);
        if (owner && !dynamic_cast<const Scene*>(owner) && under.sight->node->isInside(*owner) &&
            nearestWidget(under) != owner && !isWords(*under.sight)) {
            return true;
        }
        // What is on its way passes in a moment, but for a chip over what the player taps or counts: chips fly for
        // long, and one after another. A toast stands for seconds, and hides all that time what it lies on.
        for (const Node* at : over.line) {
            if (at == common) break;
            if (kinds_.isToast(*at) && isControlOrAmount(under)) return false;
            if (kinds_.isNotice(*at) || isModalCached(*at)) return true;
            if (tweens_.isMoving(*at)) return !isChip(over) || !isControlOrAmount(under);
        }
        // A whole composes its parts as it likes, but its own amount or banner over its name still hides the name.
        const bool readsOver = carriesReading(*over.sight) && isWords(*under.sight);
        for (const Node* at = common; at; at = at->parent()) {
            if (kinds_.isWhole(*at)) return !readsOver;
        }
        return false;
    }

    /// A text, or a picture with something to read in it.
    bool carriesReading(const Sight& sight) const {
        if (sight.kind == Sight::Kind::text) return hasLetters(sight.name);
        const auto* image = dynamic_cast<const Image*>(sight.node);
        return image && (kinds_.isReadable(*image) || kinds_.isLettering(*image));
    }

    bool isChip(const Leaf& leaf) const {
        const auto* image = dynamic_cast<const Image*>(leaf.sight->node);
        return image && kinds_.isChip(*image);
    }

    /// A part of a control, or the digits of an amount.
    bool isControlOrAmount(const Leaf& leaf) const {
        if (std::ranges::any_of(leaf.line, [&](const Node* at) { return kinds_.isControl(*at); })) return true;
        return leaf.sight->kind == Sight::Kind::text && isAmount(leaf.sight->name);
    }

    bool isLettering(const Sight& sight) const {
        const auto* image = dynamic_cast<const Image*>(sight.node);
        return image && kinds_.isLettering(*image);
    }

    /// The part of a picture that must stay in sight, in its own coordinates.
    std::optional<Box> mustShow(const Leaf& leaf) const {
        const auto* image = dynamic_cast<const Image*>(leaf.sight->node);
        const std::optional<Box> part = image ? kinds_.mustShow(*image) : std::nullopt;
        if (!part) return std::nullopt;
        const Vec2 topLeft = lerp(leaf.pixels.whole, {part->left, part->top});
        const Vec2 bottomRight = lerp(leaf.pixels.whole, {part->right, part->bottom});
        return Box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    /// A like picture of a like widget beside it, as the next card of a fan. One play laid on the last is no fan.
    bool isFannedOver(const Leaf& over, const Leaf& under) const {
        const auto* image = dynamic_cast<const Image*>(over.sight->node);
        return image && kinds_.mustShow(*image) && areLikeWidgets(over, under);
    }

    /// A text, or a picture of lettering.
    bool isWords(const Sight& sight) const {
        return sight.kind == Sight::Kind::text ? hasLetters(sight.name) : isLettering(sight);
    }

    bool isModalCached(const Node& node) {
        const auto [entry, isNew] = modal_.try_emplace(&node, false);
        if (isNew) entry->second = isModal(node, screen_);
        return entry->second;
    }

    /// How much of the covering node's opacity lies at a point of the stage.
    static double opacityAt(const Leaf& leaf, Vec2 point) {
        if (!leaf.toLocal || !leaf.sight->shown.contains(point)) return 0;
        return leaf.alpha * leaf.pixels.opacityAt(leaf.toLocal->apply(point));
    }

    /// The points of a node that show something, across `area`: all of a text's box, a picture's opaque pixels.
    static std::vector<Vec2> pointsShown(const Leaf& leaf, const Box& area) {
        std::vector<Vec2> points;
        if (!leaf.toLocal) return points;
        for (int row = 0; row < samples; ++row) {
            for (int column = 0; column < samples; ++column) {
                const Vec2 point = lerp(area, {(column + 0.5) / samples, (row + 0.5) / samples});
                if (leaf.pixels.opacityAt(leaf.toLocal->apply(point)) >= 0.5) points.push_back(point);
            }
        }
        return points;
    }

    void check(std::size_t under, std::vector<Cover>& covers) {
        const Leaf& covered = leaves_[under];
        const Box area = covered.sight->shown;
        if (area.isEmpty()) return;

        const std::vector<Vec2> points = pointsShown(covered, area);
        if (points.empty()) return;

        struct Hider {
            std::vector<bool> hidden;
            const Leaf* most = nullptr;
            std::size_t mostCount = 0;
            bool restates = false;  ///< Shows the covered text again in its place, as a highlighted label does.
        };
        std::map<const Node*, Hider> hiders;            // By the widget or group that the covering nodes belong to.
        std::vector<bool> hiddenAnyway(points.size());  // By what may lie there.
        // The points of the part that must show, and those of them that its like fanned over it hides.
        const std::optional<Box> corner = mustShow(covered);
        std::vector<bool> inCorner(points.size());
        for (std::size_t index = 0; corner && index < points.size(); ++index)
            inCorner[index] = corner->contains(covered.toLocal->apply(points[index]));
        std::vector<bool> cornerHidden(points.size());
        Hider fan;
        for (std::size_t above = under + 1; above < leaves_.size(); ++above) {
            const Leaf& over = leaves_[above];
            if (over.alpha < hidingOpacity || over.sight->shown.intersection(area).isEmpty()) continue;
            const bool isMeant = this->isMeant(over, covered);
            const bool isFanned = corner && isFannedOver(over, covered);
            std::size_t count = 0;
            std::size_t inCornerCount = 0;
            std::vector<bool> hidden(points.size());
            for (std::size_t index = 0; index < points.size(); ++index) {
                const double opacity = opacityAt(over, points[index]);
                if (isMeant && opacity >= opaque) hiddenAnyway[index] = true;
                if (isFanned && opacity >= opaque && inCorner[index]) {
                    cornerHidden[index] = true;
                    ++inCornerCount;
                }
                hidden[index] = opacity >= hidingOpacity;
                count += hidden[index];
            }
            if (inCornerCount > fan.mostCount) {
                fan.most = &over;
                fan.mostCount = inCornerCount;
            }
            if (isMeant || count == 0) continue;

            Hider& hider = hiders[branchUnder(over, commonAncestor(over, covered))];
            if (over.sight->kind == Sight::Kind::text && covered.sight->kind == Sight::Kind::text &&
                over.sight->name == covered.sight->name &&
                areaOf(over.sight->shown.intersection(area)) >= areaOf(area) / 2) {
                hider.restates = true;
            }
            if (hider.hidden.empty()) hider.hidden.resize(points.size());
            for (std::size_t index = 0; index < points.size(); ++index) {
                hider.hidden[index] = hider.hidden[index] || hidden[index];
            }
            if (count > hider.mostCount) {
                hider.most = &over;
                hider.mostCount = count;
            }
        }
        // A card fanned under its like shows its rank and suit, or it is a sliver that nobody reads.
        if (const auto cornerPoints = static_cast<double>(std::ranges::count(inCorner, true)); cornerPoints > 0) {
            const double share = static_cast<double>(std::ranges::count(cornerHidden, true)) / cornerPoints;
            if (share > maxCornerHidden)
                covers.push_back({partOf(*covered.sight), partOf(*fan.most->sight), share, true});
        }
        // What a dialog or the node's own widget hides is no one else's fault, and a sliver left of it is out of play;
        // but what is left to read counts whole, as the corner of a fanned card does.
        const auto left = static_cast<double>(std::ranges::count(hiddenAnyway, false));
        if (left < static_cast<double>(points.size()) * minLeft) return;
        for (const auto& [branch, hider] : hiders) {
            if (hider.restates) continue;
            std::size_t count = 0;
            for (std::size_t index = 0; index < points.size(); ++index)
                count += hider.hidden[index] && !hiddenAnyway[index];
            const double share = static_cast<double>(count) / left;
            if (share < (isLettering(*covered.sight) ? minLetteringShare : minShare)) continue;
            covers.push_back({partOf(*covered.sight), partOf(*hider.most->sight), share});
        }
    }

    const Kinds& kinds_;
    const Tweens& tweens_;
    Box screen_;
    std::vector<Sight> sights_;
    std::vector<Leaf> leaves_;
    std::vector<std::size_t> dims_;  ///< Visible ones, by their place in `leaves_`.
    std::map<const Node*, bool> modal_;
};

// Contrast.

double luminance(Rgba pixel) {
    return vemora::luminance(Color::rgb(pixel.red, pixel.green, pixel.blue));
}

double ratioOf(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

int difference(Rgba a, Rgba b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// A glyph's pixel differs from the screen without the text by at least this much.
constexpr int glyphDifference = 12;

/// `ink` is the text's own colour.
std::optional<double> contrastOf(const Box& pixels, Color ink, const Bitmap& picture, const Bitmap& bare) {
    const int left = std::max(0, static_cast<int>(std::floor(pixels.left)));
    const int top = std::max(0, static_cast<int>(std::floor(pixels.top)));
    const int right = std::min(picture.width, static_cast<int>(std::ceil(pixels.right)));
    const int bottom = std::min(picture.height, static_cast<int>(std::ceil(pixels.bottom)));
    if (right - left < 2 || bottom - top < 2) return std::nullopt;

    int strongest = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) strongest = std::max(strongest, difference(picture.at(x, y), bare.at(x, y)));
    }
    if (strongest < glyphDifference) {
        // Nothing of it shows: it is hidden by what covers it, which the cover check tells, unless its colour is that
        // of what lies behind it, as a white label on a white plate.
        std::vector<double> behind;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) behind.push_back(luminance(bare.at(x, y)));
        }
        const double ratio = ratioOf(vemora::luminance(ink), median(std::move(behind)));
        return ratio < minContrast ? std::optional(ratio) : std::nullopt;
    }

    // The cores of the glyphs give the text's colour; the screen without the text, around them, what lies behind.
    std::vector<double> text;
    std::vector<double> behind;
    constexpr int around = 2;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const int change = difference(picture.at(x, y), bare.at(x, y));
            if (change >= strongest * 3 / 4) text.push_back(luminance(picture.at(x, y)));
            if (change < glyphDifference) continue;
            for (int dy = -around; dy <= around; ++dy) {
                for (int dx = -around; dx <= around; ++dx) {
                    const int nx = std::clamp(x + dx, 0, picture.width - 1);
                    const int ny = std::clamp(y + dy, 0, picture.height - 1);
                    behind.push_back(luminance(bare.at(nx, ny)));
                }
            }
        }
    }
    return ratioOf(median(std::move(text)), median(std::move(behind)));
}

// Touch.

struct Toucher {
    const Node* node;
    std::size_t order;
    Box clip;  ///< What its ancestors' clips and the screen leave, on the stage.
};

void collectTouchers(const Node& node, bool isShown, Box clip, std::vector<Toucher>& touchers,
                     std::vector<std::pair<const Node*, std::size_t>>& dims, const Box& screen, std::size_t& order) {
    if (!node.isLive()) return;
    const bool shown = isShown && node.isVisible && node.alpha > 0;
    if (!shown && !node.isHitTestable) return;
    const std::size_t at = order++;
    if (isDim(node, screen)) {
        if (node.onTouch) dims.emplace_back(&node, at);
    } else if (node.onTouch) {
        touchers.push_back({&node, at, clip});
    }
    const Group* group = const_cast<Node&>(node).asGroup();
    if (!group || !shown) return;
    if (group->clip) clip = clip.intersection(node.stageTransform().apply(*group->clip));
    for (std::size_t index = 0; index < group->numChildren(); ++index) {
        collectTouchers(group->child(index), shown, clip, touchers, dims, screen, order);
    }
}

Part partOfNode(const Node& node) {
    Sight sight{const_cast<Node*>(&node), Sight::Kind::other, {}, node.stageBounds(), node.stageBounds()};
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        sight.kind = Sight::Kind::text;
        sight.name = text->text();
    } else if (const auto* image = dynamic_cast<const Image*>(&node); image && image->picture()) {
        sight.kind = Sight::Kind::image;
        sight.name = image->picture().name();
    }
    Part part = partOf(sight);
    if (sight.kind == Sight::Kind::other && const_cast<Node&>(node).asGroup()) {
        // A group is named by what it shows.
        const Group* group = const_cast<Node&>(node).asGroup();
        for (const Node* child : group->children()) {
            if (const auto* text = dynamic_cast<const Text*>(child); text && hasLetters(text->text())) {
                part.name = text->text();
                break;
            }
            if (const auto* image = dynamic_cast<const Image*>(child); image && image->picture() && part.name.empty()) {
                part.name = image->picture().name();
            }
        }
        if (!part.name.empty()) part.path += " " + inQuotes(part.name);
    }
    return part;
}

std::string describePart(const Part& part) {
    return fmt::format("{} at ({:.0f}, {:.0f}, {:.0f}x{:.0f})", part.path, part.box.left, part.box.top,
                       part.box.width(), part.box.height());
}

}  // namespace

std::string describeScreen(Engine& engine, Size window) {
    const std::string_view overlay = engine.scenes().overlayName();
    return fmt::format("scene {}, overlay {}, window {}x{}", engine.scenes().currentName(),
                       overlay.empty() ? "-" : overlay, window.width, window.height);
}

std::vector<Cover> findCovers(Engine& engine, const Kinds& kinds) {
    return CoverCheck(engine, kinds).run();
}

std::vector<LowContrast> findLowContrast(Engine& engine, HeadlessCanvas& canvas, const Bitmap& picture) {
    std::vector<LowContrast> found;
    if (picture.pixels.empty()) return found;
    const std::vector<Sight> sights = lookAt(engine);
    const Box screen = engine.visibleArea();
    std::vector<const Sight*> texts;
    for (const Sight& sight : sights) {
        if (sight.node->alpha > 0 && effectiveAlpha(*sight.node) >= dimmingOpacity && isDim(*sight.node, screen)) {
            // What lies under a dim is out of play, unless it belongs to the dim's own layer.
            std::erase_if(texts, [&](const Sight* text) { return !text->node->isInside(*sight.node->parent()); });
        }
        if (sight.kind == Sight::Kind::text && hasLetters(sight.name) && effectiveAlpha(*sight.node) >= 0.5 &&
            areaOf(sight.shown) >= areaOf(sight.box) / 2) {
            texts.push_back(&sight);
        }
    }
    if (texts.empty()) return found;

    for (const Sight* text : texts) text->node->isVisible = false;
    const Bitmap bare = canvas.screenshot(engine.paint());
    for (const Sight* text : texts) text->node->isVisible = true;
    if (bare.width != picture.width || bare.height != picture.height) return found;

    const Transform toPixels = engine.toPixels();
    for (const Sight* text : texts) {
        const auto ratio =
            contrastOf(toPixels.apply(text->shown), dynamic_cast<const Text&>(*text->node).color, picture, bare);
        if (ratio && *ratio < minContrast) found.push_back({partOf(*text), *ratio});
    }
    return found;
}

std::vector<SmallTarget> findSmallTargets(Engine& engine) {
    const Box screen = engine.visibleArea();
    std::vector<Toucher> touchers;
    std::vector<std::pair<const Node*, std::size_t>> dims;
    std::size_t order = 0;
    collectTouchers(engine.stage(), true, screen, touchers, dims, screen, order);

    std::vector<SmallTarget> found;
    for (const Toucher& toucher : touchers) {
        // One mostly scrolled or clipped away, such as the last row of a list, is small only for the moment.
        const Box whole = toucher.node->stageBounds();
        const Box box = whole.intersection(toucher.clip);
        if (areaOf(box) == 0 || areaOf(box) < areaOf(whole) / 2) continue;
        if (box.width() >= minTouchSide && box.height() >= minTouchSide) continue;
        // A touch never reaches a node beneath a dim of another layer.
        const bool isHeld = std::ranges::any_of(dims, [&](const auto& dim) {
            const Node& layer = *dim.first->parent();
            return dim.second > toucher.order && !toucher.node->isInside(layer) && !layer.isInside(*toucher.node);
        });
        if (!isHeld) found.push_back({partOfNode(*toucher.node), box.size()});
    }
    return found;
}

Findings check(Engine& engine, HeadlessCanvas& canvas, const Bitmap& picture, const Kinds& kinds) {
    return {.screen = describeScreen(engine, canvas.pixelSize()),
            .covers = findCovers(engine, kinds),
            .contrasts = findLowContrast(engine, canvas, picture),
            .targets = findSmallTargets(engine)};
}

std::string Findings::describeCovers() const {
    std::string lines;
    for (const Cover& cover : covers) {
        lines += fmt::format("{}: cover {:.0f}% of {}{} by {}\n", screen, cover.share * 100,
                             cover.isCorner ? "the corner of " : "", describePart(cover.covered),
                             describePart(cover.covering));
    }
    return lines;
}

std::string Findings::describeReports() const {
    std::string lines;
    for (const LowContrast& low : contrasts) {
        lines += fmt::format("{}: contrast {:.1f}:1 of {}\n", screen, low.ratio, describePart(low.text));
    }
    for (const SmallTarget& target : targets) {
        lines += fmt::format("{}: touch {:.0f}x{:.0f} of {}\n", screen, target.size.width, target.size.height,
                             describePart(target.node));
    }
    return lines;
}

void saveChecked(Engine& engine, HeadlessCanvas& canvas, const Bitmap& picture, std::string_view name,
                 const Kinds& kinds) {
    saveToGallery(picture, name);
    const Findings findings = check(engine, canvas, picture, kinds);
    const std::string covers = findings.describeCovers();
    saveGalleryNotes(name, "covers.txt", covers);
    saveGalleryNotes(name, "reports.txt", findings.describeReports());
    if (coversFail()) EXPECT_TRUE(covers.empty()) << name << " has unmeant covers:\n" << covers;
}

bool coversFail() {
    // An unmeant cover fails its test; VEMORA_COVERS=report only writes it down, for trying a layout out.
    const char* asked = std::getenv("VEMORA_COVERS");
    return !(asked && std::string_view(asked) == "report");
}

}  // namespace vemora::readability
