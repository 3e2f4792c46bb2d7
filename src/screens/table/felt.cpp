#include "screens/table/felt.h"

#include <algorithm>

#include "base/amounts.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "kit/labels.h"
#include "screens/table/table.h"

namespace vemora::table {
namespace {

constexpr Color teal = Color::rgb(7, 134, 135);
constexpr double widestArt = 1425;
constexpr double titleDrop = 40;
constexpr double coverCheckTime = 400;
constexpr double titleFadeTime = 300;
constexpr double growTime = 600;  // Longer than a banner's pop-in.
constexpr double graze = 8;
/// The title and its plaque end between the rows that a Mậu binh table shows beside the seats at the sides.
constexpr double titleWidth = 280;
/// Of the plaque painted on the dice felt's frame, below the frame's top edge.
constexpr double plaqueTop = 44;

/// Whether a shown picture below `node` reaches into `area`, which is on the stage.
bool reachesInto(Node& node, const Box& area) {
    if (!node.isVisible || node.alpha == 0) return false;
    if (Group* group = node.asGroup()) {
        return std::ranges::any_of(group->children(), [&area](Node* child) { return reachesInto(*child, area); });
    }
    return !node.stageBounds().intersection(area).isEmpty();
}

}  // namespace

Felt::Felt(Table& ingame) : Group(ingame.engine()), ingame_(ingame) {
    add<Image>({.picture = ingame.app.assets.image("/bkg_game.png"),
                .size = {std::max(widestArt, screen().W), screen().H},
                .at = {CX, CY}});
    const bool isDice = ingame.kind.isDice();
    const double titleTop = isDice ? addDiceTable() : addCardTable();
    titlePlate_ = add<Rect>({.cornerRadius = 20, .strokeWidth = 2, .strokeColor = trimColor});
    titlePlate_->isVisible = !isDice;  // There the title stands on an ivory plaque.
    title_ = add<Text>({.font = fontStyleBold,
                        .size = 35,
                        .at = {CX, titleTop + titleDrop},
                        .anchor = anchors::bottom,
                        .fitWidth = titleWidth});
    setTitle(isDice ? diceTitle() : word() + stake(), teal);
}

Size Felt::tableSize(const ScreenArea& screen) {
    return {900, 512 + screen.H - designSize.height};
}

double Felt::addCardTable() {
    Assets& assets = ingame_.app.assets;
    table_ = add<Image>({.picture = assets.image("/update/table_4.png"), .size = tableSize(screen()), .at = {CX, CY}});
    return add<Image>(
               {.picture = assets.frame("layout", "logo"), .size = {170, 169}, .at = {CX, CY - 30}, .alpha = 0.3})
        .bounds()
        .bottom;
}

double Felt::addDiceTable() {
    Assets& assets = ingame_.app.assets;
    const Vec2 topEdge{CX, screen().MINY};
    frame = add<Image>({.picture = assets.frame("minigame", "khung_xocdia"),
                        .size = {1160 + screen().W - designSize.width, 600},
                        .at = {CX, CY - 27}});
    if (ingame_.is(GameKey::BAUCUA)) {
        frame->isVisible = false;
        frameCasino = add<Image>({.picture = assets.getImageFromFrameAndIndex("khung_casino"),
                                  .size = {438, 176},
                                  .at = topEdge,
                                  .anchor = anchors::top});
    }
    tab_bar = add<Image>({.picture = assets.frame("frame", "thanh_tab_1"),
                          .size = {std::max(widestArt, screen().W), 117},
                          .at = topEdge,
                          .anchor = anchors::top,
                          .color = ingame_.app.theme.accentColor});
    // The felt's frame has the title's plaque painted at its top, which a taller window moves away from the bar.
    return frame->isVisible ? frame->bounds().top + plaqueTop : tab_bar->bounds().bottom;
}

void Felt::showGameTitle() {
    const TableKind& kind = ingame_.kind;
    setTitle(kind.isDice() ? diceTitle() : std::string(kind.title) + " - " + stake(), teal);
}

void Felt::showRoomTitle() {
    setTitle(word() + std::to_string(ingame_.tableDetails.id) + " - " + stake(), ingame_.app.theme.mainTextColor);
}

Box Felt::titleBounds() const {
    return title_->stageBounds();
}

Box Felt::clothBounds() const {
    for (const Weak<Image>* dice : {&frame, &frameCasino}) {
        if (*dice && (*dice)->isVisible) return keptPart((*dice)->picture(), (*dice)->stageBounds());
    }
    if (!table_) return {};
    constexpr double rim = 34;  // In the picture's units, all round.
    const Box bounds = table_->stageBounds();
    const Size picture = table_->picture().size();
    const Size rimOnStage{rim * bounds.width() / picture.width, rim * bounds.height() / picture.height};
    return {bounds.left + rimOnStage.width, bounds.top + rimOnStage.height, bounds.right - rimOnStage.width,
            bounds.bottom - rimOnStage.height};
}

void Felt::setTitle(std::string text, Color color) {
    title_->setText(std::move(text));
    title_->color = color;
    // Without its plate, the teal title would vanish into the felt.
    titlePlate_->color = color == teal ? ivoryColor : ingame_.app.theme.backgroundColor;
    titlePlate_->setSize({title_->width() + 40, title_->height() + 4});
    titlePlate_->setPosition(title_->bounds().centre());
}

void Felt::keepTitleClearOf(Group& layer) {
    if (!titlePlate_->isVisible) return;  // The dice tables' title stands on the bar, above the play.
    coveringLayers_.emplace_back(&layer);
    if (coveringLayers_.size() > 1) return;
    // Two checks in a row must agree, so that cards flying past on their way to a hand leave the title alone.
    every(coverCheckTime, [this, wasCovered = false](Timer&) mutable {
        const bool isCovered = isTitleCovered();
        if (isCovered == wasCovered) showTitle(!isCovered);
        wasCovered = isCovered;
    });
}

void Felt::giveTitleWayTo(Group& layer, Signal<>& shown) {
    if (!titlePlate_->isVisible) return;
    keepTitleClearOf(layer);
    scope() += shown.connect([this, covering = Weak<Group>(layer)] { watchForAWhile(covering); });
}

void Felt::watchForAWhile(const Weak<Group>& layer) {
    // A piece grows in before it rests; what rests is the cover checks' business.
    watchEnds_ = engine().now() + growTime;
    if (watching_.isActive()) return;
    watching_ = everyFrame([this, layer](double now) {
        if (layer && reachesInto(*layer, letterBox())) showTitle(false);
        if (now >= watchEnds_) watching_.cancel();
    });
}

Box Felt::letterBox() const {
    // What only grazes the plaque's rim leaves the title readable.
    const Box plaque = titlePlate_->stageBounds();
    return {plaque.left + graze, plaque.top + graze, plaque.right - graze, plaque.bottom - graze};
}

bool Felt::isTitleCovered() const {
    const Box letters = letterBox();
    return std::ranges::any_of(coveringLayers_,
                               [&letters](const Weak<Group>& layer) { return layer && reachesInto(*layer, letters); });
}

void Felt::showTitle(bool isShown) {
    if (isTitleShown_ == isShown) return;
    isTitleShown_ = isShown;
    for (Node* node : {static_cast<Node*>(title_.get()), static_cast<Node*>(titlePlate_.get())}) {
        node->cancelTweens();
        node->tweenTo({.alpha = isShown ? 1.0 : 0.0, .time = titleFadeTime});
    }
}

std::string Felt::word() const {
    return ingame_.app.dictionary.getString("ingame.table");
}

std::string Felt::diceTitle() const {
    // The word ends in a blank and the currency's name begins with one: a single blank between them.
    std::string title = word();
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title + currencyName(ingame_.chipType);
}

std::string Felt::stake() const {
    return groupThousands(ingame_.tableDetails.bet) + currencyName(ingame_.chipType);
}

}  // namespace vemora::table
