#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vemora {

class Files;
class Value;

/// The languages that data/language/ has a file of.
inline constexpr std::array<const char*, 2> languages{"vietnam", "campuchia"};

/// Version, distribution and presentation. The splash brings the second half up to date from the server.
struct ClientConfig {
    std::string clientVersion = "1.2.0";
    bool isDebug = false;
    bool isLog = false;
    bool isPremium = true;
    std::string imagePath = "img_v3";
    std::string language = "vietnam";
    std::string theme = "pink";
    std::string fbID;

    std::string providerCode;
    std::string downloadURL;
    std::string fanpage;
    std::optional<std::string> latest_version;
    std::optional<std::vector<std::string>> supported_versions;
    bool forcedDownload = false;
    std::vector<std::string> hotline;

    /// The number to show, or "".
    std::string firstHotline() const { return hotline.empty() ? std::string() : hotline.front(); }
};

/// The settings of a build, as data/config.json gives them.
struct Config {
    ClientConfig client_config;

    std::string host = "127.0.0.1";
    std::uint16_t port = 7710;
    std::string apiUrl = "http://127.0.0.1:7711/api/";
    std::string geoUrl = "http://127.0.0.1:7711/geo";
    std::string socialPictureUrl = "http://127.0.0.1:7711/social/";  ///< The id and "/picture?..." follow it.
    std::string errorReportUrl;                                      ///< Empty: errors are not reported.
    std::string fbPage;
    std::string placeholderEmail;  ///< Sent with every profile update, since no screen asks for an address.

    std::string apiKey;
    std::string secretKey;
    std::string apiSecret;

    std::string platform;     ///< Replaces the device's platform name: "Android" gives the Android edition.
    std::string packageName;  ///< The Android package name.
    std::string androidProviderCode;
    std::map<std::string, std::string> package_name;  ///< From Android package name to provider code.
    /// Begins the names under which the server knows the store's products.
    std::string storePackage;
    std::map<std::string, std::string> iosStorePackages;  ///< From provider code to what begins its product ids.

    /// The store and the social network are local stand-ins. Otherwise, on the desktop, there are none.
    bool sandbox = false;
    std::optional<std::uint64_t> seed;  ///< For a run that repeats; otherwise the clock gives it.

    /// Takes over the settings that `json` has. One of the wrong type or out of range is left as it was and named,
    /// with what it needs, in the result: "\"port\" needs a whole number from 1 to 65535".
    std::vector<std::string> merge(const Value& json);
    /// The same, each complaint led by the file's name. A file that is missing or is no JSON object changes nothing,
    /// and is the one complaint.
    std::vector<std::string> mergeFile(const Files& files, const std::filesystem::path& file);
};

/// The defaults under "config.json" of the data folder.
Config loadConfig(const Files& files);

}  // namespace vemora
