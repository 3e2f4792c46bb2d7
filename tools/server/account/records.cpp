/*
 * Builds the records of an account that clients see. `ownRecord` extends `userRecord`, so a field
 * added to the latter reaches other players too.
 */
#include "server/account/records.h"

#include "server/account/statistics.h"
#include "server/core/server.h"

namespace vemora::server {

Value userRecord(const Account& account) {
    return Value::object({
        {"id", account.id},
        {"username", account.username},
        {"displayName", account.displayName},
        {"avatar", account.avatar},
        {"gender", account.gender},
        {"faceBookId", account.faceBookId()},
        {"koin", account.koin},
        {"gold", account.gold},
        {"allLevel", overallStanding(account).level()},
    });
}

Value ownRecord(const Account& account) {
    // The password hash and the social key show only as whether they are set. A missing phone
    // number is sent as null, not as empty text.
    return merged(userRecord(account), Value::object({
                                           {"link_acc", !account.passwordHash.empty()},
                                           {"link_fb", !account.socialKey.empty()},
                                           {"isFirstPurchase", account.isFirstPurchase},
                                           {"mobile", account.mobile.empty() ? Value() : account.mobile},
                                       }));
}

bool appearsOnline(const Server& server, const Account& account) {
    // A bot's presence depends on its id alone and so never flickers: 10002 divides by 3 and seems
    // away, 10003 and 10004 seem present.
    return account.isBot ? account.id % 3 != 0 : server.sessions.isOnline(account);
}

}  // namespace vemora::server
