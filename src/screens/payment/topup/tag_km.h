#pragma once

#include "engine/group.h"

namespace vemora {
class App;
class Text;
}  // namespace vemora

namespace vemora::payment {

/// The badge that shows a promotion's multiplier as a percentage, centred on its position. It starts hidden.
class tag_km : public Group {
public:
    tag_km(App& app, Vec2 at);

    /// A multiplier above 1 shows the badge, and 1 hides it.
    void setText(double multiplier);

private:
    App& app_;
    Weak<Text> valueText_;
    Weak<Node> pulse_;
};

}  // namespace vemora::payment
