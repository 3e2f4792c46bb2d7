/*
 * Keeps the prizes' pictures in a folder of the caches, filled from one downloaded archive. A
 * fetch downloads, then unpacks, then stores the version that later calls to isOlderThan() compare
 * with. Discarding drops that version at once but leaves the files to the next fetch.
 */
#include "screens/payment/cashout/reward_pack.h"

#include <utility>

#include "app/app.h"
#include "app/remember_info.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "platform/files.h"
#include "platform/http.h"

namespace vemora::payment {
namespace {

constexpr char folderName[] = "Reward";
constexpr char archiveName[] = "Reward.zip";

// Backslashes count as separators, so "..\x" is refused like "../x". Any ".." part is refused,
// even in "a/../b", which would end up inside.
bool staysInside(std::string name) {
    if (name.find('\0') != std::string::npos) return false;
    std::ranges::replace(name, '\\', '/');
    const std::filesystem::path path = name;
    return !path.has_root_path() && std::count(path.begin(), path.end(), "..") == 0;
}

}  // namespace

bool RewardPack::isOlderThan(double version) const {
    const auto stored = app_.rememberInfo.rewardVersion;
    // With no version stored, any pack is newer; an equal one is not.
    return !stored || *stored < version;
}

// The download counts for the first half of the progress, the unpacking for the second.
Subscription RewardPack::fetch(double version, const std::string& link, std::function<void(double)> onProgress,
                               std::function<void(bool)> onEnded) {
    const auto caches = app_.platform.files.cachesFolder();
    const auto archive = caches / archiveName;
    const auto downloading = [onProgress](std::int64_t received, std::int64_t total) {
        // Without a known total there is no share to report. 30 of 120 bytes give 0.125, and a
        // surplus stays at 0.5.
        if (total > 0) onProgress(0.5 * static_cast<double>(std::min(received, total)) / static_cast<double>(total));
    };
    const auto unpacked = [=, this](bool isUnpacked) {
        if (isUnpacked) {
            app_.rememberInfo.rewardVersion = version;
            app_.rememberInfo.rewardLink = link;
            app_.saveRememberInfo();
        }
        onEnded(isUnpacked);
    };
    const auto downloaded = [=, this](const HttpResponse& response) {
        if (!response.isSuccess()) return onEnded(false);
        // Deleted only when the new archive has arrived, and before unpacking, so no old file is
        // left among the new ones. A failed download keeps the flag for the next fetch.
        if (std::exchange(isDiscarded_, false)) app_.platform.files.remove(caches / folderName);
        unpacking_ = app_.platform.files.unzipBeside(
            archive, caches, folderName, [onProgress](double done) { onProgress(0.5 + 0.5 * done); }, unpacked);
    };
    // An unpacking still at work reads the archive that this download is about to write.
    unpacking_.cancel();
    onProgress(0);
    return app_.platform.http.request({.url = link, .downloadTo = archive, .onProgress = downloading}, downloaded);
}

std::filesystem::path RewardPack::fileOf(const std::string& image) const {
    return app_.platform.files.cachesFolder() / folderName / (image + ".png");
}

bool RewardPack::hasPicture(const std::string& image) const {
    return staysInside(image) && app_.platform.files.exists(fileOf(image));
}

std::optional<Picture> RewardPack::picture(const std::string& image) const {
    // An empty picture, not nullopt: that would mean "still decoding", and the tile would ask
    // again every frame.
    if (!staysInside(image)) return Picture{};
    return app_.engine.pictures().downloadedBeside(fileOf(image));
}

void RewardPack::discard() {
    isDiscarded_ = true;
    app_.rememberInfo.rewardVersion.reset();
}

}  // namespace vemora::payment
