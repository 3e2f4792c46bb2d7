/*
 * Paints the large pictures behind the screens, along with the login card and the app icon. The
 * walls share one lacquer painting and fade at the sides, while the welcome scene is assembled
 * from smaller groups, each drawn round its own origin and then moved into place. Scattered lights
 * and blossoms take their places from a seeded generator, so adding, dropping or reordering a draw
 * shifts everything that follows it.
 */
#include "art/house/house.h"

#include <cmath>

namespace vemora::art {
namespace {

void lacquerWall(Canvas& c, Ink light) {
    c.fill(c.area(), ink::night);
    // The ellipse is larger than the picture at the sizes used here, so its rim falls outside and
    // no edge shows.
    c.fill(ellipse(c.width() * 1.45, c.height() * 1.6).at(0, -40),
           radial({light, light.mixed(ink::burgundy, 0.45), ink::burgundy, ink::night}));
    waves(c, c.width(), c.height(), 72, ink::gold.alpha(0.04));
}

void fireflies(Canvas& c, int count, std::uint32_t seed) {
    Scatter chance(seed);
    for (int i = 0; i < count; ++i) {
        // Braces evaluate from left to right, so x is always drawn before y. A plain function call
        // would leave that order open.
        const Point place{chance(-0.5, 0.5) * c.width(), chance(-0.5, 0.5) * c.height()};
        // Every sixth light is six times larger, 12 to 30 instead of 2 to 5. The test against 5
        // below then makes the large ones faint and leaves the small ones bright.
        const double radius = chance(2, 5) * (i % 6 == 0 ? 6 : 1);
        halo(c, place, radius * 1.6, ink::gold.alpha(radius > 5 ? 0.14 : 0.55));
    }
}

/// Fades the sides into the plain colour that a wider window shows beyond the picture.
void fadeSides(Canvas& c, double width) {
    const Shape strip = box(width, c.height());
    // Puts the strips flush with the edges: a width of 130 in a picture of 1425 gives 647.5, so
    // the right strip covers 582.5 to 712.5.
    const double x = (c.width() - width) / 2;
    c.fill(strip.at(-x, 0), across({ink::burgundy, ink::burgundy.alpha(0)}));
    c.fill(strip.at(x, 0), across({ink::burgundy.alpha(0), ink::burgundy}));
}

/// Lies behind every scene, so its middle stays calm.
void hall(Canvas& c) {
    lacquerWall(c, rgb(0x94103a));
    rays(c, 820, 24, rgb(0xff9a50, 0.07));
    drumFace(c, 400, ink::gold.alpha(0.075));
    for (const Placement place : {Placement{-520, 300, 1.7}, {-300, 385, 1.2}, {540, 280, 1.5}, {330, 380, 1.9}})
        cloud(c, place, ink::gold.alpha(0.22));
    fireflies(c, 90, 5);
    // Fades the wall before the boughs and lanterns are drawn, so that these keep their full
    // colour near the sides.
    fadeSides(c, 130);
    bough(c, {-722, -392, 0.8, -2}, 11);
    bough(c, {722, -412, 0.8, 180}, 4);
    lantern(c, {-655, -110, 0.7}, 500);
    lantern(c, {660, -130, 0.7}, 500);
    // A second, narrow fade over everything makes the boughs, which start beyond the edge, end in
    // the plain colour as well.
    fadeSides(c, 20);
}

void firework(Canvas& c, Point centre, double radius, Ink colour) {
    halo(c, centre, radius, colour.alpha(0.25));
    // The shapes below are drawn for a radius of 100 and scaled: a radius of 70 gives 0.7, which
    // puts the outer dots at about 73.
    c.placed({centre.x, centre.y, radius / 100}, [&] {
        const Shape spark = path("M0 -30 L2 -88 Q0 -96 -2 -88 Z");
        // The shorter sparks are turned by 10 degrees, halfway between the long ones, which stand
        // 20 apart. Starting the gradient transparent makes the tails fade towards the centre.
        c.fill(spark.around(18) + spark.scaled(0.65).turned(10).around(18), radial({colour.alpha(0), colour}));
        c.fill(circle(2).at(0, -104).around(18), ink::paleGold);
    });
}

void hoard(Canvas& c) {
    // The treasure rests on a pool of light with its own shadow, so that it stands and does not float.
    c.fill(ellipse(620, 150).at(0, 62), radial({rgb(0xffc860, 0.35), rgb(0xff9a40, 0.12), rgb(0xff9a40, 0)}));
    c.glow(ellipse(560, 46).at(0, 70), ink::black.alpha(0.45), 22);
    // From here the order is back to front: stacks, envelopes, ingot, then the dice, the ruby and
    // the loose coin.
    chipStack(c, {-212, 6, 0.8}, 5, ink::blue);
    chipStack(c, {212, 6, 0.8}, 5, ink::green);
    coinStack(c, {-146, 16, 0.68}, 6);
    coinStack(c, {146, 16, 0.68}, 6);
    chipStack(c, {-238, 40, 0.8}, 3, ink::red);
    chipStack(c, {232, 42, 0.8}, 3, rgb(0x30303c));
    redEnvelope(c, {-84, -8, 0.9, -12});
    redEnvelope(c, {84, -8, 0.9, 12});
    // Lies over the stacks and behind the ingot, which therefore stands out against the light.
    halo(c, {0, 4}, 90, ink::paleGold.alpha(0.55));
    ingot(c, {0, 26, 1.2});
    die(c, {-150, 52, 0.55, -18}, 5);
    die(c, {152, 54, 0.55, 14}, 1);
    ruby(c, {84, 58, 0.5, 14});
    coin(c, {-84, 62, 1, 0, 0.6}, 26);
    for (const Point place : {Point{-6, -20}, {-196, -40}, {224, -24}}) sparkle(c, place, 14);
}

/// A gold medallion in a studded lacquer ring, lit from the top left.
void medallion(Canvas& c) {
    c.glow(circle(200), rgb(0xffb040, 0.6), 40);
    shadow(c, circle(196), 10);
    c.fill(circle(196), radial({rgb(0xd82436), rgb(0xa00c2a), rgb(0x5c0620)}, 0.35, 0.25));
    goldRim(c, circle(196), 4);
    // 24 studs at 15 degrees close the circle. Their radius of 187 is about the middle of the
    // lacquer ring between 176 and 196.
    for (int stud = 0; stud < 24; ++stud) {
        const Point at = polar(187, stud * 15.0);
        // A dark disc one unit lower gives each stud its shadow.
        c.fill(circle(4.2).at(at.x, at.y + 1), rgb(0x4a0412, 0.8));
        c.fill(circle(4.2).at(at), radial({ink::white, ink::paleGold, ink::deepGold}, 0.35, 0.3));
    }
    c.fill(circle(176), radial({rgb(0xfff6d0), ink::gold, rgb(0xe08a1c), rgb(0xb0600e)}, 0.36, 0.26));
    drumFace(c, 166, rgb(0xa85410, 0.55));
    c.innerGlow(circle(176), rgb(0x7a3a06, 0.7), 18);
    // A bright bevel on the lit side and a dark one on the other give the disc its thickness.
    c.stroke(arc(172, -115, -5), ink::white.alpha(0.7), 3);
    c.stroke(arc(172, 65, 175), rgb(0x6a3004, 0.5), 3);
    // Covers the seam where the gold disc meets the lacquer ring.
    goldRim(c, circle(178), 6);
}

/// Soft round lights and falling blossom, scattered round the picture for depth.
void festiveAir(Canvas& c, std::uint32_t seed) {
    Scatter chance(seed);
    for (int i = 0; i < 16; ++i) {
        const Point place{chance(-340, 340), chance(-330, 390)};
        const double radius = chance(10, 34);
        const double opacity = chance(0.18, 0.4);
        halo(c, place, radius, (i % 2 ? ink::paleGold : rgb(0xffa0b8)).alpha(opacity));
    }
    for (int i = 0; i < 11; ++i) {
        const Point place{chance(-350, 350), chance(-300, 300)};
        // Keeps the middle clear for the figure: a blossom at (100, -100) is dropped, one at (100,
        // -280) stays. A dropped one skips the three draws below, so changing these limits also
        // rearranges the blossoms that follow.
        if (std::abs(place.x) < 190 && place.y > -250) continue;
        c.faded(chance(0.6, 1), [&] {
            blossom(c, {place.x, place.y, chance(0.4, 0.75), chance(0, 72)}, i % 3 ? ink::gold : rgb(0xff9ab8));
        });
    }
}

/// The login forms stand right of the centre, so everything here keeps to the left half.
void welcome(Canvas& c) {
    firework(c, {-500, -190}, 70, ink::gold);
    firework(c, {-85, -215}, 55, rgb(0xff8ab0));
    firework(c, {-560, 40}, 42, rgb(0xffb070));
    // Everything in this group is placed relative to the medallion scene, so these two numbers
    // move it as a whole.
    c.placed({-295, -60}, [&] {
        halo(c, {}, 330, rgb(0xffa030, 0.75));
        rays(c, 340, 20, ink::paleGold.alpha(0.5));
        festiveAir(c, 23);
        c.placed({0, -45}, [&] { medallion(c); });
        // The fans lie over the medallion and under the portrait, so the cards seem to be held out
        // from behind the figure.
        cardFan(c, {-150, 50, 0.92, -30}, {{1, 2}, {13, 4}, {1, 1}}, 15);
        cardFan(c, {150, 50, 0.92, 30}, {{11, 1}, {1, 3}, {1, 4}}, 15);
        portrait(c, {0, -62, 2.9}, {Hair::Long, Headwear::Turban, ink::red});
        c.placed({0, 335}, [&] { hoard(c); });
        // Follows the hoard so that the ribbon with the title lies in front of the figure and the
        // treasure.
        c.placed({0, 180}, [&] {
            shadow(c, box(470, 104), 12);
            ribbon(c, 580, 104, rgb(0xb01024));
            c.stroke(box(440, 84, 2), ink::gold.alpha(0.55), 1.2);
            const Shape title = words("VEMORA", 96, Font::Serif, 420).at(0, -2);
            c.glow(title, rgb(0xffd060, 0.45), 16);
            lettering(c, title);
            // A pale strip from -45 to -15, clipped to the letters, gives their upper part a
            // sheen.
            c.clipped(title, [&] { c.fill(box(440, 30).at(0, -30), ink::white.alpha(0.35)); });
            plate(c, pill(330, 38).at(0, 64), ink::felt, {.rim = 2});
            caption(c, words("GAME BÀI DÂN GIAN VIỆT", 22, Font::Bold).at(0, 65), ink::paleGold);
            for (const double side : {-1, 1}) {
                blossom(c, {side * 262, -30, 0.75, side * 15});
                blossom(c, {side * 244, -46, 0.5, side * 40}, rgb(0xff9ab8));
            }
        });
        for (const Placement place :
             {Placement{-235, -95, 1, 30, 0.7}, {240, -70, 1, -35, 0.6}, {175, -200, 0.7, 20, 0.8}})
            coin(c, place, 24);
        for (const Point place : {Point{-190, 146}, {120, -170}, {196, 205}, {-120, -165}}) sparkle(c, place, 20);
    });
    lantern(c, {-535, -300, 0.72}, 120);
    lantern(c, {-50, -335, 0.55}, 120);
}

/// The login forms stand on this; their heading lies on the band along its top.
void loginCard(Canvas& c) {
    const Shape card = box(510, 640, 28);
    shadow(c, card, 8);
    c.fill(card, down({ink::wine.mixed(ink::burgundy, 0.5), ink::burgundy, ink::night}));
    c.placed({0, 40}, [&] { drumFace(c, 225, ink::gold.alpha(0.05)); });
    goldRim(c, card, 4);
    // The keys' rectangle is 26 smaller than the card both ways, so it runs 13 inside the edge all
    // round.
    cornerKeys(c, 484, 614, 24, ink::gold.alpha(0.6));
    c.placed({0, -266}, [&] { plate(c, pill(380, 62), rgb(0xb01024), {.rim = 2}); });
    for (const double side : {-1, 1}) {
        // The blossoms come after the band and cover its two ends, which lie at 190 on either
        // side.
        blossom(c, {side * 186, -280, 0.9, side * 20});
        blossom(c, {side * 196, -252, 0.6, side * 50}, rgb(0xff9ab8));
    }
}

}  // namespace

void addBackdrops(Catalogue& catalogue) {
    // The flag is set on the entry that image() hands back. The three full wall pictures get it,
    // and the other pictures here keep the default.
    catalogue.image("update/Login_Back.jpg", 1425, 900, hall).plainOnly = true;
    catalogue.image("update/Login_Front.png", 1200, 800, welcome);
    catalogue.image("update/Login_Card.png", 550, 680, loginCard);
    catalogue.image("background.jpg", 1425, 900, [](Canvas& c) { lacquerWall(c, ink::wine); }).plainOnly = true;
    const auto sideRoom = [](Canvas& c) {
        lacquerWall(c, rgb(0x94103a));
        fireflies(c, 70, 9);
        for (const double side : {-1, 1}) {
            cloud(c, {side * 600, 320, 1.3}, ink::gold.alpha(0.2));
            cloud(c, {side * 640, 170, 0.8}, ink::gold.alpha(0.14));
        }
        fadeSides(c, 60);
        // The lanterns hang inside the faded strips, which begin at 652.5, so they must come after
        // the fade to stay bright.
        for (const double x : {-655, 655}) lantern(c, {x, -170, 0.62}, 400);
    };
    catalogue.image("bkg_main.jpg", 1425, 800, sideRoom).plainOnly = true;
    catalogue.image("app_icon.png", 256, 256, [](Canvas& c) {
        plate(c, c.area(12, 52), ink::red.darker(0.15), {.rim = 7, .gloss = 0.12});
        rays(c, 112, 16, ink::gold.alpha(0.7));
        cardFan(c, {0, -26, 0.7}, {{1, 2}, {13, 4}, {1, 3}}, 22);
        // Drawn last, and below the middle, so that it overlaps the foot of the card fan.
        emblem(c, {0, 46, 0.8});
    });
}

}  // namespace vemora::art
