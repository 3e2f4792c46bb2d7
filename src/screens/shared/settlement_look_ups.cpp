/*
 * Holds one timer for the earliest of a sorted set of due times, and arms it again after each
 * change.
 */
#include "screens/shared/settlement_look_ups.h"

#include <algorithm>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/timers.h"
#include "screens/shared/money_outcome.h"

namespace vemora {
namespace {

constexpr double togetherWithin = 1000;

}  // namespace

SettlementLookUps::SettlementLookUps(App& app) : app_(app) {}

void SettlementLookUps::lookUpAt(double due) {
    // Must come before player_ is overwritten, or another player's dues would pass as hers.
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
    // With now at 5000, dues of 5000 and 5900 go together; 6500 stays for the next timer.
    dues_.erase(dues_.begin(), dues_.upper_bound(app_.engine.now() + togetherWithin));
    if (isHers()) app_.state<UnknownOutcomes>().mustLookUp();
    arm();
}

bool SettlementLookUps::isHers() {
    if (app_.player.userId == player_) return true;
    dues_.clear();
    timer_.cancel();
    return false;
}

}  // namespace vemora
