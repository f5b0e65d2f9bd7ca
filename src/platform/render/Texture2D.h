// A picture in memory: RGBA bytes the game can read and write, decode from PNG or JPEG
// bytes and encode to PNG, and that the renderer uploads when it is drawn. Pixel (0, 0) is
// the bottom-left corner, as in screen coordinates. Pixel edits are seen after Apply().
// No mipmaps, no compressed formats.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/Color32.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BackendTexture;

// RGB24 keeps alpha at 255 and is written to PNG without an alpha channel.
enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
// Repeat lets a material's texture scale tile the picture; Clamp stretches the edge texels.
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
  public:
    // A texture of transparent black pixels (opaque black for RGB24).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode mode);

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Rows from the bottom up, width() pixels each.
    std::vector<Color32> GetPixels32() const;
    // False (with an error line, nothing changed) when the count is not width x height.
    bool SetPixels32(std::span<const Color32> pixels);
    // Changes the size; the pixels become transparent black.
    void Reinitialize(int width, int height);

    // Decodes PNG or JPEG bytes into this texture, taking their size. False (with a
    // warning, the texture unchanged) for bytes that are no picture.
    bool LoadImage(std::string_view bytes);
    // The texture as PNG file bytes; empty (with an error line) when encoding fails.
    std::string EncodeToPNG() const;
    // Writes EncodeToPNG() to path in one atomic write.
    bool SavePNG(const std::filesystem::path& path) const;

    // Copies the rectangle source (pixels, origin bottom-left) of the active render
    // texture, or of the screen when none is active, to (destX, destY) in this texture.
    // Parts outside either image are skipped. False when there is nothing to read from.
    bool ReadPixels(const Rect& source, int destX, int destY);

    // Marks the pixels as changed so the renderer uploads them again.
    void Apply();
    // Changes with every Apply; no two textures ever share one, so a revision alone tells
    // which pixels were drawn.
    uint64_t revision() const { return revision_; }

    // Whether every pixel of the rectangle (pixels, rows from the top) is opaque; the
    // answers for the last few rectangles asked are kept until the next Apply.
    bool OpaqueTopDown(int x, int y, int width, int height) const;

    // Rows from the top down: the layout of PNG files, GPU uploads and read-backs.
    const std::vector<Color32>& pixelsTopDown() const { return pixels_; }
    // False (with an error line, nothing changed) when the count is not width x height.
    bool SetPixelsTopDown(std::vector<Color32> pixels);

  private:
    friend class SdlRenderBackend;
    size_t IndexOf(int x, int y) const;
    static uint64_t NextRevision() { return ++lastRevision_; }
    static inline uint64_t lastRevision_ = 0;

    int width_;
    int height_;
    TextureFormat format_;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::vector<Color32> pixels_;
    uint64_t revision_ = NextRevision();
    struct OpaqueAnswer {
        int x, y, width, height;
        bool opaque;
    };
    mutable std::vector<OpaqueAnswer> opaqueAnswers_;
    mutable uint64_t opaqueRevision_ = 0;
    // The renderer's copies: as it is, and tiled for materials that repeat it.
    mutable std::unique_ptr<BackendTexture> uploaded_;
    mutable std::unique_ptr<BackendTexture> tiled_;
};
