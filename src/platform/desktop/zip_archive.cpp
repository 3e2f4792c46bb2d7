#include "platform/desktop/zip_archive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/owned.h"
#include "platform/desktop/pending_file.h"
#include "platform/desktop/private_folders.h"

namespace vemora {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t maxEntries = 20'000;
constexpr zip_uint64_t maxUnpackedBytes = 256 << 20;
/// What is held in memory at once, whatever the size of an entry.
constexpr std::size_t pieceBytes = 64 << 10;

struct Listed {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
};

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

/// The files to unpack, checked against every name in the archive and against the stated sizes.
std::optional<std::vector<Listed>> listFolder(zip_t* zip, std::string_view topFolder) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count > maxEntries) return std::nullopt;

    const std::string prefix = fs::path(topFolder) / "";
    std::vector<Listed> listed;
    zip_uint64_t room = maxUnpackedBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, index, 0, &entry) != 0) return std::nullopt;
        const std::string name = entry.name;
        if (!staysInside(name) || isLink(zip, index)) return std::nullopt;
        if (!name.starts_with(prefix) || name.ends_with('/')) continue;
        if (entry.size > room) return std::nullopt;
        room -= entry.size;
        listed.push_back({entry.index, name, entry.size});
    }
    return listed;
}

class Unpacker {
public:
    Unpacker(zip_t* zip, const std::function<bool(double)>& keepGoing, zip_uint64_t total)
        : zip_(zip), keepGoing_(keepGoing), total_(std::max<zip_uint64_t>(total, 1)) {}

    bool copy(const Listed& entry, const fs::path& to) {
        const Owned<zip_file_t> file(zip_fopen_index(zip_, entry.index, 0),
                                     [](zip_file_t* owned) { zip_fclose(owned); });
        if (!file) return false;
        PendingFile pending(to);
        // Only a read past the end makes libzip compare the checksum; it also unmasks a size that was understated.
        for (zip_uint64_t left = entry.size;;) {
            const auto wanted = static_cast<zip_uint64_t>(std::min<zip_uint64_t>(left + 1, piece_.size()));
            const zip_int64_t read = zip_fread(file.get(), piece_.data(), wanted);
            if (read < 0 || static_cast<zip_uint64_t>(read) > left) return false;
            if (read == 0) return left == 0 && pending.commit();
            left -= read;
            done_ += read;
            if (!pending.append({piece_.data(), static_cast<std::size_t>(read)}) || !keepGoing_(share())) return false;
        }
    }

private:
    double share() const { return static_cast<double>(done_) / static_cast<double>(total_); }

    zip_t* zip_;
    const std::function<bool(double)>& keepGoing_;
    const zip_uint64_t total_;
    zip_uint64_t done_ = 0;
    std::vector<char> piece_ = std::vector<char>(pieceBytes);
};

constexpr std::string_view stagingPrefix = ".unpacking-";
/// Of the folder that holds the files that an unpacking replaces, until it has placed every file.
constexpr std::string_view replacedPrefix = ".replaced-";

/// Held while the folder is in use, so that another process that starts knows it from one left by a process that died.
class FolderLock {
public:
    FolderLock() = default;
    explicit FolderLock(const fs::path& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) release();
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { release(); }

    bool isHeld() const { return descriptor_ >= 0; }

private:
    void release() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

    int descriptor_ = -1;
};

/// A fresh hidden folder inside `parent`, which it makes when missing; the folder goes with this, and so does the
/// parent, if it was made here and is empty.
class StagingFolder {
public:
    explicit StagingFolder(const fs::path& parent, std::string_view prefix = stagingPrefix) : parent_(parent) {
        std::error_code error;
        isParentMade_ = makePrivateFolders(parent, error);
        std::string name = parent / (std::string(prefix) + "XXXXXX");
        if (!error && ::mkdtemp(name.data())) path_ = name;
        if (!path_.empty()) lock_.emplace(path_);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    ~StagingFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
        if (isParentMade_) fs::remove(parent_, ignored);
    }

    const fs::path& path() const { return path_; }

private:
    fs::path parent_;
    fs::path path_;
    std::optional<FolderLock> lock_;
    bool isParentMade_ = false;
};

