/*
 * Taps and drags its way through the lobby against a simulated server, then checks both the
 * requests that went out and what the screen shows. Entering a zone is a chain of requests,
 * SUBSCRIBE_GAME, then JOIN_LOBBY, then SUBSCRIBE_LOBBY, and several tests break it at one link to
 * see where the player ends up. An answer set with force serves a single request, so it has to be
 * set just before the tap or visit that is to meet it. Counts from sent run on through the whole
 * test, restarts included, so later expectations build on earlier ones.
 */
#include <algorithm>
#include <filesystem>
#include <span>

#include "app/services/zone_list.h"
#include "kit/glyphs.h"
#include "lobby_fixture.h"
#include "net/velt_client.h"
#include "screens/install.h"

namespace vemora::lobby {
namespace {

using enum RequestCode;
using ZoneRoad = LobbyTest;

constexpr const char* badRequestText = "Có lỗi xảy ra vui lòng quay trở về màn hình chính";

TEST_F(ZoneRoad, LeadsToTheChooserOfEveryZoneAndBack) {
    using enum net::GameKey;
    // A family of 0 marks a zone whose tile stands in the main lobby itself. Otherwise the
    // family's tile is tapped first: {7, 25} taps 7 to open the sub-lobby and then 25 inside it,
    // while {7, 7} taps the same icon twice.
    constexpr struct {
        int family;
        int zoneId;
        net::GameKey game;
        const char* shows;
    } roads[] = {
        {7, 7, TLMNDL, "TIẾN LÊN MIỀN NAM "},
        {7, 25, TLMNDL, "TIẾN LÊN MIỀN NAM SOLO"},
        {9, 9, PHOM, "PHỎM"},
        {9, 26, PHOM, "PHỎM SOLO"},
        {16, 16, SAM, "SÂM"},
        {16, 27, SAM, "SÂM SOLO"},
        {0, 13, MAUBINH, "MẬU BINH"},
        {0, 19, XOCDIA, "XÓC ĐĨA"},
        {0, 15, LIENG, "LIÊNG"},
        {0, 20, BAUCUA, "BẦU CUA"},
        {0, 11, BACAY, "BA CÂY"},
        {0, 21, SLOT, "5.000.000"},
        {0, 17, BACAY_GA, "BA CÂY GÀ"},
    };
    arriveFromLogin();
    for (const auto& [family, zoneId, game, shows] : roads) {
        SCOPED_TRACE(shows);
        if (family) tapZone(family);
        tapZone(zoneId);
        EXPECT_EQ(server.network.last(SUBSCRIBE_LOBBY)["lobbyId"], zoneId);
        EXPECT_EQ(app.client.currentGame(), game);
        EXPECT_TRUE(hasText(shows)) << describe();
        tapAndSettle(glyphs::back);
        // One step back must reach the main lobby even from a zone inside a family, as the next
        // row starts its taps there; hence the ASSERT.
        ASSERT_EQ(scene(), routes::main_game.name);
    }
    // Thirteen round trips share one request for each list, so coming back to the lobby must not
    // ask again.
    EXPECT_EQ(sent(LIST_GAMES), 1);
    EXPECT_EQ(sent(LIST_LOBBIES), 1);
}

TEST_F(ZoneRoad, UnsubscribesOnlyWhenTheGameChanges) {
    arriveFromLogin();
    for (const int cardZone : {13, 11}) {
        tapZone(cardZone);
        tapAndSettle(glyphs::back);
    }
    EXPECT_EQ(sent(UNSUBSCRIBE_GAME), 0);
    // Kept now, because it names the subscription that the later unsubscribe has to give up.
    const Value cardGame = server.network.last(SUBSCRIBE_GAME);

    server.network.force(UNSUBSCRIBE_GAME, ResultCode::BAD_REQUEST);
    tapZone(20);
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 2);
    tapZone(20);
    // The refused attempt leaves the old subscription standing, so the second tap must send the
    // same unsubscribe again before the new game can open.
    EXPECT_EQ(sent(UNSUBSCRIBE_GAME), 2);
    EXPECT_EQ(server.network.last(UNSUBSCRIBE_GAME), cardGame);
    EXPECT_TRUE(hasText("BẦU CUA"));
}

TEST_F(ZoneRoad, TheDayCachesOutlastARestartButNotMidnight) {
    arriveFromLogin();
    const auto startAgain = [this] {
        restart();
        loginAs("alice");
        visit(routes::main_game);
        EXPECT_TRUE(hasImage(iconOf(7)));
    };
    startAgain();
    // One request for each list, both from before the restart: the new start reads the lists from
    // what was remembered.
    EXPECT_EQ(sent(LIST_GAMES) + sent(LIST_LOBBIES), 2);

    // Each list carries its own date. Spoiling the one for the games makes LIST_GAMES go out a
    // second time while LIST_LOBBIES stays at 1.
    app.rememberInfo.dateG = "stale";
    visit(routes::main_game);
    EXPECT_EQ(sent(LIST_GAMES), 2);
    EXPECT_EQ(sent(LIST_LOBBIES), 1);

    // A full day in milliseconds crosses a midnight whatever hour the clock shows, so both lists
    // are asked for once more: 3 and 2.
    clock.advance(24 * 3600 * 1000);
    startAgain();
    EXPECT_EQ(sent(LIST_GAMES), 3);
    EXPECT_EQ(sent(LIST_LOBBIES), 2);
}

TEST_F(ZoneRoad, TheGridPutsHotZonesFirstAndExplainsClosedOnes) {
    // Status 1 is open, 0 is not open yet and 2 is under maintenance, as the two messages further
    // down show.
    serveZones(R"([{"id":25,"name":"TLMNDL_SOLO","status":1,"level":99}, {"id":30,"name":"Xeng_Hoaqua","status":1},
                   {"id":13,"name":"MAUBINH","status":0,"releaseDate":"01/03"}, {"id":7,"name":"TLMNDL","status":2},
                   {"id":17,"name":"BACAY_GA","status":1,"hot":0}, {"id":9,"name":"PHOM","status":0}])");
    visit(routes::main_game);
    shot("lobby/closed_zones");
    // The grid fills column by column, 230 units down and 252 across. Zone 17, fifth in the answer
    // but the one with a hot field, takes the first place, 7 stands below it and 13 heads the
    // second column.
    EXPECT_EQ(placeOf(iconOf(17)), Vec2(142, 295));
    EXPECT_EQ(placeOf(iconOf(7)), Vec2(142, 525));
    EXPECT_EQ(placeOf(iconOf(13)), Vec2(394, 295));
    EXPECT_FALSE(hasImage(iconOf(25)) || hasImage(iconOf(-1)));
    // Zones without a tile stay in the list: all six are kept although 25 and 30 are not drawn.
    EXPECT_EQ(app.state<ZoneList>().listZone.size(), 6U);
    // The two pending marks belong to 13 and 9, both with status 0; zone 7 has the maintenance
    // image instead.
    EXPECT_EQ(countImage("pending"), 2);
    EXPECT_TRUE(hasText("[01/03]") && hasImage("baotri"));

