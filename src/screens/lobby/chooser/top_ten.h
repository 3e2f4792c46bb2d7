#pragma once

#include <array>
#include <vector>

#include "engine/group.h"

namespace vemora {
class App;
class Text;
namespace net {
struct LeaderboardRow;
}
}  // namespace vemora

namespace vemora::lobby {

/// The names of a zone's ten best players. Its origin is the panel's top-left corner.
class TopTen : public Group {
public:
    static constexpr Size panelSize{312, 466};

    TopTen(App& app, Vec2 topLeft);

    void showPlayers(const std::vector<net::LeaderboardRow>& topUsers);

private:
    std::array<Weak<Text>, 10> names_;
};

}  // namespace vemora::lobby
