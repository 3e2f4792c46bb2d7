/*
 * Carries out scene and overlay changes one at a time through a queue. Each accepted call becomes
 * a closure that request() runs at once, or later if another change is running. A scene being left
 * moves to a second slot, where it stays until its effect ends or another change cuts it short.
 * The slots are weak, because the layer groups own the nodes.
 */
#include "engine/scenes.h"

#include <utility>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/shape.h"
#include "platform/log.h"

namespace vemora {
namespace {

/// Each scene lies in a group of its own, which the effects move, so that they never fight the scene's own tweens.
Group& holder(const Scene& scene) {
    return *scene.parent();
}

void present(Scene& scene) {
    scene.engine().platform().log.log(fmt::format("Showing {}", scene.name()));
    scene.show(Phase::did);
}

void leave(Scene& scene) {
    scene.hide(Phase::will);
    scene.freeze();
}

// Empties the slot before the hook runs. The holder is removed last and takes the scene, and an
// overlay's dim, with it.
void discard(Weak<Scene>& left) {
    Scene* scene = std::exchange(left, nullptr).get();
    if (!scene) return;
    scene->hide(Phase::did);
    holder(*scene).remove();
}

}  // namespace

Scenes::Scenes(Engine& engine, Group& parent)
    : engine_(engine), sceneLayer_(parent.add<Group>()), overlayLayer_(parent.add<Group>()) {}

void Scenes::gotoScene(Visit visit, Transition transition) {
    if (isKnown(visit)) request([this, visit = std::move(visit), transition] { changeScene(visit, transition); });
}

void Scenes::showOverlay(Visit visit, Transition transition) {
    if (isKnown(visit)) request([this, visit = std::move(visit), transition] { openOverlay(visit, transition); });
}

void Scenes::hideOverlay(Transition transition) {
    request([this, transition] { closeOverlay(transition); });
}

bool Scenes::isKnown(const Visit& visit) const {
    if (has(visit.name)) return true;
    engine_.platform().log.error(fmt::format("There is no scene \"{}\"", visit.name));
    return false;
}

void Scenes::request(std::function<void()> change) {
    waiting_.push_back(std::move(change));
    if (std::exchange(isChanging_, true)) return;
    // The running change stays at the front until it returns. Calls from inside it append to the
    // deque, which leaves references to its elements valid.
    for (; !waiting_.empty(); waiting_.pop_front()) waiting_.front()();
    isChanging_ = false;
}

Scene* Scenes::make(const Visit& visit, Group& layer) {
    auto& group = layer.add<Group>();
    // Added before the scene, so that the dim lies beneath it. The name must have passed
    // isKnown(), since at() throws on a missing one.
    if (&layer == &overlayLayer_) addDim(group, 0);
    auto& scene = static_cast<Scene&>(group.adopt(factories_.at(visit.name)(visit.params)));
    scene.name_ = visit.name;
    return &scene;
}

void Scenes::changeScene(Visit visit, Transition transition) {
    // If a fade is still running, its old scene gets hide "did" now, but its new one, about to be
    // left, never gets show "did".
    finishSceneChange(false);
    closeOverlay({});
    if (scene_) leave(*scene_);

    leaving_ = scene_;
    // Set before the new scene is built, so currentName() already names it in its constructor and
    // in create().
    previous_ = std::exchange(visit_, std::move(visit));
    engine_.layOutAnew();
    scene_ = make(visit_, sceneLayer_);
    scene_->create();
    scene_->show(Phase::will);
    if (transition.effect == Effect::none) return finishSceneChange(true);

    // With fade(200) the old scene fades out over 100, and the new one waits those 100 before it
    // fades in.
    const double half = transition.time / 2;
    if (leaving_) holder(*leaving_).tweenTo({.alpha = 0, .time = half});
    holder(*scene_).tweenFrom({.alpha = 0, .time = half, .delay = half, .onComplete = [this] {
                                   request([this] { finishSceneChange(true); });
                               }});
    effectBlocker_ = addDim(sceneLayer_, 0);
}

void Scenes::finishSceneChange(bool showEntering) {
    remove(effectBlocker_);
    discard(leaving_);
    if (!scene_) return;
    holder(*scene_).cancelTweens();
    if (showEntering) present(*scene_);
}

void Scenes::openOverlay(const Visit& visit, Transition transition) {
    closeOverlay({});
    overlay_ = make(visit, overlayLayer_);
    overlay_->create();
    overlay_->show(Phase::will);
    if (transition.effect == Effect::none) return present(*overlay_);

    holder(*overlay_).isHitTestable = true;
    holder(*overlay_).tweenFrom(
        {.alpha = 0, .time = transition.time, .onComplete = [this] { request([this] { present(*overlay_); }); }});
}

void Scenes::closeOverlay(Transition transition) {
    const bool isAtOnce = transition.effect == Effect::none;
    if (overlay_) {
        // An earlier overlay may still be fading out, and closing_ holds just one.
        finishClosing();
        closing_ = std::exchange(overlay_, nullptr);
        holder(*closing_).cancelTweens();
        leave(*closing_);
        if (!isAtOnce) {
            holder(*closing_).tweenTo(
                {.alpha = 0, .time = transition.time, .onComplete = [this] { request([this] { finishClosing(); }); }});
        }
    }
    // Also matters with no overlay open: closing at once ends a fade-out in progress, while
    // closing with an effect leaves it running.
    if (isAtOnce) finishClosing();
}

void Scenes::finishClosing() {
    discard(closing_);
}

}  // namespace vemora
