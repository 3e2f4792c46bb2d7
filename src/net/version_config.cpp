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
    asSent = in.value().isObject() ? in.value() : Value::object();
}

}  // namespace vemora::net
