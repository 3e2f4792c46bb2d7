/*
 * Adds the chips, the figures for written amounts, a coin and a ruby. The table of denominations
 * drives the chips, and addFigure makes the gold picture of each character and, for all but the x,
 * a silver one.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

struct Denomination {
    int value;
    std::uint32_t colour;
};

/// Neighbouring values differ in hue, since they are the ones that lie together.
constexpr Denomination denominations[]{
    {1, 0x8c94a4},         {5, 0xd83040},       {20, 0x2c9c48},      {50, 0x2870d0},       {100, 0x34343e},
    {200, 0xe0609c},       {500, 0x8438c8},     {1000, 0xe0a014},    {2000, 0x18a0b8},     {5000, 0xd02028},
    {10000, 0x1c5cc0},     {20000, 0x7ca820},   {50000, 0x14884c},   {100000, 0xe86c14},   {200000, 0xb82890},
    {500000, 0x24242e},    {1000000, 0xa81438}, {5000000, 0x0c8c84}, {10000000, 0x4c34b0}, {50000000, 0x8c5420},
    {100000000, 0xc89410},
};

// Division drops any remainder, so only whole thousands and millions read true: 5000000 gives 5M,
// but 1500 would give 1K. The larger unit must be tested first.
std::string shortAmount(int value) {
    if (value >= 1'000'000) return std::to_string(value / 1'000'000) + 'M';
    if (value >= 1'000) return std::to_string(value / 1'000) + 'K';
    return std::to_string(value);
}

/// Figures are laid 40 apart, each overlapping the one before by 10.
void addFigure(Sheet& sheet, const std::string& name, const std::string& text) {
    const bool dot = text == ".";
    // Capturing by value copies the Paint and the text behind the references, so the painter
    // doesn't depend on temporaries such as the result of goldLeaf().
    const auto figure = [=](const Paint& face, Ink edge) {
        return [=](Canvas& c) {
            const Shape shape = dot ? circle(5).at(0, 13) : words(text, 54).scaled(1.1, 1).at(0, -1);
            lettering(c, shape, face, edge, 2.8);
        };
    };
    sheet.add("char_" + name, dot ? 21 : 50, 50, figure(goldLeaf(), ink::umber));
    if (name != "x") sheet.add("char_" + name + "_2", dot ? 21 : 50, 50, figure(silverLeaf(), rgb(0x142452)));
}

}  // namespace

void addMoney(Catalogue& catalogue) {
    Sheet& button = catalogue.sheet(sheets::button);
    // The picture's name carries the full value and its face the short one: chip_20000 shows 20K.
    for (const Denomination d : denominations)
        button.add("chip_" + std::to_string(d.value), 72, 72, [d](Canvas& c) {
            c.placed({0, -1.3}, [&] { chip(c, 34, rgb(d.colour), shortAmount(d.value)); });
        });

    for (int digit = 0; digit <= 9; ++digit) addFigure(button, std::to_string(digit), std::to_string(digit));
    // Only the first entry needs to name std::pair; the list takes its element type from it.
    for (const auto& [name, text] : {std::pair{"plus", "+"}, {"minus", "−"}, {"dot", "."}, {"k", "K"}, {"x", "x"}})
        addFigure(button, name, text);

    Sheet& extra = catalogue.sheet(sheets::extra);
    extra.add("_chip", 68, 66, [](Canvas& c) { coin(c, {0, -2}, 28); });
    extra.add("_gold", 68, 66, [](Canvas& c) { ruby(c, {0, -1, 0.62}); });
}

}  // namespace vemora::art
