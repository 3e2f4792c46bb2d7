#pragma once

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
    explicit DesktopFiles(Folders folders) : folders_(std::move(folders)) {}

    std::filesystem::path dataFolder() const override { return folders_.data; }
    std::filesystem::path documentsFolder() const override { return folders_.documents; }
    std::filesystem::path cachesFolder() const override { return folders_.caches; }

    bool exists(const std::filesystem::path& file) const override;
    std::optional<std::string> read(const std::filesystem::path& file) const override { return readFile(file); }
    bool write(const std::filesystem::path& file, std::string_view content) override;
    bool remove(const std::filesystem::path& path) override;
    bool unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
               std::string_view topFolder) override;

private:
    Folders folders_;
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
