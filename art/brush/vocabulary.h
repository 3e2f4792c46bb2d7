#pragma once

#include "art/brush/canvas.h"

/// The few strokes that give every picture the same lacquer-and-gold look.
namespace vemora::art {

void shadow(Canvas& c, const Shape& shape, double depth = 3);
/// A sheen on the upper half of a shape.
void gloss(Canvas& c, const Shape& shape, double strength = 0.28);
/// A bevelled band of metal, centred on the shape's edge.
void rim(Canvas& c, const Shape& shape, const Paint& metal, double width = 3);
void goldRim(Canvas& c, const Shape& shape, double width = 3);

struct PlateStyle {
    double rim = 3;
    double gloss = 0.28;
    double shadow = 3;
};
/// Raised lacquer with a shadow, a sheen and a gold rim. Leave a margin of about 6 round the shape.
void plate(Canvas& c, const Shape& shape, Ink colour, PlateStyle style = {});
/// A sunken dark field for text to stand on.
void well(Canvas& c, const Shape& shape, Ink colour = ink::night.alpha(0.85));

/// Banner lettering: `words` or a `symbol` with a dark outline and some depth. An `outline` of 0 suits the size.
void lettering(Canvas& c, const Shape& letters, const Paint& face = goldLeaf(), Ink edge = ink::umber,
               double outline = 0);
/// Flat lettering over a faint shadow, for small print.
void caption(Canvas& c, const Shape& letters, const Paint& face = ink::ivory);

/// Round light that fades to nothing at its radius.
void halo(Canvas& c, Point centre, double radius, Ink colour);
/// Beams from the origin that fade outwards.
void rays(Canvas& c, double radius, int count, Ink colour);
void sparkle(Canvas& c, Point centre, double radius);
/// A gold coin with a square hole.
void coin(Canvas& c, Placement placement, double radius);
/// A casino chip seen from above, with a value or a short word on it.
void chip(Canvas& c, double radius, Ink colour, std::string_view label = {});
/// A ribbon with folded ends, `width` from tip to tip.
void ribbon(Canvas& c, double width, double height, Ink colour);

/// Repeatable chance, for scattering things: the same seed paints the same picture everywhere.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    double operator()(double low, double high) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return low + (high - low) * double(state_ >> 40) / (1 << 24);
    }

private:
    std::uint64_t state_;
};

}  // namespace vemora::art
