/*
 * Puts up the buttons and stake chips between matches and, at an interval, prompts a player who is
 * not ready. update() drives it: it reads the stage and the player's record from her seat, shows
 * what fits and restarts the timer that calls remind(). The first late tick makes the pointing
 * hand, and placeHand() tries its poses against the boxes that have to stay in sight. Taps go out
 * as requests or to the game's plugin.
 */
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
/// From the middle of the hand's picture to the tip of its finger, which points up.
constexpr double fingerReach = 30;
/// How far the finger goes onto the button that it points at.
constexpr double fingerOnButton = 10;

Vec2 besideOwnSeat(const Table& ingame) {
    // The button's left edge stands 30 from the avatar, level with the row at the bottom right.
    // This reads the player's seat, so the table's seats must exist before the buttons.
    return {ingame.seats.mine().avatarBox().right + 30 + buttonSize.width / 2, actionButtonPlace(ingame.screen(), 0).y};
}

}  // namespace

Vec2 actionButtonPlace(const ScreenArea& screen, int place) {
    // Buttons 200 wide would have their centres 120 from the right edge at place 0 and 330 at
    // place 1.
    return {screen.MAXX - 20 - buttonSize.width / 2 - place * (buttonSize.width + 10),
            screen.MAXY - 5 - buttonSize.height / 2};
}

// The buttons are placed through `ingame`, because ingame_ is declared after them and so is set
// later; the tap handlers read ingame_ only when they run.
StartButtons::StartButtons(Table& ingame)
    : Group(ingame.engine()),
      btnStart(addButton(*this, ingame.app, "Bắt đầu", besideOwnSeat(ingame), [this] { startMatch(); })),
      btnReady(addButton(*this, ingame.app, "Sẵn sàng", besideOwnSeat(ingame), [this] { setReady(true); })),
      btnUnready(addButton(*this, ingame.app, "Bỏ sẵn sàng", besideOwnSeat(ingame), [this] { setReady(false); })),
      btnSetBet(addButton(*this, ingame.app, "Đặt cược", actionButtonPlace(screen(), 0),
                          [this] { ingame_.plugin().setBet(); })),
      ingame_(ingame),
      imgChip_(add<Group>()) {
    // Centres lie 39, 117, 195 and 273 from the left edge; chips 58 wide leave gaps of 20.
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
    // btnReady stays visible beneath; this one covers it once she is ready.
    btnUnready.isVisible = !me.owner && me.isReady;
    btnSetBet.isVisible = imgChip_.isVisible = !me.owner && ingame_.is(GameKey::BACAY);

    removeReminder();
    readyTimer_ = every(reminderInterval, [this](Timer&) { remind(); });
}

void StartButtons::removeReminder() {
    cancelReadyTimer();
    // The hand hangs in the table's localGroup, so hiding this group would not take it away.
    vemora::remove(handSprite);
    pointed_ = &btnReady;
}

void StartButtons::pointAt(const kavo_button& button) {
    // Without a hand the call is dropped, not remembered: a hand made later starts at btnReady.
    if (!handSprite) return;
    pointed_ = &button;
    placeHand();
}

std::vector<Box> StartButtons::keptClearOfTheHand() {
    std::vector<Box> taken = ingame_.seats.readableParts();
    for (const Seat* seat : ingame_.seats.listUser) {
        for (const Box& part : {seat->avatarReach(), seat->labelsReach()}) taken.push_back(part);
    }
    // The buttons that stand in the same place take turns with it.
    for (const Box& place : places()) {
        // Pointing at one of the three buttons beside the own seat leaves out all three, since the
        // hand has to overlap that spot.
        if (place.intersection(pointed_->stageBounds()).isEmpty()) taken.push_back(place);
    }
    for (const Box& place : placesOf(ingame_.plugin().ingameBtnGroup)) taken.push_back(place);
    return taken;
}

// From above, as a finger that presses the button; from its right or its left where that would hide a seat's avatar,
// name, balance or stake, or another button.
void StartButtons::placeHand() {
    struct Pose {
        Vec2 at;
        double rotation;
        double yScale;
    };
    const Box button = pointed_->bounds();
    const double middle = button.centre().y;
    // The tip is 30 from the picture's middle, so a middle 20 outside the edge puts it 10 onto the
    // button. In the pose from above, the middle sits on the top edge and the flipped finger
    // reaches 30 down.
    const double sideReach = fingerReach - fingerOnButton;
    const Pose poses[]{{{button.centre().x, button.top}, 0, -1},
                       {{button.right + sideReach, middle}, -90, 1},
                       {{button.left - sideReach, middle}, 90, 1}};
    const std::vector<Box> taken = keptClearOfTheHand();
    Sprite& hand = *handSprite;
    const auto take = [&hand](const Pose& pose) {
        hand.setPosition(pose.at);
        hand.rotation = pose.rotation;
        hand.yScale = pose.yScale;
    };
    for (const Pose& pose : poses) {
        take(pose);
        const Box shown = hand.shownBounds();
        if (std::ranges::none_of(taken, [&shown](const Box& part) { return !part.intersection(shown).isEmpty(); }))
            return;
    }
    // No pose was clear, so the one from above is used whatever it covers.
    take(poses[0]);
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
        hand.play();
        handSprite = hand;
    }
    if (!handSprite) return;
    // Hidden, not removed, once she is ready. The timer runs on, so a later tick brings the hand
    // back if she is unready again.
    handSprite->isVisible = isLate;
    // The seats round it may have filled since.
    if (isLate) placeHand();
}

}  // namespace vemora::table
