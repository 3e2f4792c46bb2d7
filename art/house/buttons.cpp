/*
 * Paints the buttons and registers them on three sheets. Most come from two makers, one for a word
 * on a plate and one for a symbol on a disc, which take their proportions from the canvas and so
 * serve every frame size listed below. The stakes and the chat tab have fixed measures instead and
 * fit just the frames they are registered with.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

Painting worded(const char* text, Ink colour) {
    return [=](Canvas& c) {
        plate(c, c.area(7, 22).at(0, -1), colour);
        // An 80 high button gets letters of about 30, and a width of 220 leaves 178 for the word.
        lettering(c, words(text, c.height() * 0.38, Font::Heavy, c.width() - 42), down({ink::white, ink::paleGold}),
                  colour.darker(0.7), 2);
    };
}

Painting round(char32_t glyph, Ink colour) {
    return [=](Canvas& c) {
        // A 72 wide frame gives a disc of radius 30 with a rim of about 3.3; the 6 left over makes
        // room for the shadow.
        plate(c, circle(c.width() / 2 - 6).at(0, -1), colour, {.rim = c.width() / 22, .shadow = 2});
        caption(c, symbol(glyph, c.width() * 0.42).at(0, -1));
    };
}

/// A stake of the table chooser; its amount is written 10 above the middle.
void stake(Canvas& c) {
    plate(c, c.area(4, 26).at(0, -1), ink::felt.lighter(0.06), {.rim = 4, .gloss = 0.14, .shadow = 2});
    // The suits stand at -28.5, -9.5, 9.5 and 28.5, low enough to leave the amount's place free.
    for (int suit = 1; suit <= 4; ++suit) c.fill(suitShape(suit, 13).at((suit - 2.5) * 19, 18), ink::gold);
}

void lockedStake(Canvas& c) {
    // Holds no stake of its own: the veil lets what lies beneath show through, and its smaller
    // margin, 1.5 against 4, makes it cover the stake's rim too. Both frames must keep the same
    // size.
    c.fill(c.area(1.5, 28).at(0, -1), rgb(0x18060e, 0.68));
    lettering(c, symbol(U'\uf023', 20).at(58, 12), silverLeaf());
}

void chatTab(Canvas& c) {
    // The plate runs from -82 to 8 while the frame begins at -45, so the left part is cut off and
    // the tab seems to grow out of the screen's edge. The symbol is centred on the part that
    // remains, not on the frame.
    plate(c, box(90, 84, 24).at(-37, 0), ink::wine);  // Slim, since it floats over every screen.
    lettering(c, symbol(U'\uf086', 36).at(-20, -1));
}

}  // namespace

void addButtons(Catalogue& catalogue) {
    constexpr Ink networkBlue = rgb(0x3462b8);
    Sheet& button = catalogue.sheet(sheets::button);
    button.add("btn_login", 220, 80, worded("ĐĂNG NHẬP", ink::red));
    button.add("btn_register", 220, 80, worded("ĐĂNG KÝ", ink::orange));
    button.add("btn_quickLogin", 440, 80, worded("CHƠI NGAY", ink::green));
    button.add("btn_facebook", 440, 80, worded("FACEBOOK", networkBlue));
    button.add("btn_fb_small", 80, 80, worded("FB", networkBlue));
    button.add("thanh_soantin_1", 170, 72, worded("SOẠN TIN", ink::green));
    button.add("btn_close", 72, 72, round(U'\uf00d', ink::red));
    button.add("btn_chip", 62, 62, round(U'\uf067', ink::green));
    button.add("kickIcon", 56, 56, round(U'\uf235', ink::red));
    button.add("btn_chat", 90, 114, chatTab);

    Sheet& frame = catalogue.sheet(sheets::frame);
    // The two states of a tab differ in colour alone; word and size must match, so that nothing
    // shifts when one replaces the other.
    frame.add("btn_tableVip_on", 240, 76, worded("BÀN VIP", ink::red));
    frame.add("btn_tableVip_off", 240, 76, worded("BÀN VIP", ink::slate));
    frame.add("btn_tablenormal_on", 240, 76, worded("BÀN THƯỜNG", ink::red));
    frame.add("btn_tablenormal_off", 240, 76, worded("BÀN THƯỜNG", ink::slate));
    frame.add("thanh_tien", 170, 70, stake);
    frame.add("thanh_tien_2", 170, 70, lockedStake);

    Sheet& extra = catalogue.sheet(sheets::extra);
    extra.add("btn_napngay_1", 200, 76, worded("NẠP NGAY", ink::green));
    extra.add("btn_napngay_2", 200, 76, worded("NẠP NGAY", ink::orange));
    extra.add("btn_spin_normal", 160, 76, worded("QUAY", ink::red));
    extra.add("btn_spin_tap", 160, 76, worded("QUAY", ink::wine));
    extra.add("hotline", 56, 56, round(U'\uf095', ink::green));
    extra.add("chidiem", 56, 56, round(U'\uf041', ink::orange));
    extra.add("spin", 72, 72, round(U'\uf021', ink::violet));
}

}  // namespace vemora::art
