#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/image.h"

namespace vemora {

/// An image that runs through named sequences of pictures. It starts paused on the first picture of the first.
class Sprite : public Image {
public:
    struct Sequence {
        std::string name;
        std::vector<Picture> frames;
        double time = 0;    ///< Of one cycle; 0 shows one picture a frame.
        int loopCount = 0;  ///< 0 loops without end; otherwise it stops on the last picture.
    };
    struct Options {
        std::vector<Sequence> sequences;
        Size size;  ///< The first picture's own size when left out.
        Vec2 at;
        Vec2 anchor = anchors::centre;
    };

    Sprite(Engine& engine, Options options);

    /// Pauses on the sequence's first picture. An unknown name changes nothing.
    void setSequence(std::string_view name);
    /// Pauses on a picture of the current sequence, counted from 1.
    void setFrame(int number);
    void play();
    void pause();
    bool isPlaying() const;

    Picture picture() const override;

private:
    double elapsed() const;
    double cycleTime() const;
    bool hasEnded() const;

    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    double played_ = 0;  // Before the last play().
    std::optional<double> playingSince_;
};

}  // namespace vemora
