#pragma once

#include "engine/group.h"
#include "engine/shape.h"

namespace vemora {

class App;

/// The tooltip that names a medal's kind and rank. It belongs on the stage, and the next tap anywhere removes it.
class kavo_achievement : public Group {
public:
    struct Options {
        int type = 0;   ///< As the server numbers achievements.
        int level = 1;  ///< 1 to 6.
        Box medal;      ///< On the stage.
    };

    kavo_achievement(App& app, const Options& options);

private:
    void addPlate(App& app, Group& panel, double width);
    /// The panel's position: its left edge, and the middle of its height.
    Vec2 placeBeside(const Box& medal, double width);

    Weak<Rect> pointer_;
};

}  // namespace vemora
