#include "screens/dice/xoc_dia.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/random.h"

namespace vemora::dice {
namespace {

constexpr int evenDoor = 1, oddDoor = 2;
constexpr Size landingSize{100, 100};
constexpr Size smallLandingSize{100, 70};
constexpr double smallLandingDrop = 15;
constexpr double discSize = 42;
/// The bowl hides a disc whose centre is no further than this from its own.
constexpr int discReach = 60;
/// Centre to centre: the discs lie side by side, never on each other, also when they have grown.
constexpr double closestDiscs = discSize * DiceBowl::closeUpScale + 2;
/// For the chips' flight only, and on every small door: the balance comes from the server.
constexpr Money smallDoorPayIn = 10;

/// The felt's picture, which is stretched over the felt, paints the doors; a tap anywhere on one is a bet on it. These
/// are the painted doors of the left half, which the right half mirrors, in the picture's units from its centre.
constexpr Size feltPicture{1160, 600};
constexpr Box paintedMainDoor{-557, 128, -1, 268};
constexpr Box paintedUpperDoor{-522, -238, -181, -72};
constexpr Box paintedLowerDoor{-522, -62, -150, 108};

double distance(Vec2 one, Vec2 other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

/// A place under the bowl clear of the others; when a number of tries finds none, the one with the most room.
Vec2 freePlace(Random& random, const std::vector<Vec2>& taken) {
    constexpr int tries = 200;
    Vec2 roomiest;
    double mostRoom = -1;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Vec2 place{random.between(-discReach, discReach), random.between(-discReach, discReach)};
        if (distance(place, {}) > discReach) continue;
        double room = closestDiscs;
        for (const Vec2 other : taken) room = std::min(room, distance(place, other));
        if (room >= closestDiscs) return place;
        if (room > mostRoom) {
            mostRoom = room;
            roomiest = place;
        }
    }
    return roomiest;
}

/// Whether no two discs lie closer than they may.
bool isSpread(const std::vector<Vec2>& places) {
    for (std::size_t one = 0; one < places.size(); ++one) {
        for (std::size_t other = one + 1; other < places.size(); ++other) {
            if (distance(places[one], places[other]) < closestDiscs) return false;
        }
    }
    return true;
}

/// The dish grows as far as the table's title, on the plaque at the top of the felt, leaves it room.
double closeUpBelowTitle(const table::Table& table) {
    constexpr double margin = 26;  // Below the title's letters, where the plaque's rim runs.
    const double room = (CY - table.felt.frame->height() / 10) - (table.felt.titleBounds().bottom + margin);
    return std::clamp(room / (DiceBowl::dishSize.height / 2), 1.0, DiceBowl::closeUpScale);
}

/// The anchor of a text that ends, or begins, at its position, on the left (-1) or the right (1) half of the felt.
Vec2 facingMiddle(double side, double vertical = 0.5) {
    return {side < 0 ? 1 : 0, vertical};
}

}  // namespace

struct XocDia::SmallDoor {
    int number;
    std::array<int, 4> discs;
    const char* rate;
    double side;          ///< -1 left, 1 right.
    double rise;          ///< Above the screen's centre, in felt heights.
    double anchorOffset;  ///< From the column of discs.
    double valueInset;    ///< The upper doors' amounts make way for the notice bar.
    Box painted;          ///< As on the felt's left half, which the right half mirrors.
};

XocDia::XocDia(table::Table& table)
    : DiceTable(table, {.title = "XÓC ĐĨA",
                        .dishAt = {CX, CY - table.felt.frame->height() / 10},
                        .noticeAt = {CX, CY - 200},
                        .closeUpScale = closeUpBelowTitle(table),
                        .historyLength = 32,
                        .dealText = "bắt đầu xóc",
                        .betText = "bắt đầu nhận cược",
                        .closedText = "Nhà cái ngừng nhận cược!!!"}),
      felt_(table.felt.frame->size()),
      feltArea_(table.felt.frame->stageBounds()) {
    constexpr std::array<SmallDoor, 4> smallDoors{{{3, {0, 0, 0, 0}, "1:10", -1, 0.3, 95, 50, paintedUpperDoor},
                                                   {4, {1, 1, 1, 1}, "1:10", -1, 0.01, 125, 0, paintedLowerDoor},
                                                   {5, {0, 0, 0, 1}, "1:3", 1, 0.3, -225, 50, paintedUpperDoor},
                                                   {6, {1, 1, 1, 0}, "1:3", 1, 0.01, -255, 0, paintedLowerDoor}}};
    addMainDoor(evenDoor, "text_chan", {260, 98}, CX - felt_.width / 2.6, 130);
    addMainDoor(oddDoor, "text_le", {170, 98}, CX + felt_.width / 2.4, -305);
    for (const SmallDoor& door : smallDoors) initVi(door);

    bowl_.toBack();
    table.felt.keepTitleClearOf(bowl_);  // The grown dish lies on the title's plaque.
    bowl_.underBowl().insert(*viGroup_);
    viGroup_->setPosition({});
}

void XocDia::addMainDoor(int number, const char* label, Size labelSize, double x, double anchorOffset) {
    const double side = number == evenDoor ? -1 : 1;
    const Vec2 centre{x, CY + 0.29 * felt_.height};
    doorGroup_.add<Image>({.picture = picture(label), .size = labelSize, .at = centre});
    const Box door = painted(paintedMainDoor, side);
    takeBets(addHitArea(doorGroup_, door.size(), door.centre()), number);

    const double valueX = CX + side * 10;
    Text& myValue = addMyValue(*labels_, {valueX, centre.y - 15}, facingMiddle(side, 1));
    pot_[number] = {.centre = onFelt(centre),
                    .anchor = {x + anchorOffset, myValue.y},
                    // Beside the label, towards the middle, where the chips leave the door's name readable.
                    .landing = Box::around(centre - Vec2{side * 200, 0}, landingSize),
                    .totalValue = addTotalValue(*labels_, {valueX, centre.y + 15}, facingMiddle(side, 0)),
                    .myValue = myValue};
}

void XocDia::initVi(const SmallDoor& door) {
    const double side = door.side;
    const Vec2 origin{CX + side * 0.47 * felt_.width, CY - door.rise * felt_.height};
    auto& area = doorGroup_.add<Group>(origin);
    for (double y = -60; const int face : door.discs) addDisc(area, face, 30, {0, std::exchange(y, y + 40)});
    const Box painted = this->painted(door.painted, side);
    addHitArea(area, painted.size(), painted.centre() - origin);
    takeBets(area, door.number);

    labels_->add<Text>({.text = door.rate,
                        .font = fontStyleBold,
                        .size = smallFontSize - 8,
                        .at = origin + Vec2{-side * 40, -60},
                        .anchor = facingMiddle(-side)});
    const double valueX = CX + side * (0.19 * felt_.width + door.valueInset);
    // The column of discs stands near the felt's edge: its highlight, and what the house pays, keep to the felt.
    const Vec2 centre = onFelt(origin);
    pot_[door.number] = {.centre = centre,
                         .anchor = origin + Vec2{door.anchorOffset, -10},
                         // Below the rate, which a chip would hide.
                         .landing = Box::around(centre + Vec2{0, smallLandingDrop}, smallLandingSize),
                         .totalValue = addTotalValue(*labels_, {valueX - side * 25, origin.y + 50}, facingMiddle(side)),
                         .myValue = addMyValue(*labels_, {valueX, origin.y - 60}, facingMiddle(side))};
}

Box XocDia::painted(const Box& leftDoor, double side) const {
    const Vec2 centre = feltArea_.centre();
    const Vec2 scale{feltArea_.width() / feltPicture.width, feltArea_.height() / feltPicture.height};
    const double left = side < 0 ? leftDoor.left : -leftDoor.right;
    return Box::at({centre.x + left * scale.x, centre.y + leftDoor.top * scale.y},
                   {leftDoor.width() * scale.x, leftDoor.height() * scale.y});
}

Vec2 XocDia::onFelt(Vec2 point) const {
    const double inset = highlightSize.width / 2 + 4;
    return {std::clamp(point.x, feltArea_.left + inset, feltArea_.right - inset),
            std::clamp(point.y, feltArea_.top + inset, feltArea_.bottom - inset)};
}

Image& XocDia::addDisc(Group& parent, int face, double size, Vec2 at) {
    return parent.add<Image>({.picture = picture("vi_" + std::to_string(face)), .size = {size, size}, .at = at});
}

void XocDia::addDice(Group& viGroup, const net::DiceThrow& vi) {
    // The first discs may leave the last no room: then all are laid again, a bounded number of times.
    constexpr int mostLayouts = 20;
    std::vector<Vec2> taken;
    for (int layout = 0; layout == 0 || (layout < mostLayouts && !isSpread(taken)); ++layout) {
        taken.clear();
        for (std::size_t disc = 0; disc < vi.face.size(); ++disc) taken.push_back(freePlace(app.random, taken));
    }
    for (std::size_t disc = 0; disc < taken.size(); ++disc) addDisc(viGroup, vi.face[disc], discSize, taken[disc]);
}

std::vector<int> XocDia::doorsHit(const net::DiceThrow& vi) const {
    std::vector doors{vi.mainPot, vi.smallPot};
    std::erase(doors, 0);
    return doors;
}

std::vector<PayIn> XocDia::payIns(const DiceRoundResult& result) const {
    std::vector<PayIn> winners;
    for (const int door : doorsHit(result.vi)) {
        const bool isMain = door == result.vi.mainPot;
        const Money mine = stakeOn(result.user.properties, door) * (isMain ? 1 : smallDoorPayIn);
        winners.push_back(
            {.door = door, .mine = mine, .others = (isMain ? result.mainPot : result.smallPot) / 2 - mine});
    }
    return winners;
}

// The two tallies, then eight columns of four rounds.
void XocDia::drawHistory(Group& card, std::span<const net::DiceThrow> history) {
    constexpr Size cell{70, 71.75};
    constexpr Size tallySize{130, 130};
    const Box board = card.add<Image>({.picture = picture("layout_vi"), .size = {710, 287}, .at = {0, 50}}).bounds();

    const auto addTally = [&](int door, const char* frame, double side, Color color) {
        const Vec2 at{board.left + 75, board.centre().y + side * tallySize.height / 2};
        card.add<Image>({.picture = picture(frame), .size = tallySize, .at = at});
        card.add<Text>({.text = std::to_string(std::ranges::count(history, door, &net::DiceThrow::mainPot)),
                        .size = 30,
                        .at = at + Vec2{0, 30},
                        .color = color});
    };
    addTally(evenDoor, "Chan", -1, {0.9765625, 0.109375, 0.109375});
    addTally(oddDoor, "Le", 1, colors::white);

    for (int entry = 0; const net::DiceThrow& round : history) {
        const int column = entry / 4, row = entry++ % 4;
        if (round.mainPot == 0) continue;
        addDisc(card, round.mainPot == evenDoor ? 0 : 1, discSize,
                {board.left + 140 + cell.width * (column + 0.5), board.top + cell.height * (row + 0.5)});
    }
}

}  // namespace vemora::dice
