/*
 * Searches the desktop's lists of applications for an entry that gives a scheme a handler, without
 * starting any program. The configuration and data folders are joined into one colon-separated
 * string, and each folder's lists are read until one has a match.
 */
#include "platform/desktop/services/scheme_handlers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vemora {
namespace {

std::string variableOr(const char* name, const std::string& fallback) {
    // A variable that is set but empty counts as unset.
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

bool namesHandler(const std::filesystem::path& list, const std::string& key) {
    std::ifstream lines(list);
    bool isRemoval = false;
    for (std::string line; std::getline(lines, line);) {
        // Each group header switches the flag, so entries under a removal group are passed over
        // until the next header.
        if (line.starts_with('[')) isRemoval = line.starts_with("[Removed");
        // For "sms" the key ends in "sms=", so "smsto=" does not match, and a line with nothing
        // after the "=" names no handler.
        if (!isRemoval && line.starts_with(key) && line.size() > key.size()) return true;
    }
    return false;
}

}  // namespace

bool hasSchemeHandler(std::string_view scheme) {
    const std::string key = "x-scheme-handler/" + std::string(scheme) + '=';
    const std::string home = variableOr("HOME", "");
    std::istringstream folders(variableOr("XDG_CONFIG_HOME", home + "/.config") + ':' +
                               variableOr("XDG_CONFIG_DIRS", "/etc/xdg") + ':' +
                               variableOr("XDG_DATA_HOME", home + "/.local/share") + ':' +
                               variableOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        for (const char* list : {"mimeapps.list", "applications/mimeapps.list", "applications/mimeinfo.cache"}) {
            // A list that cannot be opened yields no lines and so counts as naming none.
            if (namesHandler(std::filesystem::path(folder) / list, key)) return true;
        }
    }
    return false;
}

}  // namespace vemora
