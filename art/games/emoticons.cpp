// The two packs of the table chat. A frame's number travels between players, so no name may be added or changed.

#include "art/families.h"
#include "art/games/fairground.h"

namespace vemora::art {
namespace {

// Both packs use this size, and the cat's coordinates are fixed numbers that assume it, so a
// change here means redrawing or rescaling the cat.
constexpr int frameSize = 128;

// The first entry names the frame and the second is the picture painted for it. A different emoji
// can be put on the right without touching the name.
constexpr std::pair<const char*, const char*> yellowFaces[] = {{"adore", "😍"},
                                                               {"after_boom", "🤯"},
                                                               {"ah", "😃"},
                                                               {"amazed", "😲"},
                                                               {"angry", "😠"},
                                                               {"bad_smelly", "🤢"},
                                                               {"baffle", "😕"},
                                                               {"beat_brick", "😵"},
                                                               {"beat_plaster", "🤕"},
                                                               {"beat_shot", "😖"},
                                                               {"beated", "🥴"},
                                                               {"beauty", "🥰"},
                                                               {"big_smile", "😁"},
                                                               {"boss", "🧐"},
                                                               {"burn_joss_stick", "😇"},
                                                               {"byebye", "🤗"},
                                                               {"canny", "😏"},
                                                               {"choler", "🤬"},
                                                               {"cold", "🥶"},
                                                               {"confident", "😤"},
                                                               {"confuse", "😟"},
                                                               {"cool", "😎"},
                                                               {"cry", "😭"},
                                                               {"doubt", "🤔"},
                                                               {"dribble", "🤤"},
                                                               {"embarrassed", "😳"},
                                                               {"extreme_sexy_girl", "🤩"},
                                                               {"feel_good", "😌"},
                                                               {"go", "🥳"},
                                                               {"haha", "🤣"},
                                                               {"hell_boy", "😈"},
                                                               {"hungry", "😋"},
                                                               {"look_down", "😒"},
                                                               {"matrix", "🤓"},
                                                               {"misdoubt", "🤨"},
                                                               {"nosebleed", "🥵"},
                                                               {"oh", "😮"},
                                                               {"ops", "😬"},
                                                               {"pudency", "😊"},
                                                               {"rap", "🤪"},
                                                               {"sad", "😞"},
                                                               {"sexy_girl", "😉"},
                                                               {"shame", "🤭"},
                                                               {"smile", "🙂"},
                                                               {"spiderman", "🤠"},
                                                               {"still_dreaming", "😴"},
                                                               {"sure", "😄"},
                                                               {"surrender", "😩"},
                                                               {"sweat", "😅"},
                                                               {"sweet_kiss", "😘"},
                                                               {"tire", "🥱"},
                                                               {"too_sad", "😢"},
                                                               {"waaaht", "😱"},
                                                               {"what", "🙄"}};

// The second pack is a little black cat, put together from eyes, a mouth and a prop.

enum class Eyes { Round, Wide, Happy, Shut, Angry, Sad, Sly, Crossed, Hearts, Stars, Coins, Wink };

// The mouths are path notations in the cat's own units, centred on x = 0 below the nose. The final
// character matters: a notation that ends in a capital Z is an open mouth and gets filled, while
// the others stay plain lines. Keep the Z last, without a space after it.
constexpr const char* smile = "M-12 20 Q-6 28 0 20 Q6 28 12 20";
constexpr const char* smirk = "M-10 25 Q6 29 15 18";
constexpr const char* frown = "M-11 29 Q0 18 11 29";
constexpr const char* level = "M-10 25 L10 25";
constexpr const char* wobble = "M-15 27 L-9 22 L-3 28 L3 22 L9 28 L15 23";
// Ends in Z, so it is filled from dark red to pink before its outline is drawn.
constexpr const char* laugh = "M-17 19 Q0 23 17 19 C15 44 -15 44 -17 19 Z";
constexpr const char* gasp = "M0 19 C11 19 11 39 0 39 C-11 39 -11 19 0 19 Z";
constexpr const char* wail = "M-16 36 C-14 14 14 14 16 36 Q0 32 -16 36 Z";

constexpr Ink tear = rgb(0x5cc8ff);

// The entries are filled by position, so the order of the fields is part of the table's format.
// The texts are views or pointers to literals, which last as long as the program; a copied Cat
// therefore stays valid.
struct Cat {
    const char* name;
    Eyes eyes;
    std::string_view mouth;
    // Zero means no prop, and the colour is then ignored.
    char32_t prop = 0;  ///< A symbol of the icon font beside the ear.
    Ink propColour = ink::gold;
};

// Trailing fields may be left out: `bad_smile` has no prop, and `beaten` names a prop without a
// colour and so gets gold. To give a colour, the prop must be given as well.
constexpr Cat cats[] = {
    {"amazing", Eyes::Stars, gasp},
    {"anger", Eyes::Angry, wail, U'\uf06d', ink::orange},
    {"bad_egg", Eyes::Angry, smirk, U'\uf1e2', ink::silver},
    {"bad_smile", Eyes::Angry, laugh},
    {"beaten", Eyes::Crossed, wobble, U'\uf005'},
    {"big_smile", Eyes::Round, laugh},
    {"black_heart", Eyes::Sly, frown, U'\uf004', ink::violet},
    {"cry", Eyes::Shut, wail, U'\uf043', tear},
    {"electric_shock", Eyes::Crossed, gasp, U'\uf0e7'},
    {"exciting", Eyes::Stars, laugh, U'\uf001', ink::pink},
    {"eyes_droped", Eyes::Wide, level},
    {"girl", Eyes::Wink, smile, U'\uf069', ink::pink},
    {"greedy", Eyes::Hearts, laugh, U'\uf0f5', ink::silver},
    {"grimace", Eyes::Wink, laugh},
    {"haha", Eyes::Happy, laugh},
    {"happy", Eyes::Happy, smile, U'\uf185'},
    {"horror", Eyes::Wide, wail, U'\uf043', tear},
    {"money", Eyes::Coins, laugh, U'\uf155', ink::green},
    {"nothing", Eyes::Round, level},
    {"nothing_to_say", Eyes::Shut, level, U'\uf141', ink::white},
    {"red_heart", Eyes::Hearts, smile, U'\uf004', ink::red},
    {"scorn", Eyes::Sly, level, U'\uf165', ink::silver},
    {"secret_smile", Eyes::Sly, smirk},
    {"shame", Eyes::Shut, wobble},
    {"shocked", Eyes::Wide, gasp, U'\uf12a', ink::red},
    {"super_man", Eyes::Angry, smile, U'\uf135', tear},
    {"the_iron_man", Eyes::Angry, level, U'\uf132', ink::silver},
    {"unhappy", Eyes::Sad, frown, U'\uf0c2', ink::silver},
    {"victory", Eyes::Wink, smirk, U'\uf091'},
    {"what", Eyes::Round, gasp, U'\uf128', tear},
};

// Shared by the head and the eyelids, so that a lid looks like part of the face. Change it here
// and both follow.
constexpr Ink fur = rgb(0x2b2a36);

// Draws an eye with a ball and pupil about the origin; the caller moves it into place. It serves
// the moods that have no case of their own in `eye`, and `side` is -1 for the left eye and 1 for
// the right.
void openEye(Canvas& c, Eyes eyes, double side) {
    const bool wide = eyes == Eyes::Wide;
    const Shape ball = wide ? circle(16) : ellipse(26, 28);
    c.fill(ball, wide ? Paint(ink::white) : down({rgb(0xfff6a8), rgb(0xf5c21e)}));
    // A sly pupil moves 4 to the right in both eyes, because the shift is not multiplied by
    // `side`; the cat therefore looks sideways and does not squint. The tiny pupil on a white ball
    // makes the wide stare.
    c.fill(wide ? circle(3.5) : ellipse(14, 20).at(eyes == Eyes::Sly ? 4 : 0, 1), ink::black);
    if (!wide) c.fill(circle(3.6).at(-3, -4), ink::white);
    // These three stay fully open. Of the moods that `eye` sends here, angry, sad and sly go on to
    // get a lid.
    if (wide || eyes == Eyes::Round || eyes == Eyes::Wink) return;
    // Multiplied by `side` below, the slope leans the two lids in opposite ways. Sly keeps 0, a
    // level lid.
    const double slope = eyes == Eyes::Angry ? -24 : eyes == Eyes::Sad ? 22 : 0;
    // The lid is a box from -23 to -3, so a level one hides the upper 11 of the ball's 28 units.
    // It is moved first and turned second, which swings it about the eye's centre. The clip is 8
    // percent larger than the ball, so that no bright fringe is left above the lid.
    c.clipped(ball.scaled(1.08), [&] { c.fill(box(44, 20).at(0, -13).turned(slope * side), fur); });
}

void eye(Canvas& c, Eyes eyes, double side) {
    // A wink closes the right eye alone: with `side` 1 it is drawn as the happy arc, and with -1
    // it falls through to the open eye.
    switch (eyes == Eyes::Wink && side > 0 ? Eyes::Happy : eyes) {
        case Eyes::Happy: return c.stroke(path("M-11 4 Q0 -13 11 4"), ink::ivory, 4.5);
        case Eyes::Shut: return c.stroke(path("M-11 -1 Q0 10 11 -1"), ink::ivory, 4.5);
        case Eyes::Crossed: return c.stroke(path("M-8 -8 L8 8 M8 -8 L-8 8"), ink::ivory, 4.5);
        case Eyes::Hearts: return c.fill(suitShape(4, 29), shaded(rgb(0xff3b6b)));
        case Eyes::Stars: return c.fill(star(17, 8), goldLeaf());
        case Eyes::Coins: return coin(c, {}, 14);
        // A new kind of eye without a case also ends up here and is drawn as an open eye with a
        // level lid.
        default: return openEye(c, eyes, side);
    }
}

// Paints from back to front: outline, head, ears, cheeks, whiskers, eyes, nose, mouth and prop.
// The features have fixed places on the head, so moving the head's outline means moving them too.
void cat(Canvas& c, const Cat& mood) {
    const Shape head = path(
        "M0 -36 Q12 -36 20 -33 Q32 -50 44 -52 Q50 -36 46 -16 C62 20 42 48 0 48 C-42 48 -62 20 -46 -16 "
        "Q-50 -36 -44 -52 Q-32 -50 -20 -33 Q-12 -36 0 -36 Z");
    // The fill hides the inner half of this stroke and leaves 3.5 units of ivory round the dark
    // head, which keeps it visible on a dark ground.
    c.stroke(head, ink::ivory, 7);
    c.fill(head, radial({fur.lighter(0.2), fur, fur.darker(0.5)}, 0.4, 0.3));
    // One ear is written out and `mirrored` supplies the pair, as it does for the cheeks and
    // whiskers.
    c.fill(path("M27 -30 Q34 -41 41 -43 Q43 -33 41 -22 Z").mirrored(), rgb(0xf58fa8));
    c.glow(ellipse(17, 10).at(33, 19).mirrored(), ink::pink.alpha(0.75), 3);
    c.stroke(path("M40 12 L57 8 M41 19 L58 21").mirrored(), ink::silver, 1.3);
    // The canvas is shifted to each eye in turn, so the eye code can work about the origin. Both
    // get the same mood; `side` alone tells them apart.
    for (const double side : {-1, 1}) c.placed({.x = side * 21, .y = -4}, [&] { eye(c, mood.eyes, side); });
    c.outlined(polygon({{-3.5, 11}, {3.5, 11}, {0, 15}}), rgb(0xf58fa8), rgb(0xf58fa8), 2);
    const Shape mouth = path(mood.mouth);
    // `laugh` ends in Z and is filled here; `smile` ends in a number and gets just the line below.
    // Filling such an open curve would paint the area between its ends.
    if (mood.mouth.ends_with('Z')) c.fill(mouth, down({rgb(0x7a0a24), rgb(0xff6b8a)}));
    c.stroke(mouth, ink::ivory, 2.6);
    // Drawn last, because it overlaps the right ear. The outline is given outright, so it does not
    // vary with the height of the symbol.
    if (mood.prop != 0) lettering(c, symbol(mood.prop, 32).at(40, -42), shaded(mood.propColour), ink::night, 2.5);
}

}  // namespace

void addEmoticons(Catalogue& catalogue) {
    for (const auto& [name, face] : yellowFaces) {
        // The packs need separate sheets, since names such as `cry`, `haha` and `what` occur in
        // both. The emoji pointer is copied into the painter under a name of its own and points to
        // a literal, so it stays valid after the loop.
        catalogue.sheet("img_v3/emo/popo").add(name, frameSize, frameSize, [text = face](Canvas& c) {
            c.emoji(text, 116);
        });
    }
    for (const Cat& mood : cats) {
        catalogue.sheet("img_v3/emo/black").add(mood.name, frameSize, frameSize, [mood](Canvas& c) {
            // The head reaches from about -55 to 51 with its outline, and the prop rises higher
            // still. Moving the cat down by 4 evens out the space above and below.
            c.placed({.y = 4}, [&] { cat(c, mood); });
        });
    }
}

}  // namespace vemora::art
