/*
 * Paints the pictures for checkboxes, radio buttons, sliders, steppers and switches and files them
 * in sheets of the catalogue. The helpers add named pictures, each with a size and a closure that
 * paints it. The closures copy the colours and shapes they need, so they do not depend on the
 * locals of the helper that made them.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

constexpr char32_t tick = U'\uf00c';

// Both states paint the same socket, so the mark is the only difference between them. A corner
// radius of 22, half the side of 44, makes the socket a circle; 10 leaves a rounded square.
void addSwitchStates(Sheet& sheet, double cornerRadius, const Painting& mark) {
    const auto socket = [=](Canvas& c) {
        const Shape shape = box(44, 44, cornerRadius);
        shadow(c, shape);
        well(c, shape, ink::night);
        goldRim(c, shape);
    };
    sheet.add("switch_checkboxDefault", 66, 56, socket);
    sheet.add("switch_checkboxSelected", 66, 56, [=](Canvas& c) {
        socket(c);
        mark(c);
    });
}

/// A piece of a slider's track, drawn upright. `end` is -1 or 1 for the piece that closes that end, 0 for the middle.
Painting trackPiece(double turn, int end, Ink colour) {
    return [=](Canvas& c) {
        const double size = c.width();
        c.placed({.turn = turn}, [&] {
            // The groove is four canvases long, so it runs off the edges that it should not close.
            // At size 22 it is 88 long: with `end` 0 it spans -44 to 44, past both edges at -11
            // and 11, and with -1 it moves down by 36 to span -8 to 80, which leaves a closed top
            // 3 inside the edge.
            const Shape groove = box(size - 6, size * 4, size).at(0, -end * (size * 1.5 + 3));
            c.outlined(groove, across({colour.darker(0.4), colour.lighter(0.15), colour.darker(0.4)}), ink::gold, 2);
        });
    };
}

void knob(Canvas& c, Ink colour) {
    plate(c, c.area(7, 20), colour);
    // The canvas decides how the grip lines run: they stay level on the 56 by 100 handle and turn
    // by 90 degrees on the 102 by 58 one.
    const bool upright = c.height() > c.width();
    for (const double offset : {-10, 0, 10})
        caption(c, pill(22, 4).at(0, offset).turned(upright ? 0 : 90), ink::paleGold);
}

void addSliders(Catalogue& catalogue) {
    const auto addTrack = [](Sheet& sheet, int size, double turn, const char* first, const char* last) {
        sheet.add("silder_middleFrame", size, size, trackPiece(turn, 0, ink::night));
        sheet.add("slider_fill", size, size, trackPiece(turn, 0, ink::gold));
        sheet.add(first, size, size, trackPiece(turn, -1, ink::night));
        sheet.add(last, size, size, trackPiece(turn, 1, ink::night));
    };
    const auto handle = [](Canvas& c) { knob(c, ink::red); };

    Sheet& vertical = catalogue.sheet("lib/widget/slider_vertical/vertical_slider");
    addTrack(vertical, 22, 0, "slider_topFrame", "slider_botFrame");
    vertical.add("slider_handle", 56, 100, handle);

    Sheet& horizontal = catalogue.sheet("lib/widget/slider_horizontal/horizontal_slider");
    addTrack(horizontal, 26, -90, "slider_leftFrame", "slider_rightFrame");
    horizontal.add("slider_handle", 102, 58, handle);
}

void addStepper(Sheet& sheet) {
    const auto add = [&](const char* name, Ink minus, Ink plus) {
        sheet.add(name, 146, 56, [=](Canvas& c) {
            // The plates reach from -67 to -1 and from 1 to 67, which leaves a gap of 2 between
            // them.
            plate(c, box(66, 44, 12).at(-34, 0), minus);
            plate(c, box(66, 44, 12).at(34, 0), plus);
            caption(c, symbol(U'\uf068', 22).at(-34, 0) + symbol(U'\uf067', 22).at(34, 0));
        });
    };
    add("stepper_nonActive", ink::wine, ink::wine);
    add("stepper_minusActive", ink::orange, ink::wine);
    add("stepper_plusActive", ink::wine, ink::orange);
    add("stepper_noMinus", ink::slate, ink::wine);
    add("stepper_noPlus", ink::wine, ink::slate);
}

void addToggle(Sheet& sheet) {
    sheet.add("switchBg_off", 246, 72, [](Canvas& c) { well(c, c.area(4, 36)); });
    sheet.add("switchBg_on", 246, 72, [](Canvas& c) { well(c, c.area(4, 36), ink::green); });
    sheet.add("switch_overlay", 246, 72, [](Canvas& c) { goldRim(c, c.area(4, 36), 4); });
    // The list takes its element type from the first entry, which is why that one alone spells out
    // std::pair.
    for (const auto& [name, colour] : {std::pair{"switch_handle", ink::red}, {"switch_handleOver", ink::orange}})
        sheet.add(name, 126, 72, [colour](Canvas& c) { plate(c, pill(120, 64), colour, {.rim = 2.5, .shadow = 0}); })
            .trimmed = true;
}

}  // namespace

void addWidgetSkins(Catalogue& catalogue) {
    addSwitchStates(catalogue.sheet("lib/widget/checkbox/checkbox_sheet"), 10,
                    [](Canvas& c) { lettering(c, symbol(tick, 40).at(4, -3), shaded(rgb(0x6fe04a))); });
    addSwitchStates(catalogue.sheet("lib/widget/radio/radio_button"), 22, [](Canvas& c) {
        c.fill(circle(13), radial({ink::white, ink::gold, ink::deepGold}, 0.4, 0.3));
    });
    addSliders(catalogue);
    addStepper(catalogue.sheet("lib/widget/stepper/stepper_sheet"));
    addToggle(catalogue.sheet("lib/widget/switch/switch_sheet"));
}

}  // namespace vemora::art
