/*
 * Makes missing folders from the topmost down, one mkdir each. The result is true only when the
 * last folder was newly made; a failure is told by `error` alone.
 */
#include "platform/desktop/private_folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace vemora {

namespace fs = std::filesystem;

bool makePrivateFolder(const fs::path& folder, std::error_code& error) {
    // Also drops what is_directory() may have reported for a folder that is merely missing.
    error.clear();
    if (::mkdir(folder.c_str(), 0700) == 0) return true;
    // Saved at once, as is_directory() may change errno.
    const int reason = errno;
    // As for the standard call, a folder that is there already is no error.
    if (reason != EEXIST || !fs::is_directory(folder, error)) error.assign(reason, std::generic_category());
    return false;
}

bool makePrivateFolders(const fs::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || fs::is_directory(folder, error)) return false;
    const fs::path parent = folder.parent_path();
    // The root is its own parent, which would recurse forever.
    if (!parent.empty() && parent != folder) {
        makePrivateFolders(parent, error);
        if (error) return false;
    }
    return makePrivateFolder(folder, error);
}

}  // namespace vemora
