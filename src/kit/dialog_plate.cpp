/*
 * Builds a dialog's card from back to front: dim, plate image, title strip with its title, close
 * button. The boxes of the card and the strip are worked out once, around the card's centre, and
 * the title, the tabs and the close button are all placed from them.
 */
#include "kit/dialog_plate.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "kit/kavo_button.h"
#include "kit/kavo_title.h"
#include "kit/tab_strip.h"

namespace vemora {
namespace {

constexpr double stripHeight = 64;
constexpr Vec2 stripInset{30, 18};
constexpr double titleInset = 26;
constexpr double closeButtonInset = 10;
// Taken off the card's width when no strip width is given: a card 894 wide gets a strip of 750.
constexpr double roomBesideStrip = 144;

}  // namespace

// The strip's box is computed from card_, so card_ must stay declared before strip_.
DialogPlate::DialogPlate(App& app, Options options)
    : Group(app.engine, options.at),
      app_(app),
      card_(Box::around({}, options.size)),
      strip_(Box::at(Vec2{card_.left, card_.top} + stripInset,
                     {options.stripWidth.value_or(card_.width() - roomBesideStrip), stripHeight})),
      tint_(options.color.value_or(app.theme.backgroundColor)) {
    if (options.dim) {
        auto& dim = addDim(*this, *options.dim);
        // The dim is a child of the plate, so the plate's own position is taken off again to keep
        // the dim where addDim put it on the stage.
        dim.setPosition(dim.position() - position());
        // The callback is passed on without a move, because the close button below still needs it.
        if (options.closesOnDim && options.onClose) dim.onTap(options.onClose);
    }
    background_ = add<Image>({.picture = options.picture ? *options.picture : app.assets.image("/layout_popup.png"),
                              .size = options.size,
                              .color = tint_});
    // Keeps a tap on the card from reaching the dim behind it, which may close the dialog.
    background_->swallowTouches();

    if (!options.title.empty()) {
        addStrip();
        add<kavo_title>(
            app,
            {.text = std::move(options.title), .at = {card_.left + titleInset, card_.top}, .maxWidth = strip_.width()});
    }
    if (options.onClose) {
        auto& close = addIconButton(*this, app, glyphs::close, {}, std::move(options.onClose));
        close.setRight(card_.right - closeButtonInset);
        close.setTop(card_.top + closeButtonInset);
    }
}

Color DialogPlate::ink(Color preferred) const {
    return inkOn(tint_, preferred);
}

TabStrip& DialogPlate::addTabs(std::vector<std::string> captions, std::function<void(int)> onSelect) {
    // Added before the tabs, so that they are drawn over it.
    addStrip();
    return add<TabStrip>(app_, {.captions = std::move(captions),
                                .at = {strip_.left, strip_.centre().y},
                                .width = strip_.width(),
                                .onSelect = std::move(onSelect)});
}

void DialogPlate::addStrip() {
    add<Image>({.picture = app_.assets.frame("layout", "layout_tab"), .size = strip_.size(), .at = strip_.centre()});
}

DialogPlate::Options smallCard(App& app, std::string title) {
    return {.title = std::move(title),
            .picture = app.assets.image("/layout_nho.png"),
            .size = DialogPlate::smallSize,
            .stripWidth = 450};
}

}  // namespace vemora
