#include "app/social_pictures.h"

#include <algorithm>
#include <cctype>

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

/// Makes room for one more picture.
void makeRoom(App& app) {
    Files& files = app.platform.files;
    std::vector<std::filesystem::path> pictures = files.filesByAge(files.cachesFolder());
    std::erase_if(pictures, [&app](const std::filesystem::path& file) {
        const std::string id = file.stem().string();
        return file.extension() != ".png" || !isPlainId(id) || id == app.player.fID;
    });
    for (std::size_t index = 0; index + mostSocialPictures <= pictures.size(); ++index) files.remove(pictures[index]);
}

}  // namespace

Picture socialPicture(App& app, const std::string& fID) {
    return isPlainId(fID) ? app.engine.pictures().downloaded(fileOf(app, fID)) : Picture();
}

Subscription downloadSocialPicture(App& app, const std::string& fID, std::function<void()> onStored) {
    if (!isPlainId(fID)) return {};
    makeRoom(app);
    return app.platform.http.request(
        {.url = app.config.socialPictureUrl + fID + "/picture?width=150&height=150", .downloadTo = fileOf(app, fID)},
        [&app, onStored = std::move(onStored)](const HttpResponse& response) {
            if (response.isSuccess()) return onStored();
            app.log.log("Network error - download failed");
        });
}

void downloadOwnPicture(App& app) {
    app.player.avaDownloaded = false;
    app.state<OwnDownload>().call = downloadSocialPicture(app, app.player.fID, [&app] {
        app.player.avaDownloaded = static_cast<bool>(socialPicture(app, app.player.fID));
    });
}

}  // namespace vemora
