#include "engine/picture.h"

#include "platform/canvas.h"

namespace vemora {

ImageSheet::ImageSheet(Canvas& canvas, std::filesystem::path file, std::shared_ptr<Texture> texture,
                       std::vector<Frame> frames)
    : canvas_(canvas), file_(std::move(file)), texture_(std::move(texture)), frames_(std::move(frames)) {
    for (int number = 1; number <= frameCount(); ++number) numbers_.emplace(frame(number)->name, number);
}

std::optional<int> ImageSheet::getFrameIndex(std::string_view name) const {
    const auto found = numbers_.find(name);
    return found == numbers_.end() ? std::nullopt : std::optional(found->second);
}

const ImageSheet::Frame* ImageSheet::frame(int number) const {
    return number >= 1 && number <= frameCount() ? &frames_[number - 1] : nullptr;
}

const std::shared_ptr<Texture>* ImageSheet::grayTexture() {
    if (!grayTexture_) grayTexture_ = canvas_.loadTextureBeside(file_, Canvas::Filter::grayscale);
    if (!grayTexture_) return nullptr;
    return *grayTexture_ ? &*grayTexture_ : &texture_;
}

}  // namespace vemora
