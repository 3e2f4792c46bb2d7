#include "platform/desktop/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>

#include "platform/desktop/owned.h"

namespace vemora {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t maxEntries = 20'000;
constexpr zip_uint64_t maxUnpackedBytes = 256 << 20;

bool staysInside(std::string name) {
    std::ranges::replace(name, '\\', '/');
    const fs::path path = name;
    return !path.empty() && path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

bool isLink(zip_t* zip, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, nullptr, &attributes);
    return S_ISLNK(attributes >> 16);
}

std::optional<std::string> readEntry(zip_t* zip, const zip_stat_t& entry) {
    const Owned<zip_file_t> file(zip_fopen_index(zip, entry.index, 0), [](zip_file_t* owned) { zip_fclose(owned); });
    if (!file) return std::nullopt;
    std::string content(entry.size, '\0');
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content)) return std::nullopt;
    // Only a read past the end makes libzip compare the checksum; it also unmasks a size that was understated.
    if (char extra = 0; zip_fread(file.get(), &extra, 1) != 0) return std::nullopt;
    return content;
}

}  // namespace

std::optional<std::vector<ZipEntry>> readZipFolder(const fs::path& archive, std::string_view topFolder) {
    const Owned<zip_t> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) return std::nullopt;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > maxEntries) return std::nullopt;

    const std::string prefix = fs::path(topFolder) / "";
    std::vector<ZipEntry> entries;
    zip_uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0) return std::nullopt;
        const std::string name = entry.name;
        if (!staysInside(name) || isLink(zip.get(), index)) return std::nullopt;
        if (!name.starts_with(prefix) || name.ends_with('/')) continue;

        auto content = entry.size <= room ? readEntry(zip.get(), entry) : std::nullopt;
        if (!content) return std::nullopt;
        room -= entry.size;
        entries.push_back({name, std::move(*content)});
    }
    return entries;
}

}  // namespace vemora