    tapZone(7);
    EXPECT_TRUE(hasText("Chức năng này hiện đang được bảo trì. Cám ơn bạn đã ủng hộ Vemora!"));
    tapAndSettle("Đóng");
    tapZone(13);
    EXPECT_TRUE(hasText("Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ Vemora!"));
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 0);
}

TEST_F(ZoneRoad, AGameThatTheBuildLeftOutIsNotOpenAndKeepsThePlayerInTheLobby) {
    // Only the lobby is installed, and the restart below is what makes the app start with this
    // choice.
    install = [](App& app) { lobby::install(app); };
    restart();
    blankOtherAreas();
    loginAs("alice");
    arriveFromLogin();
    const Vec2 balance = placeOf("_chip");
    // One of each road: the sub-lobby of a family, a card table, a dice table and the slot rooms.
    for (const int zoneId : {7, 13, 20, 21}) {
        SCOPED_TRACE(zoneId);
        tapZone(zoneId);
        EXPECT_TRUE(hasText("Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ Vemora!"))
            << describe();
        tapAndSettle("Đóng");
        EXPECT_EQ(scene(), routes::main_game.name);
        EXPECT_EQ(placeOf("_chip"), balance);
    }
    // The zones are open as far as the server is concerned, so the refusal has to come from the
    // client before it subscribes to anything.
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 0);
}

