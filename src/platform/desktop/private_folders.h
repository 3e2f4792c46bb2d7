#pragma once

#include <filesystem>
#include <system_error>

namespace vemora {

/// As std::filesystem::create_directories, but each folder that it makes is open to its owner alone (0700), as the
/// files in them are: what the client keeps is the player's.
bool makePrivateFolders(const std::filesystem::path& folder, std::error_code& error);
bool makePrivateFolder(const std::filesystem::path& folder, std::error_code& error);

}  // namespace vemora
