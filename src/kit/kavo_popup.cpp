/*
 * Builds a message or a question on a dialog plate, and runs the caller's callbacks when it
 * closes. The answers, the first message button and a tap beside a message go through fadeOut(),
 * which keeps the callback in outcome_ and runs it once the fade ends; the plate's own close
 * control skips the fade through closeAtOnce(). The show functions put the popup on the stage,
 * where it can outlast the node that asked for it, so they tie its callbacks to that owner.
 */
#include "kit/kavo_popup.h"

#include <utility>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/shape.h"
#include "engine/widgets/scroll_view.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/labels.h"

namespace vemora {
namespace {

constexpr double fadeTime = 200;
constexpr std::size_t longText = 200;
/// From the centre line to the centre of each of two buttons.
constexpr double buttonOffset = kavo_button::standardSize.width / 2 + 5;
/// What the title strip and the buttons take of the card's height.
constexpr double furnitureHeight = 182;

void run(const std::function<void()>& function) {
    if (function) function();
}

// An empty function stays empty, because the popup tests for that to choose buttons and fallbacks.
// The others do nothing once the owner is gone or no longer live.
void tieToOwner(std::function<void()>& function, Node& owner) {
    if (!function) return;
    function = [owner = Weak<Node>(owner), inner = std::move(function)] {
        if (owner && owner->isLive()) inner();
    };
}

}  // namespace

kavo_popup::kavo_popup(App& app, Options options) : Group(app.engine), options_(std::move(options)) {
    if (!options_.text) options_.text = app.dictionary.getString("kavo_popup.unknown_message");
    // The length is in bytes, so accented text reaches 200 sooner than its count of letters
    // suggests.
    const bool isSmall =
        options_.popupType == Card::small || (options_.popupType == Card::byLength && text().size() < longText);

    auto& dim = addDim(*this, 0.7);
    auto card = isSmall ? smallCard(app, options_.title) : DialogPlate::Options{.title = options_.title};
    // The popup has its own dim, whose tap it handles below, so the plate must not bring another.
    card.dim = std::nullopt;
    card.onClose = [this] { closeAtOnce(); };
    auto& plate = add<DialogPlate>(app, std::move(card));

    addMessage(app, plate, isSmall);
    // A question gives the dim no tap handler; only a message can be dismissed by a tap beside the
    // card.
    if (options_.type == Type::confirm) {
        addConfirmButtons(app, plate);
    } else {
        addMessageButtons(app, plate);
        dim.onTap([this] { fadeOut(options_.callback); });
    }
    plate.tweenFrom({.alpha = 0, .time = fadeTime});
    // Nothing may be typed into a field beneath. Later, so that the field's handler does not run inside the caller.
    after(0, [this] { engine().input().setKeyboardFocus(nullptr); });
}

void kavo_popup::addMessage(App& app, DialogPlate& plate, bool isSmall) {
    const Box card = plate.card();
    const double width = card.width() - (isSmall ? 80 : 100);
    Text::Options message{.text = text(),
                          .size = smallFontSize,
                          .at = {0, -10},
                          .color = app.theme.mainTextColor,
                          .width = width,
                          .align = options_.align};
    if (options_.scrollView) {
        addTextPage(plate, Box::at({-width / 2, card.top + 105}, {width, card.height() - 215}), std::move(message));
        return;
    }
    // Kept for setText(), which fits a new text to the same height: a card 482 high leaves 300.
    messageHeight_ = card.height() - furnitureHeight;
    auto& text = plate.add<Text>(std::move(message));
    message_ = text;
    shrinkToHeight(text, messageHeight_);
}

void kavo_popup::setText(std::string text) {
    options_.text = std::move(text);
    if (!message_) return;
    // An earlier text may have been shrunk, so each new one starts from the full size again.
    message_->setFontSize(smallFontSize);
    message_->setText(*options_.text);
    shrinkToHeight(*message_, messageHeight_);
}

void kavo_popup::addMessageButtons(App& app, DialogPlate& plate) {
    // The second button needs both a caption and a handler. With it the centres lie at -95 and 95,
    // which leaves 10 between two plates of 180; alone, the first stands at 0.
    const bool hasSecond = !options_.buttonType.empty() && options_.buttonHandle;
    addButton(plate, app, options_.buttonType2, {hasSecond ? -buttonOffset : 0, plate.buttonY()},
              [this] { fadeOut(options_.buttonHandle2 ? options_.buttonHandle2 : options_.callback); });
    // Runs the handler alone: the popup stays up unless the handler closes it.
    if (hasSecond) addButton(plate, app, options_.buttonType, {buttonOffset, plate.buttonY()}, options_.buttonHandle);
}

void kavo_popup::addConfirmButtons(App& app, DialogPlate& plate) {
    // The tapped button hides while the other stays for the 200 ms of the fade. Agreeing at 0 ms
    // and refusing at 100 ms thus runs callbackReject at the end: fadeOut() ignores the second
    // call, but outcome_ is replaced after it.
    const auto addAnswer = [&](std::string text, double x, Color color, const std::function<void()>& answer) {
        auto& button = plate.add<kavo_button>(
            app,
            {.text = std::move(text), .fontSize = smallFontSize, .at = {x, plate.buttonY()}, .foregroundColor = color});
        button.onRelease = [this, &button, answer] {
            button.isVisible = false;
            fadeOut(answer);
            outcome_ = answer;  // Until the fade ends, the player may still change the answer.
        };
    };
    addAnswer("Đồng ý", buttonOffset, app.theme.warningColor, options_.callback);
    addAnswer("Từ chối", -buttonOffset, app.theme.accentColor, options_.callbackReject);
}

void kavo_popup::fadeOut(const std::function<void()>& outcome) {
    if (std::exchange(isFading_, true)) return;
    outcome_ = outcome;
    tweenAndRemove({.alpha = 0, .time = fadeTime, .onComplete = [this] { run(outcome_); }});
}

void kavo_popup::closeAtOnce() {
    remove();
    // A message runs both callbacks here, each if set; a question runs only the refusal.
    if (options_.type == Type::message) run(options_.callback);
    run(options_.callbackReject);
}

kavo_popup& showPopup(Node& owner, App& app, kavo_popup::Options options) {
    for (auto* function : {&options.callback, &options.callbackReject, &options.buttonHandle2, &options.buttonHandle}) {
        tieToOwner(*function, owner);
    }
    return app.engine.stage().add<kavo_popup>(app, std::move(options));
}

kavo_popup& showMessage(App& app, std::string text) {
    return showMessage(app.engine.stage(), app, std::move(text), {});
}

kavo_popup& showMessage(Node& owner, App& app, std::string text, std::function<void()> onClosed) {
    return showPopup(
        owner, app,
        {.text = std::move(text), .popupType = kavo_popup::Card::byLength, .callback = std::move(onClosed)});
}

kavo_popup& showConfirm(Node& owner, App& app, std::string text, std::function<void()> onAgree,
                        std::function<void()> onRefuse) {
    return showPopup(owner, app,
                     {.text = std::move(text),
                      .popupType = kavo_popup::Card::byLength,
                      .type = kavo_popup::Type::confirm,
                      .callback = std::move(onAgree),
                      .callbackReject = std::move(onRefuse)});
}

}  // namespace vemora
