/*
 * Lists what is visible by walking the tree from the stage down, carrying each parent's transform
 * and a clip that shrinks on the way. A leaf is listed when part of its box lies within the clip,
 * and a group when something in it shows or when its own clip does. Boxes of groups are built from
 * those of their visible children.
 */
#include "drive/sight.h"

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/transform.h"

namespace vemora {
namespace {

Sight leafSight(Node& node, const Box& box, const Box& shown) {
    // An empty text, like an image without a picture, falls through to `other`, so it still takes
    // up space but has no name.
    if (const auto* text = dynamic_cast<Text*>(&node); text && !text->text().empty()) {
        return {&node, Sight::Kind::text, text->text(), box, shown};
    }
    if (const auto* image = dynamic_cast<Image*>(&node); image && image->picture()) {
        return {&node, Sight::Kind::image, std::string(image->picture().name()), box, shown};
    }
    return {&node, Sight::Kind::other, {}, box, shown};
}

/// Adds what is on show of the node, and tells whether there was any.
bool collect(Node& node, const Transform& parentToStage, Box clip, std::vector<Sight>& sights) {
    if (!node.isVisible || !(node.alpha > 0)) return false;
    const Transform toStage = parentToStage * node.transform();

    const Group* group = node.asGroup();
    if (!group) {
        const Box box = toStage.apply(node.localBounds());
        const Box shown = box.intersection(clip);
        if (!shown.isEmpty()) sights.push_back(leafSight(node, box, shown));
        return !shown.isEmpty();
    }

    // `clip` is this call's own copy, so narrowing it does not touch the node's siblings.
    if (group->clip) clip = clip.intersection(toStage.apply(*group->clip));
    const std::size_t own = sights.size();
    // Holds the group's place ahead of its children; the boxes are filled in as children turn out
    // to show.
    sights.push_back({&node, Sight::Kind::other});
    for (std::size_t index = 0; index < group->numChildren(); ++index) {
        const std::size_t child = sights.size();
        if (!collect(group->child(index), toStage, clip, sights)) continue;
        const bool isFirst = child == own + 1;
        // The first visible child sets the box, since uniting with the still unset one could
        // stretch it. Children spanning x from 0 to 10 and from 20 to 30 give 0 to 30.
        sights[own].box = isFirst ? sights[child].box : sights[own].box.united(sights[child].box);
        sights[own].shown = isFirst ? sights[child].shown : sights[own].shown.united(sights[child].shown);
    }
    // A clipping group, such as a text field, has a place on the screen even while it is empty.
    if (sights.size() == own + 1) {
        sights.pop_back();
        if (group->clip && !clip.isEmpty()) sights.push_back({&node, Sight::Kind::other, {}, node.stageBounds(), clip});
    }
    return sights.size() > own;
}

}  // namespace

bool Sight::isImage(std::string_view image) const {
    // The slash keeps matches to whole path parts: "ok.png" finds "ui/ok.png" but not
    // "ui/book.png".
    return kind == Kind::image && (name == image || name.ends_with("/" + std::string(image)));
}

std::vector<Sight> lookAt(Engine& engine) {
    std::vector<Sight> sights;
    collect(engine.stage(), {}, engine.visibleArea(), sights);
    return sights;
}

}  // namespace vemora
