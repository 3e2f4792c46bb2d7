#include "screens/comparing/mau_binh/arrange_mode.h"

#include "app/app.h"
#include "engine/shape.h"
#include "screens/comparing/mau_binh/row_hand.h"
#include "screens/table/start_buttons.h"

namespace vemora::comparing {
namespace {

constexpr Size markSize{182, 46};
constexpr int fouled = 0;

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
    if (rules::MAUBINH_rule::isFouled(rows)) return addMark(fouled, CY);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (const auto type = rules::MAUBINH_rule::typeOfChi(rows[row])) {
            addMark(static_cast<int>(*type), gridCell(screen(), row, 0).y);
        }
    }
}

void ArrangeMode::addMark(int category, double y) {
    const double gridLeft = gridCell(screen(), 0, 0).x - table::Card::sizeOn(screen()).width / 2;
    // On a wide screen the grid reaches so far to the left that the mark has to give way.
    const double x = std::min(gridLeft / 2, gridLeft - markSize.width / 2 - 10);
    visualGroup_->add<Image>(
        {.picture = app_.assets.frame("button", "efx_mb_" + std::to_string(category)), .size = markSize, .at = {x, y}});
}

}  // namespace vemora::comparing
