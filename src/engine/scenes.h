#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/route.h"
#include "engine/scene.h"

namespace vemora {

/// The current scene and the modal overlay above it.
///
/// A change runs at once, in this order: the leaving scene's hide "will", the entering scene's create and show
/// "will", the effect (during which no touch reaches a scene), hide "did" and removal, show "did". A change asked for
/// from inside one of these steps waits until the step's change has been started.
class Scenes {
public:
    Scenes(Engine& engine, Group& parent);

    /// Registers `T(context, params)`, or `T(context)` where the scene takes no parameters.
    template <typename T, typename Context, typename Params>
    void add(Route<Params> route, Context& context) {
        factories_[route.name] = [&context](const std::any& given) -> std::unique_ptr<Scene> {
            if constexpr (std::is_constructible_v<T, Context&, Params>) {
                const auto* params = std::any_cast<Params>(&given);
                return std::make_unique<T>(context, params ? *params : Params{});
            } else {
                return std::make_unique<T>(context);
            }
        };
    }

    /// Whether a scene of this name was registered: a build may leave out the area that makes it.
    bool has(std::string_view name) const { return factories_.contains(name); }

    /// `gotoScene(routes::login)`, `gotoScene(routes::table({...}), fade(200))`. Closes any overlay first.
    /// A name that nobody registered is logged as an error, and the current scene stays.
    void gotoScene(Visit visit, Transition transition = {});
    /// Replaces any overlay. The scene beneath goes on, but no touch reaches it. An unknown name is as above.
    void showOverlay(Visit visit, Transition transition = {});
    void hideOverlay(Transition transition = {});

    Scene* current() const { return scene_.get(); }
    Scene* overlay() const { return overlay_.get(); }
    std::string_view currentName() const { return visit_.name; }
    std::string_view overlayName() const { return overlay_ ? overlay_->name() : std::string_view(); }
    std::string_view previousName() const { return previous_.name; }
    /// The scene before this one with its parameters: `gotoScene(previous())` is the way back.
    const Visit& previous() const { return previous_; }
    /// Replaces the parameters with which a later way back will enter the current scene.
    void setReturnParams(std::any params) { visit_.params = std::move(params); }

    template <typename Params>
    bool isCurrent(Route<Params> route) const {
        return currentName() == route.name;
    }

private:
    void request(std::function<void()> change);
    Scene* make(const Visit& visit, Group& layer);
    bool isKnown(const Visit& visit) const;
    void changeScene(Visit visit, Transition transition);
    void finishSceneChange(bool showEntering);
    void openOverlay(const Visit& visit, Transition transition);
    void closeOverlay(Transition transition);
    void finishClosing();

    Engine& engine_;
    Group& sceneLayer_;
    Group& overlayLayer_;
    std::map<std::string_view, std::function<std::unique_ptr<Scene>(const std::any&)>> factories_;
    Visit visit_;
    Visit previous_;
    Weak<Scene> scene_;
    Weak<Scene> leaving_;
    Weak<Scene> overlay_;
    Weak<Scene> closing_;
    Weak<Node> effectBlocker_;
    std::deque<std::function<void()>> waiting_;
    bool isChanging_ = false;
};

}  // namespace vemora
