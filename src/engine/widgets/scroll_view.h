#pragma once

#include <optional>

#include "engine/group.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {

enum class Axis { horizontal, vertical };

/// A clipped window onto content() that scrolls along one axis, by drag, fling and wheel. A drag that begins on a
/// button inside it is handed over by itself. The view's position is its top-left corner. While there is more to
/// see, the content fades out towards that edge and a thin bar shows where the view stands.
class ScrollView : public Group {
public:
    struct Options {
        Size size;
        Vec2 topLeft;
        Axis axis = Axis::vertical;
        double friction = 0.95;  ///< The share of a fling's speed that is left after a frame.
        double endPadding = 0;   ///< Room after the content; may be negative.
        bool hasScrollBar = true;
        double fadeLength = 28;  ///< At most, inside an edge with more content beyond it.
    };

    ScrollView(Engine& engine, const Options& options);

    /// Its origin is the view's top-left corner while the view is at its start.
    Group& content() const { return content_; }
    /// Fixes the length of the content, which otherwise is measured up to its far edge.
    void setScrollLength(double length) { length_ = length; }
    /// Shortens or lengthens the window along its axis; its start stays where it is.
    void setViewLength(double length);

    double offset() const;  ///< How far it has scrolled from the start.
    double maxOffset() const;
    void scrollTo(double offset, double time = 0);
    void scrollToStart(double time = 0) { scrollTo(0, time); }
    void scrollToEnd(double time = 0) { scrollTo(maxOffset(), time); }

    bool interceptsTouch(const Touch& touch) override;
    bool handleWheel(Vec2 notches) override;
    void draw(Painter& painter) const override;

private:
    double along(Vec2 vector) const { return options_.axis == Axis::vertical ? vector.y : vector.x; }
    double viewLength() const { return along({options_.size.width, options_.size.height}); }
    void setOffset(double offset);
    void stop();
    bool touched(const Touch& touch);
    void drag(const Touch& touch);
    void coast();
    void showBar();
    void placeBar() const;

    Options options_;
    Group& content_;
    Rect& bar_;
    std::optional<double> length_;
    std::optional<double> grabbedAt_;  // The point of the content under the finger.
    double limit_ = 0;                 // maxOffset() as the present movement found it.
    double speed_ = 0;                 // Units a frame.
    Handle motion_;
};

/// A text that scrolls in `box` when it is longer. The view is cut to whole lines, so that at rest no line of the
/// page is cut through.
ScrollView& addTextPage(Group& parent, const Box& box, Text::Options text);

}  // namespace vemora
