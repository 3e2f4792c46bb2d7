/*
 * Gives dialog forms their plate, their rows of label and field, and one cycle for requests. wait
 * covers the fields and shows the loading sign; tell ends that wait with a popup, whose callback
 * decides whether the fields are uncovered or the form closes. refuse goes through tell as well,
 * without a wait before it.
 */
#include "screens/account/form_overlay.h"

#include "engine/scenes.h"
#include "kit/kavo_button.h"

namespace vemora::account {
namespace {

constexpr double sideMargin = 45;
constexpr double labelGap = 10;
constexpr double fieldHeight = 60;

}  // namespace

FormOverlay::FormOverlay(App& app, Frame frame)
    : Screen(app),
      plate_(add<DialogPlate>(
          app, {.title = std::move(frame.title),
                .onClose = [&app, effect = frame.closeButtonEffect] { app.scenes.hideOverlay(effect); }})),
      audience_(frame.audience) {}

void FormOverlay::hide(Phase phase) {
    if (phase == Phase::will) {
        fields_.cover();
        // A popup still open goes away as the form starts to hide.
        vemora::remove(popup_);
    } else {
        announceOverlayEnded(app_, audience_);
    }
}

void FormOverlay::addLabel(const Row& row) {
    plate_.add<Text>({.text = row.label,
                      .font = fontStyleBold,
                      .size = row.labelSize,
                      .at = {plate_.card().left + sideMargin, row.y},
                      .anchor = anchors::left,
                      .color = app_.theme.mainTextColor,
                      .fitWidth = plate_.card().width() - 2 * sideMargin - row.fieldWidth - labelGap});
}

kavo_textfield& FormOverlay::addRow(const Row& row, kavo_textfield::Options field) {
    addLabel(row);
    field.size = {row.fieldWidth, fieldHeight};
    field.at = {plate_.card().right - sideMargin - row.fieldWidth / 2, row.y};
    return fields_.add(plate_.add<kavo_textfield>(app_, std::move(field)));
}

void FormOverlay::addSubmitButton(std::string text, std::function<void()> onRelease) {
    // setRight then replaces the x of 0; only the height given here remains.
    addMainButton(plate_, app_, std::move(text), {0, plate_.buttonY()}, std::move(onRelease))
        .setRight(plate_.card().right - sideMargin);
}

void FormOverlay::refuse(std::string_view textKey, kavo_popup::Card card) {
    tell(
        app_.dictionary.getString(textKey), [this] { fields_.uncover(); }, card);
}

void FormOverlay::wait() {
    fields_.cover();
    loading_.show();
}

void FormOverlay::tell(std::string text, std::function<void()> onClosed, kavo_popup::Card card) {
    fields_.cover();
    loading_.hide();
    // Drops an earlier popup, so popup_ refers to the one on show.
    vemora::remove(popup_);
    popup_ = add<kavo_popup>(app_, {.text = std::move(text), .popupType = card, .callback = std::move(onClosed)});
}

void FormOverlay::tellAndClose(std::string text) {
    tell(std::move(text), [this] { close(); });
}

void FormOverlay::close() {
    app_.scenes.hideOverlay(overlayFade);
}

}  // namespace vemora::account
