/*
 * Makes random input for a test client: taps, drags, wheel turns, typing and keys. `act` draws the
 * kind of input, and `aim` looks for a point where a wanted node would get the touch. It gathers
 * the touchable nodes of the stage, picks one at random and asks the engine's hit test who answers
 * there. The draws come from a shared Random, so adding or reordering one changes the rest of a
 * seeded run.
 */
#include "system/monkey.h"

#include "base/random.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/input.h"
#include "support/client/test_client.h"

namespace vemora::soak {
namespace {

constexpr std::size_t triesToAim = 8;

constexpr const char* phrases[] = {
    "alice",
    "secret123",
    "0912345678",
    "1000",
    "-5",
    "99999999999999999999999",
    "TET",
    "DEMO50000",
    " ",
    "{0} %s %n",
    "<b>\"\\",
    "Chúc mừng",
    "ស្វាគមន៍",
    "🐟🦀🦐🐟🦀🦐🐟🦀🦐🐟🦀🦐",
    "e\u0301\u0323",
};
constexpr Key editingKeys[] = {Key::enter, Key::enter, Key::tab, Key::backspace, Key::erase, Key::left, Key::right,
                               Key::home,  Key::end,   Key::cut, Key::selectAll, Key::copy,  Key::paste};

// Adds a parent before its children, the order that `aim` relies on. A node that fails the first
// test takes its whole subtree with it.
void collectTouchable(Node& node, const Monkey::Wanted& isWanted, std::vector<Node*>& found) {
    if (!node.isLive() || !((node.isVisible && node.alpha > 0) || node.isHitTestable)) return;
    if (node.onTouch && isWanted(node)) found.push_back(&node);
    if (const Group* group = node.asGroup()) {
        for (std::size_t index = 0; index < group->numChildren(); ++index) {
            collectTouchable(group->child(index), isWanted, found);
        }
    }
}

const Node* handlerOf(const Node* node) {
    while (node && !node->onTouch) node = node->parent();
    return node;
}

}  // namespace

void Monkey::act(const Wanted& isWanted) {
    ++inputs_;
    if (client_.app.engine.input().keyboardFocus() && random_.chance(0.6)) return type();

    // `anywhere()` is evaluated even when `aim` finds a point, so its draws are always used up.
    const auto target = [&] { return aim(isWanted).value_or(anywhere()); };
    const int roll = random_.between(0, 99);
    if (roll < 2) return client_.key(Key::back);
    if (roll < 4) return type();
    if (roll < 8) return client_.tap(anywhere());

    const Vec2 point = target();
    if (roll < 10) return client_.wheel(point, {0, random_.real(-9, 9)});
    if (roll < 12) return client_.drag(point, anywhere());
    if (roll < 15) return client_.flick(point, anywhere());
    if (roll < 19) return tapTogether(point, target());
    client_.tap(point);
    // Rolls 19 to 24 tap the same point again without aiming, so this tap meets whatever the first
    // one brought there.
    if (roll < 25) client_.tap(point);
}

bool Monkey::tap(const Wanted& isWanted) {
    const auto point = aim(isWanted);
    if (!point) return false;
    ++inputs_;
    client_.tap(*point);
    return true;
}

bool Monkey::tapLabelled(std::initializer_list<std::string_view> labels) {
    const auto sights = client_.tree();
    // Searches from the end of the tree. A caption need not take touches itself, so its nearest
    // ancestor with a handler is the control.
    const auto found = std::find_if(sights.rbegin(), sights.rend(), [&](const Sight& sight) {
        const auto isShown = [&](std::string_view label) { return sight.isText(label) || sight.isImage(label); };
        const Node* control = std::ranges::any_of(labels, isShown) ? handlerOf(sight.node) : nullptr;
        return control && reaches(sight.shown.centre(), *control);
    });
    if (found == sights.rend()) return false;
    ++inputs_;
    client_.tap(found->shown.centre());
    return true;
}

std::optional<Vec2> Monkey::aim(const Wanted& isWanted) {
    Engine& engine = client_.app.engine;
    std::vector<Node*> nodes;
    collectTouchable(engine.stage(), isWanted, nodes);

    // What covers the rest comes last, so each miss narrows the choice to the nodes above the one that was missed.
    int lowest = 0;
    for (std::size_t tries = 0; tries < triesToAim && lowest < std::ssize(nodes); ++tries) {
        const int index = random_.between(lowest, static_cast<int>(nodes.size()) - 1);
        const Box box = nodes[index]->stageBounds().intersection(engine.screen().box());
        // A node off the screen costs a try but says nothing about what covers the others, so
        // `lowest` stays.
        if (box.isEmpty()) continue;
        if (const Vec2 point = pointIn(box); reaches(point, *nodes[index])) return point;
        // With ten nodes, a miss at index 6 leaves 7 to 9 for the next draw, and a miss at 9 ends
        // the search.
        lowest = index + 1;
    }
    return std::nullopt;
}

bool Monkey::reaches(Vec2 point, const Node& node) const {
    for (const Node* hit : client_.app.engine.input().nodesAt(point)) {
        // Hits with no handler on them or above them are passed over; the first that has one
        // decides, wanted or not.
        if (const Node* handler = handlerOf(hit)) return handler == &node;
    }
    return false;
}

Vec2 Monkey::pointIn(const Box& box) {
    // Keeps a tenth of the box clear on each side: from 100 to 300, the point falls between 120
    // and 280.
    return {box.left + box.width() * random_.real(0.1, 0.9), box.top + box.height() * random_.real(0.1, 0.9)};
}

Vec2 Monkey::anywhere() {
    const Box box = client_.app.engine.screen().box();
    return {random_.real(box.left, box.right), random_.real(box.top, box.bottom)};
}

void Monkey::type() {
    if (random_.chance(0.6)) return client_.type(random_.pick(phrases));
    const Key key = random_.pick(editingKeys);
    client_.key(key, random_.chance(0.3));
}

void Monkey::tapTogether(Vec2 first, Vec2 second) {
    // Both fingers are down before either lifts, and the ids 0 and 1 keep them apart.
    client_.touch(TouchPhase::began, first, 0);
    client_.touch(TouchPhase::began, second, 1);
    client_.touch(TouchPhase::ended, first, 0);
    client_.touch(TouchPhase::ended, second, 1);
}

}  // namespace vemora::soak
