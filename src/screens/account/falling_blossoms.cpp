#include "screens/account/falling_blossoms.h"

#include <cmath>

#include "app/app.h"
#include "base/random.h"
#include "engine/image.h"

namespace vemora::account {
namespace {

constexpr int blossomCount = 30;
/// A blossom starts and ends this far outside the screen.
constexpr double margin = 40;

/// Where a blossom is follows from the time alone.
struct Drift {
    double x;
    double offset;  ///< Seconds.
    double speed;   ///< Units a second.
    double sway;
    double spin;  ///< Degrees a second.

    void place(Node& blossom, double milliseconds) const {
        const ScreenArea& screen = blossom.screen();
        const double seconds = milliseconds / 1000 + offset;
        blossom.x = x + sway * std::sin(seconds * 0.8);
        blossom.y = screen.MINY - margin + std::fmod(seconds * speed, screen.H + 2 * margin);
        blossom.rotation = seconds * spin;
        blossom.xScale = blossom.yScale * (0.8 + 0.2 * std::cos(seconds * 2));
    }
};

}  // namespace

FallingBlossoms::FallingBlossoms(App& app) : Group(app.engine) {
    Random random(app.random.next());
    const Picture kinds[] = {app.assets.image("/update/blossom_apricot.png"),
                             app.assets.image("/update/blossom_peach.png")};
    for (int i = 0; i < blossomCount; ++i) {
        // The nearer, the larger and the faster.
        const double nearness = random.real(0.4, 0.9);
        const Drift drift{.x = screen().MINX + screen().W * (i + random.real()) / blossomCount,
                          .offset = random.real(0, 100),
                          .speed = 70 * nearness,
                          .sway = random.real(15, 45),
                          .spin = random.real(-50, 50)};
        auto& blossom = add<Image>({.picture = kinds[i % 3 == 0], .alpha = 0.1 + nearness});
        blossom.setScale(nearness);
        drift.place(blossom, 0);
        blossom.everyFrame([&blossom, drift](double now) { drift.place(blossom, now); });
    }
}

}  // namespace vemora::account
