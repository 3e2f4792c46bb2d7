#pragma once

#include <vector>

#include "base/weak.h"

namespace vemora {
class App;
class Node;
}  // namespace vemora

namespace vemora::lobby {

/// The one rule for the layer of the widgets that float above every scene (the mini-game launcher, the global chat):
/// above every scene and overlay, but beneath the dim of any dialog that is up, so that they darken with what the
/// dialog covers and take no tap.
class FloatingLayer {
public:
    /// How deep a widget may go to lie beneath a dialog.
    enum class Reach {
        /// Into the dialog's own layer, just beneath the dialog. That layer may go with the dialog, or with the scene
        /// that holds it, and take the widget with it: only for a widget that can be built again as it was.
        dialogsLayer,
        /// No deeper than the stage, just beneath whatever holds the dialog there: a widget that lives across scenes
        /// stays out of every scene and overlay. Beneath a dialog inside a scene it lies beneath the scenes too.
        stage,
    };

    explicit FloatingLayer(App& app) : app_(app) {}

    /// Puts `widget`, which floats on the stage, in its layer. True while a dialog is up, with the widget beneath it.
    bool keep(Node& widget, Reach reach);

private:
    /// Beneath `dialog` in its layer, with nothing but other floating widgets between them.
    bool liesJustBeneath(const Node& widget, const Node& dialog) const;

    struct Kept {
        Weak<Node> widget;
        bool isBeneath = false;  // Beneath a dialog: once the dialogs are gone, it goes back on top.
    };

    App& app_;
    std::vector<Kept> widgets_;  // Those kept so far, which may share the place beneath a dialog.
};

}  // namespace vemora::lobby
