#include "screens/lobby/services/headline_ticker.h"

#include "app/app.h"
#include "base/random.h"
#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "net/account.h"
#include "net/lobby.h"
#include "net/velt_client.h"
#include "screens/lobby/frame/top_bar.h"
#include "screens/lobby/services/mini_game_launcher.h"

namespace vemora::lobby {
namespace {

constexpr double stripHeight = 44;
constexpr double windowHeight = 52;
constexpr double roomBesideStrip = 500;
constexpr double stride = 4;
/// Pushed headlines go on arriving while the strip is down; beyond this many, the oldest give way. Of the normal ones,
/// which answers bring and which stay for the run, no more than this many are kept.
constexpr std::size_t maxWaiting = 100;
/// A longer headline, which no strip shows in time, is cut short.
constexpr std::size_t mostHeadlineBytes = 1024;

std::string cut(std::string_view headline) {
    return utf8::shorten(headline, mostHeadlineBytes, mostHeadlineBytes - 3, "...");
}

/// Scrolls one text after another from right to left.
class Strip final : public Group {
public:
    Strip(App& app, std::function<std::string()> nextText)
        : Group(app.engine, {CX, app.engine.screen().MINY + TopBar::barHeight + stripHeight / 2}),
          nextText_(std::move(nextText)),
          color_(app.theme.mainTextColor),
          window_(add<Group>()) {
        const double length = screen().W - roomBesideStrip;
        add<Image>({.picture = app.assets.frame("frame", "headline"), .size = {length, stripHeight}}).toBack();
        window_.clip = Box::around({}, {length, windowHeight});
        everyFrame([this](double) { HeadUpRun(); });
    }

private:
    /// Acts on every second frame, and rests one frame more between two texts.
    void HeadUpRun() {
        if (++frames_ < 3) return;
        frames_ = 1;
        if (!contentDisplay_) {
            contentDisplay_ =
                window_.add<Text>({.text = nextText_(), .font = fontStyle, .size = smallFontSize, .color = color_});
            contentDisplay_->setLeft(window_.clip->right);
        } else if (contentDisplay_->bounds().right > window_.clip->left) {
            contentDisplay_->x -= stride;
        } else {
            contentDisplay_->remove();
            frames_ = 0;
        }
    }

    std::function<std::string()> nextText_;
    Color color_;
    Group& window_;
    Weak<Text> contentDisplay_;
    int frames_ = 0;
};

}  // namespace

void HeadlineTicker::displayHeadMessage() {
    if (app_.underReview || !app_.isInVietnam()) return;
    if (hasMessages() && !strip_) strip_ = app_.engine.stage().add<Strip>(app_, [this] { return nextPick(); });
    app_.state<MiniGameLauncher>().toFront();
}

void HeadlineTicker::removeHeadMessage() {
    waiting_.cancel();
    remove(strip_);
}

void HeadlineTicker::displayAfter(Node& scene, double delay) {
    waiting_.cancel();
    waiting_ = scene.after(delay, [this] {
        // An overlay that has opened meanwhile puts the strip up itself when it closes.
        if (app_.scenes.overlayName().empty()) displayHeadMessage();
    });
}

void HeadlineTicker::request(Node& scene) {
    if (hasMessages() || app_.underReview) return;
    answer_.cancel();
    answer_ = scene.scope().keep(
        app_.client.addRequestListener(net::onGetSystemMessageDone, [this, &scene](auto, const auto& messages) {
            if (!messages) return;
            for (const auto& message : *messages) {
                if (globalQueueNormal_.size() == maxWaiting) break;
                globalQueueNormal_.push_back(cut(message.contentData));
            }
            displayAfter(scene, 1000);
        }));
    app_.client.getSystemMessage(net::SystemMessageType::HEADLINE_MESSAGE);
}

void HeadlineTicker::hearPushedHeadlines() {
    pushed_ = app_.client.addNotificationListener(net::onNewHeadline, [this](const std::string& text) {
        if (globalQueueHigh_.size() == maxWaiting) globalQueueHigh_.pop_front();
        globalQueueHigh_.push_back(cut(text));
    });
}

std::string HeadlineTicker::nextPick() {
    if (!globalQueueHigh_.empty()) {
        std::string text = std::move(globalQueueHigh_.front());
        globalQueueHigh_.pop_front();
        return text;
    }
    const auto draw = [this] { return app_.random.between(0, static_cast<int>(globalQueueNormal_.size()) - 1); };
    const int drawn = draw();
    lastIndex_ = drawn == lastIndex_ ? draw() : drawn;
    return globalQueueNormal_[*lastIndex_];
}

}  // namespace vemora::lobby
