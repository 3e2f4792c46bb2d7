#include "screens/table/seat/seat.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "kit/avatar.h"
#include "kit/effects.h"
#include "kit/level_title.h"
#include "kit/rect_timer.h"
#include "screens/shared/turning_light.h"
#include "screens/table/seat/speech.h"

namespace vemora::table {
namespace {

constexpr double turnSeconds = 30;
constexpr double quickTurnSeconds = 20;
constexpr Money maxBetFactor = 10;
constexpr double gap = 10;
constexpr double topMargin = 4;

constexpr Size fullBannerSize{224, 60};
constexpr Size lightSize{168, 166};
/// At a crowded table a result keeps to its seat: the digits of an amount are 30 high, a banner 157 wide.
constexpr double crowdedAmountScale = 0.6;
constexpr double crowdedBannerScale = 0.7;
/// Inside the avatar's edge at the sides, clear of what stands at the screen's edge, such as the chat tab.
constexpr double crowdedInset = 5;
/// The start and play buttons beside the own avatar: 80 tall, 5 above the screen's bottom edge.
constexpr double bottomButtonsHeight = 85;
/// Above the ring of the avatar and its level.
constexpr double ringClearance = 14;

constexpr Size scaled(Size size, double factor) {
    return {size.width * factor, size.height * factor};
}

Vec2 countdownCorner(int pos, const Box& avatar) {
    const Size bar = rect_timer::size;
    if (pos == 1) return {avatar.right + 10, avatar.centre().y + 5};
    if (pos == 3) return {avatar.right + 10, avatar.centre().y + 20 + bar.height};
    return {avatar.centre().x - bar.width / 2, avatar.bottom + bar.height / 2 + 5};
}

}  // namespace

void Seat::updateUser(const net::RoomUserRecord& record, const net::RoomRecord& room, ChipType chipType) {
    if (userID != record.id) {
        avatar_.setPicture(record.avatar, isMine() ? Avatar::own(app_, {}).fID : "");
        avatar_.setLevel(record.allLevel);
        if (record.faceBookId) avatar_.download(*record.faceBookId);
    }
    userID = record.id;
    user = record;
    currRoom = room;
    setRules(room);
    setReady(record.isReady);

    const std::size_t limit = isMine() ? 16 : 12;
    name_->setText(record.displayName.empty() ? "Anonymous"
                                              : utf8::shorten(record.displayName, limit, limit - 2, "..."));
    setChip(chipType == ChipType::koin ? record.koin : record.gold);
    setCardLeft(record.remainCardCount);
    isVisible = true;
}

void Seat::vacate() {
    isVisible = false;
    userID.reset();
    destroyEffectGroup();
    stopRRT();
    if (betGroup_->bet() != 0) betGroup_->show(0);
}

void Seat::setRules(const net::RoomRecord& room) {
    quickplay = room.quickplay;
    minBet = room.bet;
    maxBet = maxBetFactor * room.bet;
}

void Seat::setReady(bool isReady) {
    user.isReady = isReady;
    avatarMask_->isVisible = !isReady;
}

void Seat::setOwner(bool isOwner) {
    crown_->isVisible = user.owner = isOwner;
}

std::vector<Cards> Seat::suites() const {
    return user.properties ? user.properties->suites : std::vector<Cards>();
}

void Seat::setChip(Money balance) {
    chipValue_ = std::clamp(balance, -maxMoney, maxMoney);
    chip_->setText(formatValue(chipValue_));
    // In millions or billions only where the whole thousands would be too small to read, or reach another seat.
    if (!isBalanceClear()) chip_->setText(format_number(chipValue_));
    fitLabelPlate();
}

bool Seat::isBalanceClear() const {
    constexpr double smallestShare = 0.8;  // Of the label's size, when the balance is set smaller to fit.
    if (chip_->shownSize() < smallestShare * chip_->fontSize()) return false;
    const Box text = chip_->bounds();
    const double plate = labelPlate_ ? 0.8 * gap : 0;  // The plate behind the labels reaches that far beside them.
    const Box balance{text.left - plate, text.top, text.right + plate, text.bottom};
    return std::ranges::none_of(neighbours, [&balance](const Seat* other) {
        return std::ranges::any_of(
            std::array{other->avatarReach(), other->crown_->bounds(), other->notiMark_->bounds()},
            [&balance](const Box& part) { return !part.intersection(balance).isEmpty(); });
    });
}

void Seat::updateChip(Money delta) {
    setChip(chipValue_ + delta);
}

void Seat::setupChipChangeUI(Money value) {
    Group* digits = covertTextToPic(*this, app_, value);
    if (!digits) return;
    // Two amounts on top of each other could not be read.
    vemora::remove(chipChange_);
    chipChange_ = digits;
    if (isCrowded_) digits->setScale(crowdedAmountScale);
    const Box box = amountBox(digits->bounds().size());
    digits->setLeft(box.left);
    digits->setTop(box.top);
    if (resultShown) resultShown();
}

Box Seat::amountBox(Size amount) const {
    const Box box = avatarBox();
    // On the player's own avatar the amount would run into its marks, so it stands beside it, above her name, or at
    // a crowded table above her cards.
    if (isMine() && isCrowded_ && amountCeiling_)
        return Box::at({centre.x - amount.width / 2, *amountCeiling_ - gap - amount.height}, amount);
    if (isMine()) return Box::at({notiMark_->bounds().left - amount.width, box.top}, amount);
    // At the top the cards shown beside the seat lie below, and the banner at the side.
    if (pos == 3 || (isCrowded_ && pos == 7))
        return Box::at({box.right - amount.width, screen().MINY + topMargin}, amount);
    Box at = Box::at({centre.x - amount.width / 2, box.top}, amount);
    if (isCrowded_) {
        // On the avatar, or above it where the labels stand beside it, leaning away from the table.
        if (pos == 4 || pos == 8) at = Box::at({box.left + crowdedInset, box.top}, amount);
        if (pos == 2 || pos == 6) at = Box::at({box.right - crowdedInset - amount.width, box.top}, amount);
        if (pos == 6 || pos == 8) at = Box::at({at.left, avatarReach().top - ringClearance - amount.height}, amount);
        return at;
    }
    if (pos == 4 || pos == 8) at = Box::at({box.left, box.top}, amount);
    if (pos == 2 || pos == 6) at = Box::at({box.right - amount.width, box.top}, amount);
    // Cards shown beside a seat at the side reach up to its avatar's top, but not above its labels.
    if (const std::optional<double> labels = labelsTop())
        at = Box::at({at.left, *labels - gap - amount.height}, amount);
    return at;
}

Box Seat::resultZone() const {
    // As wide as an amount of five digits and a sign.
    constexpr Size amount{270, 50};
    const Box digits = amountBox(isCrowded_ ? scaled(amount, crowdedAmountScale) : amount);
    const Box banner = Box::around(bannerCentre(), bannerSize());
    return digits.united(banner).united(Box::at({banner.left, banner.top + 30}, bannerSize()));
}

std::optional<double> Seat::labelsTop() const {
    const double top = name_->bounds().top;
    if (!labelPlate_ || top >= avatarBox().top) return std::nullopt;
    return labelPlate_->bounds().top;
}

void Seat::setUpRRT(int elapsedSeconds) {
    stopRRT();
    const double duration = quickplay ? quickTurnSeconds : turnSeconds;
    rrt_ = add<rect_timer>(app_, {.time = duration,
                                  .currentTime = std::min<double>(elapsedSeconds, duration),
                                  .at = countdownCorner(pos, avatarBox())});
}

void Seat::stopRRT() {
    vemora::remove(rrt_);
}

void Seat::setCardLeft(std::optional<int> count) {
    cardLeftValue_->setText(count ? std::to_string(*count) : "");
    cardLeftValue_->parent()->isVisible = count.has_value();
}

void Seat::initEffect(const std::string& name, bool keep) {
    // Below the centre it would lie on the level badge under the avatar, or on the buttons beside the own one.
    const bool keepsUp = isMine() || LevelTitleRule(user.allLevel).hasImage;
    addBanner(name, keepsUp ? bannerCentre() : bannerCentre() + Vec2{0, 30}, keep, 5000)
        .tweenFrom({.scale = 0.1, .alpha = 0, .time = 1000, .easing = Easing::outBack});
}

void Seat::initEndgameEffect(const std::string& name) {
    addBanner(name, bannerCentre(), false, 4000).tweenFrom({.scale = 0.1, .time = 400, .easing = Easing::outBack});
}

double Seat::bannerScale() const {
    // The own banner keeps between the amount beside the avatar and the start button.
    return isCrowded_ || isMine() ? crowdedBannerScale : 1;
}

Size Seat::bannerSize() const {
    return scaled(fullBannerSize, bannerScale());
}

Vec2 Seat::bannerCentre() const {
    const Size banner = bannerSize();
    // On the own avatar it stands above the buttons at the bottom: the top-up button and the start button.
    if (isMine())
        return {centre.x, std::min(centre.y, screen().MAXY - bottomButtonsHeight - gap / 2 - banner.height / 2)};
    // At a crowded table a banner keeps to its avatar: at the lower sides clear of the screen's edge, where the
    // amount stands on the avatar too.
    if (isCrowded_ && pos == 2) return {avatarBox().right - crowdedInset - banner.width / 2, centre.y};
    if (isCrowded_ && pos == 4) return {avatarBox().left + crowdedInset + banner.width / 2, centre.y};
    // At the sides the cards shown beside a seat lie towards the table: the banner leans the other way, as far as
    // the screen allows.
    const double lean = (banner.width - avatarBox().width()) / 2;
    const double room = banner.width / 2 + 4;
    if (pos == 2) return {std::max(centre.x, std::min(centre.x + lean, screen().MAXX - room)), centre.y};
    if (pos == 4) return {std::min(centre.x, std::max(centre.x - lean, screen().MINX + room)), centre.y};
    // At the top the name stands at the left of the avatar.
    if (pos == 3) return {name_->bounds().right + gap / 2 + banner.width / 2, centre.y};
    // Above a level badge that stands higher than usual.
    return {centre.x, centre.y - avatar_.badgeRise()};
}

Group& Seat::addBanner(const std::string& name, Vec2 at, bool keep, double lifetime) {
    Group& layer = initEffectGroup();
    auto& banner = layer.add<Group>(at);
    if (const Picture picture = app_.assets.find("button", "efx_" + name)) {
        addTurningLight(banner, app_, lightSize, {});
        banner.add<Image>({.picture = picture, .size = fullBannerSize});
    }
    banner.setScale(bannerScale());
    if (!keep) layer.after(lifetime, [&layer] { layer.remove(); });
    if (resultShown) resultShown();
    return banner;
}

Group& Seat::initEffectGroup() {
    destroyEffectGroup();
    efxGroup_ = add<Group>();
    // A banner is wider than the avatar and would hide another player's name beside it, so it lies under the labels.
    // On the player's own seat it reaches no further than the top-up button, and stays on top.
    if (labelPlate_) insert(*efxGroup_, indexOf(*labelPlate_));
    return *efxGroup_;
}

void Seat::destroyEffectGroup() {
    vemora::remove(efxGroup_);
}

void Seat::initChat(const std::string& text) {
    vemora::remove(chatGroup_);
    const Box target = speechTarget();
    const std::vector<Box> fixed = speechClearOf ? speechClearOf() : std::vector<Box>();
    std::vector<Box> taken = fixed;
    for (const Seat* seat : neighbours) {
        if (const std::optional<Box> box = seat->speechBox()) taken.push_back(*box);
    }
    SpeechBubble bubble = placeBubble(text, target, taken);
    const auto isOn = [&bubble](const Box& box) { return !box.intersection(bubble.box).isEmpty(); };
    // Where it still lies on another bubble, that one gives way.
    if (std::ranges::any_of(taken, isOn)) {
        bubble.node->remove();
        bubble = addSpeechBubble(root_, app_, text, target, usualBubbleSide(), fixed);
        for (Seat* seat : neighbours) {
            if (seat->speechBox() && isOn(*seat->speechBox())) vemora::remove(seat->chatGroup_);
        }
    }
    chatGroup_ = bubble.node;
    speechBox_ = bubble.box;
}

Box Seat::speechTarget() const {
    // Where the name and the balance stand above the avatar, the bubble points at them and leaves them readable.
    Box target = avatarBox();
    if (const std::optional<double> labels = labelsTop()) {
        // Or at the stake that stands above them.
        const double top = betGroup_->isVisible ? std::min(*labels, betGroup_->top()) : *labels;
        target.top = top - speechPointerReach;
    }
    // The player's own cards stand on her avatar, so her bubble keeps to its lower right, between them and the bar.
    if (isMine()) return {target.right, target.bottom - 6 * gap, target.right + gap, target.bottom};
    // Below the avatar the pointer stops at the lower edge of the level badge, whose title it would hide.
    if (LevelTitleRule(user.allLevel).hasImage) target.bottom = avatarReach().bottom + speechPointerReach;
    return target;
}

BubbleSide Seat::usualBubbleSide() const {
    return {.isBelow = pos == 3 || pos == 7, .growsLeft = pos == 2 || pos == 6};
}

SpeechBubble Seat::placeBubble(const std::string& text, const Box& target, const std::vector<Box>& taken) {
    const BubbleSide side = usualBubbleSide();
    SpeechBubble bubble = addSpeechBubble(root_, app_, text, target, side, taken);
    const auto isFree = [&] {
        return screen().box().intersection(bubble.box) == bubble.box &&
               std::ranges::none_of(taken,
                                    [&bubble](const Box& box) { return !box.intersection(bubble.box).isEmpty(); });
    };
    if (isMine() || isFree()) return bubble;
    // Where a crowded table leaves no room on its usual side, the bubble grows the other way, or hangs from the
    // avatar's other edge, before it lies on anything.
    for (const BubbleSide other : {BubbleSide{side.isBelow, !side.growsLeft}, BubbleSide{!side.isBelow, side.growsLeft},
                                   BubbleSide{!side.isBelow, !side.growsLeft}, side}) {
        bubble.node->remove();
        bubble = addSpeechBubble(root_, app_, text, target, other, taken);
        if (isFree()) break;
    }
    return bubble;
}

std::vector<Box> Seat::readableParts() const {
    std::vector<Box> parts{avatarReach(), name_->bounds().united(chip_->bounds())};
    if (betGroup_->isVisible) parts.push_back(betGroup_->plateBox());
    return parts;
}

std::optional<Box> Seat::speechBox() const {
    return chatGroup_ ? std::optional(speechBox_) : std::nullopt;
}

void Seat::initEmoChat(const std::string& pack, const std::string& index) {
    vemora::remove(emoGroup_);
    if (const Picture picture = emoticonPicture(app_, pack, index)) emoGroup_ = addEmoticon(root_, picture, centre);
}

}  // namespace vemora::table
