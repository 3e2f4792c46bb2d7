#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/desktop/descriptor.h"

namespace vemora {

/// A file that is written beside its place and appears there whole, or not at all. Only its owner may read it.
class PendingFile {
public:
    /// Makes missing folders.
    explicit PendingFile(std::filesystem::path destination);
    ~PendingFile();

    bool append(std::string_view bytes);
    /// False when any step has failed; the destination is then as it was.
    bool commit();

private:
    std::filesystem::path destination_;
    std::string temporary_;  // Empty when there is nothing to clean up.
    Descriptor file_;        // Closed by a failure.
};

}  // namespace vemora
