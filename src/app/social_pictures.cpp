#include "app/social_pictures.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>
#include <utility>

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
    std::string fID;  ///< Whose picture it was.
};

/// A download from its request to the decode of what came. Ending it ends the request; once the request has ended, the
/// decode goes on, so that what came is kept or dropped, but tells nobody.
struct Download : Registration {
    Subscription call;
};

/// The decodes that tell whether what came can be shown, whoever still waits for them.
struct Landings {
    std::vector<Subscription> judging;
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
        app.engine.pictures().rewritten(pictures[index]);
        held -= sizes[index];
    }
}

/// The stored picture of `fID`, where there is one that may be read: one stored before there was a limit is not.
std::optional<std::filesystem::path> storedFile(const App& app, const std::string& fID) {
    if (!isPlainId(fID)) return std::nullopt;
    auto file = fileOf(app, fID);
    const auto size = app.platform.files.sizeOf(file);
    if (!size || *size > mostSocialPictureBytes) return std::nullopt;
    return file;
}

/// What came is kept only where it can be shown, which the decode that shows it tells; `then` hears of it, with an
/// empty picture for a failure.
void takeDownload(App& app, const std::string& fID, const HttpResponse& answer,
                  const std::function<void(const Picture&)>& then) {
    Pictures& pictures = app.engine.pictures();
    pictures.rewritten(fileOf(app, fID));  // Whatever came, the file may no longer hold what was decoded of it.
    if (!answer.isSuccess()) {
        app.log.log("Network error - download failed");
        return then({});
    }
    const auto judge = [&app, fID, then](const Picture& picture) {
        if (picture) {
            if (fID != app.player.fID) keepWithin(app, fID, app.platform.files.sizeOf(fileOf(app, fID)).value_or(0));
            return then(picture);
        }
        app.platform.files.remove(fileOf(app, fID));
        app.log.log("A profile picture that cannot be shown was dropped");
        then({});
    };
    const auto file = storedFile(app, fID);
    if (!file) return judge({});
    auto& judging = app.state<Landings>().judging;
    std::erase_if(judging, [](const Subscription& decode) { return !decode.isActive(); });
    judging.push_back(pictures.whenDownloaded(*file, socialPictureBounds, judge));
}

}  // namespace

Subscription whenSocialPicture(App& app, const std::string& fID, std::function<void(const Picture&)> use) {
    const auto file = storedFile(app, fID);
    if (!file) return {};
    return app.engine.pictures().whenDownloaded(*file, socialPictureBounds,
                                                [use = std::move(use)](const Picture& picture) {
                                                    if (picture) use(picture);
                                                });
}

Subscription downloadSocialPicture(App& app, const std::string& fID, std::function<void(const Picture&)> onStored) {
    if (!isPlainId(fID)) return {};
    keepWithin(app, fID, mostSocialPictureBytes);
    HttpRequest request{.url = app.config.socialPictureUrl + fID + "/picture?width=150&height=150",
                        .downloadTo = fileOf(app, fID),
                        .mostBytes = mostSocialPictureBytes};
    auto download = std::make_shared<Download>();
    const auto then = [wanted = std::weak_ptr(download), onStored = std::move(onStored)](const Picture& picture) {
        const auto download = wanted.lock();
        if (!download || !std::exchange(download->active, false)) return;
        if (picture) onStored(picture);
    };
    download->call = app.platform.http.request(
        std::move(request), [&app, fID, then](const HttpResponse& answer) { takeDownload(app, fID, answer, then); });
    return Subscription(download);
}

void downloadOwnPicture(App& app) {
    app.player.avaDownloaded = false;
    OwnDownload& own = app.state<OwnDownload>();
    // The account before may have been another person's: what was decoded of her picture goes with her.
    if (own.fID != app.player.fID && isPlainId(own.fID)) app.engine.pictures().rewritten(fileOf(app, own.fID));
    own.fID = app.player.fID;
    own.call = downloadSocialPicture(app, app.player.fID, [&app](const Picture&) { app.player.avaDownloaded = true; });
}

}  // namespace vemora
