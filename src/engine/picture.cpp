/*
 * Answers lookups of a sheet's frames by number or by name, and hands out a gray rendition of a
 * frame once the canvas has made it. Numbers start at 1, so each lookup shifts them by one into
 * the vector.
 */
#include "engine/picture.h"

#include "platform/canvas.h"

namespace vemora {

ImageSheet::ImageSheet(Canvas& canvas, std::filesystem::path file, std::shared_ptr<Texture> texture,
                       std::vector<Frame> frames)
    : canvas_(canvas), file_(std::move(file)), texture_(std::move(texture)), frames_(std::move(frames)) {
    // Of frames that share a name, the first keeps it: emplace leaves an existing entry alone.
    for (int number = 1; number <= frameCount(); ++number) numbers_.emplace(frame(number)->name, number);
}

void ImageSheet::replaceTexture(std::filesystem::path file, std::shared_ptr<Texture> texture) {
    file_ = std::move(file);
    texture_ = std::move(texture);
}

std::optional<int> ImageSheet::getFrameIndex(std::string_view name) const {
    const auto found = numbers_.find(name);
    return found == numbers_.end() ? std::nullopt : std::optional(found->second);
}

const ImageSheet::Frame* ImageSheet::frame(int number) const {
    return number >= 1 && number <= frameCount() ? &frames_[number - 1] : nullptr;
}

std::optional<ImageSheet::Gray> ImageSheet::grayFrame(int number) {
    const Frame* shown = frame(number);
    if (!shown) return std::nullopt;
    auto& gray = grayFrames_[number];
    // Unset means not ready, so each call asks again. A null texture means that none can be made;
    // it is stored and ends the asking.
    if (!gray) gray = canvas_.loadTextureBeside(file_, Canvas::Filter::grayscale, shown->uv);
    if (!gray) return std::nullopt;
    if (!*gray) return Gray{&texture_, shown->uv};
    return Gray{&*gray, Canvas::wholePicture};
}

}  // namespace vemora
