/*
 * Writes a zip archive for a test from entries whose names, contents and Unix file types are
 * chosen freely.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vemora {

struct ArchiveEntry {
    std::string name;
    std::string content = "content";
    mode_t type = S_IFREG;
};

/// Stores the entries uncompressed, whatever their names and types.
inline void writeZip(const std::filesystem::path& archive, const std::vector<ArchiveEntry>& entries) {
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content, type] : entries) {
        // The source does not copy the content: libzip reads it in zip_close, so the entries must
        // live until then.
        const auto index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        // The Unix mode goes in the upper 16 bits.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (type | 0644u) << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

}  // namespace vemora
