#include "kit/tab_strip.h"

#include "app/app.h"
#include "engine/image.h"
#include "engine/widgets/scroll_view.h"
#include "kit/kavo_title.h"

namespace vemora {
namespace {

constexpr double stripHeight = kavo_title::standardSize.height;
constexpr double overlap = 12;
constexpr Size markSize{40, 40};

}  // namespace

TabStrip::TabStrip(App& app, Options options)
    : Group(app.engine, options.at),
      app_(app),
      options_(std::move(options)),
      scroller_(add<ScrollView>({.size = {options_.width, stripHeight},
                                 .topLeft = {0, -stripHeight / 2},
                                 .axis = Axis::horizontal,
                                 .hasScrollBar = false})) {
    redraw();
}

void TabStrip::select(int tab) {
    selected_ = tab;
    redraw();
    // In a long row this also brings the neighbours into view, which tells that there are more.
    if (selectedTitle_) scroller_.scrollTo(selectedTitle_->bounds().centre().x - options_.width / 2, 200);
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
    double left = 0;
    for (int tab = 1; const std::string& caption : options_.captions) {
        const bool isSelected = tab == selected_;
        auto& title = row.add<kavo_title>(app_, {.text = caption,
                                                 .type = isSelected ? kavo_title::Type::on : kavo_title::Type::off,
                                                 .at = {left, 0},
                                                 .maxWidth = options_.width});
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
