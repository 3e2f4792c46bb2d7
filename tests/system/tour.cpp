/*
 * Leads a random player through a shuffled list of stops: start-up, scenes, overlays, mini-games,
 * money moves, tables and, on a hostile line, attacks. `run` reaches the lobby on a quiet line
 * first, then visits each stop, silences the line, brings the client home and checks the lobby.
 * `trouble_` is the kind of trouble for the whole run, while `line_.trouble` is what acts at the
 * moment, switched on by the stops and off for the ways home and the checks. In the loops of
 * random play, `afterInput` follows each input and moves the line, the server's clock and the
 * client's frames on.
 */
#include "system/tour.h"

#include "app/remember_info.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "kit/kavo_textfield.h"
#include "net/velt_client.h"
#include "screens/start_up.h"
#include "screens/table/table.h"
#include "server/rooms/rooms.h"

namespace vemora::soak {
namespace {

constexpr int inputsOnScreen = 12;
constexpr int inputsAtTable = 60;
constexpr std::size_t mostNodes = 20'000;

constexpr Size windows[] = {{1200, 800}, {1560, 720}, {1024, 768}};
constexpr Route<> scenes[] = {routes::login,     routes::main_game,    routes::list_game,   routes::usercp,
                              routes::cashout,   routes::annoucement,  routes::daily_login, routes::daily_quest,
                              routes::friends,   routes::free_chip_v2, routes::achievement, routes::message,
                              routes::top_player};
constexpr Route<> overlays[] = {routes::forgot_password, routes::change_pass, routes::update,
                                routes::setting,         routes::feedback,    routes::lobby_annoucement,
                                routes::topup_new,       routes::topup_iap,   routes::gift_code};

/// Types into the fields on show, from the top, and sends the form: so the answer that the player waits for goes
/// through the line as well.
void submitForm(Tour& tour, std::initializer_list<std::string_view> texts, const std::function<bool()>& send) {
    auto fields = tour.findAll<kavo_textfield>();
    std::erase_if(fields, [](const kavo_textfield* field) { return !field->input().isShown(); });
    // A screen that shows too few fields is left alone, without sending anything.
    if (fields.size() < texts.size()) return;
    for (std::size_t index = 0; const std::string_view text : texts) {
        tour.tapNode(*fields[index++]);
        // Clears what the field held already, so that the text replaces it instead of joining it.
        tour.key(Key::selectAll);
        tour.key(Key::backspace);
        tour.type(text);
    }
    // The result is dropped: a button that cannot be tapped is no failure here.
    send();
}

// An unset variable gives 1. Text that is no number gives 0, and a length of 0 leaves the loops
// that it multiplies without a single input.
int setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 1;
}

bool isAnything(const Node&) {
    return true;
}

/// Every screen has its back button in the top left corner.
bool keepsThePlayerHere(const Node& node) {
    // Refuses only buttons whose origin lies within 120 of both the left and the top edge: 40
    // across and 30 down is refused, 200 across and 30 down is allowed.
    const Vec2 place = node.localToStage({});
    return !dynamic_cast<const kavo_button*>(&node) || place.x > node.screen().MINX + 120 ||
           place.y > node.screen().MINY + 120;
}

}  // namespace

Tour::Tour()
    : ScreenTest({1200, 800}, setting("VEMORA_SOAK_SEED")),
      length_(setting("VEMORA_SOAK_LENGTH")),
      random_(setting("VEMORA_SOAK_SEED")) {
    // The signal reports other accounts' matches too, so those are dropped first. A match that
    // ends after the player has left the table still counts as settled, but not in the totals by
    // zone.
    counting_ = server.matchFinished.connect([this](const server::MatchResult& result) {
        if (result.account.id != app.player.userId) return;
        if (isPlayedOut()) line_.missChange();
        isSettled_ = true;
        if (isAtTable()) ++matches_[result.zoneId];
    });
}

Tour::~Tour() {
    // Printed from the destructor, so a run that stopped at a failure reports its totals as well.
    printTotals();
}