TEST_F(ZoneRoad, TheIconsOfTheShownZonesComeOnceDecodedBesideTheFrame) {
    // Since the `from`th request, in the order first asked for: asking again for one on its way changes nothing.
    const auto icons = [](const std::vector<std::filesystem::path>& files, std::size_t from = 0) {
        std::vector<std::string> names;
        for (const auto& file : std::span(files).subspan(from)) {
            const std::string name = file.filename();
            // Keeps the first request for each icon and drops repeats, so 13, 19, 13 gives 13, 19.
            if (name.starts_with("icon_lobby_") && std::ranges::count(names, name) == 0) names.push_back(name);
        }
        return names;
    };
    app.assets.prefetch();
    EXPECT_THAT(icons(system.canvas.prefetched), testing::IsEmpty()) << "Not at the start";

    // The grid shows neither 25 nor 30.
    system.canvas.holdsBeside = true;
    serveZones(R"([{"id":13,"name":"MAUBINH","status":1}, {"id":19,"name":"XOCDIA","status":1},
                   {"id":25,"name":"TLMNDL_SOLO","status":1}, {"id":30,"name":"Xeng_Hoaqua","status":1}])");
    visit(routes::main_game);
    // While the canvas holds back what is decoded beside the frame, the icons have been asked for
    // but must not show yet.
    EXPECT_FALSE(hasImage(iconOf(13)) || hasImage(iconOf(19)));
    EXPECT_THAT(icons(system.canvas.loadedBeside), testing::ElementsAre(iconOf(13), iconOf(19)));
    system.canvas.holdsBeside = false;
    step(20);
    EXPECT_TRUE(hasImage(iconOf(13)) && hasImage(iconOf(19)));

    // Marks the end of the requests so far, so that the last check looks only at those made after
    // the zone list changed.
    const std::size_t before = system.canvas.loadedBeside.size();
    // A day later the remembered zone list is out of date, so the next visit to the lobby takes up
    // the newly served zones.
    clock.advance(24 * 3600 * 1000);
    serveZones(R"([{"id":13,"name":"MAUBINH","status":1}, {"id":20,"name":"BAUCUA","status":1}])");
    visit(routes::list_game);
    visit(routes::main_game);
    EXPECT_TRUE(hasImage(iconOf(13)) && hasImage(iconOf(20)));
    EXPECT_THAT(icons(system.canvas.loadedBeside, before), testing::ElementsAre(iconOf(20)))
        << "13 is still loaded, and shown from there";
    EXPECT_THAT(icons(system.canvas.loaded), testing::IsEmpty()) << "None decoded in the frame";
}

TEST_F(ZoneRoad, ADragOfMoreThanTenUnitsIsNoTap) {
    visit(routes::main_game);
    const Vec2 tile = placeOf(iconOf(13));
    drag(tile, tile + Vec2{0, 11});
    drag(tile, tile + Vec2{11, 0});
    settle();
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 0);
    // The limit holds for each axis by itself: 10 and 10 make a path of about 14 units, yet this
    // still counts as a tap, while 11 along one axis does not.
    drag(tile, tile + Vec2{10, 10});
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 1);
}

