#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/group.h"

namespace vemora {

class App;
class ScrollView;

/// A row of tab titles that scrolls sideways when it is too long. Tabs are numbered from 1; tab 1 starts selected.
class TabStrip : public Group {
public:
    struct Options {
        std::vector<std::string> captions;
        Vec2 at;  ///< The middle of its left end.
        double width = 0;
        /// After a tap on a title, also on the selected one.
        std::function<void(int tab)> onSelect;
    };

    TabStrip(App& app, Options options);

    int selected() const { return selected_; }
    /// Changes the look and scrolls the title to the middle; `onSelect` does not run.
    void select(int tab);
    /// Puts the notice mark on a title, or takes it off.
    void setMarked(int tab, bool isMarked);

    ScrollView& scroller() const { return scroller_; }

private:
    void redraw();
    void tapped(int tab);
    double restingOffset(const Box& title) const;

    App& app_;
    Options options_;
    ScrollView& scroller_;
    int selected_ = 1;
    Weak<Node> selectedTitle_;
    std::set<int> marked_;
};

}  // namespace vemora
