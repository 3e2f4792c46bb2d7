/*
 * Compares each draw list with the one drawn before and repaints just the areas that differ, in a
 * kept back buffer or in a texture that is copied to the window. holdsPicture() runs first in each
 * frame and drops `drawn_` when the size has changed; without `drawn_` the frame is painted whole.
 * With a kept back buffer, showWhole() tests whether the picture outlives its presenting, and goes
 * over to the texture if not.
 */
#include "platform/desktop/kept_picture.h"

#include <SDL.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/desktop/changed_area.h"
#include "platform/desktop/sdl_texture.h"
#include "platform/log.h"

namespace vemora {

KeptPicture::KeptPicture(SDL_Renderer* renderer, ListPainter& painter, Keeping keeping, std::optional<GlxWindow> glx)
    : renderer_(renderer), painter_(painter), keeping_(keeping), glx_(std::move(glx)) {
    // Shown in parts only where the driver can.
    if (keeping_ == Keeping::backBuffer && !(glx_ && glx_->canShowParts())) keeping_ = Keeping::texture;
}

Size KeptPicture::pixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

void KeptPicture::draw(const DrawList& list) {
    // Read before drawFrame(), which records the new size. An empty `pictureSize_`, as before the
    // first frame, does not count as a resize.
    const bool isResized = pictureSize_ != Size{} && pixelSize() != pictureSize_;
    drawFrame(list);
    if (isResized) {
        // The driver may learn of a new size only when a frame is shown, and paint the first frame after it at the old
        // size: it is painted again at the new one.
        drawn_.reset();
        drawFrame(list);
    }
}

void KeptPicture::drawFrame(const DrawList& list) {
    if (!holdsPicture()) {
        painter_.compose(list);
        SDL_RenderPresent(renderer_);
        return;
    }
    if (keeping_ == Keeping::texture) SDL_SetRenderTarget(renderer_, picture_.get());
    // Stays empty both after a full repaint and when nothing changed; either way the whole picture
    // is shown.
    std::vector<Box> areas;
    if (!drawn_) {
        painter_.compose(list);
    } else if (areas = changedAreas(*drawn_, list); !areas.empty()) {
        painter_.compose(list, areas);
    }
    if (keeping_ == Keeping::texture) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    } else if (!areas.empty() && !mustShowEverything_) {
        // SDL queues its drawing commands: they must reach the driver before the areas are shown
        // past it.
        SDL_RenderFlush(renderer_);
        glx_->showParts(areas, pictureSize_);
    } else {
        showWhole();
    }
    mustShowEverything_ = false;
    drawn_ = list;
}

void KeptPicture::showWhole() {
    if (std::exchange(isFirstAtSize_, false)) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const Bitmap before = middleRow();
    SDL_RenderPresent(renderer_);
    if (middleRow().pixels == before.pixels) return;
    keeping_ = Keeping::texture;
    // Makes the next holdsPicture() see a new size, so that it creates the texture and has
    // everything painted into it.
    pictureSize_ = {};
    if (log_) log_->log("The canvas keeps the picture in a texture from now on: the back buffer changed when shown");
}

Bitmap KeptPicture::middleRow() const {
    const Size size = pixelSize();
    // At a height of 601 this is the row from 300 to 301: rounding down keeps the box on whole
    // pixels.
    return readPixels(renderer_, {0, std::floor(size.height / 2), size.width, std::floor(size.height / 2) + 1});
}

bool KeptPicture::holdsPicture() {
    if (keeping_ == Keeping::nothing) return false;
    const Size size = pixelSize();
    // A texture that could not be made is tried again in each frame, which meanwhile is painted
    // whole and presented directly.
    if (size == pictureSize_ && (picture_ || keeping_ == Keeping::backBuffer)) return true;
    // A new size is a new back buffer, whose pixels are undefined.
    drawn_.reset();
    pictureSize_ = size;
    isFirstAtSize_ = true;
    if (keeping_ == Keeping::backBuffer) return true;
    picture_ = {SDL_CreateTexture(renderer_, textureFormat, SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.width),
                                  static_cast<int>(size.height)),
                SDL_DestroyTexture};
    if (!picture_) return false;
    // Copied pixel for pixel: nothing to blend or filter.
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
    return true;
}

Bitmap KeptPicture::capture(const DrawList& list) {
    // Composing overwrites the back buffer without showing it, so `drawn_` would no longer tell
    // what is there.
    drawn_.reset();
    painter_.compose(list);
    return readPixels(renderer_, Box::at({}, pixelSize()));
}

Bitmap KeptPicture::shown() const {
    return glx_ ? glx_->shown(pixelSize()) : readPixels(renderer_, Box::at({}, pixelSize()));
}

}  // namespace vemora
