/*
 * Two overlays that ask the player to pick: one between two groupings of the same cards, one
 * between melds on the table. Each reports the pick through its callback after it has taken itself
 * down. The first draws its own pictures of the cards, while the second borrows the real melds and
 * has to give them back.
 */
#include "screens/shedding/phom/choices.h"

#include <algorithm>

#include "app/app.h"
#include "engine/shape.h"

namespace vemora::shedding {
namespace {

constexpr double dimAlpha = 0.65;
constexpr Size frameSize{495, 134};
constexpr double framePadding = 12;
constexpr Size cardSize{80, 112};
constexpr double meldGap = 30;

}  // namespace

GroupingChoice::GroupingChoice(App& app, const rules::Melds& top, const rules::Melds& bottom, OnChosen onChosen)
    : Group(app.engine), onChosen_(std::move(onChosen)) {
    addDim(*this, dimAlpha).onTap([this] { remove(); });
    add<Image>({.picture = app.assets.image("/layout_popup.png"),
                .size = {672, 429},
                .at = {CX, CY},
                .color = app.theme.backgroundColor});
    constexpr double topY = CY - 52;
    addRow(app, top, topY);
    addRow(app, bottom, topY + frameSize.height + 15);
}

void GroupingChoice::addRow(App& app, const rules::Melds& melds, double y) {
    auto& row = add<Group>(Vec2{CX, y});
    row.add<Image>({.picture = app.assets.frame("frame", "textfield_long"), .size = frameSize});
    auto& cards = row.add<Group>();
    double left = 0;
    for (const Cards& meld : melds) {
        for (const CardValue value : meld) {
            cards.add<Image>({.picture = table::cardPicture(app, value),
                              .size = cardSize,
                              .at = {left, 0},
                              .anchor = anchors::left});
            // Cards overlap by half: a meld of three stands at 0, 40 and 80 and ends at 160, so
            // the next begins at 190, `meldGap` further on.
            left += cardSize.width / 2;
        }
        left += cardSize.width / 2 + meldGap;
    }
    // Rows only ever shrink. Three melds of three are 540 wide against 471 available, which gives
    // a scale of about 0.87.
    cards.setScale(std::min(1.0, (frameSize.width - 2 * framePadding) / cards.width()));
    cards.setLeft(-cards.bounds().width() / 2);
    row.onTap([this, melds] {
        remove();
        onChosen_(melds);
    });
}

MeldChoice::MeldChoice(Engine& engine, const std::vector<Meld*>& melds, std::function<void(const Meld&)> onChosen)
    : Group(engine), home_(melds.front()->parent()), lifted_(add<Group>()), onChosen_(std::move(onChosen)) {
    // Touches pass through, so that the player can still discard instead.
    addDim(*this, dimAlpha).onTouch = nullptr;
    // `lifted_` was added in the initialiser list, before the dim, and would otherwise lie beneath
    // it.
    lifted_.toFront();
    for (Meld* meld : melds) {
        // The tap belongs to a holder, which goes with the choice: the meld itself never takes touches.
        auto& holder = lifted_.add<Group>();
        holder.insert(*meld);
        holder.onTap([this, meld] {
            close();
            onChosen_(*meld);
        });
    }
}

// Use this rather than a bare `remove()`: the melds are children of the holders until they are put
// back.
void MeldChoice::close() {
    for (Node* holder : lifted_.children()) {
        for (Node* meld : holder->asGroup()->children()) {
            if (home_) home_->insert(*meld);
        }
    }
    remove();
}

}  // namespace vemora::shedding
