#include "screens/account/message_detail.h"

#include "app/services/lobby_services.h"
#include "engine/scenes.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/web_view.h"
#include "kit/full_screen_frame.h"
#include "kit/labels.h"

namespace vemora::account {
namespace {

/// In bytes. A longer text scrolls.
constexpr std::size_t longestFixedText = 500;

}  // namespace

void MessageDetail::create() {
    auto& frame = add<FullScreenFrame>(
        app_, {.tabs = {message_.title}, .onBack = [this] { app_.scenes.hideOverlay(); }, .startsHidden = false});
    if (message_.contentDisplayType == net::ContenDisplayType::TEXT) addText(frame.content(), frame.panel());
    if (message_.contentDisplayType == net::ContenDisplayType::LINK) addPage(frame.content(), frame.panel());
}

void MessageDetail::show(Phase phase) {
    if (phase == Phase::will) app_.state<Headlines>().displayAfterEntering(*this);
}

void MessageDetail::hide(Phase phase) {
    if (phase == Phase::will) app_.state<Headlines>().removeHeadMessage();
}

void MessageDetail::addText(Group& parent, const Box& panel) {
    const Box box{panel.left + 60, panel.top + 50, panel.right - 60, panel.bottom - 40};
    Text::Options text{
        .text = message_.contentData, .size = normalFontSize, .anchor = anchors::topLeft, .width = box.width() - 20};
    if (message_.contentData.size() > longestFixedText) {
        addTextPage(parent, box, std::move(text));
        return;
    }
    auto& fixed = parent.add<Group>(Vec2{box.left, box.top});
    fixed.clip = Box::at({}, {box.width(), panel.height() - 160});
    shrinkToHeight(fixed.add<Text>(std::move(text)), fixed.clip->height());
}

void MessageDetail::addPage(Group& parent, const Box& panel) {
    parent.add<WebView>(
        {.size = {panel.width() - 20, panel.height() - 20},
         .at = panel.centre(),
         .url = message_.contentData,
         .onError = [this](const std::string& reason) { add<Alert>({.title = "Error!", .message = reason}); }});
}

}  // namespace vemora::account
