/*
 * Paints the lobby's icons in two layers: plain object painters that work round the middle of the
 * canvas, and a wrapper that scales an object, lights it from behind and writes a caption at the
 * foot. Registration at the end pairs objects with sizes and texts, so one object can serve
 * several pictures, loose or in a sheet. Later strokes cover earlier ones, which fixes the order
 * within a painter.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

// Each object is about 100 wide.

void gift(Canvas& c) {
    giftBox(c, {});
}

void cup(Canvas& c) {
    trophy(c, {});
}

void freeCoins(Canvas& c) {
    moneyBag(c, {});
    coin(c, {-38, 32}, 14);
    coin(c, {38, 34}, 12);
}

// The box spans y from -60 to 44 and cuts both portraits off there. The second portrait is painted
// over the first.
void friends(Canvas& c) {
    c.clipped(box(130, 104, 30).at(0, -8), [&] {
        portrait(c, {22, -10, 0.72}, {Hair::Long, Headwear::Flower, ink::pink});
        portrait(c, {-20, -4, 0.76}, {Hair::Short, Headwear::None, ink::blue});
    });
}

void letter(Canvas& c) {
    c.placed({.turn = -8}, [&] {
        c.outlined(box(94, 66, 7), down({ink::ivory, rgb(0xe6cf9c)}), ink::umber, 1.5);
        // The fold lines end 10 to either side of the middle at y 0, where the flap painted next
        // is still about 11 wide to each side, so it hides their ends.
        c.stroke(path("M-44 30 L-10 0 M44 30 L10 0"), ink::deepGold, 1.5);
        c.outlined(path("M-45 -31 L45 -31 L0 10 Z"), down({ink::white, rgb(0xf6e6bc)}), ink::deepGold, 1.5);
        c.outlined(star(14, 12, 10).at(0, 7), shaded(ink::red), ink::wine, 1);
        c.fill(suitShape(4, 12).at(0, 7), ink::gold);
    });
}

void calendar(Canvas& c) {
    c.outlined(box(80, 80, 10), down({ink::white, rgb(0xe6d5ac)}), ink::umber, 1.5);
    c.clipped(box(80, 80, 10), [&] { c.fill(box(80, 24).at(0, -28), shaded(ink::red)); });
    rim(c, line({{20, -46}, {20, -32}}).mirrored(), goldLeaf(), 5);
    lettering(c, symbol(U'\uf00c', 46).at(0, 11), shaded(ink::green));
}

void scroll(Canvas& c) {
    c.outlined(box(68, 78), across({rgb(0xe6cf9c), ink::ivory, rgb(0xe6cf9c)}), ink::umber, 1.5);
    // The sheet ends at y 39 either way, and rods 12 thick centred on 40 cover those edges.
    for (const double y : {-40, 40}) plate(c, pill(88, 12).at(0, y), ink::red, {.rim = 1.5, .shadow = 0});
    for (const double y : {-18, 0, 18}) {
        c.fill(symbol(U'\uf00c', 14).at(-19, y), ink::green);
        c.fill(pill(32, 4).at(9, y), ink::deepGold);
    }
}

void laurel(Canvas& c) {
    c.outlined(path("M4 10 L24 4 L32 48 L20 41 L11 50 Z").mirrored(), shaded(ink::blue), ink::gold, 1.5);
    plate(c, circle(34).at(0, -10), ink::red, {.rim = 7});
    lettering(c, star(23, 10).at(0, -10));
}

void purse(Canvas& c) {
    coinStack(c, {-20, 28, 0.55}, 8);
    ruby(c, {18, 14, 0.66, 10});
}

// The text is kept as a pointer, so it must outlive the painting, as a string literal does. At 114
// by 120, foot is 44, and an object 100 wide at scale 0.84 comes out 84 wide, centred 12 above the
// middle.
Painting captioned(Painting object, const char* text, double scale) {
    return [=](Canvas& c) {
        const double foot = c.height() / 2 - 16;
        c.placed({0, -12, scale}, [&] {
            halo(c, {}, 58, ink::gold.alpha(0.55));
            object(c);
        });
        lettering(c, words(text, 20, Font::Heavy, c.width() - 10).at(0, foot),
                  down({ink::white, ink::paleGold, ink::gold}), ink::night, 2.6);
    };
}

void launcher(Canvas& c) {
    c.placed({0, -2}, [&] { chip(c, 47, ink::violet); });
    plate(c, circle(33).at(0, -2), ink::red, {.shadow = 0});
    die(c, {-13, -17, 0.3, -16}, 5);
    die(c, {14, -15, 0.3, 14}, 1);
    lettering(c, words("MINI", 24).at(0, 10));
    lettering(c, words("GAME", 19).at(0, 30), ink::white);
}

void wheel(Canvas& c) {
    constexpr Ink colours[]{ink::red, ink::gold, ink::green, ink::blue};
    // Eight wedges of 45 degrees close the circle, and i % 4 gives opposite wedges, such as 0 and
    // 4, one colour. The rim and the coin then cover the outer edge and the points.
    for (int i = 0; i < 8; ++i) c.fill(wedge(44, i * 45, i * 45 + 45), shaded(colours[i % 4]));
    goldRim(c, circle(44), 6);
    coin(c, {}, 11);
}

}  // namespace

void addLobbyIcons(Catalogue& catalogue) {
    catalogue.image("update/icon_quydoi.png", 136, 148, captioned(gift, "ĐỔI THƯỞNG", 1.08));
    catalogue.image("update/icon_xephang.png", 114, 120, captioned(cup, "XẾP HẠNG", 0.84));
    catalogue.image("update/icon_FreeXu.png", 114, 120, captioned(freeCoins, "NHẬN XU", 0.84));
    catalogue.image("update/icon_friend.png", 114, 120, captioned(friends, "BẠN BÈ", 0.84));
    catalogue.image("update/icon_Thu.png", 114, 120, captioned(letter, "HỘP THƯ", 0.84));

    Sheet& button = catalogue.sheet(sheets::button);
    // At this height of 104 the caption stands at 36, and scale 0.68 keeps a 100 wide object to
    // about 68.
    const auto addEntry = [&](const char* name, Painting object, const char* text) {
        button.add(name, 148, 104, captioned(std::move(object), text, 0.68));
    };
    addEntry("icon_cashout", gift, "ĐỔI THƯỞNG");
    addEntry("icon_achievement", laurel, "THÀNH TỰU");
    addEntry("icon_dailyquest", scroll, "NHIỆM VỤ");
    addEntry("icon_dailylogin", calendar, "BÁO DANH");
    addEntry("icon_ranking", cup, "XẾP HẠNG");
    addEntry("icon_friend", friends, "BẠN BÈ");
    addEntry("icon_message", letter, "HỘP THƯ");
    button.add("btn_topup", 94, 126, captioned(purse, "NẠP", 0.8));
    button.add("icon_chip", 109, 109, freeCoins);
    button.add("icon_minigame", 104, 104, launcher);
    button.add("icon_tx", 70, 70, [](Canvas& c) {
        plate(c, circle(30), ink::felt, {.shadow = 1.5});
        die(c, {-10, -9, 0.26, -16}, 6);
        die(c, {11, -7, 0.26, 14}, 4);
        lettering(c, words("TÀI XỈU", 17).at(0, 17));
    });
    catalogue.sheet(sheets::extra).add("lucky_spin", 100, 100, wheel);
}

}  // namespace vemora::art
