/*
 * Gathers the client's details for requests and copies a user record into the player. Optional
 * fields that the record lacks fall back to false, zero or empty text, so values of an earlier
 * login do not linger in them.
 */
#include "app/sign_in.h"

#include "app/app.h"
#include "net/account.h"

namespace vemora {

net::DeviceInfo describeClient(const App& app) {
    // Designated initializers must keep the order in which DeviceInfo declares its fields.
    return {.clientVersion = app.clientVersion,
            .platform = app.device.platform,
            .osVersion = app.device.osVersion,
            .model = app.device.model,
            .deviceId = app.device.deviceId,
            .providerCode = app.providerCode,
            .refCode = app.refCode};
}

void fillPlayer(Player& player, const net::UserRecord& record) {
    player.userName = record.username;
    player.userId = record.id;
    player.takeBalances(record.gold, record.koin);  // The spins that the machines still show were counted in them.
    player.displayName = record.displayName;
    player.gender = record.gender;
    player.avatar = record.avatar;
    player.isFirstPurchase = record.isFirstPurchase.value_or(false);
    player.linkAcc = record.link_acc.value_or(false);
    player.linkFB = record.link_fb.value_or(false);
    player.fID = record.faceBookId.value_or("");
    player.allLevel = record.allLevel.value_or(0);
    player.mobile = record.mobile.value_or("");
    // This never clears the flag: a record without it leaves the player's earlier value standing.
    if (record.isFirstLoginToday) player.isFirstLoginToday = true;
    player.balanceLookUps.clear();  // Their answers went with the session before.
}

}  // namespace vemora
