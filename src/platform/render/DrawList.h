// The overlays' draws of one frame (interface canvases, numbers, the ad stand-in), written
// down instead of drawn, with the pixels each may touch and the pixels each sets whatever
// lay under it. KeptPanels compares two frames' lists to keep what did not change. Texture
// contents are told apart by their revision; everything else by value. Internal to
// platform/render.
#pragma once

#include "platform/render/BlendMode.h"
#include "platform/render/Color32.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class SdlRenderBackend;

class DrawList {
  public:
    struct Command {
        bool geometry = false;
        SDL_Texture* texture = nullptr;
        // The revision of the texture's pixels (0: no texture).
        uint64_t source = 0;
        BlendMode mode = BlendMode::Normal;
        bool opaque = false;
        // Triangles: ranges of the list's vertices and indices.
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        // A texture copy.
        SDL_Rect sourceRect{};
        SDL_FRect destination{};
        Color32 tint;
        bool clipped = false;
        SDL_Rect clip{};
        // Every pixel the draw may change (empty: none).
        SDL_Rect bounds{};
        // Pixels the draw sets to values of its own, whatever they were (empty: none).
        SDL_Rect covers{};
    };

    // Starts a frame drawn into a target of width x height pixels.
    void Clear(int width, int height);
    // The clip for the draws that follow, in target pixels; null: none.
    void SetClip(const SDL_Rect* clip);
    void AddGeometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                     SDL_Texture* texture, uint64_t source, BlendMode mode, bool opaque);
    void AddTexture(SDL_Texture* texture, uint64_t source, bool opaque, const SDL_Rect& sourceRect,
                    const SDL_FRect& destination, Color32 tint, BlendMode mode);

    size_t size() const { return commands_.size(); }
    const Command& operator[](size_t i) const { return commands_[i]; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Whether command `mine` draws exactly what command `theirs` of the other list drew.
    bool Same(size_t mine, const DrawList& other, size_t theirs) const;
    // Draws one command into the bound target; within: an extra clip (null: none).
    void Play(size_t i, SdlRenderBackend& backend, const SDL_Rect* within) const;

  private:
    void Add(Command command);

    int width_ = 0;
    int height_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Scratch for playing one command's triangles.
    mutable std::vector<SDL_Vertex> playVertices_;
    mutable std::vector<int> playIndices_;
};
