/*
 * Draws the frames of three numbered runs: an egg that rocks and cracks, a chick that hatches and
 * hops, and a rooster that grows. Every frame contains the same nest, and the animal is placed by
 * its foot so that it tilts and grows from there. The numbers come from the order of the lists, so
 * inserting a frame renames those after it.
 */
#include "art/house/house.h"

// The pot of Ba cây gà: an egg that hatches and grows as the pot does.
namespace vemora::art {
namespace {

constexpr int frameSize = 110;

void nest(Canvas& c) {
    c.fill(path("M-42 30 Q0 42 42 30 Q38 52 0 52 Q-38 52 -42 30 Z"), shaded(rgb(0xa86c24)));
    // Starts afresh from the same value on each call, so the straws lie alike in every frame and
    // do not flicker as a run plays.
    Scatter chance(7);
    // One draw to a statement: the order of a call's arguments is the compiler's choice.
    for (int straw = 0; straw < 46; ++straw) {
        const double turn = chance(-28, 28);
        const double x = chance(-33, 33);
        const double y = chance(35, 47);
        const double shade = chance(0, 0.45);
        c.stroke(line({{-9, 0}, {9, 0}}).turned(turn).at(x, y), ink::gold.darker(shade), 1.4);
    }
}

Painting egg(double tilt, int cracks) {
    return [=](Canvas& c) {
        // The egg's path ends close to y 0, so the tilt turns it about its foot, inside the nest.
        c.placed({0, 40, 1, tilt}, [&] {
            c.outlined(path("M0 -74 C20 -74 30 -42 30 -28 C30 10 -30 10 -30 -28 C-30 -42 -20 -74 0 -74 Z"),
                       radial({ink::white, rgb(0xffdf70), rgb(0xd08c1c)}, 0.35, 0.3), ink::umber, 1.5);
            std::vector<Point> crack;
            // Each crack adds two points to the zigzag: one crack ends at -9.4, three reach 27.8
            // and so cross the shell. No cracks still leave one point, hence the test below.
            for (int i = 0; i <= cracks * 2; ++i) crack.push_back({-28 + i * 9.3, i % 2 ? -46.0 : -36.0});
            if (cracks > 0) c.stroke(line(crack), ink::umber, 2);
        });
        // The nest comes after the egg and hides its foot; bird() does the reverse, so its animal
        // stands in front.
        nest(c);
    };
}

Painting bird(const char* picture, double size, double hop, double tilt) {
    return [=](Canvas& c) {
        nest(c);
        // Raising the picture by half its size puts the feet on the pivot, whatever the size.
        c.placed({0, 42 - hop, 1, tilt}, [&] { c.emoji(picture, size, {0, -size / 2}); });
    };
}

}  // namespace

void addChicken(Catalogue& catalogue) {
    Sheet& button = catalogue.sheet(sheets::button);
    const auto addRun = [&](const std::string& prefix, int number, std::initializer_list<Painting> frames) {
        for (const Painting& frame : frames) button.add(prefix + std::to_string(number++), frameSize, frameSize, frame);
    };
    addRun("egg_", 1, {egg(0, 0), egg(-6, 0), egg(-12, 0), egg(4, 0), egg(12, 0), egg(-5, 1), egg(5, 2), egg(0, 3)});
    // This run is numbered from 2, giving gacon_2 to gacon_9. The hop climbs to 19 and falls again
    // while the tilt swings from one side to the other.
    addRun("gacon_", 2,
           {bird("🐣", 66, 0, 0), bird("🐣", 74, 3, 0), bird("🐥", 72, 0, 0), bird("🐥", 72, 7, -6), bird("🐥", 72, 14, -10),
            bird("🐥", 72, 19, 0), bird("🐥", 72, 13, 10), bird("🐥", 72, 6, 6)});
    addRun("gato_", 1, {bird("🐓", 72, 0, 0), bird("🐓", 82, 0, 0), bird("🐓", 90, 0, 0), bird("🐓", 88, 4, -7)});
}

}  // namespace vemora::art
