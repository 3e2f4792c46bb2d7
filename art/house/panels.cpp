/*
 * Paints backgrounds for panels, input fields, strips, bands and borders, mostly through painters
 * that read their size from the canvas. One table joins a painter with a sheet, a name and a size,
 * and a single loop adds its rows to the catalogue. A painter can therefore serve many rows, and a
 * factory's arguments make the variants.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

/// Dark lacquer for lists and forms: white text must read on every part of it.
void panel(Canvas& c) {
    const Shape outline = c.area(3, 18);
    c.fill(outline, down({rgb(0x4a0b24), rgb(0x2c0616)}));
    c.innerGlow(outline, ink::black.alpha(0.55), 18);
    goldRim(c, outline, 3);
}

void ornatePanel(Canvas& c) {
    panel(c);
    cornerKeys(c, c.width() - 22, c.height() - 22, 26, ink::gold.alpha(0.35));
}

// A radius of half the height less 2 gives fully round ends: 28 for a picture 60 high, 26 for one
// 56 high. Smaller radii only round the corners.
Painting field(double radius, Ink colour = ink::night.alpha(0.94)) {
    return [=](Canvas& c) { well(c, c.area(2, radius), colour); };
}

Painting strip(Ink colour, double radius, double rimWidth = 1.5) {
    return [=](Canvas& c) { plate(c, c.area(2, radius), colour, {.rim = rimWidth, .gloss = 0.06, .shadow = 0}); };
}

/// A band that fades away at both ends, between two gold threads.
Painting fadingBand(Ink colour) {
    return [=](Canvas& c) {
        const auto fade = [](Ink ink) {
            // Seven solid stops between two clear ones keep the fade near the ends and the middle
            // even.
            return across({ink.alpha(0), ink, ink, ink, ink, ink, ink, ink, ink.alpha(0)});
        };
        c.fill(c.area(), fade(colour));
        // In a picture 53 high the threads lie at y 25.5 either way and are 1.5 thick, so they
        // stay just inside its edges.
        for (const double side : {-1, 1})
            c.fill(box(c.width(), 1.5).at(0, side * (c.height() / 2 - 1)), fade(ink::gold.alpha(0.8)));
    };
}

Painting border(Ink colour) {
    return [=](Canvas& c) {
        c.innerGlow(c.area(3, 14), colour, 10);
        c.stroke(c.area(3, 14), colour, 4);
    };
}

// Clear at the top and the foot, so the line fades out rather than ending bluntly.
Painting divider(Ink colour) {
    return [=](Canvas& c) { c.fill(c.area(), down({colour.alpha(0), colour, colour.alpha(0)})); };
}

void leaderboard(Canvas& c) {
    panel(c);
    c.clipped(c.area(5, 16), [&] {
        // The band's top edge meets the picture's: at height 466 it is centred on -205 and runs
        // from -233 to -177. The clip keeps it within the panel's rounded corners.
        c.fill(box(c.width(), 56).at(0, 28 - c.height() / 2), down({ink::wine, ink::wine.alpha(0)}));
    });
}

void lobbyShelf(Canvas& c) {
    // The shelf is twice as high as the picture, so its lower corners fall outside: at height 74
    // it runs from -32 to 116, and only the rounded top shows in a picture that ends at 37.
    const Shape shelf = box(c.width() - 8, c.height() * 2, 44).at(0, c.height() / 2 + 5);
    plate(c, shelf, ink::wine.darker(0.25), {.gloss = 0, .shadow = 0});
    c.clipped(shelf, [&] { waves(c, c.width(), c.height(), 36, ink::gold.alpha(0.09)); });
}

void notice(Canvas& c) {
    plate(c, c.area(6, 36), ink::wine, {.gloss = 0.12});
    // The place is fixed for the 526 wide picture, whose left edge is at -263; another width would
    // need another x.
    halo(c, {-208, 0}, 40, ink::gold.alpha(0.7));
    trophy(c, {-208, 0, 0.56});
}

// The loop looks the sheet up afresh for each row, so rows for different sheets may stand in any
// order.
struct Entry {
    const char* sheet;
    const char* name;
    int width, height;
    Painting painting;
};

}  // namespace

void addPanels(Catalogue& catalogue) {
    using namespace sheets;
    const Entry entries[]{
        {layout, "layout_manhinh", 1182, 614, ornatePanel},
        {layout, "layout_doithuong", 260, 380, ornatePanel},
        {layout, "set_bet_bkg", 216, 557, ornatePanel},
        {frame, "layout_chonban", 860, 422, ornatePanel},
        {frame, "layout_bxh", 312, 466, leaderboard},
        {frame, "layout_dsnc", 444, 784, panel},
        {frame, "bgFeedback", 243, 380, panel},
        {frame, "bgQuit", 243, 160, panel},
        {extra, "bg_confirm", 420, 220, ornatePanel},
        {extra, "bg_noti", 526, 84, notice},
        {frame, "bg_sample_2", 1172, 74, lobbyShelf},

        {layout, "layout_tab", 750, 64, field(30, ink::night.alpha(0.6))},
        {layout, "layout_ruvo", 300, 60, field(28)},
        {layout, "layout_search", 400, 60, field(28)},
        {frame, "layout_tien", 252, 56, field(26)},
        {frame, "layout_sochip", 260, 60, field(12)},
        {frame, "set_bet_textfield", 174, 43, field(10)},
        {frame, "textfield_login", 420, 63, field(14)},
        {frame, "textfield_long", 495, 134, field(14)},
        {frame, "textfield_short", 200, 60, field(14)},
        {frame, "textfield_short2", 140, 60, field(14)},
        {frame, "thanh_nhapmathe", 480, 64, field(14)},
        {extra, "layout_trong", 604, 160, field(10, ink::night.alpha(0.6))},
        {extra, "thanhchat", 500, 60, field(6)},
        {extra, "thanhbar_den", 400, 44, field(20, ink::black.alpha(0.7))},
        {button, "bgBet", 114, 34, field(15, ink::night.alpha(0.7))},
        {button, "thanh_soantin", 640, 72, field(14)},

        {layout, "layout_ctich", 928, 58, strip(ink::wine, 10)},
        {frame, "thanhct", 900, 45, strip(ink::wine, 8)},
        {layout, "layout_chose", 492, 120, strip(rgb(0xa8124a), 14, 2.5)},
        {layout, "layout_chose1", 492, 120, strip(rgb(0x4c0c26), 14, 0)},
        {extra, "bgPack", 110, 64, strip(ink::burgundy, 12)},
        {extra, "bgPackSelected", 110, 64, strip(rgb(0xb8144c), 12, 2.5)},
        {button, "bg_on", 268, 64, strip(rgb(0xc8183c), 30, 3)},
        {button, "bg_off", 250, 52, strip(rgb(0x500c28), 24, 0)},

        {frame, "layout_ten", 266, 98,
         [](Canvas& c) {
             // Clear towards the right, so the shade has no visible edge there.
             c.fill(c.area(8, 20), across({ink::night.alpha(0.5), ink::night.alpha(0)}));
         }},
        {layout, "layout_taisan", 580, 53, fadingBand(ink::night)},
        {frame, "headline", 700, 44, field(12, ink::night.alpha(0.8))},
        {frame, "cell_selection", 160, 160, border(ink::gold)},
        {frame, "green_border", 160, 160, border(ink::green)},
        {frame, "red_border", 160, 160, border(ink::red)},
        {extra, "thanh_doc", 2, 400, divider(ink::gold)},
        {extra, "thanh_docchat", 2, 52, divider(ink::paleGold)},
    };
    for (const Entry& e : entries) catalogue.sheet(e.sheet).add(e.name, e.width, e.height, e.painting);
    catalogue.image("annouce_bkg_scroll.png", 793, 423, [](Canvas& c) {
        // field returns a painter, which is called at once on this canvas; the drum face then lies
        // over it.
        field(14, ink::night.alpha(0.6))(c);
        drumFace(c, 190, ink::gold.alpha(0.05));
    });
}

}  // namespace vemora::art
