#include "support/readability.h"

#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/text.h"
#include "engine_fixture.h"
#include "platform/desktop/image_codec.h"
#include "support/gallery.h"

namespace vemora {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// Widgets of their own, as a game would have them.
struct Tile : Group {
    using Group::Group;
};
struct Badge : Group {
    using Group::Group;
};
struct Card : Group {
    using Group::Group;
};
struct Hand : Group {
    using Group::Group;
};
struct Dialog : Group {
    using Group::Group;
};
struct Toast : Group {
    using Group::Group;
};
struct Highlight : Group {
    using Group::Group;
};

const readability::Kinds kinds{
    .isReadable = [](const Image& image) { return dynamic_cast<const Card*>(image.parent()) != nullptr; },
    .isNotice = [](const Node& node) { return dynamic_cast<const Toast*>(&node) != nullptr; },
};

class Readability : public EngineTest {
protected:
    Readability() {
        // 40 by 40 pixels: an opaque square of 20 in the middle of a clear margin, as a glow or a shadow leaves.
        Bitmap glow{40, 40, std::vector<Rgba>(40 * 40)};
        for (int y = 10; y < 30; ++y) {
            for (int x = 10; x < 30; ++x) glow.pixels[y * 40 + x] = {200, 40, 40, 255};
        }
        EXPECT_TRUE(savePng(glow, system.folder() / "glow.png"));
        glow_ = engine.pictures().file((system.folder() / "glow.png").string());
    }

    /// A tile with its plate, its name and a shine over the name, all of one composition.
    Text& tile(Vec2 at) {
        auto& tile = stage.add<Tile>(at);
        tile.add<Rect>({.size = {300, 120}, .color = colors::black});
        auto& name = tile.add<Text>({.text = "Liêng", .size = 40, .color = colors::white});
        tile.add<Rect>({.size = {60, 20}, .color = colors::white, .alpha = 0.8});
        return name;
    }

    Image& glow(Group& parent, Vec2 at, Size size) {
        return parent.add<Image>({.picture = glow_, .size = size, .at = at});
    }

    std::vector<readability::Cover> covers() { return readability::findCovers(engine, kinds); }

