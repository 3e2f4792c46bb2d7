/*
 * Builds the screen that the dice games share and shows a round's result on it. The constructor
 * makes the betting controls, then the layers, and subscribes to the server's messages last, when
 * the widgets that the handlers use exist. Betting and cancelling only send requests; the chips
 * and amounts change when the server's notice arrives. Later layers cover earlier ones, so the
 * order of the calls in initMainGUI matters.
 */
#include "screens/dice/dice_table.h"

#include <algorithm>

#include "kit/dialog_plate.h"
#include "kit/labels.h"
#include "screens/dice/players_panel.h"

namespace vemora::dice {

// Members are initialised in the order in which the header declares them. variant_ comes after
// bowl_ there, so the bowl has to read the parameter and not the member.
DiceTable::DiceTable(table::Table& table, const Variant& variant)
    : Plugin(table),
      taiXiuGroup_(table.mainGroup.add<Group>()),
      plateGroup_(taiXiuGroup_.add<Group>()),
      doorGroup_(taiXiuGroup_.add<Group>()),
      bowl_(taiXiuGroup_.add<DiceBowl>(app, DiceBowl::Options{.at = variant.dishAt})),
      variant_(variant) {
    setupGUI();
    initMainGUI();
    startListener();
}

void DiceTable::setupGUI() {
    auto& btnCancelBet = ingameBtnGroup.add<kavo_button>(
        app, {.text = "HỦY CƯỢC", .fontSize = smallFontSize - 5, .onRelease = [this] { ingame.request().clearBet(); }});
    btnCancelBet.setLeft(screen().MINX + 20);
    btnCancelBet.setBottom(screen().MAXY - 5);
    // At the right edge: the disc on a chosen chip at the tray's left end then stays clear of the player's avatar.
    tray_ = ingameBtnGroup.add<ChipTray>(app, {.values = listChip(ingame.chipType), .at = {0, btnCancelBet.y}});
    tray_->setRight(screen().MAXX - 5);
}

void DiceTable::initMainGUI() {
    // Black, with the gold trim of the table's other plates.
    bgNoti_ = taiXiuGroup_.add<Rect>({.size = {200, 50},
                                      .at = variant_.noticeAt,
                                      .color = colors::black,
                                      .cornerRadius = 12,
                                      .strokeWidth = 2,
                                      .strokeColor = trimColor});
    bgNoti_->isVisible = false;
    txtNoti_ = taiXiuGroup_.add<Text>({.size = smallFontSize, .at = variant_.noticeAt, .fitWidth = 250});

    const Vec2 dealer{CX, ingame.felt.tab_bar->bounds().bottom - 20};
    auto& listPlayerBtn = addIconButton(taiXiuGroup_, app, glyphs::people, {0, ingame.btnChat().centre().y},
                                        [this] { ingame.request().getPlayersInRoom(); });
    // Settled before the chips layer is made, which is given this button's position as the other
    // players' end of the flights.
    listPlayerBtn.setRight(screen().MAXX - variant_.playersButtonMargin);
    ingame.hud.btn_history->onRelease = [this] { initHistory(); };

    efxGroup_ = taiXiuGroup_.add<Group>();
    // efxGroup_ has just been added on top. It moves to the index of doorGroup_, which is 1 here,
    // after plateGroup_ at 0, and so lies over the plates and under the doors' names.
    const std::vector<Node*> layers = taiXiuGroup_.children();
    taiXiuGroup_.insert(*efxGroup_, std::ranges::find(layers, &doorGroup_) - layers.begin());
    chips_ = taiXiuGroup_.add<Chips>(
        app, ingame.chipType, pot_,
        Chips::Places{.seat = ingame.seats.mine().centre, .otherPlayers = listPlayerBtn.position(), .dealer = dealer});
    labels_ = taiXiuGroup_.add<Group>();
    // The house's chips wait at its name and come out from behind it.
    labels_->add<Text>({.text = variant_.title,
                        .font = fontStyleBold,
                        .size = largeFontSize + 10,
                        .at = dealer,
                        .anchor = anchors::bottom});
    viGroup_ = taiXiuGroup_.add<Group>(variant_.dishAt);
}

// In every state: it is the server that refuses.
void DiceTable::takeBets(Node& node, int door) {
    // The tray is asked at the tap, so the chip chosen at that moment counts.
    node.onTap([this, door] { ingame.request().setBet(door, tray_->betValue()); });
}

void DiceTable::showNotice(std::string text) {
    txtNoti_->setText(std::move(text));
    // The width is right only after the new text is set: a text 120 wide gets a plate of 140.
    bgNoti_->setSize({txtNoti_->width() + 20, bgNoti_->height()});
    bgNoti_->isVisible = true;
}

// Serves the end of a round as well as a redraw of the table, so dice and glows of an earlier call
// go first and are not doubled.
void DiceTable::initResult(const net::DiceThrow& vi) {
    viGroup_->clear();
    addDice(*viGroup_, vi);
    // The same scale and time as the dish in openBowl, so the dice stay in step with it.
    for (Node* die : viGroup_->children()) die->tweenTo({.scale = closeUpScale(), .time = bowlGrowTime});
    openBowl();

    efxGroup_->clear();
    for (const int door : doorsHit(vi)) initResultEffect(pot_[door]);
}

void DiceTable::openBowl() {
    bowl_.stopShaking();
    bowl_.countdown().isVisible = false;
    // CALCULATE has brought the dish back to its normal size, so it grows again for the result.
    bowl_.grow(closeUpScale(), bowlGrowTime);
    bowl_.raiseOffDish(bowlGrowTime);
}

void DiceTable::initResultEffect(const Door& door) {
    auto& glow = efxGroup_->add<Image>({.picture = picture("effect_small"), .size = highlightSize, .at = door.centre});
    glow.every(20, [&glow](Timer&) { glow.rotation += 1.5; });
}

void DiceTable::initHistory() {
    // A popup that is still open goes first, so that two never lie on each other. The new one
    // shows history_ as it is now; a round that ends meanwhile appears at the next opening.
    vemora::remove(historyGroup_);
    auto& card = ingame.localGroup.add<DialogPlate>(
        app, {.title = "LỊCH SỬ", .onClose = [this] { vemora::remove(historyGroup_); }, .closesOnDim = true});
    historyGroup_ = card;
    drawHistory(card, history_);
}

void DiceTable::initListPlayersInRoom(const std::vector<net::RoomUserRecord>& users) {
    // The list includes the player, whom the panel leaves out, so a single entry would give an
    // empty panel.
    if (users.size() == 1) return ingame.initNotification("Trong phòng chỉ có mình bạn!!!");
    vemora::remove(playersPanel_);
    playersPanel_ = ingame.localGroup.add<PlayersPanel>(app, users, ingame.chipType);
}

}  // namespace vemora::dice
