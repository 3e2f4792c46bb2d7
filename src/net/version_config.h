#pragma once

#include <map>

#include "base/value.h"
#include "net/listener.h"

namespace vemora::net {

struct DownloadRow {
    std::string provider_code;
    std::string link;
    std::string latest_version;
    std::optional<std::string> fanpage;
    std::vector<std::string> current_versions;  ///< The versions now in store review.

    void read(const Reader& in);
};

struct VersionConfigureData {
    std::vector<std::string> supported_versions;
    std::map<std::string, std::string> provider_by_package;
    std::vector<DownloadRow> download_urls;
    std::optional<std::vector<std::string>> hotline;
    Value asSent;  ///< The whole record, with the fields that nothing reads.

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, std::optional<VersionConfigureData>> onGetVersionConfigureDone;

}  // namespace vemora::net
