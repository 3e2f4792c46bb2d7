#pragma once

#include <SDL.h>

#include "platform/canvas.h"
#include "platform/desktop/owned.h"

namespace vemora {

constexpr auto textureFormat = SDL_PIXELFORMAT_ARGB8888;  // The only one that SDL premultiplies.

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* handle, Size size) : handle_(handle, SDL_DestroyTexture), size_(size) {}

    static SDL_Texture* handleOf(const Texture& texture) { return static_cast<const SdlTexture&>(texture).handle(); }
    SDL_Texture* handle() const { return handle_.get(); }
    Size size() const override { return size_; }

private:
    Owned<SDL_Texture> handle_;
    Size size_;
};

/// Blends with premultiplied alpha where the renderer can, so that filtering leaves no dark fringe around a picture.
SDL_BlendMode blendMode(bool isPremultiplied);

SDL_Rect toRect(const Box& box);

}  // namespace vemora
