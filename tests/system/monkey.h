#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"

namespace vemora {
class Node;
class Random;
class TestClient;
}  // namespace vemora

namespace vemora::soak {

/// A player without a plan: taps, drags, typing and keys at random, aimed mostly at what can be touched.
class Monkey {
public:
    using Wanted = std::function<bool(const Node&)>;

    Monkey(TestClient& client, Random& random) : client_(client), random_(random) {}

    /// One input of any kind, aimed at a wanted node where one can be reached.
    void act(const Wanted& isWanted);
    /// Taps a wanted node; false when none can be reached.
    bool tap(const Wanted& isWanted);
    /// Taps the topmost control that nothing covers and that has one of these captions or pictures.
    bool tapLabelled(std::initializer_list<std::string_view> labels);

    int inputs() const { return inputs_; }

private:
    std::optional<Vec2> aim(const Wanted& isWanted);
    bool reaches(Vec2 point, const Node& node) const;
    Vec2 pointIn(const Box& box);
    Vec2 anywhere();
    void type();
    void tapTogether(Vec2 first, Vec2 second);

    TestClient& client_;
    Random& random_;
    int inputs_ = 0;
};

}  // namespace vemora::soak
