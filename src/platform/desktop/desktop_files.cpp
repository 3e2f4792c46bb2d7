/*
 * Finds the program's folders and handles its files, with slow writes and unpacking moved to two
 * workers. A write beside the frame puts its content into a map under the mutex, and read() looks
 * there before the disk, so a caller sees its own writes at once. An unpacking shares atomics with
 * its worker, which poll() turns into callbacks on its own thread. The list of unpackings has no
 * lock, so starting one, polling and destruction belong on one thread.
 */
#include "platform/desktop/desktop_files.h"

#include <pwd.h>

#include <algorithm>
#include <atomic>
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
    // A program at /usr/bin/vemora gives the prefix /usr, and so /usr/share/vemora where that
    // exists.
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
    // A file that shrank after its size was taken fails here, as the read comes up short.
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

// Held by both the list and the job, so the worker can still write here after poll() has dropped
// it.
struct DesktopFiles::Unpacking : Registration {
    std::function<void(double)> onProgress;
    std::function<void(bool)> onDone;
    double reported = 0;

    // Shared with the worker.
    std::atomic<bool> isStopped = false;
    std::atomic<double> done = 0;
    std::atomic<int> result = -1;  // Then 0 for a failure or 1.
};

// A process that ended in the middle of an unpacking left its staging folders, of up to the largest pack's size.
DesktopFiles::DesktopFiles(Folders folders) : folders_(std::move(folders)) {
    clearLeftoverUnpacking(folders_.caches);
}

DesktopFiles::~DesktopFiles() {
    for (const auto& unpacking : unpacking_) unpacking->isStopped = true;
}

std::optional<std::string> DesktopFiles::read(const fs::path& file) const {
    {
        const std::lock_guard lock(mutex_);
        // An entry goes only after its write has ended, so finding none means that the disk can be
        // read without missing one under way.
        if (const auto due = unwritten_.find(file); due != unwritten_.end()) return due->second;
    }
    return readFile(file);
}

bool DesktopFiles::exists(const fs::path& file) const {
    {
        const std::lock_guard lock(mutex_);
        if (unwritten_.contains(file)) return true;
    }
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool DesktopFiles::write(const fs::path& file, std::string_view content) {
    flush();  // After every earlier write.
    return writeNow(file, content);
}

bool DesktopFiles::writeNow(const fs::path& file, std::string_view content) {
    PendingFile pending(file);
    return pending.append(content) && pending.commit();
}

void DesktopFiles::writeBeside(const fs::path& file, std::string content) {
    const std::lock_guard lock(mutex_);
    unwritten_[file] = std::move(content);
    // A file still in the queue needs no second job, as the waiting one picks up the newest
    // content: saving A, B and C before it begins writes C alone.
    if (queued_.insert(file).second) writer_.post([this, file] { writeLatest(file); });
}

void DesktopFiles::writeLatest(const fs::path& file) {
    std::unique_lock lock(mutex_);
    // Leaves the queue under the same lock that covers the copy, so a save that comes during the
    // write queues a job of its own instead of being lost.
    queued_.erase(file);
    const std::string content = unwritten_.at(file);
    lock.unlock();
    writeNow(file, content);  // A failure leaves the file as it was.
    lock.lock();
    // If B arrived while A was being written, the file is queued again and B's entry must stay,
    // for readers and for the next job's at().
    if (!queued_.contains(file)) unwritten_.erase(file);
}

void DesktopFiles::flush() {
    writer_.waitUntilIdle();
}

void DesktopFiles::finishWorkBeside() {
    writer_.waitUntilIdle();
    unpacker_.waitUntilIdle();
}

bool DesktopFiles::remove(const fs::path& path) {
    // A write still due could otherwise bring the file back after its removal.
    flush();
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::optional<std::uintmax_t> DesktopFiles::sizeOf(const fs::path& file) const {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? std::nullopt : std::optional(size);
}

std::vector<fs::path> DesktopFiles::filesByAge(const fs::path& folder) const {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    // A folder that is missing or cannot be read gives an empty list; an error on the way ends it
    // with the files found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored)) continue;
        const auto written = entry->last_write_time(ignored);
        if (!ignored) found.emplace_back(written, entry->path());
    }
    // Pairs sort by time first, so the oldest file leads; equal times fall back to the path.
    std::ranges::sort(found);
    std::vector<fs::path> files;
    for (auto& [written, file] : found) files.push_back(std::move(file));
    return files;
}

bool DesktopFiles::unzip(const fs::path& archive, const fs::path& destination, std::string_view topFolder) {
    return unpackZipFolder(archive, destination, topFolder, [](double) { return true; });
}

Subscription DesktopFiles::unzipBeside(const fs::path& archive, const fs::path& destination, std::string topFolder,
                                       std::function<void(double)> onProgress, std::function<void(bool)> onDone) {
    auto unpacking = std::make_shared<Unpacking>();
    unpacking->onProgress = std::move(onProgress);
    unpacking->onDone = std::move(onDone);
    unpacking_.push_back(unpacking);
    unpacker_.post([unpacking, archive, destination, topFolder = std::move(topFolder)] {
        const bool isUnpacked =
            !unpacking->isStopped && unpackZipFolder(archive, destination, topFolder, [&](double done) {
                unpacking->done = done;
                return !unpacking->isStopped;
            });
        unpacking->result = isUnpacked ? 1 : 0;
    });
    return Subscription(unpacking);
}

void DesktopFiles::poll() {
    // A callback may start or end an unpacking.
    for (const auto& unpacking : std::vector(unpacking_)) {
        const double done = unpacking->done;
        if (unpacking->active && done != unpacking->reported && unpacking->onProgress) {
            unpacking->onProgress(unpacking->reported = done);
        }
        const int result = unpacking->result;
        // The result is tested first, so a running job stays active. The flag is cleared before
        // the call, so onDone cannot run twice even if it polls again.
        if (result >= 0 && std::exchange(unpacking->active, false) && unpacking->onDone) unpacking->onDone(result == 1);
    }
    std::erase_if(unpacking_, [](const auto& unpacking) {
        if (unpacking->active) return false;
        // For one that went inactive before its result came, this tells the worker to stop.
        unpacking->isStopped = true;
        return true;
    });
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // path afterwards.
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
