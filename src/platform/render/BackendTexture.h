// An SDL texture made for one Texture2D or RenderTexture by the running renderer. It knows
// which renderer made it: after that renderer shuts down (which frees every texture) the
// handle reads as empty and is never freed a second time.
#pragma once

#include <cstdint>

struct SDL_Texture;

class BackendTexture {
  public:
    BackendTexture(SDL_Texture* texture, int width, int height);
    ~BackendTexture();
    BackendTexture(const BackendTexture&) = delete;
    BackendTexture& operator=(const BackendTexture&) = delete;

    // Null once the renderer that made the texture is gone.
    SDL_Texture* get() const;
    int width() const { return width_; }
    int height() const { return height_; }

    // What the pixels were made from: the source's revision and, for a tiled copy, how
    // many times the source repeats across and down.
    uint64_t revision = 0;
    int repeatsX = 1;
    int repeatsY = 1;
    bool opaque = false;
    // For render targets: the scene version last drawn into it (0: never drawn).
    uint64_t drawnVersion = 0;

    // Counts renderer lifetimes; a texture belongs to the lifetime it was made in.
    static uint64_t currentGeneration() { return generation_; }
    static void NextGeneration() { ++generation_; }

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    uint64_t madeIn_;
    static inline uint64_t generation_ = 1;
};
