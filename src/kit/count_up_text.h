#pragma once

#include <functional>
#include <string>

#include "base/money.h"
#include "engine/group.h"
#include "engine/text.h"

namespace vemora {

class App;

/// An amount that can count up or down to a new value in about a second.
class CountUpText : public Group {
public:
    struct Options {
        Money value = 0;
        Font font = Font::medium;
        double size = 32;
        Vec2 at;
        Vec2 anchor = anchors::centre;
        Color color;
        double fitWidth = 0;
        bool hasShadow = false;
        /// When left out: grouped digits, in thousands from a billion up.
        std::function<std::string(Money)> format;
    };

    CountUpText(App& app, Options options);

    /// What is shown at this moment.
    Money value() const { return value_; }
    const std::string& text() const { return label_->text(); }
    bool isCounting() const { return timer_.isActive(); }

    /// At once; ends a running count.
    void setValue(Money value);
    /// From the value that is shown; replaces a running count.
    void autoCountUp(Money target);

private:
    void show(Money value, double scale);

    std::function<std::string(Money)> format_;
    Money value_ = 0;
    Weak<Text> shadow_;
    Weak<Text> label_;
    Handle timer_;
};

}  // namespace vemora
