/*
 * Assembles the server by adding its modules in a fixed order and registering the games along the
 * way. The order is part of the behaviour: a line that needs a module has to come after the one
 * that adds it.
 */
#include "server/features.h"

#include "server/account/profiles.h"
#include "server/account/statistics.h"
#include "server/account/web_api.h"
#include "server/core/server.h"
#include "server/dice/dice_game.h"
#include "server/dice/tai_xiu.h"
#include "server/games/card_games.h"
#include "server/lobby/lobby.h"
#include "server/lobby/slot_machines.h"
#include "server/lobby/system_messages.h"
#include "server/machines/machines.h"
#include "server/payment/prizes.h"
#include "server/payment/top_ups.h"
#include "server/payment/transfers.h"
#include "server/rewards/check_in.h"
#include "server/rewards/gift_codes.h"
#include "server/rewards/goals.h"
#include "server/rooms/rooms.h"
#include "server/social/friends.h"
#include "server/social/mail.h"

namespace vemora::server {

// One line for each feature. A module may use those above it, and take their requests over.
void addFeatures(Server& server) {
    server.add<WebApi>();
    server.add<Profiles>();
    server.add<Statistics>();
    server.add<SystemMessages>();
    server.add<Lobby>();
    server.add<Friends>();
    server.add<Mail>();
    server.add<CheckIn>();
    // One class serves two features: the argument tells the missions from the achievements.
    server.add<Goals>(Goals::missions);
    server.add<Goals>(Goals::achievements);
    server.add<GiftCodes>();
    server.add<SlotMachines>();
    server.add<Rooms>();
    server.add<TopUps>();
    server.add<Transfers>();
    server.add<Prizes>();
    // The card and dice games are handed the Rooms module added above, so these three calls can't
    // move ahead of it. TaiXiu is a module of its own and keeps its tables itself.
    addCardGames(server.module<Rooms>());
    addBauCua(server.module<Rooms>());
    addXocDia(server.module<Rooms>());
    server.add<TaiXiu>();
    addSlotGame(server);
    addMiniPoker(server);
    addLuckyWheel(server);
}

}  // namespace vemora::server
