#include "app/config.h"

#include "app/json_fields.h"
#include "platform/files.h"

namespace vemora {

void Config::merge(const Value& json) {
    const auto read = [&json](std::string_view key, auto& field) { readField(json[key], field); };

    read("clientVersion", client_config.clientVersion);
    read("providerCode", client_config.providerCode);
    read("isDebug", client_config.isDebug);
    read("isLog", client_config.isLog);
    read("isPremium", client_config.isPremium);
    read("imagePath", client_config.imagePath);
    read("language", client_config.language);
    read("theme", client_config.theme);
    read("fbID", client_config.fbID);

    read("host", host);
    read("port", port);
    read("apiUrl", apiUrl);
    read("geoUrl", geoUrl);
    read("socialPictureUrl", socialPictureUrl);
    read("errorReportUrl", errorReportUrl);
    read("fbPage", fbPage);
    read("placeholderEmail", placeholderEmail);
    read("apiKey", apiKey);
    read("secretKey", secretKey);
    read("apiSecret", apiSecret);
    read("platform", platform);
    read("packageName", packageName);
    read("androidProviderCode", androidProviderCode);
    read("package_name", package_name);
    read("storePackage", storePackage);
    read("iosStorePackages", iosStorePackages);
    read("sandbox", sandbox);
    read("seed", seed);
}

bool Config::mergeFile(const Files& files, const std::filesystem::path& file) {
    const auto json = Value::parse(files.read(file).value_or(""));
    if (!json || !json->isObject()) return false;
    merge(*json);
    return true;
}

Config loadConfig(const Files& files) {
    Config config;
    config.mergeFile(files, files.dataFolder() / "config.json");
    return config;
}

}  // namespace vemora
