#include "art/brush/paint.h"

#include <algorithm>
#include <utility>

namespace vemora::art {

Paint::Paint(Ink ink) : stops{{0, ink}} {}

Paint::Paint(Kind kind, std::vector<Stop> stops) : kind(kind), stops(std::move(stops)) {}

Paint::Paint(Kind kind, std::initializer_list<Ink> inks) : kind(kind) {
    const double step = inks.size() > 1 ? 1.0 / double(inks.size() - 1) : 0;
    for (const Ink& ink : inks) stops.push_back({step * double(stops.size()), ink});
}

Paint down(std::initializer_list<Ink> inks) {
    return {Paint::Kind::Down, inks};
}

Paint across(std::initializer_list<Ink> inks) {
    return {Paint::Kind::Across, inks};
}

Paint slant(std::initializer_list<Ink> inks) {
    return {Paint::Kind::Slant, inks};
}

Paint radial(std::initializer_list<Ink> inks, double focusX, double focusY) {
    Paint paint{Paint::Kind::Radial, inks};
    paint.focusX = focusX;
    paint.focusY = focusY;
    return paint;
}

Paint shaded(Ink ink) {
    // Brightened channel by channel: mixing in white would turn dark lacquer grey.
    const auto lit = [](double channel) { return std::min(1.0, channel * 1.25 + 0.07); };
    return down({{lit(ink.r), lit(ink.g), lit(ink.b), ink.a}, ink, ink.darker(0.38)});
}

Paint goldLeaf() {
    return down({rgb(0xfffce0), rgb(0xffec96), rgb(0xffcf48), rgb(0xe59c20), rgb(0xffdc6c)});
}

Paint silverLeaf() {
    // Polished metal: a bright sky above a sharp, cool horizon, so that it reads as silver and not as grey.
    return {Paint::Kind::Down,
            {{0, ink::white},
             {0.38, rgb(0xeef5ff)},
             {0.5, rgb(0xc2d4ee)},
             {0.54, rgb(0x7b94bf)},
             {0.72, rgb(0xb4c9e8)},
             {1, rgb(0xf2f7ff)}}};
}

}  // namespace vemora::art
