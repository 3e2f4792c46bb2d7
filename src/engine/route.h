#pragma once

#include <any>
#include <string_view>

namespace vemora {

struct NoParams {};

/// A scene's name together with the parameters of one visit.
struct Visit {
    std::string_view name;
    std::any params;
};

/// A scene's name and the type of its parameters. Declare it `inline constexpr`.
template <typename Params = NoParams>
struct Route {
    std::string_view name;

    Visit operator()(Params params) const { return {name, std::move(params)}; }
    /// A visit with default parameters.
    operator Visit() const { return {name, {}}; }
};

enum class Effect { none, fade };

struct Transition {
    Effect effect = Effect::none;
    double time = 500;
};

constexpr Transition fade(double time) {
    return {Effect::fade, time};
}

}  // namespace vemora
