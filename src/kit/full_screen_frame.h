#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace vemora {

class App;
class TabStrip;

/// The frame of every full screen outside the lobby and the tables: backdrop, top bar with back button and tabs, and
/// the content panel. Its groups lie at the stage's origin. Make it in create(), and call enter() at show "did".
class FullScreenFrame : public Group {
public:
    struct Options {
        std::vector<std::string> tabs;  ///< A single one is the screen's title.
        /// After a tap on a title, when that tab's page already shows.
        std::function<void(int tab)> onSelect;
        /// When left out, the back button runs leave() and then returns to the previous scene.
        std::function<void()> onBack;
        bool startsHidden = true;  ///< Until enter().
        bool bringsHeadlines = true;
    };

    FullScreenFrame(App& app, Options options);

    /// Where the content panel lies.
    const Box& panel() const { return panel_; }
    /// Above the panel; fades with it.
    Group& content() const { return content_; }
    /// A group of the content that shows only while its tab, counted from 1, is selected.
    Group& page(int tab) const { return *pages_.at(tab - 1); }

    int selected() const;
    /// Shows a tab without running `onSelect`.
    void select(int tab);
    TabStrip& tabs() const { return *tabs_; }
    Node& backButton() const { return *backButton_; }

    /// The bar slides in and the content fades in; the headlines follow.
    void enter();
    /// Takes the headlines down, blocks touches and plays the entrance backwards. Only the first call counts.
    void leave(std::function<void()> onLeft);

private:
    void addHeader(Options& options);
    void showPage(int tab);

    App& app_;
    Box panel_;
    Group& content_;
    Group& header_;
    std::vector<Group*> pages_;
    Weak<TabStrip> tabs_;
    Weak<Node> backButton_;
    Weak<Node> headlineWait_;  // Owns the timer that brings the headlines back.
    bool bringsHeadlines_;
    bool isLeaving_ = false;
};

/// The backdrop of all full screens, covering every margin: the plain colour, and the picture once it is decoded.
Node& addBackdrop(Group& parent, App& app);

}  // namespace vemora
