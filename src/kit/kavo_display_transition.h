#pragma once

#include "engine/group.h"

namespace vemora {

class App;

/// An endless animation that draws the eye to a node. It ends with the node, or when it is removed itself.
class kavo_display_transition : public Group {
public:
    enum class Type {
        number,     ///< A gentle pulse, for a count badge.
        highlight,  ///< A strong pulse, for a result.
        jumping,    ///< Hops from where the node stands.
    };
    struct Options {
        Weak<Node> displayObject;
        Type type = Type::number;
    };

    kavo_display_transition(App& app, const Options& options);

    /// Stops, and removes the animated node too.
    void destroy();

private:
    using Step = void (kavo_display_transition::*)();

    void swingOut();
    void swingBack();
    void swungBack();
    void swingTo(double extent, Step next);

    Weak<Node> object_;
    Type type_;
    double restY_ = 0;
    int swings_ = 0;
};

/// Animates `object` for as long as it lives.
kavo_display_transition& drawAttention(Node& object, App& app,
                                       kavo_display_transition::Type type = kavo_display_transition::Type::number);

}  // namespace vemora
