#include "art/brush/paint.h"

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
    return down({ink.lighter(0.2), ink, ink.darker(0.38)});
}

Paint goldLeaf() {
    return down({rgb(0xfffad6), rgb(0xffdf70), rgb(0xeaa830), rgb(0xc47f18), rgb(0xf7d060)});
}

Paint silverLeaf() {
    return down({ink::white, rgb(0xe6ebf2), rgb(0xb4bdca), rgb(0x8c96a6), rgb(0xdde3ec)});
}

}  // namespace vemora::art
