#include "art/house/house.h"

// The screens multiply these plates by a colour of the theme, so they are painted in greys. Gold would not survive
// that: it is a second picture, "trim/<name>.png", which is laid over the plate at the same size and not tinted.
namespace vemora::art {
namespace {

constexpr Ink grey(double level) {
    return {level, level, level};
}

void addTrim(Catalogue& catalogue, const std::string& name, int width, int height, Painting painting) {
    catalogue.image("trim/" + name + ".png", width, height, std::move(painting));
}

void addButton(Catalogue& catalogue, const char* name, int width, int height, double radius, double level = 1) {
    const auto outline = [=](Canvas& c) { return box(c.width() - 12, c.height() - 14, radius).at(0, -1); };
    catalogue.sheet(sheets::button).add(name, width, height, [=](Canvas& c) {
        shadow(c, outline(c));
        c.fill(outline(c), down({grey(level), grey(level), grey(level * 0.72)}));
        c.innerGlow(outline(c), ink::black.alpha(0.35), 6);
    });
    addTrim(catalogue, name, width, height, [=](Canvas& c) {
        gloss(c, outline(c), 0.24 * level);
        rim(c, outline(c), level < 1 ? down({ink::deepGold.lighter(0.2), ink::deepGold.darker(0.3)}) : goldLeaf(), 3);
    });
}

void dialogBody(Canvas& c) {
    const Shape outline = c.area(4, 22);
    c.fill(outline, down({grey(1), grey(1), grey(0.86)}));
    c.innerGlow(outline, ink::black.alpha(0.35), 16);
}

void dialogTrim(Canvas& c) {
    const Shape outline = c.area(4, 22);
    c.clipped(outline, [&] {
        c.fill(ellipse(c.width() * 1.3, c.height() * 1.7).at(0, -c.height() * 0.25),
               radial({rgb(0xff4070, 0.17), rgb(0xff4070, 0)}));
        for (const double side : {-1, 1})
            cloud(c, {side * (c.width() / 2 - 90), c.height() / 2 - 44, 1.1}, ink::gold.alpha(0.09));
    });
    c.stroke(c.area(11, 16), ink::gold.alpha(0.3), 1);
    goldRim(c, outline, 4);
}

/// A bar across the screen whose visible part ends in a gold line `edge` below the picture's middle; a bar with a
/// negative `direction` rises from the picture's foot.
void addBar(Catalogue& catalogue, const char* name, int height, double edge, double direction, double level) {
    const auto body = [=](Canvas& c) { return box(c.width() + 40, height).at(0, edge - direction * height / 2); };
    catalogue.sheet(sheets::frame).add(name, 1425, height, [=](Canvas& c) {
        c.glow(body(c).at(0, direction * 3), ink::black.alpha(0.7), 7);
        c.fill(body(c), down({grey(level), grey(level * 0.85), grey(level * 0.5)}));
        c.clipped(body(c), [&] { waves(c, c.width(), height, 44, ink::black.alpha(0.13)); });
    });
    addTrim(catalogue, name, 1425, height, [=](Canvas& c) {
        const Shape band = box(c.width(), 3.5).at(0, edge);
        c.fill(band.at(0, 1), ink::umber);
        c.fill(band, across({ink::deepGold, ink::gold, ink::paleGold, ink::gold, ink::deepGold}));
    });
}

}  // namespace

void addTintedPlates(Catalogue& catalogue) {
    addButton(catalogue, "btn", 180, 80, 22);
    addButton(catalogue, "btn_icon", 92, 92, 26);
    addButton(catalogue, "btn_big", 280, 96, 26);
    addButton(catalogue, "btn_long", 300, 80, 22);
    addButton(catalogue, "btn_long_on", 300, 92, 39);
    addButton(catalogue, "btn_long_off", 300, 92, 39, 0.9);

    catalogue.image("layout_popup.png", 894, 512, dialogBody);
    addTrim(catalogue, "layout_popup", 894, 512, dialogTrim);
    catalogue.image("layout_nho.png", 588, 338, dialogBody);
    addTrim(catalogue, "layout_nho", 588, 338, dialogTrim);
    catalogue.sheet(sheets::extra).add("layout_reward", 640, 648, dialogBody);
    addTrim(catalogue, "layout_reward", 640, 648, dialogTrim);

    addBar(catalogue, "thanh_tab", 117, 46, 1, 1);
    addBar(catalogue, "thanh_tab_1", 117, 38, 1, 0.85);
    addBar(catalogue, "bgChatSample", 172, -14, -1, 0.7);
}

}  // namespace vemora::art
