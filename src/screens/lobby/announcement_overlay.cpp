/*
 * Draws the frame of the overlay at once, then asks the server for the administrators' messages
 * and fills the body when the answer comes. The answer's handler empties the body, adds paper,
 * reader and titles on success, and adds the checkbox either way. A tap on a title passes its
 * message to the reader, which is emptied and filled again. Each toggle of the checkbox goes
 * straight into the remembered settings.
 */
#include "screens/lobby/announcement_overlay.h"

#include <span>

#include "app/remember_info.h"
#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/switch.h"
#include "engine/widgets/web_view.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/skins.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "screens/shared/turning_light.h"

namespace vemora::lobby {
namespace {

constexpr Box card = Box::around({}, {1072.8, 614.4});
// Measured from the card's centre: the right edge is 536.4 - 20 = 516.4 and the centre 516.4 -
// 396.5 = 119.9, so the left edge falls at -276.6 and the title column ends 10 before it.
constexpr Box paper = Box::around({card.right - 20 - 793.0 / 2, 10}, {793, 422.5});
constexpr Box page = Box::around(paper.centre(), {paper.width() - 30, paper.height() - 30});
/// Five titles show; any more scroll.
constexpr Box titleColumn{card.left, card.top + 95, paper.left - 10, card.bottom - 20};
// Measured from the corner of the scrolled content, not from the card's centre. With a pitch of
// 100, titles sit at 45, 145, 245, 345 and 445 in a column 499.4 high.
constexpr Vec2 firstTitle{110, 45};
constexpr double titlePitch = 100;
constexpr std::size_t maxTitles = 50;

}  // namespace

void AnnouncementOverlay::create() {
    addTurningLight(*this, app_, {1680, 1660}, {CX, CY - 30});
    plate_ = add<DialogPlate>(app_, {.title = "THÔNG BÁO",
                                     .size = card.size(),
                                     .at = {CX, CY + 20},
                                     .stripWidth = 900,
                                     .onClose = [this] { app_.scenes.hideOverlay(fade(200)); },
                                     .closesOnDim = true});
    body_ = plate_->add<Group>();
    // The launcher lies beneath the dim, and stays where the lobby rests it.
    if (const Screen* beneath = app_.currentScreen()) freeLanes = beneath->freeLanes;
    loading_.show();

    // Registered before the request goes out, so that the answer finds its listener.
    scope() += app_.client.addRequestListener(net::onGetSystemMessageDone, [this](auto result, const auto& messages) {
        loading_.hide();
        body_->clear();
        // A success without a list counts as an empty one: the paper is drawn, with no titles
        // beside it.
        if (result == net::ResultCode::SUCCESS) addMessages(messages.value_or(std::vector<net::SystemMessageRecord>()));
        addShowAgainBox();
    });
    app_.client.getSystemMessage(net::SystemMessageType::ADMIN_MESSAGE);
}

// Tells the screen beneath in the did phase only; without such a screen nothing happens.
void AnnouncementOverlay::hide(Phase phase) {
    Screen* beneath = app_.currentScreen();
    if (phase == Phase::did && beneath) beneath->overlayEnded();
}

void AnnouncementOverlay::addMessages(const std::vector<net::SystemMessageRecord>& messages) {
    body_->add<Image>(
        {.picture = app_.assets.image("/annouce_bkg_scroll.png"), .size = paper.size(), .at = paper.centre()});
    reader_ = body_->add<ScrollView>({.size = page.size(), .topLeft = {page.left, page.top}});
    if (messages.empty()) return;

    Group& titles =
        body_->add<ScrollView>({.size = titleColumn.size(), .topLeft = {titleColumn.left, titleColumn.top}}).content();
    auto& marker = titles.add<Image>({.picture = app_.assets.frame("extra", "muiten_baodanh"),
                                      .size = {22, 20},
                                      .at = firstTitle + Vec2{kavo_button::standardSize.width / 2 + 25, 0}});
    marker.rotation = -90;

    Vec2 at = firstTitle;
    for (const auto& message : std::span(messages).first(std::min(messages.size(), maxTitles))) {
        // The lambda copies the message and its position, because the list lasts only as long as
        // the answer's handler and the loop moves on. The marker is held by reference: it lives in
        // the same group as the buttons, so its y can be set to theirs and it scrolls with them.
        addButton(titles, app_, utf8::shorten(message.title, 12, 11, "..."), at, [this, &marker, message, at] {
            showMessage(message);
            marker.y = at.y;
        });
        at.y += titlePitch;
    }
    // Agrees with the marker, which starts beside the first title. The early return above keeps
    // front() off an empty list.
    showMessage(messages.front());
}

// Needs the reader that addMessages() makes. A display type other than TEXT or LINK leaves the
// reader blank.
void AnnouncementOverlay::showMessage(const net::SystemMessageRecord& message) {
    reader_->scrollToStart(200);
    Group& content = reader_->content();
    content.clear();
    if (message.contentDisplayType == net::ContenDisplayType::TEXT) {
        content.add<Text>({.text = message.contentData,
                           .font = fontStyle,
                           .size = normalFontSize,
                           .anchor = anchors::topLeft,
                           .color = app_.theme.mainTextColor,
                           .width = page.width()});
    } else if (message.contentDisplayType == net::ContenDisplayType::LINK) {
        // Captures the engine instead of this, and puts the alert on the stage, outside the
        // content that the next message clears.
        const auto onError = [&engine = engine()](const std::string& error) {
            engine.stage().add<Alert>({.title = "Error!", .message = error});
        };
        content.add<WebView>(
            {.size = page.size(), .at = reader_->clip->centre(), .url = message.contentData, .onError = onError});
    }
}

void AnnouncementOverlay::addShowAgainBox() {
    const auto& box = addCheckbox(*body_, app_, {card.right - 53, card.bottom - 47}, app_.rememberInfo.isDisplayAgain,
                                  [this](bool isOn) {
                                      app_.rememberInfo.isDisplayAgain = isOn;
                                      app_.saveRememberInfo();
                                  });
    body_->add<Text>({.text = app_.dictionary.getString("annoucement.display_again"),
                      .font = fontStyleBold,
                      .size = smallFontSize,
                      .at = {box.bounds().left - 8, box.y},
                      .anchor = anchors::right,
                      .color = plate_->ink(app_.theme.mainTextColor)});
}

}  // namespace vemora::lobby
