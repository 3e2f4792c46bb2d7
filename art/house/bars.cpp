/*
 * Paints bars as separate layers that share a height: a sunken groove, a coloured filling and a
 * gold casing, with a glass cover for the turn bar and a ring of beads as the spinner. The groove
 * and casing know nothing of the filling's length, which is why the filling is a frame of its own.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

void groove(Canvas& c) {
    well(c, c.area(2, 8), rgb(0x16030a));
}

void casing(Canvas& c) {
    // Has the same outline as groove(), so that the rim falls exactly on the groove's edge; change
    // the two together.
    goldRim(c, c.area(2, 8), 2.2);
}

/// Lies over the turn bar's flat colour and rounds it into a glass tube.
void glassTube(Canvas& c) {
    const Shape tube = c.area(2, 6);
    // Every stop is translucent, or the bar's own colour would not show through.
    c.fill(tube, down({ink::night.alpha(0.3), ink::night.alpha(0.2), ink::night.alpha(0.45), ink::night.alpha(0.7)}));
    c.fill(pill(c.width() - 14, 4).at(0, -3.5), down({ink::white.alpha(0.65), ink::white.alpha(0.15)}));
    goldRim(c, tube, 2.6);
}

/// Stretched to any length, so it varies only from top to bottom.
Painting filling(Ink colour, double inset) {
    return [=](Canvas& c) {
        // An inset of 4 leaves 28 of a height of 36, so the groove stays visible above and below.
        const Shape bar = box(c.width(), c.height() - 2 * inset, 4);
        c.fill(bar, down({colour.lighter(0.45), colour, colour.darker(0.12), colour.darker(0.35)}));
    };
}

void spinner(Canvas& c) {
    constexpr int beads = 12;
    // Counts from 1, as a share of 0 would give an invisible bead. Bead 6 is half opaque, 4.5 in
    // radius and at 180 degrees; bead 12 closes the ring at full strength and 6.5.
    for (int i = 1; i <= beads; ++i) {
        const double share = double(i) / beads;
        c.fill(circle(2.5 + 4 * share).at(polar(30, 360 * share)), ink::gold.lighter(share * 0.5).alpha(share));
    }
}

}  // namespace

void addBars(Catalogue& catalogue) {
    Sheet& extra = catalogue.sheet(sheets::extra);
    extra.add("progressbar_1", 514, 36, groove);
    extra.add("progressbar_2", 508, 36, filling(rgb(0x1a8a3a), 4));
    extra.add("progressbar_3", 514, 36, casing);
    extra.add("timeline_ttcn_3", 170, 36, groove);
    extra.add("timeline_ttcn_2", 164, 36, filling(rgb(0xd86410), 4));
    extra.add("timeline_ttcn_1", 170, 36, casing);
    extra.add("timeline_baodanh_1", 840, 20, groove);
    extra.add("timeline_baodanh_2", 840, 20, filling(ink::gold, 3));
    catalogue.sheet(sheets::button).add("timelineBorder", 143, 20, glassTube);
    catalogue.imageAt("lib/widget/spinner/spinner.png", 77, 77, spinner);
}

}  // namespace vemora::art