TEST_F(ZoneRoad, ARefusedStepLeadsThroughTheCategoryLobby) {
    const Value games = *Value::parse(R"([{"id":1,"name":"Card","status":2}, {"id":4,"name":"Arena","status":1},
                                          {"id":2,"name":"Casino","status":0}])");
    server.network.force(LIST_GAMES, Value::object({{"games", games}}));
    visit(routes::main_game);
    // The button is what must be tapped after the zone for the request to go out. JOIN_LOBBY needs
    // none, since the tap on the zone already sends it.
    const std::pair<RequestCode, const char*> refusals[] = {
        {JOIN_LOBBY, nullptr}, {JOIN_ROOM, "1.000"}, {LEAVE_LOBBY, glyphs::back}};
    for (const auto& [request, button] : refusals) {
        server.network.force(request, ResultCode::BAD_REQUEST);
        tapZone(13);
        if (button) tapAndSettle(button);
        ASSERT_TRUE(hasText(badRequestText)) << describe();
        tapAndSettle("Đóng");
        EXPECT_NEAR(placeOf("_game_Casino").x, 600, 0.1);

        tapImage("_game_Card");
        settle();
        ASSERT_EQ(scene(), routes::list_game.name);
        // Card ends in list_game, while Casino leads on to main_game, where the next round needs
        // to be for its tap on zone 13.
        tapImage("_game_Casino");
        settle();
        ASSERT_EQ(scene(), routes::main_game.name);
    }
}

TEST_F(ZoneRoad, OtherFailuresLeaveTheLobbyUsable) {
    visit(routes::main_game);
    // Unlike BAD_REQUEST, this code brings up no dialog and leaves the player in the main lobby,
    // whichever of the three links fails.
    for (const RequestCode request : {SUBSCRIBE_GAME, JOIN_LOBBY, SUBSCRIBE_LOBBY}) {
        server.network.force(request, ResultCode::AUTH_ERROR);
        tapZone(13);
        EXPECT_EQ(scene(), routes::main_game.name);
        EXPECT_FALSE(hasText("Đóng"));
    }
    tapZone(13);
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 3) << "The wait overlay outlasts a failed last step";
    // Waits until the overlay has gone; the same tap then gets through to the chooser.
    step(10'000);
    tapZone(13);
    EXPECT_TRUE(hasText("MẬU BINH"));
}

TEST_F(ZoneRoad, TheSubLobbyFollowsTheTappedGameAndKeepsItsFamily) {
    serveZones(R"([{"id":7,"name":"TLMNDL","gameId":5,"status":1}, {"id":16,"name":"SAM","gameId":5,"status":1},
                   {"id":27,"name":"SAM_SOLO","gameId":5,"status":1}])");
    visit(routes::main_game);
    tapZone(16);
    EXPECT_EQ(server.network.last(SUBSCRIBE_GAME)["gameId"], 5);
    // Tapping a family subscribes to its game but joins no lobby; that waits for a zone inside the
    // sub-lobby.
    EXPECT_EQ(sent(JOIN_LOBBY), 0);
    EXPECT_LT(placeOf(iconOf(16)).x, placeOf(iconOf(27)).x);

    // With equal levels the wins decide: 27 with 2 now comes before 16 with 1, the reverse of the
    // order just checked.
    app.rememberInfo.lobbiesOrder =
        *Value::parse(R"([{"zoneId":16,"level":3,"win":1},{"zoneId":27,"level":3,"win":2}])");
    visit(routes::message);
    // Enters the sub-lobby without tapping a tile, so the family of 16 must have been remembered;
    // zone 7 stays out although it has the same gameId.
    visit(routes::main_game_bak);
    EXPECT_FALSE(hasImage(iconOf(7)));
    EXPECT_LT(placeOf(iconOf(27)).x, placeOf(iconOf(16)).x);
    EXPECT_EQ(app.state<ZoneList>().find(27)->win, 2);

    // Here a refused unsubscribe does not hold the player back, unlike when changing games.
    server.network.force(UNSUBSCRIBE_GAME, ResultCode::BAD_REQUEST);
    tapAndSettle(glyphs::back);
    EXPECT_EQ(server.network.last(UNSUBSCRIBE_GAME)["gameId"], 5);
    EXPECT_EQ(scene(), routes::main_game.name);
    EXPECT_FALSE(hasImage(iconOf(27)));

    tapZone(16);
    server.network.force(JOIN_LOBBY, ResultCode::BAD_REQUEST);
    tapZone(27);
    tapAndSettle("Đóng");
    // A refused join from inside the sub-lobby ends in the main lobby, not in the sub-lobby where
    // the tap was made.
    EXPECT_EQ(scene(), routes::main_game.name);
}

}  // namespace
}  // namespace vemora::lobby
