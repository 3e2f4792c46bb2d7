#pragma once

#include <filesystem>
#include <optional>

#include "base/value.h"

namespace vemora::server {

/// The one file that holds what Server::save gives. With an empty path nothing is kept.
class StateFile {
public:
    explicit StateFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// Null when there is no file yet; nothing when there is one that is not a server's state, which must not be lost.
    std::optional<Value> read() const;
    /// Replaces the file whole or not at all, and only when the state has changed. Only its owner can read it.
    bool write(const Value& state);

private:
    std::filesystem::path path_;
    std::string written_;
};

}  // namespace vemora::server
