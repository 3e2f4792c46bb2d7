#include "screens/table/start_buttons.h"

#include "engine/shape.h"
#include "engine/sprite.h"
#include "engine/touch_size.h"
#include "screens/table/chips.h"
#include "screens/table/footprint.h"
#include "screens/table/plugin.h"

namespace vemora::table {
namespace {

constexpr Size stakeChipSize{58, 58};

constexpr Size buttonSize = kavo_button::standardSize;
constexpr Money stakeChips[]{500, 5000, 50'000, 500'000};
constexpr double reminderInterval = 2000;

Vec2 besideOwnSeat(const Table& ingame) {
    return {ingame.seats.mine().avatarBox().right + 30 + buttonSize.width / 2, actionButtonPlace(ingame.screen(), 0).y};
}

}  // namespace

Vec2 actionButtonPlace(const ScreenArea& screen, int place) {
    return {screen.MAXX - 20 - buttonSize.width / 2 - place * (buttonSize.width + 10),
            screen.MAXY - 5 - buttonSize.height / 2};
}

StartButtons::StartButtons(Table& ingame)
    : Group(ingame.engine()),
      btnStart(addButton(*this, ingame.app, "Bắt đầu", besideOwnSeat(ingame), [this] { startMatch(); })),
      btnReady(addButton(*this, ingame.app, "Sẵn sàng", besideOwnSeat(ingame), [this] { setReady(true); })),
      btnUnready(addButton(*this, ingame.app, "Bỏ sẵn sàng", besideOwnSeat(ingame), [this] { setReady(false); })),
      btnSetBet(addButton(*this, ingame.app, "Đặt cược", actionButtonPlace(screen(), 0),
                          [this] { ingame_.plugin().setBet(); })),
      ingame_(ingame),
      imgChip_(add<Group>()) {
    Vec2 place{screen().MINX + 39, btnSetBet.y};
    for (const Money value : stakeChips) {
        auto& chip = imgChip_.add<Group>(place);
        addHitArea(chip, touchSize(stakeChipSize));
        addChip(chip, ingame.app, value, {}, stakeChipSize);
        chip.onTap([this, value] { ingame_.plugin().addBet(value); });
        place.x += 78;
    }
    isVisible = false;
}

std::vector<Box> StartButtons::places() {
    if (ingame_.kind.isDice()) return {};
    std::vector<Box> places;
    for (Node* button : {&btnStart, &btnReady, &btnUnready}) places.push_back(button->stageBounds());
    if (!ingame_.is(GameKey::BACAY)) return places;
    places.push_back(btnSetBet.stageBounds());
    for (const Box& chip : placesOf(imgChip_)) places.push_back(chip);
    return places;
}

void StartButtons::update() {
    if (ingame_.kind.isDice()) return;
    isVisible = ingame_.currentGameStage == GameState::Waiting;
    if (!isVisible) return;

    const net::RoomUserRecord& me = ingame_.seats.mine().user;
    btnStart.isVisible = me.owner;
    btnReady.isVisible = !me.owner;
    btnUnready.isVisible = !me.owner && me.isReady;
    btnSetBet.isVisible = imgChip_.isVisible = !me.owner && ingame_.is(GameKey::BACAY);

    removeReminder();
    readyTimer_ = every(reminderInterval, [this](Timer&) { remind(); });
}

void StartButtons::removeReminder() {
    cancelReadyTimer();
    vemora::remove(handSprite);
}

void StartButtons::startMatch() {
    ingame_.sound.play("click");
    ingame_.request().startMatch();
}

void StartButtons::setReady(bool isReady) {
    ingame_.sound.play("click");
    isReady ? ingame_.request().setReady() : ingame_.request().setUnready();
    ingame_.clearLastMatch();
}

void StartButtons::remind() {
    const bool isLate = !ingame_.seats.mine().user.isReady;
    if (isLate) ingame_.notify("ingame.user_ready");
    if (isLate && !handSprite) {
        Assets& assets = ingame_.app.assets;
        auto& hand = ingame_.localGroup.add<Sprite>(
            {.sequences = {{.frames = {assets.frame("extra", "touch_hand1"), assets.frame("extra", "touch_hand2")},
                            .time = 400}},
             .at = {btnReady.x, btnReady.bounds().top}});
        hand.yScale = -1;  // From above, so that the label stays readable.
        hand.play();
        handSprite = hand;
    }
    if (handSprite) handSprite->isVisible = isLate;
}

}  // namespace vemora::table
