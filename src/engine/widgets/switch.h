#pragma once

#include <functional>

#include "engine/group.h"
#include "engine/image.h"

namespace vemora {

/// A checkbox, or a radio button: of the radio buttons in one group, one is on at a time.
class Switch : public Group {
public:
    enum class Style { checkbox, radio };
    struct Options {
        Style style = Style::checkbox;
        std::shared_ptr<ImageSheet> skin;  ///< Frame 1 off, frame 2 on.
        Size size;
        Vec2 at;
        bool isOn = false;
        std::function<void(bool isOn)> onPress;
    };

    Switch(Engine& engine, Options options);

    bool isOn() const { return options_.isOn; }
    void setOn(bool isOn);

private:
    void press();

    Options options_;
    Image& image_;
};

}  // namespace vemora
