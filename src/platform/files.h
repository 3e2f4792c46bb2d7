#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vemora {

/// Nothing here throws: a failure is an empty result or false.
class Files {
public:
    virtual ~Files() = default;

    virtual std::filesystem::path dataFolder() const = 0;  ///< What ships with the program; read only.
    virtual std::filesystem::path documentsFolder() const = 0;
    virtual std::filesystem::path cachesFolder() const = 0;

    virtual bool exists(const std::filesystem::path& file) const = 0;
    virtual std::optional<std::string> read(const std::filesystem::path& file) const = 0;
    /// Replaces the whole file or leaves it as it was, even across a crash. Makes missing folders.
    virtual bool write(const std::filesystem::path& file, std::string_view content) = 0;
    /// Removes a file, or a folder with all that is in it.
    virtual bool remove(const std::filesystem::path& path) = 0;

    /// Unpacks the archive's entries under `topFolder` into `destination`/`topFolder` and skips the others.
    /// An absolute path, a ".." part or a link anywhere in the archive fails it before anything is written.
    virtual bool unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
                       std::string_view topFolder) = 0;
};

}  // namespace vemora
