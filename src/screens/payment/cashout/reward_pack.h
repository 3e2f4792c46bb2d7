#pragma once

#include <functional>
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
    /// `onUnpacked` runs only if the download and the unpacking succeed; only then is the version remembered.
    Subscription fetch(double version, const std::string& link, std::function<void()> onUnpacked);
    /// Empty when the pack lacks it, or when the name leads out of the pack.
    Picture picture(const std::string& image) const;
    /// Deletes the pictures and forgets their version.
    void discard();

private:
    App& app_;
};

}  // namespace vemora::payment
