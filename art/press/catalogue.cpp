/*
 * Collects the pictures to be made, sheet frames in a list and loose images by path, and rejects a
 * second one of the same name.
 */
#include "art/press/catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace vemora::art {

Picture& Sheet::add(std::string name, int width, int height, Painting painting) {
    if (std::ranges::count(frames_, name, &Picture::name) > 0) throw std::logic_error("two frames are named " + name);
    return frames_.emplace_back(Picture{std::move(name), width, height, std::move(painting)});
}

std::vector<Picture> Sheet::frames() const {
    // Sorts a copy, so references from add() keep pointing at the same frames.
    std::vector<Picture> ordered = frames_;
    std::ranges::sort(ordered, {}, &Picture::name);
    return ordered;
}

Picture& Catalogue::image(const std::string& name, int width, int height, Painting painting) {
    return imageAt("img_v3/" + name, width, height, std::move(painting));
}

Picture& Catalogue::imageAt(const std::string& path, int width, int height, Painting painting) {
    // A map never moves its entries, so this reference outlasts later additions, unlike the one
    // from Sheet::add().
    const auto [entry, added] = images_.emplace(path, Picture{path, width, height, std::move(painting)});
    if (!added) throw std::logic_error("two images are named " + path);
    return entry->second;
}

}  // namespace vemora::art
