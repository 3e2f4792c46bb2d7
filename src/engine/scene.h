#pragma once

#include <string_view>

#include "engine/group.h"

namespace vemora {

enum class Phase { will, did };

/// A screen or an overlay, and the group that holds its display. Every visit builds a new one.
/// Right after hide(Phase::will) it is frozen: its listeners, timers and tweens, and those of all its nodes, end.
class Scene : public Group {
public:
    using Group::Group;

    virtual void create() = 0;
    /// "did" comes when the entering effect is over, unless the scene is left before that.
    virtual void show(Phase) {}
    virtual void hide(Phase) {}

    std::string_view name() const { return name_; }

private:
    friend class Scenes;
    std::string_view name_;
};

}  // namespace vemora