/// Moves the unpacked files into place, and the files that they replace aside, into `aside`. On a failure, what was
/// moved goes back, so that the destination is as it was.
class Placing {
public:
    Placing(const fs::path& destination, const fs::path& staged, const fs::path& aside)
        : destination_(destination), staged_(staged), aside_(aside) {}
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
    ~Placing() {
        if (!isDone_) undo();
    }

    bool place(const std::string& name) {
        std::error_code error;
        const fs::path from = staged_ / name, to = destination_ / name;
        if (!fs::exists(from, error)) return true;  // A name that the archive holds twice.
        if (!makeFolders(to.parent_path())) return false;
        const auto status = fs::symlink_status(to, error);
        if (fs::exists(status)) {
            if (fs::is_directory(status)) return false;
            const fs::path old = aside_ / name;
            makePrivateFolders(old.parent_path(), error);
            if (!error) fs::rename(to, old, error);
            if (error) return false;
            replaced_.push_back(name);
        }
        fs::rename(from, to, error);
        if (error) return false;
        placed_.push_back(name);
        return true;
    }

    void keep() { isDone_ = true; }

private:
    bool makeFolders(const fs::path& folder) {
        std::error_code error;
        if (fs::is_directory(folder, error)) return true;
        if (!makeFolders(folder.parent_path())) return false;
        if (!makePrivateFolder(folder, error) || error) return false;
        made_.push_back(folder);
        return true;
    }

    void undo() {
        std::error_code ignored;
        for (const std::string& name : placed_) fs::remove(destination_ / name, ignored);
        for (const std::string& name : replaced_) fs::rename(aside_ / name, destination_ / name, ignored);
        for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) fs::remove(*folder, ignored);
    }

    fs::path destination_, staged_, aside_;
    std::vector<std::string> placed_, replaced_;
    std::vector<fs::path> made_;
    bool isDone_ = false;
};

bool moveInto(const fs::path& destination, const fs::path& staged, const std::vector<Listed>& listed) {
    const StagingFolder aside(destination, replacedPrefix);
    if (aside.path().empty()) return false;
    Placing placing(destination, staged, aside.path());
    for (const Listed& entry : listed) {
        if (!placing.place(entry.name)) return false;
    }
    placing.keep();
    return true;
}

}  // namespace

bool unpackZipFolder(const fs::path& archive, const fs::path& destination, std::string_view topFolder,
                     const std::function<bool(double)>& keepGoing) {
    const Owned<zip_t> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) return false;
    const auto listed = listFolder(zip.get(), topFolder);
    if (!listed) return false;

    zip_uint64_t total = 0;
    for (const Listed& entry : *listed) total += entry.size;
    const StagingFolder staging(destination);
    if (staging.path().empty()) return false;
    Unpacker unpacker(zip.get(), keepGoing, total);
    for (const Listed& entry : *listed) {
        if (!unpacker.copy(entry, staging.path() / entry.name)) return false;
    }
    return moveInto(destination, staging.path(), *listed);
}

namespace {

/// Puts the files that an unpacking moved aside back in their places, over the new ones that it had placed: it ended
/// before it had placed them all, and the destination holds the old files again, not some of each.
void putBack(const fs::path& replaced, const fs::path& destination) {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(replaced, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        const fs::path to = destination / fs::relative(entry->path(), replaced, error);
        std::error_code ignored;
        if (error || fs::is_directory(to, ignored)) continue;
        makePrivateFolders(to.parent_path(), ignored);
        fs::rename(entry->path(), to, ignored);
    }
}

}  // namespace

void clearLeftoverUnpacking(const fs::path& destination) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(destination, error)) {
        const fs::path& folder = entry.path();
        const std::string name = folder.filename().string();
        const bool isReplaced = name.starts_with(replacedPrefix);
        if (!(isReplaced || name.starts_with(stagingPrefix)) || !entry.is_directory(error)) continue;
        const FolderLock lock(folder);
        if (!lock.isHeld()) continue;
        if (isReplaced) putBack(folder, destination);
        fs::remove_all(folder, error);
    }
}

}  // namespace vemora
