#include "screens/rewards/calendar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/image.h"
#include "engine/text.h"

namespace vemora::rewards {
namespace {

constexpr int columns = 7;
constexpr Vec2 firstCell{82, 82};
constexpr Vec2 pitch{167, 170};
constexpr Size cellSize{142, 144};
/// Between the day's name and its amount, so that both stay readable under it.
constexpr Size stampSize{76, 74};
constexpr double fullLength = 855;
/// Below the last whole row in view, above the top of the next.
constexpr double rowGap = pitch.y - cellSize.height;

/// The view holds whole rows only, so that no row peeks in at its bottom.
Size wholeRows(Size box) {
    return {box.width, std::max(std::floor((box.height + rowGap) / pitch.y), 1.0) * pitch.y};
}

int rowsToScroll(int today) {
    if (today <= 12) return 0;
    if (today <= 24) return 2;
    return today <= 30 ? 3 : 4;
}

}  // namespace

Calendar::Calendar(App& app, const Options& options)
    : ScrollView(app.engine, {.size = wholeRows(options.box.size()),
                              .topLeft = {options.box.left, options.box.top},
                              .fadeLength = rowGap}),
      app_(app),
      viewHeight_(wholeRows(options.box.size()).height) {
    setScrollLength(fullLength);
    Node* todaysStamp = nullptr;
    for (int number = 0; const net::CheckInDay& day : options.days) {
        Group& cell = addCell(++number, day);
        if (!options.stamped.contains(number)) continue;
        // The stamp is the cell's own mark, drawn at full strength over the dimmed plate of the day.
        cell.child(0).alpha = 0.5;
        auto& stamp = cell.add<Image>({.picture = app.assets.frame("button", "dabao"), .size = stampSize});
        if (number == options.today) todaysStamp = &stamp;
    }
    if (todaysStamp) showToday(options.today, *todaysStamp);
}

Group& Calendar::addCell(int number, const net::CheckInDay& day) {
    const int row = (number - 1) / columns, column = (number - 1) % columns;
    auto& cell = content().add<Group>(firstCell + Vec2{column * pitch.x, row * pitch.y});
    cell.add<Image>({.picture = app_.assets.frame("button", day.special ? "ngaybao_1" : "ngaybao"), .size = cellSize});
    const auto addLine = [&](std::string text, double y) {
        cell.add<Text>({.text = std::move(text),
                        .font = fontStyleBold,
                        .size = 25,
                        .at = {0, y},
                        .color = app_.theme.mainTextColor,
                        .fitWidth = cellSize.width - 20});
    };
    addLine("Ngày " + std::to_string(number), -48);
    addLine(convert_number(day.amount), 50);
    return cell;
}

void Calendar::showToday(int today, Node& stamp) {
    const int rows = rowsToScroll(today);
    setScrollLength(std::max(fullLength, rows * pitch.y + viewHeight_));
    scrollTo(rows * pitch.y, rows * 250.0);
    if (!std::exchange(app_.player.isFirstLoginToday, false)) return;

    // The stamp falls from the middle of the calendar, in front of every other day.
    Node& cell = *stamp.parent();
    cell.toFront();
    stamp.tweenFrom({.x = CX - cell.x,
                     .y = CY - cell.y,
                     .scale = 10,
                     .alpha = 0.1,
                     .time = 700,
                     .delay = 100 + rows * 500.0,
                     .easing = Easing::inExpo});
}

}  // namespace vemora::rewards