void Tour::run(Trouble trouble) {
    trouble_ = trouble;
    // So that the seat of the visitor fetches a profile picture, which a hostile server spoils.
    if (trouble == Trouble::hostile) visitor_.account().socialKey = "0000c0ffee42";
    if (random_.chance(0.3)) config.platform = "Android";
    restart(random_.pick(windows));
    startClient();
    // Checked once before any trouble, so a fault found later belongs to a stop and not to the
    // start.
    checkLobby();

    auto route = stops();
    random_.shuffle(route);
    for (const Stop& stop : route) {
        fmt::print("at {}\n", stop.name);
        // Flushed at once, so that the name of the stop is on record even if the stop crashes or
        // hangs.
        std::fflush(stdout);
        line_.forgetRecent();
        stop.visit();
        // Silenced before the way home, or the walk and the checks would themselves go through the
        // trouble.
        line_.trouble = Trouble::none;
        trouble == Trouble::hostile ? startAgain() : walkHome();
        checkLobby();
        ASSERT_THAT(system.log.takeErrors(), testing::IsEmpty());
        EXPECT_FALSE(line_.web.hasEscaped()) << "A damaged pack wrote outside its folder";
        // A fatal assertion in a called method ends only that method, so the failure has to be
        // looked up here to end the tour.
        if (HasFailure()) return;
    }
}

