#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/scope.h"
#include "engine/picture.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// The prizes' pictures, which are downloaded once for each version and kept in the caches folder.
class RewardPack {
public:
    explicit RewardPack(App& app) : app_(app) {}

    bool isOlderThan(double version) const;
    /// Downloads the pack and unpacks it beside the frame. `onProgress` hears the share of both done, from 0 to 1, and
    /// `onEnded` whether both succeeded; only then is the version remembered. Ends with the subscription.
    Subscription fetch(double version, const std::string& link, std::function<void(double done)> onProgress,
                       std::function<void(bool isUnpacked)> onEnded);
    /// False when the pack lacks it, or when the name leads out of the pack.
    bool hasPicture(const std::string& image) const;
    /// Decoded beside the frame: nothing while that is at work, then the picture, or an empty one for a damaged file.
    std::optional<Picture> picture(const std::string& image) const;
    /// Forgets the pictures' version, and deletes them once the next fetch has downloaded the pack: until then the
    /// prizes on show keep theirs.
    void discard();

private:
    std::filesystem::path fileOf(const std::string& image) const;

    App& app_;
    Subscription unpacking_;
    bool isDiscarded_ = false;
};

}  // namespace vemora::payment
