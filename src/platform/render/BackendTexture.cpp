/*
 * Stamps an SDL texture with the current generation, then compares that stamp before returning or
 * destroying it.
 */
#include "platform/render/BackendTexture.h"

#include <SDL.h>

BackendTexture::BackendTexture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height), madeIn_(generation_) {}

BackendTexture::~BackendTexture() {
    // Also skips a handle that was null from construction.
    if (SDL_Texture* t = get()) {
        SDL_DestroyTexture(t);
    }
}

SDL_Texture* BackendTexture::get() const {
    return madeIn_ == generation_ ? texture_ : nullptr;
}
