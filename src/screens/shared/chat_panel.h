#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/color.h"
#include "engine/group.h"

namespace vemora {

class App;
class Rect;
class ScrollView;
class TextInput;

/// The chat of the lobby and of a table: a list of lines over a text field, which slides in from the left edge. It
/// starts closed, with only its button showing. Its parent must lie at the stage's origin.
class ChatPanel : public Group {
public:
    static constexpr std::size_t maxLines = 49;
    /// A longer line, which nobody types, is cut short.
    static constexpr std::size_t mostLineBytes = 1024;

    struct Options {
        /// Gets what was typed, unless that is blank. False refuses it, and the text stays in the field.
        std::function<bool(const std::string& text)> onSend;
        double buttonY = CY + 100;
        /// Where the panel ends, above what the screens show below it; the panel is centred on the screen otherwise.
        std::optional<double> bottom;
    };

    ChatPanel(App& app, Options options);

    /// Adds "sender: message" at the end and raises the new-message mark.
    void addLine(const std::string& sender, const std::string& message, Color color);

    bool isOpen() const { return state_ == State::open; }
    /// Whether the mark tells of lines that came while the panel was closed.
    bool hasNewLines() const;
    void markRead();
    /// Where the panel lies while it is open.
    const Box& openBox() const { return panel_; }

    /// Moves the button, with its mark, to this height at the left edge. Open, the button stays beside the panel.
    void placeButton(double y);

private:
    enum class State { closed, sliding, open };

    void addInputBar(App& app, const Box& bar);
    /// The height of the button's centre while the panel is open.
    double openButtonY() const;
    void toggle();
    void slideIn();
    void slideOut();
    void send();

    Options options_;
    Box panel_;
    Rect& catcher_;
    Group& body_;
    Weak<ScrollView> chatScrollview_;
    Weak<TextInput> field_;
    Group& button_;  // With its mark.
    double restY_;
    Weak<Node> newChatMark_;
    State state_ = State::closed;
};

}  // namespace vemora
