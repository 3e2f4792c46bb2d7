#include "net/version_config.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onGetVersionConfigureDone) onGetVersionConfigureDone =
    on(Report::versionConfig, result, field("data"));

void DownloadRow::read(const Reader& in) {
    in("provider_code", provider_code);
    in("link", link);
    in("latest_version", latest_version);
    in("fanpage", fanpage);
    in("current_versions", current_versions);
}

void VersionConfigureData::read(const Reader& in) {
    in("supported_versions", supported_versions);
    in("provider_by_package", provider_by_package);
    in("download_urls", download_urls);
    in("hotline", hotline);
}

Value VersionConfigureData::toValue() const {
    Value providers = Value::object();
    for (const auto& [package, provider] : provider_by_package) providers.set(package, provider);
    Value rows = Value::array();
    for (const auto& row : download_urls) {
        rows.push(Value::object({{"provider_code", row.provider_code},
                                 {"link", row.link},
                                 {"latest_version", row.latest_version},
                                 {"fanpage", row.fanpage},
                                 {"current_versions", row.current_versions}}));
    }
    return Value::object({{"supported_versions", supported_versions},
                          {"provider_by_package", providers},
                          {"download_urls", rows},
                          {"hotline", hotline}});
}

}  // namespace vemora::net
