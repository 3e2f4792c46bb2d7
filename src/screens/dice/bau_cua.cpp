/*
 * Supplies the layout, dice, payouts and history of the picture-door game to DiceTable. The
 * constructor numbers the doors from 1, and pot_ holds each door's places and labels under that
 * number. A lucky door passes through three hooks: betAccepted() stores it, betsClosed() shows it
 * on a reel, and tableCleared() takes the reel away and forgets the door when a new round begins.
 */
#include "screens/dice/bau_cua.h"

#include "kit/dialog_plate.h"
#include "screens/dice/lucky_door.h"

namespace vemora::dice {
namespace {

constexpr double dishX = CX - 457;
constexpr Vec2 firstDoor{CX - 188, CY - 113};
constexpr double dishMargin = 8;
constexpr Vec2 doorPitch{288, 216};
constexpr int doorsInARow = 3;
constexpr std::array<Vec2, 3> diePlaces{{{-54, -36}, {0, 36}, {54, -36}}};

}  // namespace

BauCua::BauCua(table::Table& table) : DiceTable(table, variant(table.screen())) {
    for (int number = 1; number <= net::doorCount; ++number) addDoor(number);
}

// The dish grows only as far as the room between the screen's edge and the doors allows, and stays whole there.
DiceTable::Variant BauCua::variant(const ScreenArea& screen) {
    const double doorsLeft = firstDoor.x - bauCuaDoorSize.width / 2 - dishMargin;
    const double room = doorsLeft - (screen.MINX + dishMargin);
    // A room 1.2 dishes wide gives a scale of 1.2; with less than one dish it stays at 1, and
    // closeUpScale is the cap.
    const double closeUp = std::clamp(room / DiceBowl::dishSize.width, 1.0, DiceBowl::closeUpScale);
    const double half = DiceBowl::dishSize.width * closeUp / 2;
    // The dish moves left of dishX if its grown right edge would reach the doors. The screen's
    // edge is applied last and wins when there is no room for both.
    const Vec2 dishAt{std::max(std::min(dishX, doorsLeft - half), screen.MINX + dishMargin + half), CY};
    return {.title = "BẦU CUA",
            .dishAt = dishAt,
            // Clear above the grown dish.
            .noticeAt = {dishAt.x, std::min(CY - 180, CY - DiceBowl::dishSize.height * closeUp / 2 - 30)},
            .closeUpScale = closeUp,
            .playersButtonMargin = 20,
            .historyLength = 20,
            .dealText = "Bắt đầu xóc",
            .betText = "Bắt đầu nhận cược",
            .closedText = "Nhà cái chưa nhận cược!!!",
            .tooManyDoorsText = "Không thể đặt quá 3 cửa!!!"};
}

void BauCua::addDoor(int number) {
    // Door 5 gives column 1, row 1, so its centre is CX + 100, CY + 103.
    const int column = (number - 1) % doorsInARow, row = (number - 1) / doorsInARow;
    const Vec2 centre = firstDoor + Vec2{doorPitch.x * column, doorPitch.y * row};
    auto& plate = plateGroup_.add<Image>({.picture = picture("pot_sample"), .size = bauCuaDoorSize, .at = centre});
    takeBets(plate, number);
    doorGroup_.add<Image>(
        {.picture = picture("pot_" + std::to_string(number)), .size = {174, 196}, .at = centre - Vec2{42, 0}});

    const Box edges = plate.bounds();
    // The total lies to the right of the anchor, which makes Chips::nextPlace() hold strewn chips
    // to its left.
    pot_[number] = {.centre = centre,
                    .anchor = centre - Vec2{75, 0},
                    // Both above the door's name.
                    .landing = Box::at(centre - Vec2{43, 46}, {172, 66}),
                    .strewnRows = {4, 22},
                    .totalValue = addTotalValue(*labels_, {edges.right - 10, edges.bottom - 4}, anchors::bottomRight),
                    .myValue = addMyValue(*labels_, {edges.right - 10, edges.top + 4}, anchors::topRight)};
}

void BauCua::addDice(Group& viGroup, const net::DiceThrow& vi) {
    // The middle die, which sits lower on the screen, is added last so that it lies over the other
    // two.
    for (const std::size_t die : {0, 2, 1}) {
        if (die >= vi.faces.size()) continue;
        viGroup
            .add<Image>(
                // Spread as far as they will grow, so that they lie side by side.
                {.picture = picture("dice_" + std::to_string(vi.faces[die])),
                 .size = {72, 72},
                 .at = diePlaces[die] * closeUpScale()})
            .rotation = -10;
    }
}

std::vector<PayIn> BauCua::payIns(const DiceRoundResult& result) const {
    std::vector<PayIn> winners;
    for (const net::DoorBet& pot : result.pots) {
        const bool isLucky = result.lucky && result.luckySlot && result.luckySlot->pot == pot.pot;
        const Money stake = stakeOn(result.user.properties, pot.pot);
        // A stake of 1000 on the lucky door at a rate of 2.5 gives 2500; on another winning door
        // it gives the stake itself.
        const Money mine = isLucky ? static_cast<Money>(static_cast<double>(stake) * result.luckySlot->rate) : stake;
        winners.push_back({.door = pot.pot, .mine = mine, .others = pot.bet - (mine + stake)});
    }
    return winners;
}

// Ten columns of two rounds, each round a column of its three faces.
void BauCua::drawHistory(Group& card, std::span<const net::DiceThrow> history) {
    constexpr double left = 20 - DialogPlate::largeSize.width / 2, cellWidth = 84, middle = 40;
    constexpr Size faceSize{52, 52};
    for (int entry = 0; const net::DiceThrow& round : history) {
        const int column = entry / 2;
        // entry moves on only here, after column was taken from it. Rounds 0 and 1 share column 0,
        // with faces at y -120, -60, 0 and 80, 140, 200.
        Vec2 at{left + cellWidth * (column + 0.5), (entry++ % 2 == 0 ? middle - 100 : middle + 100) - 60};
        for (const int face : round.faces) {
            card.add<Image>({.picture = picture("Layout_xucxac"), .size = faceSize, .at = at});
            card.add<Image>({.picture = picture("pot_" + std::to_string(face)), .size = faceSize, .at = at});
            at.y += 60;
        }
    }
    for (int line = 1; line <= 9; ++line) {
        card.add<Image>({.picture = picture("light"), .size = {4, 384}, .at = {left + cellWidth * line, middle}});
    }
    // An upright strip turned by 90 degrees, dividing the upper rounds from the lower ones.
    card.add<Image>({.picture = picture("light"), .size = {4, 900}, .at = {0, middle}}).rotation = 90;
}

void BauCua::betAccepted(const net::RoomRecord& room) {
    // A record without a lucky door leaves an earlier one standing.
    if (room.lucky) luckySlot_ = room.luckySlot;
}

void BauCua::betsClosed() {
    if (!luckySlot_) return;
    // Keeps a second call from stacking two reels.
    vemora::remove(multiplyGroup_);
    multiplyGroup_ = taiXiuGroup_.add<LuckyDoorReel>(app, pot_, *luckySlot_);
    labels_->toFront();  // The reel's frame would lie over the doors' amounts.
    // Comes after the labels, so that the dice end up above them too.
    viGroup_->toFront();
}

void BauCua::tableCleared(bool isNewRound) {
    vemora::remove(multiplyGroup_);
    if (isNewRound) luckySlot_.reset();
}

}  // namespace vemora::dice
