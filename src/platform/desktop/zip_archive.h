#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace vemora {

/// Unpacks the files under `topFolder` (all, when that is empty) into `destination`, keeping their paths, a piece at a
/// time. They are gathered in a folder of their own and moved into place only when the whole archive has been read,
/// so a failure writes nothing: an archive that is damaged, unpacks to an unreasonable size, or holds anywhere a link
/// or a path that leads outside. `keepGoing` hears the share done, from 0 to 1, and stops the unpacking with false.
/// The files that it replaces are moved aside first, and back where a file cannot be moved into place, as over a
/// folder of the same name.
bool unpackZipFolder(const std::filesystem::path& archive, const std::filesystem::path& destination,
                     std::string_view topFolder, const std::function<bool(double done)>& keepGoing);

/// Removes what an unpacking into `destination` left behind when its process ended before it did, and puts back the
/// files that it had moved aside to place new ones; an unpacking at work, in this process or another, keeps its
/// folders.
void clearLeftoverUnpacking(const std::filesystem::path& destination);

}  // namespace vemora