    Picture glow_;
};

auto coverOf(const std::string& covered, const std::string& covering, double share) {
    return AllOf(Field(&readability::Cover::covered, Field(&readability::Part::path, covered)),
                 Field(&readability::Cover::covering, Field(&readability::Part::path, covering)),
                 Field(&readability::Cover::share, DoubleNear(share, 0.06)));
}

TEST_F(Readability, FindsWhatAForeignNodeHidesWithItsShare) {
    const Text& name = tile({CX, CY});
    // Another owner's picture, whose opaque middle lies over the left half of the name: its clear margin, over the
    // right half, hides nothing.
    const Box box = name.stageBounds();
    glow(stage.add<Badge>(), {box.left, box.centre().y}, {box.width() * 2, box.height() * 4});

    // Another's plate over the upper half of a card's face, which is the opaque middle of its picture.
    stage.add<Card>(Vec2{100, 100}).add<Image>({.picture = glow_, .size = {100, 100}});
    stage.add<Badge>().add<Rect>({.size = {200, 25}, .at = {0, 75}, .anchor = anchors::topLeft});
    stage.add<Badge>().add<Rect>({.size = {1, 1}, .at = {100, 100}});  // A speck hides too little to tell.

    // A tile's own mark, laid over its name from a group of its own, as a speech bubble over a player's name.
    Text& other = tile({CX, 600});
    other.parent()->add<Group>().add<Rect>({.size = {20, 200}, .at = other.position()});

    EXPECT_THAT(covers(), ElementsAre(coverOf("Tile 1 > Text 'Liêng'", "Badge 1 > Image 'glow.png'", 0.5),
                                      coverOf("Card > Image 'glow.png'", "Badge 2 > Rect", 0.5),
                                      coverOf("Tile 2 > Text 'Liêng'", "Tile 2 > Rect", 20 / other.width())));
}

TEST_F(Readability, KnowsTheOverlapsThatAreMeant) {
    // Fanned cards of one hand, with the hand's own banner over them, and a shine on the name of its own tile.
    auto& hand = stage.add<Hand>(Vec2{200, 600});
    for (int index = 0; index < 4; ++index) {
        hand.add<Card>(Vec2{40.0 * index, 0}).add<Image>({.picture = glow_, .size = {100, 140}});
    }
    hand.add<Rect>({.size = {200, 60}, .at = {60, 0}});
    tile({300, 200});
    // Only the clear margin of another's glow over a name.
    const Box name = tile({900, 200}).stageBounds();
    glow(stage.add<Badge>(), {name.right + 60, name.centre().y}, {200, 200});
    // A highlight that shows a name again over it, as a selected chip does its value.
    const Text& chosen = tile({600, 400});
    auto& highlight = stage.add<Highlight>();
    highlight.add<Rect>({.size = {200, 80}, .at = chosen.stageBounds().centre()});
    highlight.add<Text>({.text = "Liêng", .size = 40, .at = chosen.stageBounds().centre(), .color = colors::black});
    // A toast, and a chip on its way across the scene.
    stage.add<Toast>().add<Rect>({.size = {400, 60}, .at = {300, 200}, .color = colors::black});
    stage.add<Badge>().add<Rect>({.size = {400, 200}, .at = {300, 200}}).tweenTo({.x = 1000, .time = 1000});
    driver.step(100);
    EXPECT_THAT(covers(), IsEmpty());

    // Something else over a name is found until a dark dim puts all beneath it out of play.
    // What the dialog hides already is no one else's fault.
    auto& floating = stage.add<Badge>();
    floating.add<Rect>({.size = {400, 200}, .at = {900, 200}});
    floating.add<Rect>({.size = {400, 200}, .at = {300, 200}});
    EXPECT_THAT(covers(), ElementsAre(coverOf("Tile 2 > Text 'Liêng'", "Badge 3 > Rect", 1)));
    addDim(stage.add<Dialog>(), 0.6);
    floating.toFront();
    EXPECT_THAT(covers(), IsEmpty());
}

// A card that the next of its fan lies on shows its corner, where its rank and suit are, or only a sliver, which a
// dialog over it could excuse but its own fan cannot.
TEST_F(Readability, AFannedCardMustShowItsCorner) {
    readability::Kinds faces = kinds;
    faces.mustShow = [](const Image& image) -> std::optional<Box> {
        if (!dynamic_cast<const Card*>(image.parent())) return std::nullopt;
        return Box{0.04, 0.04, 0.36, 0.52};
    };
    Bitmap face{10, 14, std::vector<Rgba>(140, Rgba{240, 240, 230, 255})};
    ASSERT_TRUE(savePng(face, system.folder() / "face.png"));
    const Picture picture = engine.pictures().file((system.folder() / "face.png").string());
    const auto fan = [&](Vec2 at, double step) {
        auto& hand = stage.add<Hand>(at);
        for (int index = 0; index < 3; ++index)
            hand.add<Card>(Vec2{step * index, 0}).add<Image>({.picture = picture, .size = {100, 140}});
    };
    fan({200, 200}, 45);  // Its rank and suit whole.
    fan({200, 500}, 30);  // The edge of the corner under the next card.
    fan({700, 200}, 8);   // A sliver.
    // Of the corner, from 4 % to 36 % of the width, the sliver shows what lies left of 8 %.
    constexpr double hidden = (0.36 - 0.08) / 0.32;
    const std::vector<readability::Cover> found = readability::findCovers(engine, faces);
    EXPECT_THAT(
        found,
        ElementsAre(coverOf("Hand 3 > Card 1 > Image 'face.png'", "Hand 3 > Card 2 > Image 'face.png'", hidden),
                    coverOf("Hand 3 > Card 2 > Image 'face.png'", "Hand 3 > Card 3 > Image 'face.png'", hidden)));
    EXPECT_TRUE(std::ranges::all_of(found, &readability::Cover::isCorner));
    EXPECT_THAT(readability::findCovers(engine, kinds), IsEmpty()) << "A game that names no corner";
}

TEST_F(Readability, AnUnseenDimOrAThingAtRestExcusesNothing) {
    // A menu whose catcher holds the touches but shows nothing, or hardly anything, over a tile's name.
    const Box name = tile({300, 200}).stageBounds();
    auto& menu = stage.add<Dialog>();
    Rect& catcher = addDim(menu, 0);
    menu.add<Rect>({.size = {400, 200}, .at = name.centre()});
    EXPECT_THAT(covers(), ElementsAre(coverOf("Tile > Text 'Liêng'", "Dialog > Rect", 1)));
    catcher.alpha = 0.2;
    EXPECT_EQ(covers().size(), 1u);
    catcher.alpha = 0.3;
    EXPECT_THAT(covers(), IsEmpty());
    menu.remove();
    driver.step(20);

    // A chip that waits on the name before it flies on hides it as long as it waits; so does one that has landed.
    auto& chip = stage.add<Badge>().add<Rect>({.size = {60, 60}, .at = name.centre()});
    chip.tweenTo({.x = 900, .time = 300, .delay = 1000});
    driver.step(500);
    EXPECT_EQ(covers().size(), 1u);
    driver.step(600);
    EXPECT_THAT(covers(), IsEmpty());
    chip.cancelTweens();
    chip.setPosition(name.centre());
    EXPECT_EQ(covers().size(), 1u);
}

TEST_F(Readability, AChipInFlightOrAToastHidesAControlOrAnAmountThatItLiesOn) {
    // A button, a stake and a word; a chip flies over each of them, and is on its way, and a toast stands on each.
    const readability::Kinds chips{
        .isNotice = kinds.isNotice,
        .isToast = kinds.isNotice,
        .isChip = [](const Image& image) { return image.picture().name() == "glow.png"; },
        .isControl = [](const Node& node) { return dynamic_cast<const Tile*>(&node) != nullptr; },
    };
    const Box button = tile({300, 200}).stageBounds();
    auto& stake = stage.add<Text>({.text = "+17.000", .size = 40, .at = {300, 400}});
    auto& word = stage.add<Text>({.text = "Liêng", .size = 40, .at = {300, 600}});
    std::vector<Node*> coverings;
    for (const Vec2 at : {button.centre(), stake.position(), word.position()}) {
        auto& chip = stage.add<Badge>();
        glow(chip, at, {80, 80});
        chip.tweenTo({.x = chip.x + 900, .time = 3000});
        coverings.push_back(&chip);
    }
    driver.step(20);
    const auto found = readability::findCovers(engine, chips);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].covered.path, "Tile > Text 'Liêng'");
    EXPECT_EQ(found[1].covered.path, "Text '+17.000'");
    EXPECT_THAT(readability::findCovers(engine, kinds), IsEmpty()) << "What is no chip passes on its way";

    for (Node* chip : coverings) chip->remove();
    driver.step(20);
    for (const Vec2 at : {button.centre(), stake.position(), word.position()}) {
        stage.add<Toast>().add<Rect>({.size = {200, 60}, .at = at, .color = colors::black, .alpha = 0.8});
    }
    const auto toasts = readability::findCovers(engine, chips);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].covered.path, "Tile > Text 'Liêng'");
    EXPECT_EQ(toasts[1].covered.path, "Text '+17.000'");
    EXPECT_THAT(readability::findCovers(engine, kinds), IsEmpty()) << "A notice that is no toast passes";
}

