#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/scope.h"
#include "engine/tween.h"

namespace vemora {

class Node;

/// All running tweens. Start them through Node.
class Tweens {
public:
    enum class Direction { to, from };

    /// `now` is the engine's time, which it keeps up to date.
    explicit Tweens(const double& now) : now_(now) {}

    Subscription start(Node& target, Tween tween, Direction direction);
    void cancel(std::string_view tag);

    /// Moves every tween on; one started by a callback begins to move in the next call.
    void advance();
    std::size_t count() const;
    /// Whether a tween is carrying the node somewhere at this moment: one that changes its x or y and whose delay
    /// is over.
    bool isMoving(const Node& node) const;

private:
    struct Running;

    std::vector<std::shared_ptr<Running>> running_;
    const double& now_;
};

}  // namespace vemora
