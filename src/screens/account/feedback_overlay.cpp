/*
 * Collects a text and one of four kinds, and sends them with details of the player and the device.
 * The radio buttons write the choice to kind_, and submit reads it together with the text box.
 * From then on the form waits for the listener set up in create, which reports the result and
 * closes the form.
 */
#include "screens/account/feedback_overlay.h"

#include "kit/skins.h"
#include "net/account.h"
#include "net/velt_client.h"

namespace vemora::account {
namespace {

struct Kind {
    net::FeedbackType type;
    const char* labelKey;
    Vec2 at;
};

// Two columns 290 apart and two rows 70 apart, in the plate's coordinates.
constexpr Kind kinds[] = {{net::FeedbackType::USER_INTERFACE, "feedback.ui", {-380, 136}},
                          {net::FeedbackType::GAME, "feedback.game", {-90, 136}},
                          {net::FeedbackType::ACCOUNT, "feedback.account", {-380, 206}},
                          {net::FeedbackType::OTHER, "feedback.other", {-90, 206}}};

}  // namespace

FeedbackOverlay::FeedbackOverlay(App& app)
    : FormOverlay(app, {.title = "GỬI GÓP Ý", .closeButtonEffect = {}, .audience = Audience::mainLobbyOnly}) {}

void FeedbackOverlay::create() {
    addTextBox();
    addKinds();
    addSubmitButton("Gửi góp ý", [this] { submit(); });

    scope() += app_.client.addRequestListener(net::onFeedbackDone, [this](net::ResultCode result) {
        const bool isSent = result == net::ResultCode::SUCCESS;
        // A failure closes the form as well, once its popup is dismissed.
        tellAndClose(app_.dictionary.getString(isSent ? "feedback.send_successfull" : "feedback.send_failed"));
    });
}

void FeedbackOverlay::addTextBox() {
    text_ = fields_.add(
        plate_.add<kavo_textfield>(app_, {.defaultSrc = app_.assets.frame("extra", "layout_trong"),
                                          .size = {856, 250},
                                          .at = {0, -30},
                                          .hintText = app_.dictionary.getString("feedback.input_feedback_content"),
                                          .hintColor = app_.theme.mainTextColor,
                                          .textSize = normalTextFieldFontSize,
                                          .isMultiline = true}));
}

void FeedbackOverlay::addKinds() {
    for (const Kind& kind : kinds) {
        // The radio that matches kind_ starts out selected, which is OTHER at first. The callback
        // may keep a reference to the array element after the loop, because kinds has static
        // storage.
        const auto& radio = addRadio(plate_, app_, kind.at, kind.type == kind_, [this, &kind] { kind_ = kind.type; });
        plate_.add<Text>({.text = app_.dictionary.getString(kind.labelKey),
                          .size = smallFontSize,
                          .at = {radio.bounds().right + 20, kind.at.y},
                          .anchor = anchors::left,
                          .color = app_.theme.mainTextColor,
                          .fitWidth = 200});
    }
}

void FeedbackOverlay::submit() {
    // The text box is the only entry in fields_, so this tests the content alone; the kind needs
    // no check, as kind_ has a default.
    if (fields_.isAnyEmpty()) return refuse("feedback.input_feedback_content", kavo_popup::Card::large);
    wait();
    app_.client.feedback({.userId = app_.player.userId,
                          .clientVersion = app_.clientVersion,
                          .platform = app_.device.platform,
                          .model = app_.device.model,
                          .type = kind_,
                          .content = text_->text()});
}

}  // namespace vemora::account
