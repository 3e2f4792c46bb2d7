/*
 * Paints the lobby's pictures: a tile for each game, tall cards for the categories and round signs
 * for the two kinds of room. A scene is a Painting of its own, drawn round its own middle, so the
 * same maker can fill a game's tile and a category's card. All three frames build on stage() for
 * the lit background and title() for the lettering, and differ in what they place between. The
 * table from games() drives the tiles, and one row can yield up to three images of different
 * sizes.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

/// Tiles are drawn 256 square, with their scene round (0, -30), and scaled to the frame.
constexpr double tileSize = 256;

// The lobby name becomes part of the frame names, so changing it renames them. The subtitle may be
// empty but not null, since tile() reads its first character.
struct Game {
    const char* lobbyName;
    /// 0 for a game that has no zone.
    int zoneId;
    const char* title;
    const char* subtitle;
    Ink colour;
    Painting scene;
};

Painting hand(std::vector<Card> cards, double step, double scale = 0.7) {
    return [=](Canvas& c) { cardFan(c, {0, -6, scale}, cards, step); };
}

Painting duel(Card left, Card right) {
    return [=](Canvas& c) {
        // The two cards lean away from each other, and the glow over their inner edges sets off
        // the letters.
        cardFan(c, {-46, -6, 0.68, -14}, {left});
        cardFan(c, {48, -6, 0.68, 14}, {right});
        halo(c, {0, 26}, 50, ink::orange);
        lettering(c, words("VS", 52, Font::Italic).at(0, 26));
    };
}

Painting withChips(Painting scene, Ink left, Ink right) {
    return [=](Canvas& c) {
        // The scene goes first, so that the stacks stand in front of the cards.
        scene(c);
        chipStack(c, {-78, 56, 0.5}, 5, left);
        chipStack(c, {78, 56, 0.5}, 4, right);
    };
}

void roosterHand(Canvas& c) {
    cardFan(c, {-22, -8, 0.62, -8}, {{1, 3}, {4, 1}, {5, 4}}, 17);
    c.emoji("🐓", 112, {52, 10});
}

void bowlAndTokens(Canvas& c) {
    const Paint china = across({rgb(0xc4d4e8), ink::white, rgb(0xeef4fc), rgb(0x9cb0cc)});
    constexpr Ink cobalt = rgb(0x1c4ca8);
    shadow(c, ellipse(200, 84).at(0, 28), 6);
    c.outlined(ellipse(200, 84).at(0, 26), china, ink::gold, 3);
    c.stroke(ellipse(170, 66).at(0, 25), cobalt, 2.5);
    int count = 0;
    for (const Point p : {Point{-50, 24}, {-14, 38}, {20, 20}, {52, 34}}) {
        // Colours alternate, starting with red: red, ivory, red, ivory.
        const Ink colour = count++ % 2 ? ink::ivory : ink::red;
        // The darker ellipse 4 lower shows beneath the face as the token's thickness.
        c.outlined(ellipse(34, 21).at(p.x, p.y + 4), colour.darker(0.35), ink::umber, 1);
        c.outlined(ellipse(34, 21).at(p), shaded(colour), ink::umber, 1);
    }
    // The bowl is lifted and tilted as one piece. It follows the tokens and may cover the rear
    // ones, and the clip keeps the cloud pattern from spilling over its side.
    c.placed({12, -34, 1, 16}, [&] {
        const Shape bowl = path("M-70 20 C-68 -52 68 -52 70 20 Q0 42 -70 20 Z");
        shadow(c, bowl, 6);
        c.outlined(box(46, 14, 4).at(0, -36), china, cobalt, 1.5);
        c.fill(bowl, china);
        c.clipped(bowl, [&] { cloud(c, {0, 0, 0.62}, cobalt); });
        c.stroke(bowl, cobalt, 1.5);
        // Repeats the lower curve of the bowl's path; if that curve changes, this one must as
        // well.
        goldRim(c, path("M-70 20 Q0 42 70 20"), 4);
    });
}

void gourdAndCrab(Canvas& c) {
    const auto face = [&](Placement place, const char* animal) {
        c.placed(place, [&] {
            plate(c, circle(42), rgb(0xfff4d8), {.rim = 4, .gloss = 0});
            c.fill(circle(39), radial({ink::white, rgb(0xffe9b0)}));
            c.emoji(animal, 60);
        });
    };
    c.placed({0, -32, 0.95, 12}, [&] {
        const Shape gourd =
            path("M0 -46 C24 -46 24 -20 15 -12 C48 2 42 50 0 50 C-42 50 -48 2 -15 -12 C-24 -20 -24 -46 0 -46 Z");
        // The stalk is drawn before the gourd, which covers its lower end.
        c.stroke(path("M0 -44 Q0 -56 10 -58"), ink::umber, 5);
        c.outlined(gourd, radial({ink::paleGold, ink::gold, ink::orange}, 0.35, 0.4), ink::umber, 2);
        c.stroke(path("M-15 -12 Q0 -6 15 -12"), ink::red, 5);
    });
    face({-62, 8, 0.88, -12}, "🐟");
    face({62, 8, 0.88, 12}, "🦐");
    // The crab comes last and overlaps both its neighbours.
    face({0, 28}, "🦀");
}

// An empty list gives three sevens. Any other list needs at least three pictures, as the reels
// index it without a check.
Painting machine(std::vector<const char*> fruit) {
    return [=](Canvas& c) {
        // The lever starts at 84, inside the body that ends at 89, so the plate drawn later hides
        // the joint.
        rim(c, path("M84 24 L100 20 L102 -34"), silverLeaf(), 5);
        c.fill(circle(10).at(102, -38), radial({ink::white, ink::red, ink::wine}, 0.35, 0.3));
        crown(c, {0, -58, 0.72});
        plate(c, box(178, 100, 18).at(0, 12), ink::red, {.rim = 5});
        for (int reel = 0; reel < 3; ++reel) {
            const double x = (reel - 1) * 52;
            c.outlined(box(48, 72, 6).at(x, 12), down({rgb(0xb0a488), ink::white, ink::white, rgb(0xb0a488)}),
                       ink::umber, 2);
            if (fruit.empty())
                lettering(c, words("7", 58, Font::Italic).at(x, 11), shaded(rgb(0xff2a3a)), ink::burgundy, 2);
            else
                c.emoji(fruit[reel], 42, {x, 12});
        }
    };
}

std::vector<Game> games() {
    constexpr Ink crimson = rgb(0xd01c30), teal = rgb(0x0c9c94), indigo = rgb(0x4040c0), plum = rgb(0xb0248c);
    // Each row follows the order of the fields in Game. An empty subtitle leaves out the chip, and
    // an id other than 0, even -1, gives the game a lobby icon.
    return {
        {"TLMN", 6, "TIẾN LÊN", "TRUYỀN THỐNG", teal, hand({{3, 1}, {4, 4}, {5, 2}, {6, 3}}, 16)},
        {"TLMNDL", 7, "TIẾN LÊN", "MIỀN NAM", crimson, hand({{2, 1}, {2, 2}, {2, 3}, {2, 4}}, 16)},
        {"PHOM", 9, "PHỎM", "TÁ LẢ", ink::green, hand({{10, 4}, {11, 4}, {12, 4}}, 21)},
        {"BACAY", 11, "BA CÂY", "", ink::blue, withChips(hand({{2, 1}, {7, 2}, {1, 3}}, 19), ink::red, ink::green)},
        {"MAUBINH", 13, "MẬU BINH", "", ink::violet, hand({{1, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}}, 15, 0.66)},
        {"LIENG", 15, "LIÊNG", "", ink::orange,
         withChips(hand({{12, 2}, {13, 4}, {1, 1}}, 19), ink::blue, ink::violet)},
        {"SAM", 16, "SÂM LỐC", "", indigo, hand({{13, 2}, {13, 3}, {13, 4}}, 21)},
        {"BACAY_GA", 17, "BA CÂY GÀ", "", rgb(0x7ca018), roosterHand},
        {"XOCDIA", 19, "XÓC ĐĨA", "", rgb(0xc8501c), bowlAndTokens},
        {"BAUCUA", 20, "BẦU CUA", "", rgb(0x1498c8), gourdAndCrab},
        {"SLOT", 21, "NỔ HŨ", "SLOT", plum, machine({})},
        {"TLMNDL_SOLO", 25, "TIẾN LÊN", "SOLO", crimson.darker(0.2), duel({2, 1}, {2, 4})},
        {"PHOM_SOLO", 26, "PHỎM", "SOLO", ink::felt, duel({12, 3}, {11, 2})},
        {"SAM_SOLO", 27, "SÂM LỐC", "SOLO", indigo.darker(0.2), duel({13, 1}, {13, 4})},
        {"Xeng_Hoaqua", 0, "XÈNG", "HOA QUẢ", ink::pink, machine({"🍒", "🍉", "🍋"})},
        {"dral", -1, "VEMORA", "", ink::wine,
         [](Canvas& c) {
             emblem(c, {0, -4, 0.92});
         }},
    };
}

// The order matters: the light is clipped to the outline and lies under the edge's darkening and
// the gloss, and the gold rim closes the edge. The light's centre is 30 above the middle, where a
// tile has its scene.
void stage(Canvas& c, const Shape& outline, Ink colour, double lightRadius) {
    shadow(c, outline, 6);
    c.fill(outline, shaded(colour));
    c.clipped(outline, [&] {
        c.placed({0, -30}, [&] {
            halo(c, {}, lightRadius, ink::paleGold);
            rays(c, lightRadius * 1.2, 16, ink::paleGold.alpha(0.4));
        });
    });
    c.innerGlow(outline, colour.darker(0.75), 26);
    gloss(c, outline, 0.1);
    // A bright bevel just inside the gold, so that the tile's edge reads as raised.
    c.clipped(outline, [&] { c.stroke(outline, colour.lighter(0.45).alpha(0.55), 14); });
    // Half of the bevel's 14 fell outside the clip. The rim covers the outer part of the 7 that
    // are left, so it has to come after.
    goldRim(c, outline, 6);
}

// Takes finished letters instead of a text, so that each caller fits the words to its own ribbon.
void title(Canvas& c, const Shape& letters, Ink ribbonColour) {
    lettering(c, letters.at(0, 2), down({ink::white, ink::paleGold, rgb(0xffd23c)}), ribbonColour.darker(0.82), 2.6);
}

Painting tile(const Game& game) {
    // Copies the game, because the table from games() lasts no longer than the loop that walks it.
    return [game](Canvas& c) {
        // Everything inside is measured in the 256 square: a frame of 200 is drawn at about 0.78
        // and one of 100 at about 0.39.
        c.placed({.scale = c.width() / tileSize}, [&] {
            stage(c, box(220, 206, 44).at(0, -14), game.colour, 130);
            c.placed({0, -28}, [&] { game.scene(c); });
            // The lobby lays a status badge over the foot of a closed game's tile, from 72 to 115 below the middle
            // at its smaller size: the name stays above it and the subtitle's chip lies wholly under it.
            c.placed({0, 56}, [&] {
                ribbon(c, 250, 52, game.colour.darker(0.42));
                title(c, words(game.title, 38, Font::Heavy, 174), game.colour);
                // Leaves just this inner block; the sparkles below are still drawn.
                if (*game.subtitle == 0) return;
                const Shape subtitle = words(game.subtitle, 18, Font::Heavy);
                // The chip's centre is at 56 + 42 = 98, so it spans 85 to 111 and stays within the
                // badge's 72 to 115. It widens with its words, which have no limit here.
                plate(c, pill(subtitle.bounds().width + 30, 26).at(0, 42), ink::wine, {.rim = 2, .gloss = 0.15});
                caption(c, subtitle.at(0, 43));
            });
            sparkle(c, {-92, -100}, 15);
            sparkle(c, {96, 42}, 10);
        });
    };
}

Painting category(const char* name, Ink colour, Painting scene, Person host) {
    return [=](Canvas& c) {
        stage(c, c.area(14, 34), colour, 260);
        cornerKeys(c, 278, 446, 36, ink::gold);
        portrait(c, {0, -112, 2}, host);
        chipStack(c, {-98, 132, 0.8}, 8, ink::red);
        coinStack(c, {98, 132, 0.8}, 9);
        // The table top spans 43 to 153 and is drawn over the host, who thus seems to stand behind
        // it; the scene follows and lies on top.
        c.fill(box(150, 110, 12).at(0, 98), shaded(host.robe.darker(0.25)));
        c.placed({0, 62, 1.25}, [&] { scene(c); });
        c.placed({0, 168}, [&] {
            ribbon(c, 332, 70, colour.darker(0.42));
            title(c, words(name, 48, Font::Heavy, 235), colour);
        });
    };
}

// A round counterpart to category(): the riches take the scene's place, and the ribbon crosses the
// lower edge of the disc.
Painting room(const char* name, Ink colour, Painting riches) {
    return [=](Canvas& c) {
        stage(c, circle(116).at(0, -8), colour, 130);
        c.placed({0, -24}, [&] { riches(c); });
        c.placed({0, 82}, [&] {
            ribbon(c, 264, 56, colour.darker(0.42));
            title(c, words(name, 36, Font::Heavy, 184), colour);
        });
    };
}

}  // namespace

void addGameTiles(Catalogue& catalogue) {
    Sheet& layout = catalogue.sheet(sheets::layout);
    for (const Game& game : games()) {
        const std::string name = game.lobbyName;
        // Tests for 0 alone, so the row with -1 also gets its image, named icon_lobby_-1.png.
        if (game.zoneId != 0)
            catalogue.image("update/icon_lobby_" + std::to_string(game.zoneId) + ".png", 256, 256, tile(game));
        // These two games have no large tile on the layout sheet, though their lobby icon and
        // small tile are still made.
        if (name != "TLMN" && name != "dral") layout.add("game_" + name, 200, 200, tile(game));
        catalogue.sheet(sheets::extra).add("small_" + name, 100, 100, tile(game));
    }

    // Gives every category the one size that the fixed positions in category() are laid out for.
    const auto addCategory = [&](const char* name, Painting painting) {
        layout.add(name, 338, 506, std::move(painting));
    };
    addCategory("_game_Card", category("GAME BÀI", ink::green, hand({{1, 2}, {1, 3}, {1, 4}, {1, 1}}, 17),
                                       {Hair::Long, Headwear::Turban, ink::red}));
    addCategory("_game_Casino",
                category("CASINO", ink::blue, bowlAndTokens, {Hair::Short, Headwear::Mandarin, ink::orange}));
    addCategory("_game_Slot", category("SLOT", ink::violet, machine({}), {Hair::Buns, Headwear::None, ink::pink}));
    addCategory("_game_Dautruong", category("ĐẤU TRƯỜNG", ink::orange,
                                            [](Canvas& c) {
                                                trophy(c, {0, 0, 1.3});
                                            },
                                            {Hair::Short, Headwear::Crown, ink::blue, ink::silver, true}));

    catalogue.image("update/icon_room_gold.png", 270, 270, room("BÀN RUVO", ink::violet, [](Canvas& c) {
                        ruby(c, {-58, 38, 0.7, -20});
                        ruby(c, {58, 38, 0.7, 20});
                        // The large ruby comes last, in front of the pair leaning outwards behind
                        // it.
                        ruby(c, {0, 2, 1.45});
                    }));
    catalogue.image("update/icon_room_koin.png", 270, 270, room("BÀN XU", ink::green, [](Canvas& c) {
                        // Drawn from back to front: the middle stack, the two lower ones at its
                        // sides, then the single coin.
                        coinStack(c, {0, 30, 0.75}, 9);
                        coinStack(c, {-56, 52, 0.7}, 6);
                        coinStack(c, {56, 52, 0.7}, 5);
                        coin(c, {0, 42}, 36);
                    }));
}

}  // namespace vemora::art
