/*
 * Copies the server's version record into the client's configuration. The provider code is settled
 * first because it selects the download row, which then supplies the link, latest version and fan
 * page. The forced download depends on the list of supported versions alone.
 */
#include "app/version_check.h"

#include <algorithm>
#include <cctype>

#include "app/app.h"
#include "app/config.h"
#include "net/version_config.h"

namespace vemora {
namespace {

std::string_view withoutOneTrailingBlank(std::string_view version) {
    // The cast is needed because isspace is undefined for negative char values. A second blank
    // stays, so a version followed by two still differs from the bare one.
    if (!version.empty() && std::isspace(static_cast<unsigned char>(version.back()))) version.remove_suffix(1);
    return version;
}

}  // namespace

void applyVersionConfiguration(App& app, const net::VersionConfigureData& record) {
    ClientConfig& config = app.client_config;

    const auto edition = record.provider_by_package.find(app.packageName);
    if (app.isAndroid && edition != record.provider_by_package.end()) config.providerCode = edition->second;

    // Reset first, so that a record without a row for this provider leaves it false; the download
    // fields then keep their former values.
    app.underReview = false;
    const auto row = std::ranges::find(record.download_urls, config.providerCode, &net::DownloadRow::provider_code);
    if (row != record.download_urls.end()) {
        config.downloadURL = row->link;
        config.latest_version = row->latest_version.empty() ? std::nullopt : std::optional(row->latest_version);
        config.fanpage = row->fanpage.value_or(app.config.fbPage);
        app.underReview = std::ranges::count(row->current_versions, config.clientVersion) > 0;
    }

    config.supported_versions = record.supported_versions;
    // An empty list forces the download too, since none_of is true for it.
    config.forcedDownload = std::ranges::none_of(record.supported_versions, [&](std::string_view version) {
        return withoutOneTrailingBlank(version) == withoutOneTrailingBlank(config.clientVersion);
    });
    if (record.hotline) config.hotline = *record.hotline;
}

}  // namespace vemora
