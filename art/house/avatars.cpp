/*
 * Adds the players' portraits, the empty seat, the gold ring and the round mask to the catalogue.
 * A table pairs each picture's name with a painting made from a backdrop and a person, and one
 * loop adds them all at the same size. These portraits fill their whole square, whereas the
 * separate boy's picture clips itself to a circle.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

// Sets the portraits, the empty seat and the mask's circle. The ring's radii and the mask's 144
// unit canvas are fixed numbers that must be changed along with it.
constexpr int avatarSize = 138;

Painting avatar(Ink backdrop, Person person) {
    return [=](Canvas& c) {
        c.fill(c.area(), radial({backdrop.lighter(0.5), backdrop, backdrop.darker(0.3)}));
        rays(c, 100, 14, ink::white.alpha(0.25));
        portrait(c, {0, -3, 1.32}, person);
    };
}

// Leaves the middle open for the picture beneath. The rim at radius 70 lies over the edge of a
// portrait cut to 69.
void ring(Canvas& c) {
    c.stroke(circle(72).at(0, 2), ink::black.alpha(0.35), 11);
    c.innerGlow(circle(67), ink::black.alpha(0.6), 6);
    goldRim(c, circle(70), 8);
    c.fill(circle(1.3).at(0, -70).around(36), ink::umber.alpha(0.55));
}

void emptySeat(Canvas& c) {
    c.fill(circle(52), ink::night.alpha(0.55));
    // Sixteen dashes of 14 degrees, 22.5 apart, leave gaps of 8.5.
    c.stroke(arc(52, -7, 7).around(16), ink::gold.alpha(0.7), 2.5);
    c.fill(symbol(U'\uf234', 50).at(3, 0), ink::gold.alpha(0.6));
}

}  // namespace

void addAvatars(Catalogue& catalogue) {
    constexpr Ink chestnut = rgb(0x6a3418), teal = rgb(0x1aa0a0);
    const std::pair<const char*, Painting> avatars[]{
        {"1", avatar(teal, {Hair::Short, Headwear::None, ink::wine})},
        {"f1", avatar(ink::gold, {Hair::Long, Headwear::Turban, ink::red})},
        {"f2", avatar(ink::pink, {Hair::Bob, Headwear::None, ink::violet, chestnut})},
        {"f3", avatar(ink::green, {Hair::Plait, Headwear::Conical, ink::pink})},
        {"f4", avatar(ink::blue, {Hair::Buns, Headwear::None, ink::orange})},
        {"f5", avatar(ink::violet, {Hair::Long, Headwear::Flower, teal, chestnut})},
        {"m1", avatar(ink::orange, {Hair::Spiky, Headwear::None, ink::blue})},
        {"m2", avatar(ink::red, {.headwear = Headwear::Fedora, .robe = rgb(0x30303c), .glasses = true})},
        {"m3", avatar(rgb(0x58b0e8), {Hair::Short, Headwear::Mandarin, ink::felt})},
        {"m4", avatar(ink::wine, {Hair::Short, Headwear::Crown, ink::deepGold, ink::silver, true})},
    };
    Sheet& button = catalogue.sheet(sheets::button);
    for (const auto& [name, painting] : avatars) button.add(name, avatarSize, avatarSize, painting);
    button.add("user_invite", avatarSize, avatarSize, emptySeat);
    catalogue.sheet(sheets::frame).add("avaBorder", 160, 160, ring);

    // Dividing by 2.0 keeps the half of an odd size, which integer division would drop. Here the
    // radius is 69, which leaves 3 clear on each side.
    catalogue.imageAt("img/mask.png", 144, 144, [](Canvas& c) { c.fill(circle(avatarSize / 2.0), ink::white); });
    catalogue.image("user_invite.png", avatarSize, avatarSize, emptySeat);
    catalogue.image("avatar_boy.png", 100, 100, [](Canvas& c) {
        c.clipped(circle(48), [&] { portrait(c, {0, -4, 0.95}, {Hair::Spiky, Headwear::None, ink::green}); });
    });
}

}  // namespace vemora::art
