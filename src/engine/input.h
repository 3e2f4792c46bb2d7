#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/signal.h"
#include "base/weak.h"
#include "engine/touch.h"

namespace vemora {

class Engine;
class Node;

/// Routes touches, the wheel and the keyboard to nodes.
class Input {
public:
    explicit Input(Engine& engine);

    /// The back key's release.
    Signal<> backKey;

    /// Null takes the keyboard away. A touch that begins outside the node does so too, as does hiding the node.
    void setKeyboardFocus(Node* node);
    Node* keyboardFocus() const;
    /// The field with the keyboard has put the input method's word in composition into its text itself: the input
    /// method is told to let it go, and the word that it commits for it is dropped rather than typed again.
    void takeComposition();

    void setTouchFocus(int touchId, Node& node);
    Node* touchFocus(int touchId) const;

    /// The leaves under a point of the stage that a touch could reach, topmost first.
    std::vector<Node*> nodesAt(Vec2 position) const;

    // Called by the engine.
    void touch(TouchPhase phase, Vec2 position, int id);
    void wheel(Vec2 position, Vec2 notches);
    void key(const KeyEvent& event);
    void text(const TextEvent& event);
    void dropStaleKeyboardFocus();
    /// Once a frame: the input method keeps its candidates beside the field that she types in, wherever a new layout
    /// or another shape of the window moves it.
    void keepCandidatesByTheField();

private:
    struct Finger {
        Vec2 start;
        Weak<Node> receiver;  // Who took its beginning.
        Weak<Node> focus;
        bool isFocused = false;  // Stays true when the focus node goes, so that nothing beneath gets half a touch.
        bool isIntercepted = false;
    };

    Node* propagate(const Touch& touch);
    void offerToAncestors(const Touch& touch, Finger& finger);

    Engine& engine_;
    std::map<int, Finger> fingers_;
    void startTextInput();

    Weak<Node> keyboard_;
    Box candidates_;  ///< The field's place on the window, as the input method was last told it.
    bool isTyping_ = false;
    std::string composing_;  ///< What the input method last showed in composition.
    std::string owed_;       ///< A word that the input method still commits, although a field already has it.
};

}  // namespace vemora
