#pragma once

#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace vemora::art {

struct Point {
    double x = 0, y = 0;
};

/// A rectangle by its centre and size.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The point at a distance from the origin, in a direction counted clockwise from straight up.
Point polar(double distance, double degrees);

/// An outline, as a value. The makers below centre it on the origin; y grows downwards, angles turn clockwise.
class Shape {
public:
    Shape& moveTo(Point to);
    Shape& lineTo(Point to);
    Shape& curveTo(Point first, Point second, Point to);
    Shape& close();

    [[nodiscard]] Shape at(double x, double y) const;
    [[nodiscard]] Shape at(Point point) const { return at(point.x, point.y); }
    [[nodiscard]] Shape scaled(double x, double y) const;
    [[nodiscard]] Shape scaled(double factor) const { return scaled(factor, factor); }
    [[nodiscard]] Shape turned(double degrees) const;
    /// Centred on the origin, as large as fits the size with its proportions kept.
    [[nodiscard]] Shape fitted(double width, double height) const;
    /// Together with its reflection in the vertical axis.
    [[nodiscard]] Shape mirrored() const;
    /// Repeated evenly round the origin.
    [[nodiscard]] Shape around(int count) const;
    /// Bent like a rainbow: a point at x sinks by x squared over twice the radius.
    [[nodiscard]] Shape arched(double radius) const;
    [[nodiscard]] Shape operator+(const Shape& other) const;
    [[nodiscard]] Box bounds() const;

    /// Makes this the context's current path.
    void trace(cairo_t* context) const;

private:
    enum class Step { Move, Line, Curve, Close };
    template <class Mapping>
    Shape mapped(Mapping mapping) const;

    std::vector<Step> steps_;
    std::vector<Point> points_;
};

Shape box(double width, double height, double radius = 0);
Shape pill(double width, double height);
Shape circle(double radius);
Shape ellipse(double width, double height);
Shape polygon(const std::vector<Point>& corners);
Shape line(const std::vector<Point>& points);
/// An open arc; angles as for `polar`.
Shape arc(double radius, double fromDegrees, double toDegrees);
Shape wedge(double radius, double fromDegrees, double toDegrees);
Shape star(double outer, double inner, int points = 5);
/// Path notation with absolute coordinates: M x y, L x y, Q x1 y1 x y, C x1 y1 x2 y2 x y, and Z.
Shape path(std::string_view notation);
/// 1 spades, 2 clubs, 3 diamonds, 4 hearts.
Shape suitShape(int suit, double height);

enum class Font { Heavy, Bold, Regular, Narrow, Italic, Serif };

/// Text of a font size, centred on its advance and on its capitals, so that marks do not shift a word; "\n" breaks
/// lines. With a `maxWidth` it shrinks to fit.
Shape words(std::string_view text, double size, Font font = Font::Heavy, double maxWidth = 0);
/// A Font Awesome 4 symbol, such as U'\uf013', fitted into a square.
Shape symbol(char32_t code, double size);

}  // namespace vemora::art
