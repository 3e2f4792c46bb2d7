/*
 * Asks for an image once a frame until it is ready, then hands it on a single time. The backdrop
 * builds on this: its plain colour stands from the start and the image is laid over it later.
 */
#include "kit/decoded_beside.h"

#include <memory>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/shape.h"

namespace vemora {

void whenDecoded(Node& owner, App& app, std::string path, std::function<void(const Picture&)> use) {
    Pictures& pictures = app.engine.pictures();
    if (const auto picture = pictures.fileBeside(path)) return use(*picture);
    // The callback must cancel a handle that exists only once everyFrame has taken the callback,
    // so both reach it through a shared pointer.
    auto waiting = std::make_shared<Handle>();
    *waiting = owner.everyFrame([waiting, &pictures, path = std::move(path), use = std::move(use)](double) {
        const auto picture = pictures.fileBeside(path);
        if (!picture) return;
        waiting->cancel();
        use(*picture);
    });
}

Group& addDecodedBackdrop(Group& parent, App& app, std::string_view image, Size size) {
    Group& backdrop = parent.add<Group>();
    keepOverTheWindow(backdrop.add<Rect>({.at = {CX, CY}, .color = app.theme.backgroundColor}));
    const std::string path = app.assets.imgPath() + (image.starts_with('/') ? "" : "/") + std::string(image);
    // The backdrop is also the owner of the wait, so the captured reference holds whenever this
    // runs.
    whenDecoded(backdrop, app, path, [&backdrop, size](const Picture& picture) {
        backdrop.add<Image>({.picture = picture, .size = size, .at = {CX, CY}});
    });
    return backdrop;
}

}  // namespace vemora
