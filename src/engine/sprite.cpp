/*
 * Picks the picture to show from the time played, so nothing has to be advanced each frame. The
 * time is what had been gathered before the last play() plus what has passed since; pausing folds
 * the second part into the first.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace vemora {

Sprite::Sprite(Engine& engine, Options options)
    : Image(engine, {.size = options.size, .at = options.at, .anchor = options.anchor}),
      sequences_(std::move(options.sequences)) {
    // Guarantees at least one sequence with at least one frame each, on which front(), back() and
    // the divisions by the frame count rely.
    if (sequences_.empty()) sequences_.emplace_back();
    for (auto& sequence : sequences_) {
        if (sequence.frames.empty()) sequence.frames.emplace_back();
    }
    if (size_ == Size()) size_ = sequences_.front().frames.front().size();
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) return;
    current_ = found - sequences_.begin();
    setFrame(1);
}

void Sprite::setFrame(int number) {
    const auto count = static_cast<int>(sequences_[current_].frames.size());
    // Stored as the time at which the picture begins: picture 3 of 4 in a cycle of 400 starts at
    // 200. Numbers out of range go to the nearest end.
    played_ = (std::clamp(number, 1, count) - 1) * cycleTime() / count;
    playingSince_.reset();
}

void Sprite::play() {
    if (hasEnded()) setFrame(1);
    if (!playingSince_) playingSince_ = engine().now();
}

void Sprite::pause() {
    // Must come before the reset, since elapsed() still needs the start time.
    played_ = elapsed();
    playingSince_.reset();
}

bool Sprite::isPlaying() const {
    return playingSince_ && !hasEnded();
}

double Sprite::elapsed() const {
    return played_ + (playingSince_ ? engine().now() - *playingSince_ : 0);
}

double Sprite::cycleTime() const {
    const Sequence& sequence = sequences_[current_];
    return sequence.time > 0 ? sequence.time : Engine::frameTime * static_cast<double>(sequence.frames.size());
}

bool Sprite::hasEnded() const {
    const int loops = sequences_[current_].loopCount;
    return loops > 0 && elapsed() >= loops * cycleTime();
}

Picture Sprite::picture() const {
    constexpr double roundingSlack = 1e-6;
    const auto& frames = sequences_[current_].frames;
    // Checked first, because at the exact end the remainder below would wrap round to the first
    // picture.
    if (hasEnded()) return frames.back();
    // The slack keeps a time that rounding left just below a picture's start from showing the one
    // before.
    const double shown = elapsed() / cycleTime() * static_cast<double>(frames.size()) + roundingSlack;
    return frames[static_cast<std::size_t>(shown) % frames.size()];
}

}  // namespace vemora
