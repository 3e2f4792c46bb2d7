#pragma once

#include <functional>
#include <map>

#include "kit/dialog_plate.h"
#include "screens/shared/spin_history.h"

namespace vemora::minigames {

/// A panel's two histories. Each list is fetched when its tab is first shown, and kept until the popup is closed.
class HistoryPopup : public DialogPlate {
public:
    enum class Tab { ownSpins = 1, jackpots = 2 };

    HistoryPopup(App& app, std::function<void(Tab)> fetch);

    void show(Tab tab);
    /// Keeps a fetched list, and draws it if its tab is on show.
    void fill(Tab tab, HistoryList list);

private:
    App& app_;
    std::function<void(Tab)> fetch_;
    std::map<Tab, HistoryList> lists_;
    Tab tab_ = Tab::ownSpins;
    Weak<Node> table_;
};

}  // namespace vemora::minigames
