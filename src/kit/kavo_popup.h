#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/text.h"

namespace vemora {

class App;
class DialogPlate;

/// The modal message box. It closes itself through its controls and then runs the caller's function, once.
/// `parent.add<kavo_popup>` makes one that goes with its parent; the functions below put one above all scenes.
class kavo_popup : public Group {
public:
    enum class Card {
        small,
        large,
        byLength,  ///< Small for a text of less than 200 bytes.
    };
    enum class Type { message, confirm };

    struct Options {
        std::optional<std::string> text;
        std::string title = "THÔNG BÁO";
        Card popupType = Card::large;
        Type type = Type::message;
        Align align = Align::center;
        bool scrollView = false;
        /// After a message was closed in any way, or a question agreed to.
        std::function<void()> callback;
        /// After a question was refused or closed, or behind `callback` when a message's close button was used.
        std::function<void()> callbackReject;
        /// A message's main button, and what it runs in place of `callback`.
        std::string buttonType2 = "Đóng";
        std::function<void()> buttonHandle2;
        /// With both, a message has a second button, which leaves the popup open.
        std::string buttonType;
        std::function<void()> buttonHandle;
    };

    kavo_popup(App& app, Options options);

    const std::string& text() const { return *options_.text; }
    /// Shows another message in place, on the same card.
    void setText(std::string text);
    /// Its close has begun: it takes nothing more.
    bool isClosing() const { return isFading_; }

private:
    void addMessage(App& app, DialogPlate& plate, bool isSmall);
    void addMessageButtons(App& app, DialogPlate& plate);
    void addConfirmButtons(App& app, DialogPlate& plate);
    void fadeOut(const std::function<void()>& outcome);
    void closeAtOnce();

    Options options_;
    Weak<Text> message_;
    double messageHeight_ = 0;
    std::function<void()> outcome_;
    bool isFading_ = false;
};

// These popups lie above all scenes and outlive a scene change. Their functions run only while `owner` is live, so
// they may capture it. A function that must run in any case has the stage as its owner.

kavo_popup& showPopup(Node& owner, App& app, kavo_popup::Options options);
/// On the card that fits the text.
kavo_popup& showMessage(App& app, std::string text);
kavo_popup& showMessage(Node& owner, App& app, std::string text, std::function<void()> onClosed);
kavo_popup& showConfirm(Node& owner, App& app, std::string text, std::function<void()> onAgree,
                        std::function<void()> onRefuse = {});

}  // namespace vemora
