/*
 * Shows a dialog for writing a message and sends it to one player. The send button checks both
 * fields, raises the wait overlay and passes the texts to the client. The answer arrives at the
 * listener added in create, which lowers the overlay and opens a popup with the outcome. That
 * popup and the dialog's own close button both end in closeCompose.
 */
#include "screens/social/compose.h"

#include "engine/scenes.h"
#include "kit/dialog_plate.h"
#include "kit/dral_notify.h"
#include "kit/kavo_button.h"
#include "net/social.h"
#include "net/velt_client.h"
#include "screens/shared/framed_screen.h"

namespace vemora::social {
namespace {

constexpr double fadeTime = 200;
constexpr double labelLeft = -390;
constexpr double fieldRight = 390;
constexpr Size lineSize{574, 60};
constexpr Size boxSize{574, 208};

}  // namespace

void Compose::create() {
    auto& plate = add<DialogPlate>(app_, {.title = "NHẮN TIN", .onClose = [this] { closeCompose(); }});
    title_ = addField(plate, "Tiêu đề:", -140, false);
    content_ = addField(plate, "Nội dung:", -64, true);
    // The right edge is set afterwards so that the button lines up with the fields, whatever its
    // width.
    addButton(plate, app_, "Gửi", {0, plate.buttonY()}, [this] { sendTapped(); }).setRight(fieldRight);
    scope() += app_.client.addRequestListener(net::onSendMessageDone, [this](auto result) { answered(result); });
}

void Compose::hide(Phase phase) {
    // Waits until the dialog is gone, and tells the screen below only if that is the friends
    // screen.
    if (phase == Phase::did && app_.scenes.isCurrent(routes::friends)) app_.currentScreen()->overlayEnded();
}

// `top` is the field's upper edge. The label is centred on the height of a single line, so beside
// the tall box it stands level with the first line. Both fields are 574 wide and end at 390, which
// puts their centre at 103 and their left edge at -184.
kavo_textfield& Compose::addField(Group& plate, const char* label, double top, bool isMultiline) {
    plate.add<Text>({.text = label,
                     .font = fontStyleBold,
                     .size = normalFontSize,
                     .at = {labelLeft, top + lineSize.height / 2},
                     .anchor = anchors::left,
                     .color = app_.theme.mainTextColor});
    const Size size = isMultiline ? boxSize : lineSize;
    return plate.add<kavo_textfield>(app_, {.defaultSrc = app_.assets.frame("extra", "layout_trong"),
                                            .size = size,
                                            .at = {fieldRight - size.width / 2, top + size.height / 2},
                                            .isMultiline = isMultiline});
}

void Compose::hideFields() {
    title_->hide();
    content_->hide();
}

void Compose::sendTapped() {
    // Returns before anything is hidden, so the player can go on typing in the same fields.
    if (title_->text().empty() || content_->text().empty()) {
        initNotification(app_, "Tiêu đề và nội dung không được trống");
        return;
    }
    loading_.show();
    // The texts are read after the fields are hidden, so hiding must not clear them.
    hideFields();
    app_.client.sendMessage(friendId_, title_->text(), content_->text());
}

void Compose::answered(net::ResultCode result) {
    loading_.hide();
    // Every result but SUCCESS counts as a failure. In both cases the popup closes the dialog, so
    // the hidden fields need not come back.
    const char* key = result == net::ResultCode::SUCCESS ? "send_mess.success" : "send_mess.failed";
    fadeInPopup(add<kavo_popup>(app_, {.text = app_.dictionary.getString(key),
                                       .popupType = kavo_popup::Card::small,
                                       .callback = [this] { closeCompose(); }}));
}

void Compose::closeCompose() {
    // Needed when the dialog is closed without sending. After a send this is the second call, so
    // hiding twice has to do no harm.
    hideFields();
    app_.scenes.hideOverlay(fade(fadeTime));
}

void openCompose(App& app, net::UserId recipient) {
    app.scenes.showOverlay(routes::send_mess({.friendId = recipient}), fade(fadeTime));
}

}  // namespace vemora::social
