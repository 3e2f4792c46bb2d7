/*
 * Builds vector outlines and hands them to cairo as paths. A Shape keeps a list of steps and a
 * separate list of points, and trace walks both side by side. The transforms return changed copies
 * and leave the steps as they are, so they can be chained freely. Round forms are made of cubic
 * curves by sweep, and path reads a compact text notation, from which suitShape takes its four
 * outlines.
 */
#include "art/brush/shape.h"

#include <cairo.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vemora::art {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

/// Continues a shape along an arc, from the arc's first point.
void sweep(Shape& shape, Point centre, double radius, double from, double to) {
    // One cubic curve follows a circle closely only over a limited angle, so each piece covers at
    // most 90 degrees; a full circle takes four.
    const int pieces = std::max(1, int(std::ceil(std::abs(to - from) / 90)));
    const double step = (to - from) / pieces;
    // This is the usual handle length for a cubic arc, about 0.552 of the radius for a quarter
    // turn. When the arc runs anticlockwise the step is negative, and the handles turn round with
    // it.
    const double reach = radius * 4 / 3 * std::tan(radians(step) / 4);
    const auto point = [&](double angle, double along) {
        const Point rim = polar(radius, angle), tangent = polar(along, angle + 90);
        return Point{centre.x + rim.x + tangent.x, centre.y + rim.y + tangent.y};
    };
    for (int i = 0; i < pieces; ++i) {
        const double start = from + i * step;
        shape.curveTo(point(start, reach), point(start + step, -reach), point(start + step, 0));
    }
}

void skipBlanks(std::string_view& text) {
    // If nothing but blanks is left the search returns npos, and the minimum turns that into
    // removing the whole text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,\n")));
}

double takeNumber(std::string_view& text) {
    skipBlanks(text);
    double number = 0;
    // Parsing stops at the first character that cannot continue the number, so "37-45" reads as 37
    // and then -45 without a blank between them.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) throw std::invalid_argument("a path lacks a number at: " + std::string(text));
    text.remove_prefix(end - text.data());
    return number;
}

}  // namespace

// Zero degrees gives (0, -distance), which is up because y grows downwards; 90 degrees gives
// (distance, 0).
Point polar(double distance, double degrees) {
    return {distance * std::sin(radians(degrees)), -distance * std::cos(radians(degrees))};
}

// Move and Line own one point each, Curve three and Close none. Whatever adds a step must add
// exactly its points, or trace would read every later point wrongly.
Shape& Shape::moveTo(Point to) {
    steps_.push_back(Step::Move);
    points_.push_back(to);
    return *this;
}

Shape& Shape::lineTo(Point to) {
    // A shape may begin with lineTo, which then sets the starting point; box, line and star rely
    // on this.
    steps_.push_back(steps_.empty() ? Step::Move : Step::Line);
    points_.push_back(to);
    return *this;
}

Shape& Shape::curveTo(Point first, Point second, Point to) {
    steps_.push_back(Step::Curve);
    points_.insert(points_.end(), {first, second, to});
    return *this;
}

Shape& Shape::close() {
    steps_.push_back(Step::Close);
    return *this;
}

// Control points are mapped like the others, which is exact for moving, scaling and turning. Under
// arched, a straight line stays straight between its displaced ends.
template <class Mapping>
Shape Shape::mapped(Mapping mapping) const {
    Shape result = *this;
    for (Point& point : result.points_) point = mapping(point);
    return result;
}

Shape Shape::at(double x, double y) const {
    return mapped([=](Point p) { return Point{p.x + x, p.y + y}; });
}

Shape Shape::scaled(double x, double y) const {
    return mapped([=](Point p) { return Point{p.x * x, p.y * y}; });
}

Shape Shape::turned(double degrees) const {
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    return mapped([=](Point p) { return Point{p.x * cosine - p.y * sine, p.x * sine + p.y * cosine}; });
}

Shape Shape::fitted(double width, double height) const {
    const Box own = bounds();
    // A shape without width or height, such as the outline of a blank, comes back unchanged, since
    // the factors below divide by both.
    if (own.width <= 0 || own.height <= 0) return *this;
    return at(-own.x, -own.y).scaled(std::min(width / own.width, height / own.height));
}

Shape Shape::mirrored() const {
    // The reflection winds the opposite way, so where it overlaps this shape the two cancel out
    // under cairo's default fill rule.
    return *this + scaled(-1, 1);
}

Shape Shape::around(int count) const {
    Shape result;
    for (int i = 0; i < count; ++i) result = result + turned(360.0 * i / count);
    return result;
}

Shape Shape::arched(double radius) const {
    return mapped([=](Point p) { return Point{p.x, p.y + p.x * p.x / (2 * radius)}; });
}

Shape Shape::operator+(const Shape& other) const {
    Shape result = *this;
    result.steps_.insert(result.steps_.end(), other.steps_.begin(), other.steps_.end());
    result.points_.insert(result.points_.end(), other.points_.begin(), other.points_.end());
    return result;
}

// Control points count too, so the box may be larger than the drawn curve but never smaller. A
// shape without points gives an empty box at the origin.
Box Shape::bounds() const {
    if (points_.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points_, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points_, {}, &Point::y);
    return {(left.x + right.x) / 2, (top.y + bottom.y) / 2, right.x - left.x, bottom.y - top.y};
}

