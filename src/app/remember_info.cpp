/*
 * Keeps the settings record between runs as one JSON object in the settings store. load reads it
 * field by field, hands any secrets found in it to Secrets and saves it straight back; save writes
 * the whole record each time. A field added to RememberInfo therefore needs a line in both
 * fromJson and save, or it is lost at the next start.
 */
#include "app/remember_info.h"

#include <fmt/chrono.h>

#include "app/json_fields.h"
#include "app/settings_store.h"
#include "base/clock.h"
#include "platform/secrets.h"

namespace vemora {
namespace {

constexpr char fileName[] = "dral.dat";

Value listOrNull(const Value& json) {
    return json.isArray() ? json : Value();
}

// An empty date is stored as null. On reading, readField refuses the null and leaves the field
// empty again.
Value textOrNull(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

std::optional<TypeLogin> typeLoginOf(const Value& json) {
    // Only the listed values are accepted, so a stored 4 or a text gives no type instead of an
    // enum value that does not exist.
    for (const auto type : {TypeLogin::account, TypeLogin::socialNetwork, TypeLogin::quick}) {
        if (json.toInteger() == static_cast<int>(type)) return type;
    }
    return std::nullopt;
}

RememberInfo fromJson(const Value& json) {
    RememberInfo info;
    readField(json["remember"], info.remember);
    readField(json["username"], info.username);
    info.typeLogin = typeLoginOf(json["typeLogin"]);
    readField(json["userFBId"], info.userFBId);
    // Only a file without a record starts from the defaults; a record that lacks a switch has it off.
    info.isSound = json["isSound"].toBool().value_or(false);
    info.isVibrate = json["isVibrate"].toBool().value_or(false);
    // Stored as a number, unlike the other switches: absent counts as 1, and any number but 1 as
    // off.
    info.isDisplayAgain = json["isDisplayAgain"].toInteger().value_or(1) == 1;
    readField(json["cardStyle"], info.cardStyle);
    // Only the key's presence counts, not its value. The first load finds no record, keeps the
    // default 1 and saves it; the next one finds the key and gives 2.
    info.timeLogin = json.contains("timeLogin") ? 2 : 1;
    info.games = listOrNull(json["games"]);
    readField(json["dateG"], info.dateG);
    info.lobbies = listOrNull(json["lobbies"]);
    readField(json["date"], info.date);
    info.lobbiesOrder = listOrNull(json["lobbiesOrder"]);
    readField(json["rewardVersion"], info.rewardVersion);
    readField(json["rewardLink"], info.rewardLink);
    return info;
}

}  // namespace

RememberInfo RememberInfo::load(SettingsStore& store, Secrets& secrets) {
    const auto stored = store.loadObject(fileName);
    RememberInfo info = stored ? fromJson(*stored) : RememberInfo();
    // Older builds kept these in the file.
    for (const char* name : {secretNames::password, secretNames::fbAccessToken}) {
        if (const auto secret = stored ? (*stored)[name].toString() : std::nullopt) secrets.set(name, *secret);
    }
    // Must follow the loop above: the record written here has no place for the secrets, so they
    // have to be handed over first.
    info.save(store);
    return info;
}

void RememberInfo::save(SettingsStore& store) const {
    store.saveObject(fileName, Value::object({
                                   {"remember", remember},
                                   {"username", username},
                                   {"typeLogin", typeLogin},
                                   {"userFBId", userFBId},
                                   {"isSound", isSound},
                                   {"isVibrate", isVibrate},
                                   {"isDisplayAgain", isDisplayAgain ? 1 : 0},
                                   {"cardStyle", cardStyle},
                                   {"timeLogin", timeLogin},
                                   {"games", games},
                                   {"dateG", textOrNull(dateG)},
                                   {"lobbies", lobbies},
                                   {"date", textOrNull(date)},
                                   {"lobbiesOrder", lobbiesOrder},
                                   {"rewardVersion", rewardVersion},
                                   {"rewardLink", rewardLink},
                               }));
}

std::string dateText(const Clock& clock) {
    // The result is stored and later compared as text, so another format would make the lists kept
    // under the old one count as out of date.
    return fmt::format("{:%x}", fmt::localtime(static_cast<std::time_t>(clock.epochSeconds())));
}

}  // namespace vemora
