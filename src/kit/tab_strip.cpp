#include "kit/tab_strip.h"

#include <cmath>
#include <optional>

#include "app/app.h"
#include "engine/image.h"
#include "engine/widgets/scroll_view.h"
#include "kit/kavo_title.h"

namespace vemora {
namespace {

constexpr double stripHeight = kavo_title::standardSize.height;
constexpr double overlap = 12;
constexpr Size markSize{40, 40};
constexpr double edgeFade = 60;
/// A title narrower than this leaves too little room for its caption: such a row scrolls instead.
constexpr double narrowestTitle = 190;

}  // namespace

TabStrip::TabStrip(App& app, Options options)
    : Group(app.engine, options.at),
      app_(app),
      options_(std::move(options)),
      scroller_(add<ScrollView>({.size = {options_.width, stripHeight},
                                 .topLeft = {0, -stripHeight / 2},
                                 .axis = Axis::horizontal,
                                 .hasScrollBar = false,
                                 .fadeLength = edgeFade})) {
    redraw();
}

void TabStrip::select(int tab) {
    selected_ = tab;
    redraw();
    if (selectedTitle_) scroller_.scrollTo(restingOffset(selectedTitle_->bounds()), 200);
}

// In a long row the title goes towards the middle, which brings the neighbours into view and tells that there are
// more. The row rests with a whole title at its start, or at its end, so that no caption there is cut through.
double TabStrip::restingOffset(const Box& title) const {
    const double middle = title.centre().x - options_.width / 2;
    std::vector<double> stops{scroller_.maxOffset()};
    for (const Node* other : scroller_.content().children()) stops.push_back(other->bounds().left);
    std::optional<double> best;
    for (const double stop : stops) {
        const bool isWhole = stop <= title.left + 1e-6 && stop + options_.width >= title.right - 1e-6;
        if (stop <= scroller_.maxOffset() && isWhole && (!best || std::abs(stop - middle) < std::abs(*best - middle)))
            best = stop;
    }
    return best.value_or(middle);
}

void TabStrip::setMarked(int tab, bool isMarked) {
    if (isMarked) {
        marked_.insert(tab);
    } else {
        marked_.erase(tab);
    }
    redraw();
}

void TabStrip::redraw() {
    Group& row = scroller_.content();
    row.clear();
    // A row that fits at a little less than the standard width is narrowed, so that every caption shows at once.
    const auto count = static_cast<double>(options_.captions.size());
    const double fitted = (options_.width + overlap * (count - 1)) / std::max(count, 1.0);
    const double width = fitted < kavo_title::standardSize.width && fitted >= narrowestTitle ? fitted : 0;
    double left = 0;
    for (int tab = 1; const std::string& caption : options_.captions) {
        const bool isSelected = tab == selected_;
        auto& title = row.add<kavo_title>(app_, {.text = caption,
                                                 .type = isSelected ? kavo_title::Type::on : kavo_title::Type::off,
                                                 .at = {left, 0},
                                                 .maxWidth = options_.width,
                                                 .width = width});
        title.onTap([this, tab] { tapped(tab); });
        if (marked_.contains(tab)) {
            title.add<Image>({.picture = app_.assets.frame("button", "chamthan"),
                              .size = markSize,
                              .at = {title.width() / 2, 0},
                              .anchor = anchors::top});
        }
        if (isSelected) selectedTitle_ = title;
        left += title.width() - overlap;
        ++tab;
    }
    if (selectedTitle_) selectedTitle_->toFront();
}

void TabStrip::tapped(int tab) {
    select(tab);
    if (options_.onSelect) options_.onSelect(tab);
}

}  // namespace vemora
