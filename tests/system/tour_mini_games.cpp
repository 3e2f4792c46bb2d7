#include "base/amounts.h"
#include "system/tour.h"

namespace vemora::soak {
namespace {

constexpr int mostCloses = 15;
/// A round of tài xỉu, a wait that ends without an answer and the look-up that follows it.
constexpr double longestOutcome = 60'000;

}  // namespace

// The line calms down and the player closes the games; once every outcome must be known, the balances on show are the
// server's, as the client has learnt them by itself. A frame that came out of its order may have brought an older
// balance, and a cut may have lost a credit that nobody asks for: the check stands only where neither happened, or
// where the client has since asked for its balances itself, and where no credit was pushed to a screen that does not
// listen for it.
void Tour::checkMiniGameBalances(int cuts, int lateBalances) {
    if (trouble_ == Trouble::hostile || HasFailure()) return;  // A damaged frame may bring any balance.
    line_.trouble = Trouble::none;
    // A spin goes on to its end, and a wait to its time-out.
    for (int close = 0; close < mostCloses && closeDialog(); ++close) step(1000);
    step(longestOutcome);

    const bool isCalm = line_.cuts == cuts && line_.lateBalances == lateBalances;
    // At a table, in mid-match or mid-spin, the client may be told of the balances later by design; any other scene
    // hears what the games' look-ups bring.
    const bool isUntold = hasPushedUnheard_ || !(isCalm || line_.hasKeptBalances());
    // A machine that was not closed may be turning on its own, holding a balance until it rests.
    const bool isTurning = hasImage("slot_btn_spin_nor") || hasImage("spin_5r");
    if (isAtTable() || isTurning || line_.isStalled() || isUntold) {
        ++miniGameBalancesUnchecked_;
    } else {
        ++miniGameBalancesFound_;
        const std::string koin = convert_number(account().koin), gold = convert_number(account().gold);
        EXPECT_EQ(app.player.koin, account().koin) << describe();
        EXPECT_EQ(app.player.gold, account().gold) << describe();
        if (scene() == routes::main_game.name)
            EXPECT_TRUE(hasText(koin) && hasText(gold)) << koin << " and " << gold << " are not shown. " << describe();
    }
    line_.trouble = trouble_;
}

}  // namespace vemora::soak
