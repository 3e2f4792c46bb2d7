#include "app/social_pictures.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "app/app.h"
#include "app/config.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"

namespace vemora {
namespace {

/// A later login replaces the download of the account before.
struct OwnDownload {
    Subscription call;
};

bool isPlainId(const std::string& id) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !id.empty() && std::ranges::all_of(id, isPlain);
}

std::filesystem::path fileOf(const App& app, const std::string& fID) {
    return app.platform.files.cachesFolder() / (fID + ".png");
}

/// Removes the least recently stored until the folder holds its bounds with `fID`'s picture of `bytes` beside them.
/// Downloads run side by side, each making room for the largest before it starts, so each landing trims again what
/// the others stored meanwhile.
void keepWithin(App& app, const std::string& fID, std::uintmax_t bytes) {
    Files& files = app.platform.files;
    std::vector<std::filesystem::path> pictures = files.filesByAge(files.cachesFolder());
    std::erase_if(pictures, [&](const std::filesystem::path& file) {
        const std::string id = file.stem().string();
        return file.extension() != ".png" || !isPlainId(id) || id == app.player.fID || id == fID;
    });
    std::vector<std::uintmax_t> sizes;
    for (const auto& file : pictures) sizes.push_back(files.sizeOf(file).value_or(0));
    std::uintmax_t held = std::reduce(sizes.begin(), sizes.end());
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const bool isFull = pictures.size() - index >= mostSocialPictures || held + bytes > mostSocialPicturesBytes;
        if (!isFull) return;
        files.remove(pictures[index]);
        held -= sizes[index];
    }
}

/// What came is kept only where it can be shown.
void takeDownload(App& app, const std::string& fID, const HttpResponse& answer,
                  const std::function<void(const Picture&)>& onStored) {
    if (!answer.isSuccess()) return app.log.log("Network error - download failed");
    if (const Picture picture = socialPicture(app, fID)) {
        if (fID != app.player.fID) keepWithin(app, fID, app.platform.files.sizeOf(fileOf(app, fID)).value_or(0));
        return onStored(picture);
    }
    app.platform.files.remove(fileOf(app, fID));
    app.log.log("A profile picture that cannot be shown was dropped");
}

}  // namespace

Picture socialPicture(App& app, const std::string& fID) {
    if (!isPlainId(fID)) return {};
    const auto file = fileOf(app, fID);
    // One stored before there was a limit is not read whole.
    const auto size = app.platform.files.sizeOf(file);
    if (!size || *size > mostSocialPictureBytes) return {};
    return app.engine.pictures().downloaded(file, socialPictureBounds);
}

Subscription downloadSocialPicture(App& app, const std::string& fID, std::function<void(const Picture&)> onStored) {
    if (!isPlainId(fID)) return {};
    keepWithin(app, fID, mostSocialPictureBytes);
    HttpRequest request{.url = app.config.socialPictureUrl + fID + "/picture?width=150&height=150",
                        .downloadTo = fileOf(app, fID),
                        .mostBytes = mostSocialPictureBytes};
    return app.platform.http.request(
        std::move(request),
        [&app, fID, onStored = std::move(onStored)](const auto& answer) { takeDownload(app, fID, answer, onStored); });
}

void downloadOwnPicture(App& app) {
    app.player.avaDownloaded = false;
    app.state<OwnDownload>().call =
        downloadSocialPicture(app, app.player.fID, [&app](const Picture&) { app.player.avaDownloaded = true; });
}

}  // namespace vemora
