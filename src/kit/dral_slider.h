#pragma once

#include <functional>

#include "engine/group.h"

namespace vemora {

class App;
class Image;

/// A horizontal bar from 0 to 100, centred on its position, with an arrow that the player drags.
class dral_slider : public Group {
public:
    struct Options {
        Size size;
        Vec2 at;
        int value = 0;
        double oddPixel = 0;                      ///< The margin of the filled part at each end.
        std::function<void(int value)> listener;  ///< After every movement, and at the end of a drag.
    };

    dral_slider(App& app, Options options);

    int value() const { return value_; }
    Node& handle() const { return *handle_; }

private:
    bool dragged(const Touch& touch);
    void fill(double width);

    Options options_;
    int value_;
    Weak<Image> front_;
    Weak<Group> handle_;
};

}  // namespace vemora
