#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "platform/desktop/worker.h"
#include "platform/files.h"

namespace vemora {

/// Nothing unless it is a regular file that can be read whole.
std::optional<std::string> readFile(const std::filesystem::path& file);

struct Folders {
    std::filesystem::path data;
    std::filesystem::path documents;
    std::filesystem::path caches;

    /// The data beside the program, and the user's folders by the XDG convention.
    static Folders standard();
    /// The data beside the program, and "documents" and "caches" under `root`.
    static Folders under(const std::filesystem::path& root);
};

class DesktopFiles final : public Files {
public:
    explicit DesktopFiles(Folders folders);
    ~DesktopFiles() override;

    std::filesystem::path dataFolder() const override { return folders_.data; }
    std::filesystem::path documentsFolder() const override { return folders_.documents; }
    std::filesystem::path cachesFolder() const override { return folders_.caches; }

    bool exists(const std::filesystem::path& file) const override;
    std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& file) const override;
    std::optional<std::string> read(const std::filesystem::path& file) const override;
    bool write(const std::filesystem::path& file, std::string_view content) override;
    void writeBeside(const std::filesystem::path& file, std::string content) override;
    void flush() override;
    bool remove(const std::filesystem::path& path) override;
    std::vector<std::filesystem::path> filesByAge(const std::filesystem::path& folder) const override;
    bool unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
               std::string_view topFolder) override;
    Subscription unzipBeside(const std::filesystem::path& archive, const std::filesystem::path& destination,
                             std::string topFolder, std::function<void(double)> onProgress,
                             std::function<void(bool)> onDone) override;
    void poll() override;

    /// Returns once all work beside the frame has ended, so that a test sees its result at the next poll.
    void finishWorkBeside();

private:
    struct Unpacking;

    static bool writeNow(const std::filesystem::path& file, std::string_view content);
    void writeLatest(const std::filesystem::path& file);

    Folders folders_;
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, std::string> unwritten_;  // The latest content of a file whose write is due.
    std::set<std::filesystem::path> queued_;                  // Those whose write has not begun.
    std::vector<std::shared_ptr<Unpacking>> unpacking_;
    Worker writer_;  // The workers come last: they finish their jobs before the rest goes.
    Worker unpacker_;
};

/// A fresh private folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vemora
