/*
 * Turns window events into calls on nodes. A touch goes to its focus node if it has one, otherwise
 * to the nodes found under it and their ancestors, and a `Finger` remembers the touch from its
 * beginning to its end. Keys and text go to the one node with the keyboard, after a focus that is
 * no longer shown has been dropped. Alongside runs the state of the input method: `isTyping_` says
 * that it was started, and `composing_` and `owed_` track a word that might otherwise arrive
 * twice.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/transform.h"
#include "platform/log.h"

namespace vemora {
namespace {

void collectHits(Node& node, Vec2 pointInParent, std::vector<Node*>& hits) {
    const bool isSeen = node.isVisible && node.alpha > 0;
    // `isHitTestable` excuses only this node's own hiding: a hidden group without it still shuts
    // off all its children.
    if (!node.isLive() || !(isSeen || node.isHitTestable)) return;
    const Transform transform = node.transform();
    // A node scaled to nothing has no inverse, and no point could be mapped into it.
    if (!transform.isInvertible()) return;
    const Vec2 point = transform.inverse().apply(pointInParent);

    const Group* group = node.asGroup();
    if (!group) {
        if (node.localBounds().contains(point)) hits.push_back(&node);
    } else if (!group->clip || group->clip->contains(point)) {
        // From the last child to the first, as the front one is last and hits are listed topmost
        // first.
        for (std::size_t i = group->numChildren(); i-- > 0;) collectHits(group->child(i), point, hits);
    }
}

bool deliver(Node* node, const Touch& touch) {
    if (!node || !node->isLive() || !node->onTouch) return false;
    const auto handler = node->onTouch;  // A copy, since the handler may replace itself.
    return handler(touch);
}

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {}

std::vector<Node*> Input::nodesAt(Vec2 position) const {
    std::vector<Node*> hits;
    collectHits(engine_.stage(), position, hits);
    return hits;
}

void Input::setTouchFocus(int touchId, Node& node) {
    const auto finger = fingers_.find(touchId);
    if (finger == fingers_.end()) return;
    finger->second.focus = node;
    finger->second.isFocused = true;
}

Node* Input::touchFocus(int touchId) const {
    const auto finger = fingers_.find(touchId);
    return finger == fingers_.end() ? nullptr : finger->second.focus.get();
}

void Input::touch(TouchPhase phase, Vec2 position, int id) {
    if (phase == TouchPhase::began) {
        touch(TouchPhase::cancelled, position, id);  // In case the end of this finger's last touch was lost.
        if (keyboard_ && !keyboard_->stageBounds().contains(position)) setKeyboardFocus(nullptr);
        fingers_[id] = {.start = position};
    }
    // Moves and ends without a known beginning stop here, as does the cancel above when nothing
    // was lost.
    if (!fingers_.contains(id)) return;
    Finger& finger = fingers_[id];
    const Touch touch{phase, position, finger.start, id};

    // Ancestors are asked before delivery, so the one that steps in gets this same move through
    // its new focus. After that nobody is asked again for this finger.
    if (phase == TouchPhase::moved && !finger.isIntercepted) offerToAncestors(touch, finger);
    if (finger.isFocused) {
        deliver(finger.focus.get(), touch);
    } else if (Node* receiver = propagate(touch); phase == TouchPhase::began) {
        // Set at the beginning only; later phases of a touch without focus go to whatever lies
        // under the finger by then.
        finger.receiver = receiver;
    }
    if (touch.isOver()) fingers_.erase(id);
}

Node* Input::propagate(const Touch& touch) {
    std::vector<Node*> asked;
    for (Node* hit : nodesAt(touch.position)) {
        // Leaves share ancestors. One that was asked has had all its own ancestors asked too, so
        // the climb can stop there.
        for (Node* node = hit; node && std::ranges::find(asked, node) == asked.end(); node = node->parent()) {
            asked.push_back(node);
            if (deliver(node, touch)) return node;
        }
    }
    return nullptr;
}

void Input::offerToAncestors(const Touch& touch, Finger& finger) {
    Node* holder = finger.isFocused ? finger.focus.get() : finger.receiver.get();
    for (Node* node = holder; node; node = node->parent()) {
        if (!node->isLive() || !node->interceptsTouch(touch)) continue;
        // The holder hears of the cancel while the focus is still as it was. When the holder
        // itself steps in, nothing is cancelled.
        if (node != holder) deliver(holder, {TouchPhase::cancelled, touch.position, touch.start, touch.id});
        setTouchFocus(touch.id, *node);
        finger.isIntercepted = true;
        return;
    }
}

void Input::wheel(Vec2 position, Vec2 notches) {
    for (Node* hit : nodesAt(position)) {
        bool coversWhatIsBeneath = false;
        for (Node* node = hit; node; node = node->parent()) {
            if (node->handleWheel(notches)) return;
            // A node that handles touches hides what lies beneath from the wheel too, even when
            // nobody on this branch used the turn.
            coversWhatIsBeneath |= static_cast<bool>(node->onTouch);
        }
        if (coversWhatIsBeneath) return;
    }
}

Node* Input::keyboardFocus() const {
    return keyboard_.get();
}

void Input::setKeyboardFocus(Node* node) {
    // Both tests are needed: when the node with the keyboard is gone, `keyboard_` is already null,
    // but text input still has to be stopped.
    if (node == keyboard_.get() && isTyping_ == (node != nullptr)) return;
    Node* previous = std::exchange(keyboard_, node).get();

    // The field that loses the keyboard keeps its word; the input method commits it all the same.
    if (!composing_.empty()) owed_ = std::exchange(composing_, {});
    if (std::exchange(isTyping_, node != nullptr)) engine_.platform().window.stopTextInput();
    if (node) startTextInput();

    // The nodes are told last, when the state is complete, since they may move the keyboard
    // themselves. The check below spares `node` the news of a focus that it has already lost.
    if (previous && previous->isLive()) previous->keyboardFocusChanged(false);
    if (node && node == keyboard_.get()) node->keyboardFocusChanged(true);
}

void Input::takeComposition() {
    if (composing_.empty() || !isTyping_) return;
    owed_ = std::exchange(composing_, {});
    engine_.platform().window.stopTextInput();
    startTextInput();
}

// Needs a node in `keyboard_`.
void Input::startTextInput() {
    candidates_ = engine_.toPixels().apply(keyboard_->stageBounds());
    engine_.platform().window.startTextInput(candidates_);
    engine_.platform().log.log("Text input started");
}

void Input::keepCandidatesByTheField() {
    if (!isTyping_ || !keyboard_) return;
    const Box field = engine_.toPixels().apply(keyboard_->stageBounds());
    // The window is told only when the place has changed, not in each frame.
    if (field != candidates_) engine_.platform().window.placeCandidates(candidates_ = field);
}

void Input::dropStaleKeyboardFocus() {
    if (isTyping_ && !(keyboard_ && keyboard_->isLive() && keyboard_->isShown())) setKeyboardFocus(nullptr);
}

void Input::key(const KeyEvent& event) {
    dropStaleKeyboardFocus();
    if (keyboard_ && keyboard_->handleKey(event)) return;
    // Back counts on its release, and only if the node with the keyboard did not use it.
    if (event.key == Key::back && !event.isDown) backKey.emit();
}

// With "ni" owed, a committed "ni" is dropped; a committed "no" is typed, and ends the debt as
// well.
void Input::text(const TextEvent& event) {
    dropStaleKeyboardFocus();
    // The input method's next word after the owed one ends the debt; an empty composition is only its hiding.
    if (!event.isComposing && !owed_.empty() && std::exchange(owed_, {}) == event.text) return;
    if (event.isComposing && !event.text.empty()) owed_.clear();
    composing_ = event.isComposing ? event.text : "";
    if (keyboard_) keyboard_->handleText(event);
}

}  // namespace vemora
