#include "platform/desktop/desktop_files.h"

#include <pwd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/desktop/pending_file.h"
#include "platform/desktop/zip_archive.h"

namespace vemora {
namespace {

namespace fs = std::filesystem;

constexpr const char* programFolder = "vemora";

/// Beside bin/: "share/vemora" under an installation's prefix, "data" in a build folder.
fs::path shippedData() {
    std::error_code ignored;
    const auto prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const auto installed = prefix / "share/vemora";
    return fs::is_directory(installed, ignored) ? installed : prefix / "data";
}

/// The convention says to ignore a relative path.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path home() {
    if (const auto folder = folderFromEnvironment("HOME")) return *folder;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : "/";
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

Folders Folders::standard() {
    return {shippedData(), folderFromEnvironment("XDG_DATA_HOME").value_or(home() / ".local/share") / programFolder,
            folderFromEnvironment("XDG_CACHE_HOME").value_or(home() / ".cache") / programFolder};
}

Folders Folders::under(const fs::path& root) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(root, ignored);
    return {shippedData(), absolute / "documents", absolute / "caches"};
}

bool DesktopFiles::exists(const fs::path& file) const {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool DesktopFiles::write(const fs::path& file, std::string_view content) {
    PendingFile pending(file);
    return pending.append(content) && pending.commit();
}

bool DesktopFiles::remove(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool DesktopFiles::unzip(const fs::path& archive, const fs::path& destination, std::string_view topFolder) {
    const auto entries = readZipFolder(archive, topFolder);
    if (!entries) return false;
    for (const auto& entry : *entries) {
        if (!write(destination / entry.path, entry.content)) return false;
    }
    return true;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "vemora-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw fs::filesystem_error("cannot make a folder", name, {errno, std::system_category()});
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace vemora