void Tour::startClient() {
    const bool isTroubled = line_.trouble != Trouble::none;
    startUp(app);
    // Whatever the web API answers, the splash leads on after its time-outs and retries: to the login scene, which
    // may log in at once as the player did last time.
    const auto isPastSplash = [this] { return !scene().empty() && scene() != routes::splash.name; };
    // On a quiet line the monkey stays out of it. Otherwise it plays on the splash for at most 12
    // inputs, and the wait below covers whatever time the client still needs.
    for (int input = 0; isTroubled && input < inputsOnScreen && !isPastSplash(); ++input) {
        monkey_.act(isAnything);
        afterInput(2000);
    }
    EXPECT_TRUE(waitFor(isPastSplash, 60'000)) << describe();
    // The trouble ends with the splash; the walk home and the warming of the listeners need their
    // answers.
    line_.trouble = Trouble::none;
    walkHome();
    // Two listeners start at first use and last: the store's, and that for headlines.
    openOverlay(routes::topup_iap);
    app.currentScreen()->overlayEnded();
    // Only the first lobby asks for the headlines, and listens for them while it lasts.
    open(routes::main_game);
    walkHome();
}

void Tour::startOnTroubledLine() {
    restart();
    // Both counts of unheard answers start afresh with the new client, as the old one's no longer
    // matter.
    line_.restarted();
    unheardAnswers_ = 0;
    // Set before `startClient`, so that the requests of the start-up meet the trouble;
    // `startClient` switches it off again.
    line_.trouble = trouble_;
    startClient();
}

std::vector<Tour::Stop> Tour::stops() {
    std::vector<Stop> all{{"start-up", [this] { startOnTroubledLine(); }}};
    // The route is copied into the visit, because the loop variable is gone by the time that `run`
    // calls it.
    for (const Route<> route : scenes) all.push_back({std::string(route.name), [=, this] { roam(route, false); }});
    for (const Route<> route : overlays) all.push_back({std::string(route.name), [=, this] { roam(route, true); }});
    all.push_back({"sub-lobby", [this] { roam(routes::main_game_bak({.lobby = "PHOM"}), false); }});
    all.push_back({"compose", [this] { roam(routes::send_mess({}), true); }});
    for (const MiniGame game : {MiniGame::taiXiu, MiniGame::miniPoker, MiniGame::luckySpin}) {
        all.push_back({fmt::format("mini-game {}", static_cast<int>(game)), [=, this] { playMiniGame(game); }});
    }
    all.push_back({"money moves", [this] { moveMoney(); }});
    for (const server::Zone& zone : server::zones()) {
        // Captured by reference, so the zones must outlive the list of stops.
        all.push_back({std::string(zone.name), [this, &zone] { playAtTable(zone); }});
    }
    if (trouble_ == Trouble::hostile) all.push_back({"attacks", [this] { attacks_.run(); }});
    return all;
}

void Tour::roam(Visit start, bool isOverlay) {
    // Switched on before the screen opens, so that its first requests go through the trouble too.
    line_.trouble = trouble_;
    if (start.name == routes::login.name) app.client.signOut();
    // So that the pack of prize pictures is fetched again, through whatever the line does to it.
    if (start.name == routes::cashout.name) app.rememberInfo.rewardVersion.reset();
    isOverlay ? openOverlay(start) : open(start);
    step(400);
    const std::string name = app.player.userName.empty() ? "alice" : app.player.userName;
    if (start.name == routes::forgot_password.name) {
        // The form wants two fields at least, the name and the phone number, filled from the top.
        submitForm(*this, {name, "0912345678"}, [this] { return tapText("Gửi"); });
    } else if (start.name == routes::login.name && tapImage("btn_register")) {
        step(400);
        // A name that is taken, so that the tour goes on with its own player.
        submitForm(*this, {name, "secret123", "secret123"}, [this] { return tapImage("btn_register"); });
    }
    for (int input = 0; input < inputsOnScreen * length_; ++input) {
        const bool isBackTooSoon = scene() == routes::main_game.name && overlay().empty();
        // An overlay that was closed over the main lobby is shown again, so the remaining inputs
        // still go to it. If the player has wandered to another scene, the visit goes on there.
        if (isOverlay && isBackTooSoon) app.scenes.showOverlay(start);
        // One input in ten may take a back button too, so leaving in the middle of things is also
        // tried.
        monkey_.act(random_.chance(0.9) ? keepsThePlayerHere : isAnything);
        afterInput();
    }
}

void Tour::playMiniGame(MiniGame game) {
    line_.trouble = trouble_;
    // Landing on the login scene ends the rounds, since the player has been signed out.
    for (int round = 0; round < length_ && scene() != routes::login.name; ++round) {
        // Noted before the round, so that the check can tell this round's cuts and late balances
        // from earlier ones.
        const int cuts = line_.cuts, lateBalances = line_.lateBalances;
        app.state<MiniGames>().open(game);
        for (int input = 0; input < 2 * inputsOnScreen; ++input) {
            // Wants only nodes outside the current scene, which keeps the aim on what floats above
            // it.
            monkey_.act([this](const Node& node) { return !node.isInside(*app.scenes.current()); });
            afterInput(2000);
        }
        checkMiniGameBalances(cuts, lateBalances);
    }
}

void Tour::playAtTable(const server::Zone& zone) {
    const auto isGameControl = [this](const Node& node) {
        // Looked up for each node, since any input may change the scene. Away from a table the
        // cast gives null, no node is wanted, and the loop below falls back to `act`.
        const auto* ingame = dynamic_cast<const table::Table*>(app.scenes.current());
        return ingame && (node.isInside(ingame->buttonGroup) || node.isInside(ingame->startButtons) ||
                          node.isInside(ingame->hand));
    };
    // The server's clock mostly runs ahead of the frames, as it does for a window that stalls.
    constexpr int hastes[] = {0, 1500, 3000, 3000, 5000};
    int haste = 0;

    for (int input = 0; input < inputsAtTable * length_ && !HasFailure(); ++input) {
        // A player who has left or been thrown out sits down again before the next input.
        if (!isAtTable()) sitDown(zone);
        // One haste lasts for 20 inputs, so the clock runs ahead for a stretch and not just for a
        // moment.
        if (input % 20 == 0) haste = random_.pick(hastes);
        // Comes once, halfway through: at input 30 of 60 when the length is 1.
        if (trouble_ == Trouble::hostile && input == inputsAtTable * length_ / 2) attacks_.burstOfPlays();
        // Three inputs in ten are free play. The others try a game control first, and turn to free
        // play when none can be reached.
        if (random_.chance(0.3) || !monkey_.tap(isGameControl)) {
            monkey_.act(random_.chance(0.95) ? keepsThePlayerHere : isAnything);
        }
        if (!overlay().empty() && random_.chance(0.3)) key(Key::back);
        // Nobody may be signed in, and then there is no account to pester.
        if (const auto* player = server.accounts.find(app.player.userId); player && random_.chance(0.08)) {
            visitor_.pester(*player);
        }
        afterInput(haste);
    }
    // Otherwise the visitor would still be seated when the next stop begins.
    visitor_.leave();
    attacks_.checkStoredPictures();
}

void Tour::sitDown(const server::Zone& zone) {
    // The way to the lobby and the top-up need a quiet line; the trouble comes back further down.
    line_.trouble = Trouble::none;
    if (scene() != routes::main_game.name) trouble_ == Trouble::hostile ? startAgain() : walkHome();
    topUp();
    if (HasFailure()) return;
    server.module<server::Rooms>().company = {.bots = random_.between(1, 8), .botOwns = random_.chance(0.6)};

    app.client.subscribeLobby(zone.id);
    open(routes::table_chooser_cashout({.zoneId = zone.id, .lobbyName = std::string(zone.name)}));
    // Slot zones are always played for gold, and the others three times in ten.
    const bool isPremium = zone.category == server::Category::Slot || random_.chance(0.3);
    const ChipType currency = isPremium ? ChipType::gold : ChipType::koin;
    const Money bet = server::stakesOf(zone, currency).front();
    if (random_.chance(0.25)) {  // The player arrives in mid-match.
        // Same zone, stake and currency as the player's own request below, so that it can lead to
        // the visitor's table.
        visitor_.join(zone.id, bet, currency);
        visitor_.start();
    }
    if (trouble_ == Trouble::hostile) {
        attacks_.spoilPicture(*visitor_.account().faceBookId());
        // A hostile line spoils the joining itself, so the player may fail to sit down, and
        // `playAtTable` tries again at its next input. On an unreliable line the trouble waits
        // until after the seating, which therefore has to succeed.
        line_.trouble = trouble_;
    }
    app.client.joinRoom(bet, currency);
    const bool isSeated = waitFor([this] { return isAtTable(); }, 1000);
    EXPECT_TRUE(isSeated || trouble_ == Trouble::hostile) << describe();
    line_.trouble = trouble_;
}

void Tour::sendNews() {
    server::Account* player = server.accounts.find(app.player.userId);
    if (!player) return;
    using enum net::NotifyCode;
    constexpr net::NotifyCode notices[] = {GENERAL_MESSAGE_NOTIFICATION, NOTIFY_HEADLINE_MESSAGE};
    if (random_.chance(0.5)) {
        server.credit(*player, ChipType::koin, 5000, net::UpdateMoneyTypeCode::ADMIN);
        // Only the lobby screens listen for it; the lobby itself does for certain.
        if (scene() != routes::main_game.name) hasPushedUnheard_ = true;
    } else {
        server.notify(*player, random_.pick(notices), Value::object({{"message", "Chúc mừng năm mới"}}));
    }
}

void Tour::afterInput(int haste) {
    // News is sent only while there is trouble, about once in 250 inputs.
    if (line_.trouble != Trouble::none && random_.chance(0.004)) sendNews();
    line_.stir();
    // With a haste of 3000 the server may gain up to 3000, while the client's step below is
    // usually 100 at most. Without haste only the step moves time on.
    clock.advance(random_.between(0, haste));
    step(random_.chance(0.02) ? 2000 : random_.between(0, 100));
    scenesSeen_.emplace(scene());
    if (!overlay().empty()) scenesSeen_.emplace(overlay());
    // The count of nodes is only sampled, after about 3 inputs in 100.
    if (random_.chance(0.03)) {
        EXPECT_LT(stats().nodes, mostNodes) << scene();
    }
}

void Tour::printTotals() const {
    fmt::print("total inputs {}\ntotal cuts {}\n", monkey_.inputs(), line_.cuts);
    fmt::print("total disturbed-answers {}\ntotal withheld-logins {}\n", line_.disturbedAnswers, line_.withheldLogins);
    fmt::print("total damaged-frames {}\ntotal hostile-frames {}\n", line_.damagedFrames, line_.hostileFrames);
    fmt::print("total damaged-web-answers {}\ntotal damaged-archives {}\n", line_.web.damagedAnswers,
               line_.web.damagedArchives);
    for (const auto& [kind, count] : line_.web.damagedByKind) fmt::print("total damaged-web/{} {}\n", kind, count);
    fmt::print("total balances-as-found {}\ntotal balances-asked-again {}\n", balancesAsFound_, balancesAsked_);
    fmt::print("total mini-game-balances-as-found {}\ntotal mini-game-balances-unchecked {}\n", miniGameBalancesFound_,
               miniGameBalancesUnchecked_);
    for (const auto& [zoneId, count] : matches_) {
        const server::Zone& zone = *server::findZone(zoneId);
        const char* sum = zone.category == server::Category::Slot ? "spins" : "matches";
        // Two lines for each zone, one under the common name and one with the zone's own. The
        // common name repeats: zones with 3 and 5 matches print "total matches 3" and "total
        // matches 5", to be added up by the reader.
        fmt::print("total {0} {1}\ntotal {0}/{2} {1}\n", sum, count, zone.name);
    }
    for (const auto& [name, count] : moneyMoves_) fmt::print("total {} {}\n", name, count);
    // Always 1, so that adding the lines of several runs tells how many of them saw the scene.
    for (const std::string& name : scenesSeen_) fmt::print("total runs-that-saw/{} 1\n", name);
}

}  // namespace vemora::soak
