#include "screens/lobby/services/global_chat_room.h"

#include "app/app.h"
#include "base/clock.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "kit/dral_notify.h"
#include "net/lobby.h"
#include "net/velt_client.h"
#include "screens/lobby/frame/bottom_bar.h"
#include "screens/lobby/services/floating_layer.h"
#include "screens/routes.h"
#include "screens/shared/chat_panel.h"

namespace vemora::lobby {
namespace {

constexpr std::int64_t secondsBetweenLines = 5;
constexpr Color systemColor = Color::rgb(200, 0, 0);
constexpr double menuGap = 6;

}  // namespace

void GlobalChatRoom::initChatPopup() {
    remove();
    lastSendTime_ = 0;
    lines_.clear();
    hasEnded_ = false;
    buildPanel();
}

void GlobalChatRoom::buildPanel() {
    const bool hasNewLines = globalChatGroup_ && globalChatGroup_->hasNewLines();
    remove();
    laidOutFor_ = app_.engine.screen();
    // Open, it ends above the lobby screens' menus, which it would cut.
    auto& panel = app_.engine.stage().add<ChatPanel>(
        app_, {.onSend = [this](const std::string& text) { return sendGlobalChat(text); },
               .bottom = laidOutFor_.MAXY - BottomBar::reach - menuGap});
    panel.scope() += app_.client.addNotificationListener(net::onGlobalChatNotification,
                                                         [this](const auto& line) { onGlobalChatNotification(line); });
    for (const Line& line : lines_) panel.addLine(line.sender, line.message, line.color);
    if (!hasNewLines) panel.markRead();
    // Several roads lead to a table and back, so the panel watches the scene for itself. The login, which a lost line
    // leads to from anywhere, ends the panel's session: nothing can be sent from there, and it stays hidden until the
    // lobby builds the next, or builds none in review mode. A scene laid out for another shape of the window brings a
    // panel laid out for it too.
    // Its button rests where the screen leaves room for it. While a dialog is up, the panel, open or closed, lies
    // beneath the dialog's dim; it stays out of the scenes and overlays, which would take its lines with them.
    panel.everyFrame([this, &panel](double) {
        hasEnded_ = hasEnded_ || app_.scenes.isCurrent(routes::login);
        panel.isVisible = !hasEnded_ && !isAtTable();
        if (panel.isVisible && isLaidOutAnew()) return buildPanel();
        panel.placeButton(app_.freeLanes().chatButtonY.value_or(ChatPanel::Options{}.buttonY));
        app_.state<FloatingLayer>().keep(panel, FloatingLayer::Reach::stage);
    });
    globalChatGroup_ = panel;
}

bool GlobalChatRoom::isLaidOutAnew() const {
    const ScreenArea& screen = app_.engine.screen();
    return screen != laidOutFor_ && app_.engine.visibleArea() == screen.box();
}

void GlobalChatRoom::remove() {
    vemora::remove(globalChatGroup_);
}

void GlobalChatRoom::onGlobalChatNotification(const net::GlobalChatRecord& line) {
    if (isAtTable()) return;
    lastSendTime_ = app_.clock.epochSeconds();
    const Color playersColor = line.userId == app_.player.userId ? app_.theme.warningColor : app_.theme.mainTextColor;
    const Line& shown = lines_.emplace_back(
        line.displayName, line.message, line.userId == net::GlobalChatRecord::systemId ? systemColor : playersColor);
    globalChatGroup_->addLine(shown.sender, shown.message, shown.color);
    if (lines_.size() > ChatPanel::maxLines) lines_.pop_front();
}

bool GlobalChatRoom::sendGlobalChat(const std::string& text) {
    if (app_.clock.epochSeconds() - lastSendTime_ < secondsBetweenLines) {
        initNotification(app_, "Vui lòng không chat quá nhanh.");
        return false;
    }
    app_.client.chatGlobal(text);
    return true;
}

bool GlobalChatRoom::isAtTable() const {
    return app_.scenes.isCurrent(routes::ingame) || app_.scenes.isCurrent(routes::ingame2);
}

}  // namespace vemora::lobby
