// The parts of a seat that are built once.

#include "app/app.h"
#include "engine/scenes.h"
#include "engine/shape.h"
#include "kit/avatar.h"
#include "kit/kavo_button.h"
#include "screens/routes.h"
#include "screens/shared/playable_games.h"
#include "screens/table/seat/seat.h"

namespace vemora::table {
namespace {

constexpr double labelSize = smallFontSize - 7;
constexpr double gap = 10;
constexpr Size moneyBoxSize{252 * 0.7, 56 * 0.7};
constexpr Size topupSize{58, 58};
constexpr Size counterSize{64, 89};
/// From the foot of the avatar's picture to that of its level badge, as the badge usually stands.
constexpr double badgeDrop = 15;

// Y grows downwards: a badge whose foot would stand at 620 over a floor of 600 rises by 20, and
// one at 590 stays. avatarReach() takes off the same rise.
double badgeRiseFor(const Seat::Options& options) {
    if (!options.badgeFloor) return 0;
    return std::max(0.0, options.at.y + Avatar::standardSize / 2 + badgeDrop - *options.badgeFloor);
}

/// The name stands above `at` and the balance below it.
struct LabelColumn {
    Vec2 at;
    bool isRightAligned = true;
};

LabelColumn labelColumn(int pos, bool hasSideLabels, const Box& avatar, double lineHeight) {
    const double middle = avatar.centre().y;
    if (pos == 2 || (pos == 5 && hasSideLabels)) return {{avatar.right, avatar.top - gap - lineHeight}};
    if (pos == 4 || (pos == 9 && hasSideLabels)) return {{avatar.left, avatar.top - gap - lineHeight}, false};
    if (pos == 5 || pos == 9) return {{avatar.left - gap, avatar.bottom - lineHeight}};
    if (pos == 6) return {{avatar.left - gap, middle + gap - lineHeight}};
    if (pos == 8) return {{avatar.right + gap, middle + gap - lineHeight}, false};
    return {{avatar.left - gap, middle + lineHeight}};
}

}  // namespace

// The name must exist before setupInfo() or setupMoneyBox(), which place it and create the
// balance. The stake comes after them, because it takes its corner and alignment from the name as
// placed.
Seat::Seat(App& app, Group& root, const Options& options)
    : Group(app.engine),
      pos(options.pos),
      seatOrder(options.seatOrder),
      centre(options.at),
      app_(app),
      root_(root),
      avatar_(add<Avatar>(app, {.at = options.at, .badgeRise = badgeRiseFor(options)})),
      isCrowded_(options.isCrowded) {
    isVisible = false;
    setupAvatar();
    // The player's own name lies on the band along the bottom, in the theme's accent colour.
    const Color nameColor = isMine() ? inkOn(app.theme.accentColor, app.theme.mainTextColor) : app.theme.mainTextColor;
    name_ = add<Text>({.text = "Anonymous", .size = labelSize, .color = nameColor});
    isMine() ? setupMoneyBox() : setupInfo(options.hasSideLabels);

    const bool isRightAligned = name_->anchor.x == 1;
    betGroup_ = add<BetStack>(
        app, options.chipLayer ? *options.chipLayer : root,
        BetStack::Options{
            .avatar = centre, .corner = {name_->x, name_->bounds().top}, .isRightAligned = isRightAligned});
    betGroup_->isVisible = false;
    setupCardLeft();
}

Box Seat::avatarBox() const {
    return Box::around(centre, {Avatar::standardSize, Avatar::standardSize});
}

// Taken from a box of no size at the centre, so a circle is measured. If the shown radius were 70,
// a box whose nearest point is 100 away would give 30; one that touches the circle gives 0.
double Seat::distanceToAvatar(const Box& box) const {
    return std::max(0.0, distance(box, Box::around(centre, {})) - Avatar::shownRadius);
}

Box Seat::avatarReach() const {
    constexpr double ringRadius = 80;
    constexpr double badgeHalfWidth = 85;
    // A rise of 10 leaves 5 of the badge below the picture; from 15 on, the picture's own edge is
    // the limit.
    const double badgeFoot = avatarBox().bottom + badgeDrop - avatar_.badgeRise();
    return {centre.x - badgeHalfWidth, centre.y - ringRadius, centre.x + badgeHalfWidth,
            std::max(avatarBox().bottom, badgeFoot)};
}

Box Seat::sideReach() const {
    return cardLeft_ ? avatarReach().united(cardLeft_->bounds()) : avatarReach();
}

void Seat::setupAvatar() {
    const Box box = avatarBox();
    const double markY = centre.y - box.height() / 4;
    // Inside the avatar, so that its level badge lies above the shade.
    avatarMask_ = avatar_.add<Circle>({.radius = 75, .color = colors::black, .alpha = 0.7});
    crown_ =
        add<Image>({.picture = app_.assets.frame("button", "owner"), .size = {58, 56}, .at = {box.right - gap, markY}});
    notiMark_ = add<Image>(
        {.picture = app_.assets.frame("button", "chamthan"), .size = {56, 56}, .at = {box.left + gap, markY}});
    crown_->isVisible = notiMark_->isVisible = false;
}

void Seat::setupInfo(bool hasSideLabels) {
    const LabelColumn column = labelColumn(pos, hasSideLabels, avatarBox(), name_->height());
    // Both labels are anchored at `column.at`, so a longer text in one does not push the other.
    // The constructor and labelsReach() read the alignment back from this anchor.
    name_->anchor = column.isRightAligned ? anchors::bottomRight : anchors::bottomLeft;
    name_->setPosition(column.at);
    chip_ = add<Text>({.size = labelSize,
                       .at = column.at + Vec2{0, paddingByVersion},
                       .anchor = column.isRightAligned ? anchors::topRight : anchors::topLeft,
                       .fitWidth = 170});
    // Some positions have their labels on the table's bright rim.
    labelPlate_ = add<Rect>({.color = colors::black, .alpha = 0.5, .cornerRadius = gap});
    // At the name's index the plate lands beneath it, and beneath the balance, which was added
    // later. initEffectGroup() finds the layer for banners by the plate's place.
    insert(*labelPlate_, indexOf(*name_));
    fitLabelPlate();  // Where the labels stand before anybody sits there, which is what the table lays out by.
}

// Away from the own seat the width does not depend on the current texts. Its 170 must match
// `fitWidth` in setupInfo(). A right-aligned name at x 500 gives 322 to 508, a left-aligned one
// 492 to 678.
Box Seat::labelsReach() const {
    if (isMine()) return name_->bounds().united(chip_->bounds());
    constexpr double widest = 170 + 1.6 * gap;  // The balance's fitted width, and the plate's margins.
    const double lineHeight = name_->height();
    const double left = name_->anchor.x == 1 ? name_->x - widest + 0.8 * gap : name_->x - 0.8 * gap;
    return {left, name_->y - lineHeight, left + widest, name_->y + paddingByVersion + lineHeight};
}

std::size_t Seat::indexOf(const Node& node) const {
    std::size_t index = 0;
    while (index < numChildren() && &child(index) != &node) ++index;
    return index;
}

// Must run after a change to either label: updateUser() sets the name before the balance, and
// setChip() ends here, so one call serves both. The 0.8 gap at each side is counted in
// isBalanceClear() and labelsReach() too, and has to stay the same in all three. The own seat has
// no plate.
void Seat::fitLabelPlate() {
    if (!labelPlate_) return;
    const Box labels = name_->bounds().united(chip_->bounds());
    labelPlate_->setSize({labels.width() + 1.6 * gap, labels.height()});
    labelPlate_->setPosition(labels.centre());
}

void Seat::setupMoneyBox() {
    const Vec2 rightEnd{avatarBox().left, avatarBox().bottom - 20};
    add<Image>({.picture = app_.assets.frame("frame", "layout_tien"),
                .size = moneyBoxSize,
                .at = rightEnd,
                .anchor = anchors::right});
    // The balance has the box to itself left of the top-up button. The name is aligned with a balance of six
    // digits, and stays there.
    constexpr double room = moneyBoxSize.width - topupSize.width - 1.4 * gap;
    // `room` is 176.4 - 58 - 14 = 104.4, with 4 left beside the button and 10 at the far end. The
    // name's place is measured from this sample text, so it must be set first.
    chip_ = add<Text>({.text = "123.456",
                       .size = smallFontSize - 10,
                       .at = rightEnd - Vec2{topupSize.width + 0.4 * gap + room / 2, 0},
                       .fitWidth = room});
    name_->anchor = anchors::right;
    name_->setPosition({chip_->bounds().right, chip_->y - 35});

    auto& topup = addImageButton(*this, app_, app_.assets.frame("button", "btn_chip"), topupSize,
                                 rightEnd - Vec2{topupSize.width / 2, 0}, [this] {
                                     // Chosen at each tap, from the app's state at that moment; a
                                     // shop for which hasScreen() is false opens nothing.
                                     const bool isStoreOnly = app_.underReview || !app_.isInVietnam();
                                     const Visit shop = isStoreOnly ? routes::topup_iap : routes::topup_new;
                                     if (hasScreen(app_, shop.name)) app_.scenes.showOverlay(shop, fade(200));
                                 });
    topup.isVisible = !app_.underReview;
}

void Seat::setupCardLeft() {
    // Centre to centre, which leaves 10 between the avatar's box and the counter.
    const double distance = (avatarBox().width() + counterSize.width) / 2 + gap;
    cardLeft_ = add<Group>(centre + Vec2{pos == 2 ? -distance : distance, 0});
    cardLeft_->isVisible = false;
    cardLeft_->add<Image>({.picture = app_.assets.frame("cards", "card_0_4"), .size = counterSize});
    // The count is dark red, as is the card's back.
    auto& medallion = cardLeft_->add<Group>();
    medallion.add<Circle>({.radius = counterSize.width / 2 - 7, .color = Color::rgb(255, 244, 214)});
    // setCardLeft() reaches the medallion as this text's parent and hides it when there is no
    // count, leaving the bare card, so the text must stay its direct child.
    cardLeftValue_ = medallion.add<Text>({.font = fontStyleBold,
                                          .size = smallFontSize,
                                          .color = Color::rgb(139, 0, 0),
                                          .fitWidth = counterSize.width - 2 * gap});
}

}  // namespace vemora::table
