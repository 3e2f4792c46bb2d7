/*
 * Lays an untinted trim picture over a tinted plate. addTintedPlate() builds a group of two images
 * and asks trimOf() for the upper one, which depends on the plate's file name alone.
 */
#include "kit/tinted_plate.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/app.h"

namespace vemora {
namespace {

constexpr std::array trimmedPlates{"btn",           "btn_icon",     "btn_big",      "btn_long",
                                   "btn_long_on",   "btn_long_off", "layout_popup", "layout_nho",
                                   "layout_reward", "thanh_tab",    "thanh_tab_1",  "bgChatSample"};

}  // namespace

Picture trimOf(App& app, const Picture& plate) {
    // Folder and extension are cut off, so "btn.png" is looked up as "btn".
    const std::string name = std::filesystem::path(plate.name()).stem().string();
    return std::ranges::count(trimmedPlates, name) > 0 ? app.assets.image("/trim/" + name + ".png") : Picture();
}

Group& addTintedPlate(Group& parent, App& app, Image::Options plate) {
    // Position and alpha move from the plate to the group. Left on the plate as well, they would
    // shift and fade it a second time, apart from its trim.
    auto& both = parent.add<Group>(std::exchange(plate.at, {}));
    both.alpha = std::exchange(plate.alpha, 1);
    const auto& base = both.add<Image>(std::move(plate));
    both.add<Image>({.picture = trimOf(app, base.picture()), .size = base.size(), .anchor = base.anchor});
    return both;
}

}  // namespace vemora
