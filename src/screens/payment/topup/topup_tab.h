#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/money.h"
#include "kit/kavo_textfield.h"

namespace vemora {
class Loading;
}

namespace vemora::payment {

/// What the overlay shares with its tabs.
struct TabHost {
    App& app;
    Group& overlay;
    Loading& loading;
    Box panel;
};

/// A page of the top-up overlay. Its origin is the top-left corner of the content panel.
class TopupTab : public Group {
public:
    explicit TopupTab(const TabHost& host);

    /// Runs at every selection, also of the tab that is selected already.
    virtual void selected() {}

protected:
    void toast(std::string text);
    /// A heading with the arrow before it, from its left end.
    Text& addHeading(std::string text, Vec2 left);
    /// A field for digits under its label.
    kavo_textfield& addNumberField(std::string label, Vec2 at, std::function<void()> onEnded);
    /// The amount in the field, lowered to the premium balance both there and in the result.
    std::optional<Money> takeAmount(kavo_textfield& field) const;
    void addActionButton(std::string text, Vec2 at, std::function<void()> onRelease);

    static constexpr Size numberFieldSize{440, 63};

    App& app_;
    Loading& loading_;
    const Size panel_;

private:
    Group& overlay_;
};

}  // namespace vemora::payment