TEST_F(Readability, AWholeWidgetMayLayItsPartsOnEachOther) {
    // A player's place: a name, and a banner in a layer of its own over the left half of it.
    auto& place = stage.add<Tile>(Vec2{CX, CY});
    const double width = place.add<Text>({.text = "Liêng", .size = 40}).width();
    place.add<Group>().add<Rect>({.size = {width / 2, 80}, .at = {-width / 4, 0}, .color = colors::black});
    EXPECT_THAT(covers(), ElementsAre(coverOf("Tile > Text 'Liêng'", "Tile > Rect", 0.5)));

    readability::Kinds whole = kinds;
    whole.isWhole = [](const Node& node) { return dynamic_cast<const Tile*>(&node) != nullptr; };
    EXPECT_THAT(readability::findCovers(engine, whole), IsEmpty());
    // Another owner's part over it still counts, and so does the next place's, though the two are alike.
    stage.add<Badge>(Vec2{CX, CY}).add<Rect>({.size = {120, 40}, .color = colors::black});
    EXPECT_EQ(readability::findCovers(engine, whole).size(), 1u);
    stage.add<Tile>(Vec2{CX + width, CY}).add<Group>().add<Rect>({.size = {width / 2, 80}, .at = {-width * 3 / 4, 0}});
    EXPECT_EQ(readability::findCovers(engine, whole).size(), 2u);
}

TEST_F(Readability, AWholeWidgetsOwnAmountOrBannerOverItsTextIsACover) {
    readability::Kinds whole = kinds;
    whole.isWhole = [](const Node& node) { return dynamic_cast<const Tile*>(&node) != nullptr; };
    // A player's place: an avatar with the amount of the round over it, and the name below.
    auto& place = stage.add<Tile>(Vec2{CX, CY});
    place.add<Card>().add<Image>({.picture = glow_, .size = {100, 100}});
    place.add<Text>({.text = "Liêng", .size = 40, .at = {0, 100}});
    auto& amount = place.add<Group>();
    amount.add<Text>({.text = "+136.000", .size = 40});
    EXPECT_THAT(readability::findCovers(engine, whole), IsEmpty());

    // The same amount, or a banner with something to read in it, lying on the name.
    amount.setPosition({0, 100});
    EXPECT_THAT(readability::findCovers(engine, whole),
                ElementsAre(coverOf("Tile > Text 'Liêng'", "Tile > Text '+136.000'", 1)));
    amount.setPosition({0, 0});
    place.add<Group>().add<Card>(Vec2{0, 100}).add<Image>({.picture = glow_, .size = {400, 200}});
    EXPECT_THAT(readability::findCovers(engine, whole),
                ElementsAre(coverOf("Tile > Text 'Liêng'", "Tile > Card > Image 'glow.png'", 1)));
}

