#include "kit/kavo_textfield.h"

#include "app/app.h"
#include "engine/image.h"
#include "engine/shape.h"

namespace vemora {
namespace {

constexpr double margin = 12;
constexpr Size clearSize{30, 30};
/// Between the typed text's visible end and the clear mark, so that a long text never seems to run under the mark.
constexpr double clearGap = 10;
constexpr double clearTouchSide = 60;
/// Tells a hint from what was typed, also where both have the same colour.
constexpr double hintOpacity = 0.55;

}  // namespace

kavo_textfield::kavo_textfield(App& app, Options options)
    : Group(app.engine, options.at), callbackended_(std::move(options.callbackended)) {
    const Box frame =
        add<Image>({.picture = options.defaultSrc ? *options.defaultSrc : app.assets.frame("frame", "textfield_login"),
                    .size = options.size})
            .bounds();

    const double inset = options.isMultiline ? margin : 0;
    const Box typing{frame.left + margin, frame.top + inset,
                     frame.right - margin - (options.hasClearButton ? clearSize.width + clearGap : 0),
                     frame.bottom - inset};
    input_ = add<TextInput>({.size = typing.size(),
                             .at = typing.centre(),
                             .fontSize = options.textSize,
                             .color = options.textColor,
                             .hint = std::move(options.hintText),
                             .hintColor = options.hintColor.withAlpha(hintOpacity),
                             .inputType = options.inputType,
                             .isSecure = options.isSecure,
                             .isMultiline = options.isMultiline,
                             .onEdit = [this](EditPhase phase) { edited(phase); }});
    if (options.hasClearButton) addClearButton(app, frame);
    cover_ = addHitArea(*this, frame.size(), frame.centre());
    cover_->swallowTouches();
    cover_->isHitTestable = false;
    setText(options.text);
}

void kavo_textfield::setCovered(bool isCovered) {
    cover_->isHitTestable = isCovered;
    if (isCovered && input_->isEditing()) input_->endEditing();
    updateClearButton();
}

void kavo_textfield::setText(std::string_view text) {
    input_->setText(text);
    updateClearButton();
}

void kavo_textfield::addClearButton(App& app, const Box& frame) {
    clear_ = add<Group>(Vec2{frame.right - margin - clearSize.width / 2, 0});
    addHitArea(*clear_, {clearTouchSide, std::min(frame.height(), clearTouchSide)});
    clear_->add<Image>({.picture = app.assets.frame("frame", "clear"), .size = clearSize});
    clear_->onTap([this] { setText(""); });
}

void kavo_textfield::edited(EditPhase phase) {
    updateClearButton();
    // The return key ends editing too, which runs the callback once, as losing the focus does.
    if (phase == EditPhase::ended && callbackended_) callbackended_();
    if (phase != EditPhase::submitted || !input_) return;
    input_->endEditing();
    if (onReturn && isLive()) onReturn();
}

void kavo_textfield::updateClearButton() {
    // Where it could take no touch, the button would only tell that the field is broken.
    if (clear_) clear_->isVisible = !text().empty() && !isCovered();
}

}  // namespace vemora
