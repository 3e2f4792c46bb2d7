#include "screens/shared/settlement_look_ups.h"

#include <algorithm>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/timers.h"
#include "net/velt_client.h"
#include "screens/shared/balance_look_up.h"

namespace vemora {
namespace {

constexpr double togetherWithin = 1000;

}  // namespace

SettlementLookUps::SettlementLookUps(App& app)
    : app_(app), sessions_(app.client.sessionOpened.connect([this] { onSessionOpened(); })) {}

void SettlementLookUps::lookUpAt(double due) {
    isHers();
    player_ = app_.player.userId;
    dues_.insert(due);
    arm();
}

void SettlementLookUps::arm() {
    timer_.cancel();
    if (dues_.empty()) return;
    const double delay = std::max(*dues_.begin() - app_.engine.now(), 0.0);
    timer_ = app_.engine.timers().after(delay, [this] { onDue(); });
}

void SettlementLookUps::onDue() {
    dues_.erase(dues_.begin(), dues_.upper_bound(app_.engine.now() + togetherWithin));
    if (isHers()) {
        // One sent on no connection, or during a recovery, would never be answered.
        if (app_.client.isSessionOpen()) {
            askBalancesAgain(app_);
        } else {
            isOverdue_ = true;
        }
    }
    arm();
}

void SettlementLookUps::onSessionOpened() {
    if (isHers() && std::exchange(isOverdue_, false)) askBalancesAgain(app_);
}

bool SettlementLookUps::isHers() {
    if (app_.player.userId == player_) return true;
    dues_.clear();
    isOverdue_ = false;
    timer_.cancel();
    return false;
}

}  // namespace vemora
