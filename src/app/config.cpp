/*
 * Lays the settings of a JSON object over those that a Config already has, key by key. For each
 * key, merge pairs a setter, built by one of the small factories below, with a phrase for what the
 * setting needs; SettingsReader finds the key, runs the setter and notes a complaint when it
 * refuses. A refusal does not stop the rest, so a file with one bad entry still takes effect
 * elsewhere. Keys that merge does not ask for pass without a complaint.
 */
#include "app/config.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "base/value.h"
#include "platform/files.h"

namespace vemora {
namespace {

/// Takes a file's settings over strictly: a number written as text is no number here, and a null is no value. A
/// setting that the client cannot use is the player's mistake to hear of, not one to guess around.
class SettingsReader {
public:
    explicit SettingsReader(const Value& json) : json_(json) {}

    /// When the file has the setting, `take` sets the field from it, or says that it will not do and leaves it.
    void operator()(std::string_view key, std::string_view needs, const std::function<bool(const Value&)>& take) {
        // An absent key is no complaint and leaves its field alone, so several files can be merged
        // one over another.
        const auto given = std::ranges::find(json_.members(), key, &Value::Member::first);
        if (given != json_.members().end() && !take(given->second)) {
            complaints.push_back(fmt::format("\"{}\" needs {}", key, needs));
        }
    }

    std::vector<std::string> complaints;

private:
    const Value& json_;
};

bool isWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

/// Sets `field` from a text that `fits`.
auto textInto(std::string& field, bool (*fits)(std::string_view) = nullptr) {
    // The setter holds `field` by reference and must not outlive it. Without `fits`, any text will
    // do, even an empty one.
    return [&field, fits](const Value& given) {
        if (!given.isString() || (fits && !fits(*given.toString()))) return false;
        field = *given.toString();
        return true;
    };
}

auto flagInto(bool& field) {
    return [&field](const Value& given) {
        field = given.toBool().value_or(field);
        return given.isBool();
    };
}

template <typename T>
auto wholeInto(T& field, std::int64_t low, std::uint64_t high) {
    return [&field, low, high](const Value& given) {
        // The -1 merely fills in for a missing number, which isInteger refuses whatever `low` is.
        // std::cmp_greater compares the signed number with the unsigned bound by value. A port of
        // 70000 is thus refused before the cast could cut it down to 4464.
        const std::int64_t number = given.toInteger().value_or(-1);
        if (!given.isInteger() || number < low || std::cmp_greater(number, high)) return false;
        field = static_cast<T>(number);
        return true;
    };
}

auto textsInto(std::map<std::string, std::string>& field) {
    return [&field](const Value& given) {
        const auto& members = given.members();
        // All values are checked before the field is cleared, so one bad value leaves the old map
        // whole. A good object replaces the map rather than adding to it, and an empty one empties
        // it.
        if (!given.isObject() || !std::ranges::all_of(members, &Value::isString, &Value::Member::second)) return false;
        field.clear();
        for (const auto& [name, value] : members) field[name] = *value.toString();
        return true;
    };
}

}  // namespace

std::vector<std::string> Config::merge(const Value& json) {
    SettingsReader read(json);
    const auto text = [&read](std::string_view key, std::string& field) { read(key, "a text", textInto(field)); };
    const auto flag = [&read](std::string_view key, bool& field) { read(key, "true or false", flagInto(field)); };
    const auto address = [&read](std::string_view key, std::string& field) {
        read(key, "an http or https address", textInto(field, isWebAddress));
    };
    // Empty switches off what the address is for.
    const auto addressOrNone = [&read](std::string_view key, std::string& field) {
        read(key, "an http or https address, or \"\"",
             textInto(field, [](std::string_view text) { return text.empty() || isWebAddress(text); }));
    };

    text("clientVersion", client_config.clientVersion);
    text("providerCode", client_config.providerCode);
    flag("isDebug", client_config.isDebug);
    flag("isLog", client_config.isLog);
    flag("isPremium", client_config.isPremium);
    text("imagePath", client_config.imagePath);
    // `languages` holds C strings, but comparing them with a string_view goes by content, not by
    // pointer. The lambda must stay without captures to convert to the function pointer that
    // textInto takes.
    read("language", R"("vietnam" or "campuchia")", textInto(client_config.language, [](std::string_view text) {
             return std::ranges::find(languages, text) != languages.end();
         }));
    text("theme", client_config.theme);
    text("fbID", client_config.fbID);

    read("host", "a host name or address", textInto(host, [](std::string_view text) { return !text.empty(); }));
    read("port", "a whole number from 1 to 65535", wholeInto(port, 1, UINT16_MAX));
    address("apiUrl", apiUrl);
    address("geoUrl", geoUrl);
    address("socialPictureUrl", socialPictureUrl);
    addressOrNone("errorReportUrl", errorReportUrl);
    addressOrNone("fbPage", fbPage);
    text("placeholderEmail", placeholderEmail);
    text("apiKey", apiKey);
    text("secretKey", secretKey);
    text("apiSecret", apiSecret);
    text("platform", platform);
    text("packageName", packageName);
    text("androidProviderCode", androidProviderCode);
    read("package_name", "an object whose every value is a text", textsInto(package_name));
    text("storePackage", storePackage);
    read("iosStorePackages", "an object whose every value is a text", textsInto(iosStorePackages));
    flag("sandbox", sandbox);
    // Read into a plain number first, so that a refused value leaves the optional as it was
    // instead of setting it to 0. The upper bound is that of the signed integer that Value gives.
    read("seed", "a whole number that is not negative", [this](const Value& given) {
        std::uint64_t number = 0;
        if (!wholeInto(number, 0, INT64_MAX)(given)) return false;
        seed = number;
        return true;
    });
    // A member of a local is not moved on return by itself; without std::move the list would be
    // copied.
    return std::move(read.complaints);
}

std::vector<std::string> Config::mergeFile(const Files& files, const std::filesystem::path& file) {
    const auto json = Value::parse(files.read(file).value_or(""));
    // A missing file is read as empty text and so ends in the same single complaint as one that
    // does not parse.
    if (!json || !json->isObject())
        return {fmt::format("the configuration {} is missing or is not a JSON object", file.string())};
    std::vector<std::string> complaints = merge(*json);
    for (std::string& complaint : complaints) complaint = fmt::format("{}: {}", file.string(), complaint);
    return complaints;
}

// Without a usable file this gives the plain defaults. The complaints are not passed on; a caller
// that wants them calls mergeFile itself.
Config loadConfig(const Files& files) {
    Config config;
    config.mergeFile(files, files.dataFolder() / "config.json");
    return config;
}

}  // namespace vemora
