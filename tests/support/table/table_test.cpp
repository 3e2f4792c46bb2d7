/*
 * Brings a test's client to a table over its real connection and then drives the game from both
 * ends: taps on the screen, and moves or notifications from the server. sitDown comes first, since
 * the other fixture methods reach the scene through table(), which looks it up anew at each call.
 * admit, startMatch and notify also run the clock, so that the screen has caught up when they
 * return. The last two functions judge what is drawn, by boxes or by comparing screenshots.
 */
#include "support/table/table_test.h"

#include <algorithm>
#include <limits>

#include "app/services/lobby_services.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "engine/transform.h"

namespace vemora {
namespace {

constexpr double timeToArrive = 50;
constexpr double timeToDeal = 1700;

}  // namespace

void joinTable(TestClient& client, const std::string& lobbyName, Money bet, ChipType currency) {
    net::VeltClient& connection = client.app.client;
    const int zoneId = server::findZone(lobbyName)->id;
    std::optional<TableSceneParams> params;
    // Registered before joinRoom, so the answer cannot be missed. It is declared after params,
    // which its callback writes to, and so is destroyed before it.
    const auto joining =
        connection.addRequestListener(net::onJoinRoomDone, [&](auto, const auto& users, const auto& room, auto) {
            // A join without a room leaves params empty, and the wait below then runs out and
            // fails the test.
            if (room)
                params = {.zoneId = zoneId,
                          .roomInfo = users,
                          .title = "game_" + std::to_string(zoneId),
                          .lobbyName = lobbyName,
                          .tableDetails = *room};
        });
    // The lobby that a player comes through puts up the launcher, where a build has one.
    client.app.state<Launcher>().initMiniGameButton();
    connection.setCurrentGame(*net::gameKeyOf(lobbyName));
    connection.subscribeLobby(zoneId);
    connection.joinRoom(bet, currency);
    ASSERT_TRUE(client.waitFor([&] { return params.has_value(); })) << "No room of " << lobbyName;
    client.open(routes::ingame(*params));
}

table::Table& tableOf(TestClient& client) {
    // The cast is to a reference, so a scene of another type throws std::bad_cast here instead of
    // giving a null table.
    return dynamic_cast<table::Table&>(*client.app.scenes.current());
}

void TableTest::sitDown(const std::string& lobbyName, Company company, Money bet, ChipType currency) {
    server.module<vemora::server::Rooms>().company = company;
    if (app.player.userId == 0) loginAs("alice");
    joinTable(*this, lobbyName, bet, currency);
}

server::ScriptedPlayer& TableTest::admit(const std::string& name) {
    // The opponents are kept in a std::list, so the reference returned here stays valid when later
    // ones are admitted.
    auto& opponent = opponents_.emplace_back(server, name);
    EXPECT_TRUE(opponent.join(table().entry.lobbyName, table().tableDetails.bet, table().chipType).succeeded());
    opponent.act(net::RoomAction::SET_READY);
    step(timeToArrive);
    return opponent;
}

void TableTest::fixDeal(const std::vector<std::string>& hands, const std::string& stock) {
    vemora::server::Deal deal{.stock = card_text::cards(stock)};
    for (const std::string& text : hands) deal.hands.push_back(card_text::cards(text));
    server.dealer.fixNextDeal(std::move(deal));
}

void TableTest::startMatch(const std::vector<std::string>& hands, const std::string& stock) {
    fixDeal(hands, stock);
    tapText("Bắt đầu");
    step(timeToDeal);
}

void TableTest::select(const std::string& text) {
    for (const CardValue value : card_text::cards(text)) {
        const table::Card* card = table().hand.find(value);
        ASSERT_TRUE(card) << "Not all of " << text << " are in the hand";
        // Neither the next card, the avatar nor the chat button covers this point.
        tap(card->localToStage({25, 70}));
    }
}

Cards TableTest::hand() {
    Cards values;
    for (const table::Card* card : table().hand.cards()) values.push_back(card->value);
    return values;
}

void TableTest::notify(vemora::server::Code code, Value payload) {
    server.notify(account(), code, std::move(payload));
    step(timeToArrive);
}

void TableTest::expectLauncherOffTheFelt(std::string_view phase) {
    const auto launcher = findImage("icon_minigame");
    ASSERT_TRUE(launcher) << phase << describe();
    constexpr Size disc{116, 116};
    const Box rests = Box::around(launcher->box.centre(), disc);
    // The part of the launcher's square that lies on the cloth. It is empty when the two are
    // apart, which is what the strict check at the end asks for.
    const Box on = table().felt.clothBounds().intersection(rests);
    const ScreenArea& screen = app.engine.screen();
    const double ratio = screen.W / screen.H;
    // A screen of 1200 by 800 has the ratio 1.5 and takes this branch. One of 1200 by 900 (1.33)
    // or 1600 by 800 (2) gets the strict check.
    if (table().is(net::GameKey::XOCDIA) && ratio > 1.4 && ratio < 1.6) {
        constexpr double edge = 25;
        // How far the overlap reaches under the top bar: with the bar ending at 100 and the
        // overlap at 118 it is 18, within the 25 allowed.
        const double below = on.bottom - table().hud.topLane().bottom;
        EXPECT_TRUE(on.isEmpty() || (rests.top <= screen.MINY + 5 && below <= edge))
            << phase << ": the launcher at (" << rests.left << ", " << rests.top << ") lies on the felt's frame by "
            << below << " below the top bar";
        return;
    }
    EXPECT_TRUE(on.isEmpty()) << phase << ": the launcher at (" << rests.left << ", " << rests.top
                              << ") rests on the felt";
}

std::vector<int> TableTest::seatsItMayReadAs(Node& node, double margin) {
    // Its pixels that show: where the screen differs from the same screen without it.
    const Bitmap picture = screenshot();
    // The node must be visible when this is called, and nothing else may change between the two
    // pictures, or other pixels would count as its own.
    node.isVisible = false;
    const Bitmap bare = screenshot();
    node.isVisible = true;
    const Transform toStage = app.engine.toPixels().inverse();
    std::vector<Box> shown;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgba a = picture.at(x, y);
            const Rgba b = bare.at(x, y);
            const int change =
                std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
            // The strongest change in one colour channel decides: red going from 200 to 150
            // counts, from 200 to 170 does not. The half added to x and y takes the pixel's
            // centre.
            if (change > 40) shown.push_back(Box::around(toStage.apply(Vec2{x + 0.5, y + 0.5}), {}));
        }
    }
    EXPECT_FALSE(shown.empty()) << "Nothing of it shows";
    const auto from = [&shown](const table::Seat& seat) {
        // With no pixels shown each distance stays infinite, so every other occupied seat would be
        // listed; the expectation above has failed by then.
        double nearest = std::numeric_limits<double>::infinity();
        for (const Box& point : shown) nearest = std::min(nearest, seat.distanceToAvatar(point));
        return nearest;
    };
    const double fromOwn = from(table().seats.mine());
    std::vector<int> others;
    for (const table::Seat* seat : table().seats.occupied()) {
        // With the node 30 from the player's own avatar and a margin of 10, a seat at 38 is listed
        // and one at 45 is not.
        if (!seat->isMine() && from(*seat) <= fromOwn + margin) others.push_back(seat->pos);
    }
    return others;
}

}  // namespace vemora
