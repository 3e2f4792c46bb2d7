#include "screens/shared/chat_panel.h"

#include <cctype>

#include "app/app.h"
#include "base/utf8.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/labels.h"

namespace vemora {
namespace {

constexpr double barHeight = 60;
constexpr double sendWidth = 120;
constexpr double margin = 20;
constexpr Size buttonSize{90, 114};

/// Only one trailing blank is overlooked.
bool isBlank(const std::string& text) {
    return text.empty() || (text.size() == 1 && std::isspace(static_cast<unsigned char>(text.front())));
}

Box panelBox(const ScreenArea& area, const ChatPanel::Options& options) {
    Box panel = Box::around({area.MINX + area.W / 4, CY}, {area.W / 2, area.H - 250});
    if (options.bottom) panel.bottom = std::min(panel.bottom, *options.bottom);
    return panel;
}

/// True for colours that would not read on the panel's black.
bool isDark(Color color) {
    return 0.3 * color.red + 0.6 * color.green + 0.1 * color.blue < 0.4;
}

}  // namespace

ChatPanel::ChatPanel(App& app, Options options)
    : Group(app.engine),
      options_(std::move(options)),
      panel_(panelBox(screen(), options_)),
      catcher_(addHitArea(*this, {4 * screen().W, screen().H}, {screen().MINX, CY})),
      body_(add<Group>()),
      button_(add<Group>()),
      restY_(options_.buttonY) {
    x = -panel_.width();
    body_.isVisible = catcher_.isHitTestable = false;
    catcher_.color = colors::black;  // While the panel is open, the screen beside it darkens.
    catcher_.onTap([this] { toggle(); });

    // Opaque, or the screen behind would shine through the lines.
    body_.add<Rect>({.size = panel_.size(),
                     .at = panel_.centre(),
                     .color = app.theme.accentColor,
                     .strokeWidth = 5,
                     .strokeColor = trimColor});
    body_.add<Rect>({.size = panel_.size(), .at = panel_.centre(), .color = colors::black, .alpha = 0.8});
    chatScrollview_ = body_.add<ScrollView>({.size = {panel_.width(), panel_.height() - barHeight},
                                             .topLeft = {panel_.left, panel_.top},
                                             .friction = 0.5,
                                             .endPadding = margin / 2});
    addInputBar(app, {panel_.left, panel_.bottom - barHeight, panel_.right, panel_.bottom});

    button_.y = restY_;
    auto& button = addImageButton(button_, app, app.assets.frame("button", "btn_chat"), buttonSize,
                                  {panel_.right + buttonSize.width / 2, 0}, [this] { toggle(); });
    newChatMark_ = button_.add<Image>({.picture = app.assets.frame("button", "chamthan"),
                                       .size = {50, 50},
                                       .at = {button.x, button.bounds().bottom},
                                       .anchor = anchors::bottom});
    newChatMark_->isVisible = false;
}

void ChatPanel::placeButton(double y) {
    restY_ = y;
    if (state_ != State::sliding) button_.y = state_ == State::open ? openButtonY() : restY_;
}

double ChatPanel::openButtonY() const {
    // Beside the open panel, the button lies over nothing that the screen shows below the panel.
    return std::min(restY_, panel_.bottom - buttonSize.height / 2);
}

void ChatPanel::addInputBar(App& app, const Box& bar) {
    const double divider = bar.right - sendWidth;
    const double middle = bar.centre().y;
    body_.add<Image>({.picture = app.assets.frame("extra", "thanhchat"), .size = bar.size(), .at = bar.centre()})
        .swallowTouches();
    body_.add<Image>({.picture = app.assets.frame("extra", "thanh_docchat"), .size = {2, 52}, .at = {divider, middle}});
    body_.add<Image>(
        {.picture = app.assets.frame("extra", "icon_send"), .size = {36, 36}, .at = {divider + 55, middle}});
    addHitArea(body_, {sendWidth, barHeight}, {divider + sendWidth / 2, middle}).onTap([this] { send(); });
    field_ = body_.add<TextInput>({.size = {bar.width() - sendWidth - margin, barHeight},
                                   .at = {(bar.left + divider) / 2, middle},
                                   .font = fontStyle,
                                   .fontSize = app.isAndroid ? 26 : normalTextFieldFontSize,
                                   .onEdit = [this](EditPhase phase) {
                                       if (phase == EditPhase::submitted) send();
                                   }});
}

void ChatPanel::addLine(const std::string& sender, const std::string& message, Color color) {
    newChatMark_->isVisible = true;
    Group& lines = chatScrollview_->content();
    auto& row = lines.add<Group>();
    auto& text = row.add<Text>({.text = utf8::shorten(sender + ": " + message, mostLineBytes, mostLineBytes - 3, "..."),
                                .font = fontStyle,
                                .size = smallFontSize,
                                .at = {margin, 0},
                                .anchor = anchors::topLeft,
                                .color = color,
                                .width = panel_.width() - margin});
    if (isDark(color)) {
        row.add<Rect>({.size = {panel_.width() - margin / 2, text.height()},
                       .at = {margin / 4, 0},
                       .anchor = anchors::topLeft,
                       .color = ivoryColor,
                       .cornerRadius = 8});
        text.toFront();
    }
    while (lines.numChildren() > maxLines) lines.child(0).remove();

    double top = margin;
    for (Node* line : lines.children()) {
        line->y = top;
        top += line->height();
    }
    chatScrollview_->scrollToEnd();
}

bool ChatPanel::hasNewLines() const {
    return newChatMark_->isVisible;
}

void ChatPanel::markRead() {
    newChatMark_->isVisible = false;
}

void ChatPanel::toggle() {
    if (state_ == State::sliding) return;
    markRead();
    std::exchange(state_, State::sliding) == State::closed ? slideIn() : slideOut();
}

void ChatPanel::slideIn() {
    toFront();
    body_.isVisible = true;
    catcher_.tweenTo({.alpha = lightDim, .easing = Easing::outExpo});
    button_.tweenTo({.y = openButtonY(), .easing = Easing::outExpo});
    tweenTo({.x = 0, .easing = Easing::outExpo, .onComplete = [this] {
                 state_ = State::open;
                 catcher_.isHitTestable = true;
             }});
}

void ChatPanel::slideOut() {
    field_->endEditing();
    catcher_.tweenTo({.alpha = 0, .easing = Easing::inExpo});
    button_.tweenTo({.y = restY_, .easing = Easing::inExpo});
    tweenTo({.x = -panel_.width(), .easing = Easing::inExpo, .onComplete = [this] {
                 state_ = State::closed;
                 body_.isVisible = catcher_.isHitTestable = false;
             }});
}

void ChatPanel::send() {
    const std::string text = field_->text();
    field_->endEditing();
    if (isBlank(text) || options_.onSend(text)) field_->setText("");
}

}  // namespace vemora
