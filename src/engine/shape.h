#pragma once

#include "engine/visual.h"

namespace vemora {

/// A smooth-edged rectangle, with round corners and a stroke if wanted.
class Rect : public Visual {
public:
    struct Options {
        Size size;
        Vec2 at;
        Vec2 anchor = anchors::centre;
        Color color;
        double alpha = 1;
        double cornerRadius = 0;
        double strokeWidth = 0;
        Color strokeColor;
    };

    Rect(Engine& engine, const Options& options);

    double cornerRadius;
    double strokeWidth;  ///< Centred on the edge.
    Color strokeColor;

    void draw(Painter& painter) const override;
};

class Circle : public Rect {
public:
    struct Options {
        double radius = 0;
        Vec2 at;
        Color color;
        double alpha = 1;
        double strokeWidth = 0;
        Color strokeColor;
    };

    Circle(Engine& engine, const Options& options);
};

/// An invisible area that takes touches.
Rect& addHitArea(Group& parent, Size size, Vec2 at = {});
/// Black over the whole window that swallows touches, even at alpha 0. `parent` must lie at the stage's origin.
Rect& addDim(Group& parent, double alpha);
/// Sizes a rectangle centred on the design area to the whole window, whatever shape the window takes from now on.
void keepOverTheWindow(Rect& rect);

}  // namespace vemora
