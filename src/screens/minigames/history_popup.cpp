/*
 * Shows two histories in tabs and asks the owner, through fetch_, for a list it does not hold yet.
 */
#include "screens/minigames/history_popup.h"

#include "screens/shared/machine_popup.h"

namespace vemora::minigames {

HistoryPopup::HistoryPopup(App& app, std::function<void(Tab)> fetch)
    : DialogPlate(app,
                  {.size = MachinePopup::wideSize, .stripWidth = 524, .dim = 0.8, .onClose = [this] { remove(); }}),
      app_(app),
      fetch_(std::move(fetch)) {
    addTabs({"LỊCH SỬ QUAY", "LỊCH SỬ HŨ"}, [this](int tab) { show(static_cast<Tab>(tab)); });
    addHistoryFrame(*this, app);
}

void HistoryPopup::show(Tab tab) {
    tab_ = tab;
    vemora::remove(table_);
    // The tab stays empty until fill stores the list and calls show again, which then finds it.
    if (!lists_.contains(tab)) return fetch_(tab);
    table_ = addHistoryTable(*this, app_, lists_[tab]);
}

void HistoryPopup::fill(Tab tab, HistoryList list) {
    lists_[tab] = std::move(list);
    // A late answer for the other tab is only stored.
    if (tab == tab_) show(tab);
}

}  // namespace vemora::minigames
