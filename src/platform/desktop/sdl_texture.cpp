/*
 * Picks the SDL blend mode for straight or premultiplied pixels and turns a Box into whole
 * numbers, cutting each towards zero.
 */
#include "platform/desktop/sdl_texture.h"

namespace vemora {

SDL_BlendMode blendMode(bool isPremultiplied) {
    if (!isPremultiplied) return SDL_BLENDMODE_BLEND;
    // The source colour is added in full, since its alpha is already multiplied in.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect toRect(const Box& box) {
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
}

}  // namespace vemora