void Shape::trace(cairo_t* context) const {
    // Without this the shape would be added to any path still left in the context.
    cairo_new_path(context);
    const Point* p = points_.data();
    for (const Step step : steps_) {
        if (step == Step::Close) {
            cairo_close_path(context);
        } else if (step == Step::Curve) {
            cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            p += 3;
        } else {
            (step == Step::Move ? cairo_move_to : cairo_line_to)(context, p->x, p->y);
            ++p;
        }
    }
}

Shape box(double width, double height, double radius) {
    // The radius is cut to half the shorter side, which is how pill gets its round ends by asking
    // for its full height. A negative size falls back to square corners.
    radius = std::max(0.0, std::min({radius, width / 2, height / 2}));
    const double x = width / 2 - radius, y = height / 2 - radius;
    Shape shape;
    double angle = 0;
    // The corners run clockwise from the top right, and each lineTo draws the side that leads to
    // the next arc. A box of 100 by 60 with radius 10 starts at (40, -30).
    for (const Point centre : {Point{x, -y}, {x, y}, {-x, y}, {-x, -y}}) {
        const Point start = polar(radius, angle);
        shape.lineTo({centre.x + start.x, centre.y + start.y});
        if (radius > 0) sweep(shape, centre, radius, angle, angle + 90);
        angle += 90;
    }
    return shape.close();
}

Shape pill(double width, double height) {
    return box(width, height, height);
}

Shape circle(double radius) {
    return arc(radius, 0, 360).close();
}

Shape ellipse(double width, double height) {
    return circle(0.5).scaled(width, height);
}

Shape polygon(const std::vector<Point>& corners) {
    return line(corners).close();
}

Shape line(const std::vector<Point>& points) {
    Shape shape;
    for (const Point point : points) shape.lineTo(point);
    return shape;
}

Shape arc(double radius, double fromDegrees, double toDegrees) {
    Shape shape;
    sweep(shape.moveTo(polar(radius, fromDegrees)), {}, radius, fromDegrees, toDegrees);
    return shape;
}

Shape wedge(double radius, double fromDegrees, double toDegrees) {
    return arc(radius, fromDegrees, toDegrees).lineTo({}).close();
}

Shape star(double outer, double inner, int points) {
    Shape shape;
    // Outer and inner corners alternate; with five points they lie 36 degrees apart, the first
    // straight up.
    for (int i = 0; i < 2 * points; ++i) shape.lineTo(polar(i % 2 ? inner : outer, 180.0 * i / points));
    return shape.close();
}

Shape path(std::string_view notation) {
    Shape shape;
    Point last;
    char command = 'M';
    // Braces evaluate from left to right, so x is read before y. The arrays below depend on the
    // same rule, which function arguments would not give.
    const auto point = [&] { return last = Point{takeNumber(notation), takeNumber(notation)}; };
    for (skipBlanks(notation); !notation.empty(); skipBlanks(notation)) {
        if (std::string_view("MLQCZ").find(notation.front()) != std::string_view::npos) {
            command = notation.front();
            notation.remove_prefix(1);
        }
        // A command stays in force for further coordinates, except that M is followed by lines and
        // Z by a new start. An unknown letter ends up in takeNumber, which throws.
        if (command == 'Z') {
            shape.close();
            command = 'M';
        } else if (command == 'C') {
            const std::array p{point(), point(), point()};
            shape.curveTo(p[0], p[1], p[2]);
        } else if (command == 'Q') {
            // The first entry is the position before the new points are read. Moving two thirds of
            // the way from each end to the control point gives the same curve as a cubic: from (0,
            // 0) by (30, 30) to (60, 0), the handles are (20, 20) and (40, 20).
            const std::array p{Point(last), point(), point()};
            shape.curveTo(between(p[0], p[1], 2.0 / 3), between(p[2], p[1], 2.0 / 3), p[2]);
        } else if (command == 'L') {
            shape.lineTo(point());
        } else {
            shape.moveTo(point());
            command = 'L';
        }
    }
    return shape;
}

Shape suitShape(int suit, double height) {
    constexpr std::array notations{
        "M0 -50 C12 -28 45 -12 45 13 C45 37 15 41 4 22 Q6 42 18 50 L-18 50 Q-6 42 -4 22 C-15 41 -45 37 -45 13 "
        "C-45 -12 -12 -28 0 -50 Z",
        "M0 -50 C22 -50 30 -25 13 -8 C30 -18 49 -8 49 11 C49 37 14 42 4 17 Q5 42 18 50 L-18 50 Q-5 42 -4 17 "
        "C-14 42 -49 37 -49 11 C-49 -8 -30 -18 -13 -8 C-30 -25 -22 -50 0 -50 Z",
        "M0 -52 Q17 -22 41 0 Q17 22 0 52 Q-17 22 -41 0 Q-17 -22 0 -52 Z",
        "M0 -24 C8 -54 48 -53 48 -19 C48 6 14 25 0 49 C-14 25 -48 6 -48 -19 C-48 -53 -8 -54 0 -24 Z"};
    // The notations are drawn about 100 units high, so the height is only approximate: the diamond
    // spans 104. A suit outside 1 to 4 makes at throw.
    return path(notations.at(suit - 1)).scaled(height / 100);
}

}  // namespace vemora::art