TEST_F(Readability, AMarkOnLetteringHidesItsWords) {
    readability::Kinds lettering = kinds;
    lettering.isLettering = [](const Image& image) { return dynamic_cast<const Badge*>(image.parent()) != nullptr; };
    // A hand marks its card's face, but not the title written on a badge that it holds.
    auto& hand = stage.add<Hand>(Vec2{300, 300});
    hand.add<Card>().add<Image>({.picture = glow_, .size = {100, 100}});
    hand.add<Badge>(Vec2{300, 0}).add<Image>({.picture = glow_, .size = {100, 100}});
    hand.add<Rect>({.size = {500, 30}, .at = {150, 0}, .color = colors::black});
    EXPECT_THAT(readability::findCovers(engine, lettering),
                ElementsAre(coverOf("Hand > Badge > Image 'glow.png'", "Hand > Rect", 30.0 / 50)));

    // A whole's own banner on its badge is a cover as on its name; a plain part of it is not.
    lettering.isWhole = [](const Node& node) { return dynamic_cast<const Tile*>(&node) != nullptr; };
    auto& place = stage.add<Tile>(Vec2{300, 600});
    place.add<Badge>().add<Image>({.picture = glow_, .size = {100, 100}});
    place.add<Rect>({.size = {30, 10}, .at = {0, -20}, .color = colors::black});
    EXPECT_THAT(readability::findCovers(engine, lettering), testing::SizeIs(1)) << "the hand's alone";
    place.add<Group>().add<Card>(Vec2{0, 30}).add<Image>({.picture = glow_, .size = {100, 100}});
    EXPECT_THAT(readability::findCovers(engine, lettering),
                testing::Contains(coverOf("Tile > Badge > Image 'glow.png'", "Tile > Card > Image 'glow.png'", 0.4)));
}

TEST_F(Readability, ReportsFaintTextAndSmallTouchAreas) {
    stage.add<Rect>({.size = {500, 300}, .at = {CX, CY}, .color = Color::gray(0.5)});
    stage.add<Text>({.text = "Faint", .size = 40, .at = {CX, CY - 60}, .color = Color::gray(0.6)});
    stage.add<Text>({.text = "Clear", .size = 40, .at = {CX, CY + 60}, .color = colors::black});
    // One of the very colour of its plate shows nothing, and is the faintest of all; one that an opaque plate hides
    // is the cover check's to tell.
    stage.add<Rect>({.size = {200, 80}, .at = {150, 400}, .color = colors::white});
    stage.add<Text>({.text = "Gone", .size = 40, .at = {150, 400}, .color = colors::white});
    stage.add<Text>({.text = "Hidden", .size = 40, .at = {150, 550}, .color = colors::white});
    stage.add<Rect>({.size = {200, 80}, .at = {150, 550}, .color = colors::black});

    stage.add<Rect>({.size = {40, 80}, .at = {100, 100}}).onTap([] {});
    stage.add<Rect>({.size = {80, 80}, .at = {300, 100}}).onTap([] {});
    const auto targets = readability::findSmallTargets(engine);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].size, (Size{40, 80}));

    const Bitmap picture = driver.screenshot();
    ASSERT_FALSE(picture.pixels.empty());
    const auto contrasts = readability::findLowContrast(engine, system.canvas, picture);
    ASSERT_THAT(contrasts,
                ElementsAre(Field(&readability::LowContrast::text, Field(&readability::Part::name, "Faint")),
                            Field(&readability::LowContrast::text, Field(&readability::Part::name, "Gone"))));
    EXPECT_THAT(contrasts[0].ratio, DoubleNear(1.4, 0.25));
    EXPECT_EQ(contrasts[1].ratio, 1);

    const readability::Findings findings = readability::check(engine, system.canvas, picture, kinds);
    EXPECT_THAT(findings.describeReports(),
                AllOf(HasSubstr(":1 of Text 'Faint'"), HasSubstr("touch 40x80 of Rect at (80, 60, 40x80)")));
    EXPECT_THAT(findings.describeCovers(), IsEmpty());

    // Beneath a dialog nothing takes a touch, even where its dim shows nothing; within it the small ones count.
    auto& dialog = stage.add<Dialog>();
    addDim(dialog, 0);
    dialog.add<Rect>({.size = {30, 30}, .at = {500, 300}}).onTap([] {});
    const auto inDialog = readability::findSmallTargets(engine);
    ASSERT_EQ(inDialog.size(), 1u);
    EXPECT_EQ(inDialog[0].node.path, "Dialog > Rect");
    EXPECT_EQ(inDialog[0].size, (Size{30, 30}));
}

}  // namespace
}  // namespace vemora
