#pragma once

#include <optional>
#include <string>

#include "base/value.h"

namespace vemora {

class Clock;
class Secrets;
class SettingsStore;

/// The names under which App::secrets keeps what must never reach the settings record.
namespace secretNames {
inline constexpr char password[] = "password";
inline constexpr char fbAccessToken[] = "fbAccessToken";
}  // namespace secretNames

/// How the player last signed in. These are not the codes of the AUTH request.
enum class TypeLogin { account = 1, socialNetwork = 2, quick = 3 };

/// The settings record: what the app remembers from run to run.
struct RememberInfo {
    bool remember = false;
    std::string username;
    std::optional<TypeLogin> typeLogin;
    std::optional<std::string> userFBId;

    bool isSound = true;
    bool isVibrate = true;
    bool isDisplayAgain = true;  ///< The announcement opens after login.
    int cardStyle = 1;
    int timeLogin = 1;  ///< 1 during the first run until a table is joined, 2 ever after.

    // Lists as the server sent them, null while absent. The first two hold while their date is dateText().
    Value games;
    std::string dateG;
    Value lobbies;
    std::string date;
    Value lobbiesOrder;

    std::optional<double> rewardVersion;
    std::optional<std::string> rewardLink;

    /// Reads the record at start, marks the run and writes it back. Whatever is damaged takes its default.
    static RememberInfo load(SettingsStore& store, Secrets& secrets);
    void save(SettingsStore& store) const;
};

/// Today's local date in the short form "%x".
std::string dateText(const Clock& clock);

}  // namespace vemora
