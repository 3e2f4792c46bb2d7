#pragma once

#include <functional>
#include <map>
#include <set>

#include "app/services/mini_games.h"
#include "base/random.h"
#include "server/lobby/zones.h"
#include "support/client/screen_test.h"
#include "system/attacks.h"
#include "system/line.h"
#include "system/monkey.h"
#include "system/visitor.h"

namespace vemora::soak {

/// Leads the monkey to every screen and every game, in an order drawn from the seed, and back to the lobby after each.
/// VEMORA_SOAK_SEED picks the seed, and VEMORA_SOAK_LENGTH multiplies the time spent at each stop.
class Tour : public ScreenTest {
protected:
    Tour();
    ~Tour() override;

    void run(Trouble trouble);

private:
    struct Stop {
        std::string name;
        std::function<void()> visit;
    };
    struct Level {
        std::string zones;  ///< As the server listed them: each tile brings nodes, on show or scrolled away.
        std::string pictures;
        std::size_t nodes, timers, listeners, clientListeners;
        bool operator==(const Level&) const = default;
        std::string key() const { return zones + " | " + pictures; }
    };

    /// Through the splash to the lobby, with the listeners warmed that start at first use and then last.
    void startClient();
    /// The client starts again, and the line troubles its start-up: the token, the configuration, the location.
    void startOnTroubledLine();
    std::vector<Stop> stops();
    void roam(Visit start, bool isOverlay);
    void playMiniGame(MiniGame game);
    /// After a round of a mini-game, on a line that has since made so many cuts and brought so many answers late.
    void checkMiniGameBalances(int cuts, int lateBalances);
    /// A transfer, an exchange, a card top-up and a real spin at a machine.
    void moveMoney();
    void makeMove(int move);
    server::Account& recipient();
    void playAtTable(const server::Zone& zone);
    void sitDown(const server::Zone& zone);
    void sendNews();
    void afterInput(int haste = 0);

    /// By taps alone, as a player would: a screen without a way out fails the test.
    void walkHome();
    void stepTowardsHome();
    bool closeDialog();
    /// Folds a menu, or closes a popup by its dim; first, the launcher is dragged off the back button.
    void tapOutside();
    /// After a hostile server, what the client believes is beyond repair: it starts again.
    void startAgain();
    /// Back in the lobby: its balances are the server's, and nodes, timers and listeners are at their first level.
    void checkLobby();
    void checkBalances();
    /// The server's time goes on in steps of five seconds, for at most so many seconds, while the client still waits.
    void passTime(
        int seconds, const std::function<bool()>& isWaiting = [] { return true; });
    /// Since the last time it was asked, the player asked for a change of balance that the server makes without a word:
    /// a stake on tài xỉu, settled at the end of its round, or a linked account's reward.
    bool hasChangedUntold();
    /// A match goes on that the player's session left when it ended, such as for a new login after a recovery that
    /// failed. The server plays the player's hand out and settles it without a word.
    bool isPlayedOut();
    /// Enough money for any stake, which the lobby learns as it is entered.
    void topUp();
    void shutFloatingWindows();
    bool lobbyTakesTaps();
    Level levelAtRest();

    bool isAtTable() const { return scene() == routes::ingame.name || scene() == routes::ingame2.name; }
    server::Account& account() { return *server.accounts.find(app.player.userId); }
    void printTotals() const;

    const int length_;
    Random random_;
    Monkey monkey_{*this, random_};
    Line line_{server, *this, random_};
    Visitor visitor_{server, random_, "visitor"};
    Attacks attacks_{server, *this, random_};
    Trouble trouble_ = Trouble::none;
    std::map<std::string, Level> firstLevels_;  ///< By the zones listed and the pictures on show.
    int balancesAsFound_ = 0;
    int balancesAsked_ = 0;
    int miniGameBalancesFound_ = 0;  ///< After a round of a mini-game, with no look-up of the tour's.
    int miniGameBalancesUnchecked_ = 0;
    int cards_ = 0;                          ///< The serial numbers of the cards used.
    std::map<std::string, int> moneyMoves_;  ///< Made and checked, by the name of the move.
    std::size_t requestsSeen_ = 0;
    std::size_t unheardAnswers_ = 0;
    bool hasPushedUnheard_ = false;
    bool isSettled_ = false;      ///< The player's last match has been settled.
    std::map<int, int> matches_;  ///< By zone.
    std::set<std::string> scenesSeen_;
    Subscription counting_;
};

}  // namespace vemora::soak
