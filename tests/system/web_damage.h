#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/http.h"

namespace vemora {
class Random;
}

namespace vemora::soak {

/// Damages the answers of the web API as a hostile server would, and keeps what it needs to make the archives.
class WebDamage {
public:
    /// An archive's escaping entries aim at `outside`, where nothing may ever appear.
    WebDamage(Random& random, std::filesystem::path outside);

    /// JSON with a field missing, mistyped, huge or out of range; a body that is cut, foreign or empty; an error
    /// status. An archive comes cut, as no archive at all, naming files outside its folder, or as a bomb.
    void damage(const HttpRequest& request, HttpResponse& response);

    /// Whether an escaping entry left anything where it aimed.
    bool hasEscaped() const;

    int damagedAnswers = 0;
    int damagedArchives = 0;
    /// By the answer's path, and by the way an archive was damaged.
    std::map<std::string, int> damagedByKind;

private:
    void damageArchive(HttpResponse& response);
    void damageBody(HttpResponse& response);
    std::string noise(std::size_t size);
    const std::string& bomb();
    std::string escapingArchive();

    Random& random_;
    std::filesystem::path outside_;
    std::string bomb_;  ///< Made at first use: compressing it takes a moment.
};

}  // namespace vemora::soak
