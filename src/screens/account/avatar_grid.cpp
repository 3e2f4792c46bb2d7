/*
 * Lays ten avatars out in two rows of five and outlines the current one. A tap only reports the
 * avatar's name through onChosen; the outline moves when markCurrent is called. Both the avatars
 * and the outline take their positions from placeOf, which needs size_ to be set first.
 */
#include "screens/account/avatar_grid.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "kit/avatar.h"

namespace vemora::account {
namespace {

constexpr std::array<std::string_view, 10> avatars{"1", "f1", "f2", "f3", "f4", "f5", "m1", "m2", "m3", "m4"};
constexpr std::size_t perRow = 5;
constexpr double enlargement = 1.2;

}  // namespace

AvatarGrid::AvatarGrid(App& app, const Box& box, const std::function<void(const std::string&)>& onChosen)
    : ScrollView(app.engine, {.size = box.size(), .topLeft = {box.left, box.top}}),
      size_(box.size()),
      outline_(content().add<Rect>({.size = {198, 198},
                                    .color = colors::clear,
                                    .cornerRadius = 18,
                                    .strokeWidth = 4,
                                    .strokeColor = app.theme.warningColor})) {
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        const std::string name(avatars[i]);
        content()
            .add<Avatar>(app, {.avatar = name, .size = Avatar::standardSize * enlargement, .at = placeOf(i)})
            .onTap([onChosen, name] { onChosen(name); });
    }
    markCurrent(app.player.avatar);
}

void AvatarGrid::markCurrent(std::string_view avatar) {
    // An empty name stands for the first avatar. An unknown one hides the outline and skips
    // placeOf, whose index would lie past the last avatar.
    const auto found = avatar.empty() ? avatars.begin() : std::ranges::find(avatars, avatar);
    outline_.isVisible = found != avatars.end();
    if (outline_.isVisible) outline_.setPosition(placeOf(found - avatars.begin()));
}

Vec2 AvatarGrid::placeOf(std::size_t index) const {
    constexpr double side = Avatar::standardSize;
    // Five sides and six equal gaps fill the width. With a width of 1100 and a side of 100 the gap
    // is 100, so index 7 (row 1, column 2) is centred at x = 100 + 50 + 2 * 200 = 550, three
    // quarters down.
    const double gap = (size_.width - perRow * side) / (perRow + 1);
    const std::size_t row = index / perRow, column = index % perRow;
    return {gap + side / 2 + column * (gap + side), size_.height / 4 + row * size_.height / 2};
}

}  // namespace vemora::account
