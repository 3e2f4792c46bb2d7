#pragma once

#include <functional>

#include "engine/group.h"
#include "engine/image.h"

namespace vemora {

/// A vertical slider from 0 at the bottom to 100 at the top, centred on its position.
class Slider : public Group {
public:
    struct Options {
        std::shared_ptr<ImageSheet> skin;  ///< Frames: 1 middle, 2 bottom, 3 fill, 4 handle, 5 top.
        double height = 330;
        Vec2 at;
        int value = 0;
        std::function<void(int value)> onChange;  ///< After every movement by the player.
    };

    Slider(Engine& engine, Options options);

    int value() const { return options_.value; }
    void setValue(int value);

    bool handleWheel(Vec2 notches) override;

private:
    void moveTo(double value);

    Options options_;
    double travel_;
    Weak<Image> fill_;
    Weak<Image> handle_;
};

}  // namespace vemora
