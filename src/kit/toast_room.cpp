/*
 * Collects the boxes that toasts should avoid by walking the node tree down from the stage. A
 * control or a written amount gives one box and ends the walk on that branch; other groups are
 * searched child by child. Amounts are recognised by their text alone, through isWrittenAmount().
 */
#include "kit/toast_room.h"

#include <algorithm>
#include <cctype>

#include "engine/group.h"
#include "engine/text.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/switch.h"
#include "kit/chip_tray.h"
#include "kit/dral_notify.h"
#include "kit/dral_slider.h"
#include "kit/kavo_button.h"
#include "kit/kavo_textfield.h"

namespace vemora {
namespace {

bool isControl(const Node& node) {
    // A chip has no type of its own to test for: a Group directly under a ChipTray counts as one.
    return dynamic_cast<const kavo_button*>(&node) || dynamic_cast<const kavo_textfield*>(&node) ||
           dynamic_cast<const dral_slider*>(&node) || dynamic_cast<const Slider*>(&node) ||
           dynamic_cast<const Switch*>(&node) ||
           (dynamic_cast<const Group*>(&node) && dynamic_cast<const ChipTray*>(node.parent()));
}

bool isAmount(const Node& node) {
    const auto* text = dynamic_cast<const Text*>(&node);
    return text && isWrittenAmount(text->text());
}

// A node on its way in may still be at alpha 0: whatever is not hidden counts.
void gather(const Node& node, std::vector<Box>& boxes) {
    // Returning here leaves out the whole branch, so amounts inside a toast or a hidden group do
    // not count.
    if (!node.isVisible || node.isRemoved() || dynamic_cast<const dral_notify*>(&node)) return;
    if (isControl(node) || isAmount(node)) {
        boxes.push_back(node.stageBounds());
        return;
    }
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (std::size_t index = 0; index < group->numChildren(); ++index) gather(group->child(index), boxes);
    }
}

}  // namespace

bool isWrittenAmount(std::string_view text) {
    // At most one sign and one unit letter are cut off. "-2.000K" becomes "2.000" and passes; "+"
    // becomes empty and fails, which is why emptiness is tested again below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (!text.empty() && (text.back() == 'K' || text.back() == 'M' || text.back() == 'B')) text.remove_suffix(1);
    // isdigit() is undefined for negative values, which the bytes of accented letters can have as
    // plain char.
    const auto isPart = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ','; };
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, [&](char c) { return isPart(c) || c == ':'; });
}

std::vector<Box> whatToastsKeepOff(const Group& stage) {
    std::vector<Box> boxes;
    gather(stage, boxes);
    return boxes;
}

}  // namespace vemora
