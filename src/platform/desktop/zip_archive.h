#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

struct ZipEntry {
    std::filesystem::path path;  ///< Relative, and without "..".
    std::string content;
};

/// The files under `topFolder` (all, when that is empty). Nothing when the archive is damaged, unpacks to an
/// unreasonable size, or holds anywhere a link or a path that leads outside.
std::optional<std::vector<ZipEntry>> readZipFolder(const std::filesystem::path& archive, std::string_view topFolder);

}  // namespace vemora
