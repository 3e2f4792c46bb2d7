#include "screens/comparing/mau_binh/arrange_mode.h"

#include <algorithm>

#include "app/app.h"
#include "engine/shape.h"
#include "screens/comparing/mau_binh/row_hand.h"
#include "screens/table/start_buttons.h"

namespace vemora::comparing {
namespace {

constexpr Size markSize{182, 46};
constexpr int fouled = 0;
/// The verdict on a fouled hand stands on the middle row.
constexpr std::size_t middleRow = 1;
/// Between a mark and the foot of the cards that it lies on.
constexpr double footGap = 6;

}  // namespace

ArrangeMode::ArrangeMode(App& app, Options options) : Group(app.engine), app_(app) {
    addDim(*this, 0.7);
    constexpr double buttonHeight = kavo_button::standardSize.height;
    const Vec2 submitPlace = table::actionButtonPlace(screen(), 0) - Vec2{0, buttonHeight + 5};
    btnXong_ = addButton(*this, app, "Xong", submitPlace, std::move(options.onSubmit));
    addButton(*this, app, "Đổi chi", submitPlace - Vec2{0, buttonHeight + 10}, std::move(options.onSwapChi));
    visualGroup_ = add<Group>();
}

void ArrangeMode::checkCards(rules::Rows rows) {
    visualGroup_->clear();
    visualGroup_->toFront();  // Over the rows that it marks.
    if (rules::MAUBINH_rule::isFouled(rows)) return addMark(fouled, middleRow, rows[middleRow].size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (const auto type = rules::MAUBINH_rule::typeOfChi(rows[row]))
            addMark(static_cast<int>(*type), row, rows[row].size());
    }
}

void ArrangeMode::addMark(int category, std::size_t row, std::size_t cards) {
    // On its own row, across the foot of its cards, whose corners keep their ranks in sight: beside the grid it would
    // lie over the seat of the neighbour on that side, whatever the window.
    const double cardHeight = table::Card::sizeOn(screen()).height;
    const Vec2 first = gridCell(screen(), row, 0);
    const Vec2 last = gridCell(screen(), row, std::max<std::size_t>(cards, 1) - 1);
    const Vec2 at{(first.x + last.x) / 2, first.y + cardHeight / 2 - markSize.height / 2 - footGap};
    visualGroup_->add<Image>(
        {.picture = app_.assets.frame("button", "efx_mb_" + std::to_string(category)), .size = markSize, .at = at});
}

}  // namespace vemora::comparing
