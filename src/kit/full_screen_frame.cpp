/*
 * Builds a screen out of a backdrop, a top bar and a content panel, and plays its entrance and
 * exit. The constructor makes one page group per tab, then the bar, then selects the first tab. A
 * tap on the strip and a call of select() meet in showPage(), which leaves at most one page
 * visible. enter() starts tweens on the bar and the content, and leave() cancels them before it
 * starts its own; both also share headlineWait_.
 */
#include "kit/full_screen_frame.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/services/lobby_services.h"
#include "engine/scenes.h"
#include "kit/decoded_beside.h"
#include "kit/kavo_button.h"
#include "kit/kavo_loading.h"
#include "kit/tab_strip.h"

namespace vemora {
namespace {

constexpr Size barSize{1425, 117};
constexpr Size stripSize{1068, 64};
constexpr Size panelSize{1182, 614};
constexpr double backdropWidth = 1425;
constexpr double gap = 10;
constexpr double stripEndGap = 20;
constexpr double slideTime = 400;

}  // namespace

// The panel is centred in the height left below the bar, then moved 10 down: on a screen from 0 to
// 750 its centre is (0 + 117 + 750) / 2 + 10 = 443.5.
FullScreenFrame::FullScreenFrame(App& app, Options options)
    : Group(app.engine),
      app_(app),
      panel_(Box::around({CX, (screen().MINY + barSize.height + screen().MAXY) / 2 + gap}, panelSize)),
      content_(add<Group>()),
      header_(add<Group>()),
      bringsHeadlines_(options.bringsHeadlines) {
    // The initialisers above have already added both groups, so the backdrop has to be sent behind
    // them.
    addBackdrop(*this, app).toBack();
    content_.add<Image>(
        {.picture = app.assets.frame("layout", "layout_manhinh"), .size = panelSize, .at = panel_.centre()});
    // Has to come before addHeader(), which moves the captions out of the options.
    for (std::size_t tab = 0; tab < options.tabs.size(); ++tab) pages_.push_back(&content_.add<Group>());
    addHeader(options);
    select(1);
    header_.isVisible = content_.isVisible = !options.startsHidden;
}

void FullScreenFrame::addHeader(Options& options) {
    header_.add<Image>({.picture = app_.assets.frame("frame", "thanh_tab"),
                        .size = {std::max(barSize.width, screen().W), barSize.height},
                        .at = {CX, screen().MINY},
                        .anchor = anchors::top,
                        .color = app_.theme.accentColor});

    if (!options.onBack) options.onBack = [this] { leave([this] { app_.scenes.gotoScene(app_.scenes.previous()); }); };
    const double middle = screen().MINY + 54;
    backButton_ = addIconButton(header_, app_, glyphs::back, {0, middle}, std::move(options.onBack));
    // Created at x 0, since a button's position is its centre; this then puts its left edge 10
    // from the screen's.
    backButton_->setLeft(screen().MINX + gap);

    const Vec2 stripStart{backButton_->bounds().right + gap, middle};
    // On a wide screen the strip runs on along the bar, as far from its end as it stands at the usual width.
    const double stripWidth = std::max(stripSize.width, screen().MAXX - stripEndGap - stripStart.x);
    header_.add<Image>({.picture = app_.assets.frame("layout", "layout_tab"),
                        .size = {stripWidth, stripSize.height},
                        .at = stripStart,
                        .anchor = anchors::left});
    tabs_ = header_.add<TabStrip>(app_, {.captions = std::move(options.tabs),
                                         .at = stripStart,
                                         .width = stripWidth,
                                         .onSelect = [this, onSelect = std::move(options.onSelect)](int tab) {
                                             showPage(tab);
                                             if (onSelect) onSelect(tab);
                                         }});
}

int FullScreenFrame::selected() const {
    return tabs_->selected();
}

void FullScreenFrame::select(int tab) {
    tabs_->select(tab);
    showPage(tab);
}

void FullScreenFrame::showPage(int tab) {
    // Pages count from 1, so a tab outside the range hides every page.
    for (int number = 1; Group * page : pages_) page->isVisible = number++ == tab;
}

void FullScreenFrame::enter() {
    header_.isVisible = content_.isVisible = true;
    header_.tweenFrom({.y = -barSize.height, .time = slideTime, .easing = Easing::outExpo});
    content_.tweenFrom({.alpha = 0});
    if (!bringsHeadlines_) return;
    headlineWait_ = add<Group>();
    app_.state<Headlines>().displayAfterEntering(*headlineWait_);
}

void FullScreenFrame::leave(std::function<void()> onLeft) {
    // Later calls return here, and their onLeft is dropped.
    if (std::exchange(isLeaving_, true)) return;
    // Before the message is taken down, so that a wait still running cannot bring it back. Empty
    // when enter() made none.
    vemora::remove(headlineWait_);
    app_.state<Headlines>().removeHeadMessage();
    add<kavo_loading>(app_, {});

    // The entrance may still be running, and its tweens would pull at the same properties.
    header_.cancelTweens();
    content_.cancelTweens();
    header_.tweenTo(
        {.y = -barSize.height, .time = slideTime, .easing = Easing::inExpo, .onComplete = std::move(onLeft)});
    content_.tweenTo({.alpha = 0});
}

// Decoding it in the frame that first shows it held that frame up for tens of milliseconds.
Node& addBackdrop(Group& parent, App& app) {
    const ScreenArea& screen = parent.screen();
    return addDecodedBackdrop(parent, app, "/bkg_main.jpg", {std::max(backdropWidth, screen.W), screen.H});
}

}  // namespace vemora
