#include "system/web_damage.h"

#include <zip.h>

#include <utility>
#include <vector>

#include "base/random.h"
#include "base/value.h"
#include "system/mutation.h"

namespace vemora::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t bombEntryBytes = 100 << 20;  // Three of them unpack to more than any pack may.
constexpr int bombEntries = 3;
constexpr std::size_t longestNoise = 1 << 20;
constexpr int failures[] = {0, 301, 403, 404, 500, 503};

struct Entry {
    std::string name;
    const std::string* content;
};

/// A zip archive in memory, its entries deflated.
std::string zipped(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : entries) {
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content->data(), content->size(), 0), 0);
    }
    zip_source_keep(buffer);
    zip_close(zip);

    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        char chunk[1 << 16];
        for (zip_int64_t read; (read = zip_source_read(buffer, chunk, sizeof chunk)) > 0;) bytes.append(chunk, read);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

/// The part of the address after the host, without its query.
std::string pathOf(const std::string& url) {
    const auto host = url.find("://");
    const auto path = url.find('/', host == std::string::npos ? 0 : host + 3);
    if (path == std::string::npos) return "";
    return url.substr(path + 1, url.find('?', path) - path - 1);
}

bool isArchive(const HttpRequest& request, const HttpResponse& response) {
    return !request.downloadTo.empty() || response.body.starts_with("PK");
}

}  // namespace

WebDamage::WebDamage(Random& random, fs::path outside) : random_(random), outside_(std::move(outside)) {}

void WebDamage::damage(const HttpRequest& request, HttpResponse& response) {
    if (isArchive(request, response)) {
        ++damagedArchives;
        ++damagedByKind[pathOf(request.url)];
        return damageArchive(response);
    }
    ++damagedAnswers;
    ++damagedByKind[pathOf(request.url)];
    damageBody(response);
}

bool WebDamage::hasEscaped() const {
    std::error_code absentIsFine;
    return fs::exists(outside_, absentIsFine);
}

void WebDamage::damageArchive(HttpResponse& response) {
    constexpr const char* kinds[] = {"archive/cut", "archive/not-a-zip", "archive/escaping", "archive/bomb"};
    const int kind = random_.between(0, 3);
    ++damagedByKind[kinds[kind]];
    switch (kind) {
        case 0: response.body.resize(random_.between(0, static_cast<int>(response.body.size()))); break;
        case 1: response.body = noise(random_.between(0, 4096)); break;
        case 2: response.body = escapingArchive(); break;
        default: response.body = bomb();
    }
}

void WebDamage::damageBody(HttpResponse& response) {
    const auto json = Value::parse(response.body);
    switch (random_.between(0, 9)) {
        case 0: response.body.resize(random_.between(0, static_cast<int>(response.body.size()))); break;
        case 1: response.body = noise(random_.between(0, 64)); break;
        case 2: response.body = noise(random_.between(0, longestNoise)); break;
        case 3: response.body.clear(); break;
        case 4: response.status = random_.pick(failures); break;
        default:
            if (json) response.body = mutated(*json, random_).dump();
    }
}

/// Bytes of every value, broken UTF-8 and control characters included.
std::string WebDamage::noise(std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random_.between(0, 255));
    return bytes;
}

const std::string& WebDamage::bomb() {
    if (bomb_.empty()) {
        const std::string zeros(bombEntryBytes, '\0');
        std::vector<Entry> entries;
        for (int index = 0; index < bombEntries; ++index) {
            entries.push_back({"Reward/bomb" + std::to_string(index) + ".png", &zeros});
        }
        bomb_ = zipped(entries);
    }
    return bomb_;
}

/// A pack with good pictures, and one entry that climbs out of its folder or names an absolute path.
std::string WebDamage::escapingArchive() {
    const std::string picture = "picture";
    const fs::path absolute = outside_;
    const std::string climbing = "Reward/../../../../../../../../../.." + outside_.string();
    return zipped({{"Reward/card_20.png", &picture},
                   {random_.chance(0.5) ? absolute.string() : climbing, &picture},
                   {"Reward/card_50.png", &picture}});
}

}  // namespace vemora::soak
