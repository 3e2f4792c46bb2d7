#pragma once

#include <functional>
#include <string_view>

#include "app/screen.h"
#include "app/sound_bank.h"
#include "engine/route.h"
#include "kit/kavo_loading.h"
#include "screens/lobby/frame/bottom_bar.h"
#include "screens/shared/zone_entry.h"

namespace vemora {
class ScrollView;
}

namespace vemora::lobby {

class TopBar;

/// What the four lobby screens share: both bars with all that they open, the balances, the count badges, the wait
/// overlay, the headlines and the ways in and out. A screen adds its content and says where it differs.
class LobbyScreen : public Screen {
public:
    void show(Phase phase) final;
    void hide(Phase phase) final;

    void updateMoney() final;
    void overlayBegan() final;
    void overlayEnded() override;

protected:
    /// What moves on the way out, besides the two bars.
    enum class Exit { barsOnly, fadeContent, fadeContentAndMenu };

    struct Variant {
        BottomBar::Menu menu = BottomBar::Menu::compact;
        Exit exit = Exit::barsOnly;
        bool hasFirstRunGate = false;  ///< No top-up or cash-out abroad, or before the first table.
        bool usesStoreAbroad = false;  ///< Otherwise the store serves top-ups in review mode only.
        /// At the right end of the compact menu, rather than under the top bar's.
        bool launcherRestsByTheMenu = false;
    };

    LobbyScreen(App& app, const Variant& variant) : Screen(app), variant_(variant) {}

    /// For create(): builds the bars, above content() and still hidden, and starts to listen.
    void buildFrame();
    Group& content() const { return content_; }
    /// The band of the content between the bars, which scrolls sideways.
    ScrollView& addZoneArea();

    /// The screen has appeared, and the wait overlay is up. The player's balances are asked for right after.
    virtual void entered() = 0;
    /// The button in the top-left corner.
    virtual void back() = 0;
    virtual void userInfoReceived() {}
    virtual void openAnnouncements();

    /// Plays the way out, then goes. Meanwhile a later call only changes where to.
    void leaveFor(Visit scene, Transition transition = {});
    void openOverlay(Visit overlay);
    /// Says that the server has refused a step, then goes to `fallback`.
    void reportBadRequest(Visit fallback);
    /// For a ZoneEntry that ends in the table chooser.
    ZoneEntry::Hooks zoneEntryHooks(Visit fallback);
    void click() const { sounds_.play("click"); }

    Loading loading_{*this, app_};

private:
    /// Where the launcher and the chat's button rest on this screen.
    void layFreeLanes();
    /// Where the bottom bar's buttons end, for BottomBar::Options::rightEnd.
    double menuEnd() const;
    void listen();
    void slideIn();
    void slideOut();
    void openMenu(std::string_view id);
    void openTopUp();
    void openSettings();
    /// Tells the player when it is shut.
    bool passesFirstRunGate();

    Variant variant_;
    SoundBank sounds_{app_};
    Group& content_ = add<Group>();
    Weak<TopBar> topBar_;
    Weak<BottomBar> bottomBar_;
    std::function<void()> onLeft_;  // Set while the way out plays.
};

}  // namespace vemora::lobby
