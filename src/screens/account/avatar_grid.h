#pragma once

#include <functional>
#include <string>

#include "engine/widgets/scroll_view.h"

namespace vemora {
class App;
}

namespace vemora::account {

/// The built-in avatars to choose from.
class AvatarGrid : public ScrollView {
public:
    AvatarGrid(App& app, const Box& box, const std::function<void(const std::string& avatar)>& onChosen);

    /// Outlines this avatar; a name that is not among them outlines none.
    void markCurrent(std::string_view avatar);

private:
    Vec2 placeOf(std::size_t index) const;

    Size size_;
    Rect& outline_;
};

}  // namespace vemora::account
