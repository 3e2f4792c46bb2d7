#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/random.h"
#include "base/value.h"

namespace vemora {

class Files;

/// Small documents in the documents folder, scrambled against a casual look. The scramble has no key: keep no secret
/// here. Writes happen beside the frame, in order, and a load sees the last save at once; the app's exit waits for
/// them. A write that fails leaves the file as it was and is not reported.
class SettingsStore {
public:
    SettingsStore(Files& files, Random random) : files_(files), random_(random) {}

    /// Only printable ASCII survives the scramble.
    void saveCValue(std::string_view fileName, std::string_view text);
    /// "0" stands for no document, and a missing file is created holding it.
    std::string loadCValue(std::string_view fileName);

    void saveObject(std::string_view fileName, const Value& object);
    /// Nothing unless the file holds a JSON object.
    std::optional<Value> loadObject(std::string_view fileName);

private:
    Files& files_;
    Random random_;
};

}  // namespace vemora
