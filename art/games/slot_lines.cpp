// The twenty pay lines: the label of each, its button in the picker and the ribbon of light over the reels.

#include "art/families.h"
#include "art/games/fairground.h"
#include "art/games/pay_tables.h"

#include <algorithm>
#include <array>

namespace vemora::art {
namespace {

/// Where the slot screen puts a line's overlay, and which of the three slot sheets holds it.
struct Overlay {
    int labelSlot;  ///< From the top of its column of labels.
    int height;
    double rise;  ///< Half heights by which its centre lies above the label.
    int sheet;
};

// Indexed by line, from 0. The first ten belong to the left column of labels and the rest to the
// right, and each ten uses the slots 0 to 9 once.
constexpr std::array<Overlay, 20> overlays{{
    {4, 26, 0, 1},   {1, 26, 0, 1},     {8, 26, 0, 1},     {5, 188, 1, 3},    {3, 266, -1, 3},
    {0, 264, -1, 3}, {7, 188, 1, 3},    {2, 356, -0.9, 2}, {9, 398, 1, 1},    {6, 350, 0.35, 2},
    {8, 355, 1, 2},  {1, 355, -1, 2},   {4, 348, -0.1, 2}, {3, 348, -0.5, 2}, {7, 172, 0.8, 3},
    {0, 230, -1, 3}, {5, 190, -0.7, 3}, {6, 294, 0.9, 3},  {2, 334, -1, 3},   {9, 424, 1, 2},
}};

constexpr int overlayWidth = 954;
constexpr int leftLines = 10;
// From the centre of the reel window.
constexpr double overlayOffset = 58, firstLabelY = -244, labelPitch = 54;
constexpr double reelPitch = 200, rowPitch = 160, middleRowY = 6.5;

Ink lineColour(int index) {
    constexpr std::array colours{0xf0323cu, 0x2aa5f5u, 0x35c24au, 0xf59a14u, 0xb04cf0u,
                                 0x14c4b4u, 0xf556b0u, 0x9cc416u, 0x5a6cf5u, 0xf56a2au};
    // The right column runs through the same ten colours shifted by three, so index 10 gets colour
    // 3, not that of index 0.
    return rgb(colours.at((index + index / leftLines * 3) % colours.size()));
}

void overlay(Canvas& c, int index, const Value& rows) {
    const Overlay& place = overlays.at(index);
    const double side = index < leftLines ? -1 : 1;
    // The picture is placed from its label: index 3 has slot 5, height 188 and rise 1, so the
    // label lies 94 below the picture's centre, and that centre at -244 + 270 - 94 = -68 in the
    // reel window.
    const double labelY = place.rise * place.height / 2;
    const double centreY = firstLabelY + labelPitch * place.labelSlot - labelY;
    // The 12 units keep the widest stroke, 22 across, inside the picture.
    const double limit = place.height / 2.0 - 12;
    const bool level = place.rise == 0;

    std::vector<Point> points{{side * (overlayWidth / 2.0 - 8), std::clamp(labelY, -limit, limit)}};
    for (int step = 0; step < 5; ++step) {
        // Right-hand lines visit the reels from right to left, since their route begins at the
        // label on that side.
        const int reel = side < 0 ? step : 4 - step;
        // Rows count from 0 at the top. For index 3 the middle row comes to 6.5 + 68 = 74.5 and
        // stays, while the top row's -85.5 would be held at the limit, -82.
        const double y = middleRowY + rowPitch * (whole(rows.at(reel)) - 1) - centreY;
        points.push_back({reelPitch * (reel - 2) - side * overlayOffset, level ? 0 : std::clamp(y, -limit, limit)});
    }
    const Ink colour = lineColour(index);
    const Shape route = line(points);
    // Wide faint strokes first and the narrow bright one last; reversed, the glow would veil the
    // core.
    c.stroke(route, colour.alpha(0.18), 22);
    c.stroke(route, colour.alpha(0.35), 15);
    c.stroke(route, colour, 9);
    c.stroke(route, colour.lighter(0.85), 3.5);
    for (const Point point : points) c.outlined(circle(6).at(point), ink::white, colour, 2);
}

void label(Canvas& c, int index) {
    // The sign is opposite to that in overlay: the tab points towards the reels, so left-hand
    // labels point right. The number is only moved, not mirrored.
    const double side = index < leftLines ? 1 : -1;
    const Shape tab = path("M-20 -21 L14 -21 L31 0 L14 21 L-20 21 Q-30 21 -30 11 L-30 -11 Q-30 -21 -20 -21 Z");
    plate(c, tab.scaled(side, 1), lineColour(index), {.shadow = 2});
    lettering(c, words(std::to_string(index + 1), 28).at(-4 * side, 0), ink::white, lineColour(index).darker(0.7), 2);
}

void pickerButton(Canvas& c, int index, const Value& rows) {
    well(c, c.area(4, 9), rgb(0x2a0616));
    const auto cell = [](int reel, int row) { return Point{(reel - 2) * 20.0, (row - 1) * 17.5}; };
    std::vector<Point> points;
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) c.fill(box(17, 14.5, 3).at(cell(reel, row)), ink::white.alpha(0.13));
        points.push_back(cell(reel, whole(rows.at(reel))));
        c.fill(box(17, 14.5, 3).at(points.back()), shaded(lineColour(index).lighter(0.1)));
    }
    // After the loop, so that no cell covers the line.
    c.stroke(line(points), ink::white, 2);
}

}  // namespace

void addSlotLines(Catalogue& catalogue) {
    const Value lines = payTable(catalogue, "slot")["lines"];
    Sheet& controls = catalogue.sheet("img_v3/1slot");
    for (int index = 0; index < int(overlays.size()); ++index) {
        const std::string number = std::to_string(index + 1);
        // A reference into a local, but [=] copies the value it refers to, so the pictures don't
        // depend on lines after this function returns.
        const Value& rows = lines.at(index);
        controls.add("slot_number_" + number, 70, 54, [=](Canvas& c) { label(c, index); });
        controls.add("slot_btnLine_" + number, 118, 70, [=](Canvas& c) { pickerButton(c, index, rows); });
        catalogue.sheet("img_v3/" + std::to_string(overlays[index].sheet) + "slot")
            .add("slot_line_" + number, overlayWidth, overlays[index].height,
                 [=](Canvas& c) { overlay(c, index, rows); });
    }
    // Larger than a picker button by 2 units on each side.
    controls.add("slot_btnLine_selected", 122, 74, [](Canvas& c) {
        c.fill(c.area(0, 14), down({ink::white, ink::paleGold, ink::gold}));
    });
}

}  // namespace vemora::art
