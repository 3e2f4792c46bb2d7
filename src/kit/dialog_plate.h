#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/picture.h"
#include "engine/visual.h"

namespace vemora {

class App;
class TabStrip;

/// The card of every popup and dialog: a dimmed screen, the themed plate, its title strip and a close button.
/// Its origin is the card's centre, so content is added to it with coordinates from there. Its parent must lie at the
/// stage's origin.
class DialogPlate : public Group {
public:
    static constexpr Size largeSize{894, 512};
    static constexpr Size smallSize{588, 338};

    struct Options {
        std::string title;               ///< Without one there is no strip.
        std::optional<Picture> picture;  ///< "layout_popup.png" when left out.
        Size size = largeSize;
        Vec2 at{CX, CY};
        std::optional<Color> color;  ///< The theme's background colour when left out.
        std::optional<double> stripWidth;
        std::optional<double> dim = 0.7;
        std::function<void()> onClose;  ///< Without it there is no close button.
        bool closesOnDim = false;       ///< A tap beside the card runs `onClose` too.
    };

    DialogPlate(App& app, Options options);

    /// The card in the plate's own coordinates; bounds() takes in the dim.
    const Box& card() const { return card_; }
    /// The card's image, which swallows touches.
    Node& background() const { return *background_; }
    /// The centre line of standard buttons along the bottom edge.
    double buttonY() const { return card_.bottom - 60; }

    /// Of a text drawn straight on the card: `preferred` where it reads on the card's tint (`inkOn`).
    Color ink(Color preferred) const;

    /// Tabs in place of a title, with tab 1 selected.
    TabStrip& addTabs(std::vector<std::string> captions, std::function<void(int tab)> onSelect);

private:
    void addStrip();

    App& app_;
    Box card_;
    Box strip_;
    Color tint_;
    Weak<Node> background_;
};

/// The dim behind a menu, a tooltip or a side panel that takes every touch until it closes: lighter than a dialog's,
/// but seen, so that what it covers is plainly out of play.
inline constexpr double lightDim = 0.4;

/// The small card of popups.
DialogPlate::Options smallCard(App& app, std::string title);

}  // namespace vemora
