/*
 * Keeps a help sheet parked at the right edge with only its handle in view; a tap on the sheet
 * slides it in, and a tap on the dim behind it slides it back.
 */
#include "screens/comparing/mau_binh/help_panel.h"

#include "app/app.h"
#include "engine/shape.h"

namespace vemora::comparing {
namespace {

constexpr Size sheetSize{373, 800};
constexpr double handleWidth = 34;

}  // namespace

HelpPanel::HelpPanel(App& app)
    : Group(app.engine),
      sheet_(add<Image>({.picture = app.assets.frame("frame", "maubinh_hdann"), .size = sheetSize, .at = {CX, CY}})) {
    sheet_.setScale(screen().H / designSize.height);
    sheet_.setLeft(screen().MAXX - handleWidth * sheet_.xScale);
    parkedX_ = sheet_.x;
    sheet_.onTap([this] { initHelp(); });
}

void HelpPanel::initHelp() {
    if (!dim_) {
        dim_ = addDim(*this, 0.7);
        // The dim is added after the sheet and would otherwise cover it.
        dim_->toBack();
        dim_->onTap([this] { close(); });
    }
    // Also stops a closing slide, whose end would remove the dim from behind the reopened sheet.
    sheet_.cancelTweens();
    sheet_.tweenTo({.x = screen().MAXX - sheet_.bounds().width() / 2, .easing = Easing::outBack});
}

void HelpPanel::close() {
    sheet_.cancelTweens();
    sheet_.tweenTo({.x = parkedX_, .easing = Easing::inBack, .onComplete = [this] { vemora::remove(dim_); }});
}

}  // namespace vemora::comparing
