#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/scope.h"

namespace vemora {

/// Nothing here throws: a failure is an empty result or false. What runs beside the frame reports from poll().
class Files {
public:
    virtual ~Files() = default;

    virtual std::filesystem::path dataFolder() const = 0;  ///< What ships with the program; read only.
    virtual std::filesystem::path documentsFolder() const = 0;
    virtual std::filesystem::path cachesFolder() const = 0;

    virtual bool exists(const std::filesystem::path& file) const = 0;
    /// In bytes; nothing for a file that is not there or not regular.
    virtual std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& file) const = 0;
    virtual std::optional<std::string> read(const std::filesystem::path& file) const = 0;
    /// Replaces the whole file or leaves it as it was, even across a crash. Makes missing folders. Comes after every
    /// write beside the frame that was asked for before, as remove() does.
    virtual bool write(const std::filesystem::path& file, std::string_view content) = 0;
    /// As write(), beside the frame, and without a result. The writes of a file keep their order and never overlap;
    /// one that has not begun gives way to a later one of the same file, and read() sees the latest at once.
    virtual void writeBeside(const std::filesystem::path& file, std::string content) = 0;
    /// Returns once every write beside the frame has ended.
    virtual void flush() = 0;
    /// Removes a file, or a folder with all that is in it.
    virtual bool remove(const std::filesystem::path& path) = 0;
    /// The regular files right in `folder`, the least recently written first; none where it cannot be read.
    virtual std::vector<std::filesystem::path> filesByAge(const std::filesystem::path& folder) const = 0;

    /// Unpacks the archive's entries under `topFolder` into `destination`/`topFolder` and skips the others.
    /// An absolute path, a ".." part or a link anywhere in the archive, damage or an unreasonable size fails it, and a
    /// failure writes nothing. Its pieces pass through memory one at a time.
    virtual bool unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
                       std::string_view topFolder) = 0;
    /// As unzip(), beside the frame: `onProgress` hears the share done, from 0 to 1, and `onDone` the result, from
    /// later polls. Ending the subscription stops the unpacking, which then writes nothing.
    virtual Subscription unzipBeside(const std::filesystem::path& archive, const std::filesystem::path& destination,
                                     std::string topFolder, std::function<void(double done)> onProgress,
                                     std::function<void(bool isUnpacked)> onDone) = 0;

    /// Called once a frame; never blocks.
    virtual void poll() = 0;
};

}  // namespace vemora
