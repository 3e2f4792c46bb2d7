/*
 * Stores text with each character shifted by an amount that depends on its position, followed by
 * random characters that loading cuts off again. Saving and loading share one rotation, run
 * forward or backward, and objects take the same path as JSON text.
 */
#include "app/settings_store.h"

#include <array>

#include "platform/files.h"

namespace vemora {
namespace {

// These are the file format: with other values no earlier file could be read.
constexpr int firstCode = 32, lastCode = 126, ringSize = lastCode - firstCode + 1;
constexpr std::array shifts{29, 58, 93, 41};
constexpr std::size_t trailerLength = 12;

constexpr char noDocument[] = "0";

enum class Direction { forward = 1, backward = -1 };

std::string rotate(std::string_view text, Direction direction) {
    std::string rotated;
    rotated.reserve(text.size() + trailerLength);
    for (const unsigned char code : text) {
        const int shift = shifts[(rotated.size() + 1) % shifts.size()] * static_cast<int>(direction);
        // Adding the ring twice keeps the remainder from going negative for a shift of up to 93
        // backward. A leading "A" (65) takes shift 58: (33 + 58 + 190) % 95 = 91, stored as 123;
        // backward, (91 - 58 + 190) % 95 = 33 gives 65 again.
        const int place = (code - firstCode + shift + 2 * ringSize) % ringSize;
        rotated += static_cast<char>(firstCode + place);
    }
    return rotated;
}

}  // namespace

void SettingsStore::saveCValue(std::string_view fileName, std::string_view text) {
    std::string content = rotate(text, Direction::forward);
    for (std::size_t i = 0; i < trailerLength; ++i) content += static_cast<char>(random_.between(firstCode, lastCode));
    files_.writeBeside(files_.documentsFolder() / fileName, std::move(content));
}

std::string SettingsStore::loadCValue(std::string_view fileName) {
    const auto content = files_.read(files_.documentsFolder() / fileName);
    if (!content || Value(*content).toNumber() == 0.0) {
        saveCValue(fileName, noDocument);
        return noDocument;
    }
    // Without this the subtraction below would wrap around for content shorter than the trailer.
    if (content->size() <= trailerLength) return {};
    return rotate(std::string_view(*content).substr(0, content->size() - trailerLength), Direction::backward);
}

void SettingsStore::saveObject(std::string_view fileName, const Value& object) {
    saveCValue(fileName, object.dumpAscii());
}

std::optional<Value> SettingsStore::loadObject(std::string_view fileName) {
    // The "0" of a missing file parses as a number, so it ends up as nothing here.
    auto json = Value::parse(loadCValue(fileName));
    if (json && !json->isObject()) json.reset();
    return json;
}

}  // namespace vemora
