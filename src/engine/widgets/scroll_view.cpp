/*
 * Scrolls by moving content_ under a fixed clip, so the offset is the content's position with its
 * sign turned. A touch first halts any movement, drag() then follows the finger while sampling its
 * speed, and coast() carries that speed on after release. motion_ holds either the sampler or the
 * coasting, and stop() ends both kinds as well as a gliding tween.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/painter.h"

namespace vemora {
namespace {

constexpr double dragThreshold = 10;
constexpr double wheelStep = 90;
constexpr double overscrollGive = 0.35;
constexpr double springTime = 250;
constexpr double barThickness = 6;
constexpr double shortestBar = 30;
constexpr double restingBarAlpha = 0.55;

}  // namespace

ScrollView::ScrollView(Engine& engine, const Options& options)
    : Group(engine, options.topLeft),
      options_(options),
      content_(add<Group>()),
      bar_(add<Rect>({.anchor = anchors::topLeft,
                      .color = colors::white.withAlpha(0.45),
                      .alpha = restingBarAlpha,
                      .cornerRadius = barThickness})) {
    clip = Box::at({}, options.size);
    addHitArea(*this, options.size, clip->centre()).toBack();
    onTouch = [this](const Touch& touch) { return touched(touch); };
}

void ScrollView::setViewLength(double length) {
    (options_.axis == Axis::vertical ? options_.size.height : options_.size.width) = length;
    clip = Box::at({}, options_.size);
    limit_ = maxOffset();
    // Brings the offset back into range: content of 1000 seen through 400 may stand at 600, but
    // through 500 only at 500.
    scrollTo(offset());
}

double ScrollView::offset() const {
    return -along(content_.position());
}

double ScrollView::maxOffset() const {
    const Box filled = content_.localBounds();
    // Content of 1000 with a padding of 20 in a view of 400 gives 620; content that fits gives 0.
    return std::max(length_.value_or(along({filled.right, filled.bottom})) + options_.endPadding - viewLength(), 0.0);
}

void ScrollView::setOffset(double offset) {
    (options_.axis == Axis::vertical ? content_.y : content_.x) = -offset;
}

void ScrollView::stop() {
    motion_.cancel();
    content_.cancelTweens();
    speed_ = 0;
    // Measured once per movement, so the ends stay put while the content changes size.
    limit_ = maxOffset();
}

void ScrollView::scrollTo(double offset, double time) {
    stop();
    offset = std::clamp(offset, 0.0, limit_);
    if (time <= 0) return setOffset(offset);
    Tween glide{.time = time, .easing = Easing::outQuad};
    (options_.axis == Axis::vertical ? glide.y : glide.x) = -offset;
    content_.tweenTo(std::move(glide));
}

bool ScrollView::handleWheel(Vec2 notches) {
    if (grabbedAt_ || maxOffset() == 0) return false;
    // Both wheel directions add up, so either one moves the view whatever its axis.
    scrollTo(offset() + (notches.x + notches.y) * wheelStep);
    showBar();
    return true;
}

bool ScrollView::interceptsTouch(const Touch& touch) {
    // Only movement along the axis counts; a sideways one leaves the touch where it is.
    return std::abs(along(touch.position - touch.start)) > dragThreshold && maxOffset() > 0;
}

bool ScrollView::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::began) scrollTo(offset());
    if (!hasFocus(touch)) return true;
    if (!touch.isOver()) {
        drag(touch);
    } else {
        grabbedAt_.reset();
        motion_.cancel();
        // Starts from the speed last sampled. After a mere tap that is 0, and the first frame ends
        // the coasting.
        motion_ = everyFrame([this](double) { coast(); });
    }
    return true;
}

void ScrollView::drag(const Touch& touch) {
    const double finger = along(stageToLocal(touch.position));
    if (!grabbedAt_) {
        stop();
        // Taken from where the touch began, so the way to the threshold is not lost. A start at
        // 300 with offset 50 grabs 350; a finger now at 285 asks for 65.
        grabbedAt_ = offset() + along(stageToLocal(touch.start));
        motion_ = everyFrame([this, last = std::optional<double>()](double) mutable {
            // Averages with the frame before: a steady 10 units a frame reads 0, 5, 7.5 and so on,
            // and a finger held still halves the speed each frame.
            speed_ = std::lerp(speed_, offset() - last.value_or(offset()), 0.5);
            last = offset();
        });
    }
    const double wanted = *grabbedAt_ - finger;
    // Within the limits both values are equal and nothing changes. Beyond them the content follows
    // by 0.35 of the excess, so a wanted -100 becomes -35.
    setOffset(std::lerp(std::clamp(wanted, 0.0, limit_), wanted, overscrollGive));
    showBar();
}

void ScrollView::coast() {
    speed_ *= options_.friction;
    const bool isPastAnEnd = offset() < 0 || offset() > limit_;
    // scrollTo() clamps the target and cancels this callback through stop(). Past an end it glides
    // back, otherwise it simply comes to rest.
    if (isPastAnEnd || std::abs(speed_) < 0.5) return scrollTo(offset(), isPastAnEnd ? springTime : 0);
    setOffset(offset() + speed_);
    showBar();
}

void ScrollView::showBar() {
    if (!options_.hasScrollBar || limit_ <= 0) return;
    bar_.alpha = 1;
    // Drops the fade still waiting from the last movement, so the delay counts from the latest
    // one.
    bar_.cancelTweens();
    bar_.tweenTo({.alpha = restingBarAlpha, .time = 300, .delay = 600});
}

// The content may grow or shrink at any time, so the bar is placed as the view is drawn.
void ScrollView::placeBar() const {
    const double limit = maxOffset();
    bar_.isVisible = options_.hasScrollBar && limit > 0;
    if (!bar_.isVisible) return;
    const double view = viewLength();
    // A view of 400 with a limit of 600 gives a bar of 160, and at offset 300 it starts at 120.
    const double length = std::max(view * view / (view + limit), shortestBar);
    const double start = (view - length) * std::clamp(offset() / limit, 0.0, 1.0);
    const bool isVertical = options_.axis == Axis::vertical;
    bar_.setSize(isVertical ? Size(barThickness, length) : Size(length, barThickness));
    bar_.setPosition(isVertical ? Vec2(options_.size.width - barThickness, start)
                                : Vec2(start, options_.size.height - barThickness));
}

void ScrollView::draw(Painter& painter) const {
    placeBar();
    if (!painter.clip(*clip)) return;
    // The fade grows with what is hidden: at offset 10 it is 10 long, and at the start there is
    // none.
    const double beyondStart = std::clamp(offset(), 0.0, options_.fadeLength);
    const double beyondEnd = std::clamp(maxOffset() - offset(), 0.0, options_.fadeLength);
    for (Node* child : children()) {
        const bool fades = child == &content_;
        painter.fade(*clip, options_.axis == Axis::vertical, fades ? beyondStart : 0, fades ? beyondEnd : 0);
        painter.child(*child);
    }
}

ScrollView& addTextPage(Group& parent, const Box& box, Text::Options text) {
    const double line = parent.engine().platform().fonts.lineHeight(text.font, text.size);
    // A box 100 high with lines of 30 shows 3 of them. The small addend keeps rounding from losing
    // a line that just fits, and a lower box still shows one.
    const double lines = std::max(std::floor(box.height() / line + 1e-6), 1.0);
    auto& page = parent.add<ScrollView>({.size = {box.width(), lines * line}, .topLeft = {box.left, box.top}});
    // Overrides the caller's position and anchor, since the text must begin at the content's
    // origin.
    text.at = {};
    text.anchor = anchors::topLeft;
    page.content().add<Text>(std::move(text));
    return page;
}

}  // namespace vemora
