/*
 * Writes to a temporary file in the destination's folder and renames it into place on commit(), so
 * that a reader finds the old content or the whole new one. The first failure leaves no open file,
 * and every later append() or commit() then returns false. The destructor removes what was not
 * committed.
 */
#include "platform/desktop/pending_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/private_folders.h"

namespace vemora {

PendingFile::PendingFile(std::filesystem::path destination)
    : destination_(std::move(destination)), temporary_(destination_.parent_path() / ".pending-XXXXXX") {
    std::error_code ignored;
    makePrivateFolders(destination_.parent_path(), ignored);
    file_ = Descriptor(::mkostemp(temporary_.data(), O_CLOEXEC));
    if (!file_) temporary_.clear();
}

PendingFile::~PendingFile() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool PendingFile::append(std::string_view bytes) {
    while (file_ && !bytes.empty()) {
        const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            file_ = Descriptor();
        }
    }
    return static_cast<bool>(file_);
}

bool PendingFile::commit() {
    const Descriptor file = std::move(file_);
    // Synced before the rename, or a crash could leave the destination's name on content that
    // never reached the disk.
    if (!file || ::fdatasync(file.get()) != 0 || std::rename(temporary_.c_str(), destination_.c_str()) != 0)
        return false;
    temporary_.clear();
    return true;
}

}  // namespace vemora
