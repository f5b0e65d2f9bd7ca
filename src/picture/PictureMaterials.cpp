#include "picture/PictureMaterials.h"

#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {
// How many times the glitter and stripe tiles repeat across a picture's texture space
// (uv 0..1 spans 19.2 x 10.8 units).
constexpr float kGlitterRepeat = 40.0f;
constexpr float kStripeRepeat = 36.0f;
// The texture space's width in picture units, and the stripes a highlight tile holds.
constexpr float kTextureSpaceWidth = 19.2f;
constexpr float kStripesPerTile = 2.0f;

std::shared_ptr<Material> Make(const char* name, BlendMode mode) {
    return std::make_shared<Material>(name, mode);
}
} // namespace

std::shared_ptr<Texture2D> PictureMaterials::MakeGlitterTexture(int size) {
    auto tex = std::make_shared<Texture2D>(size, size);
    tex->setName("Glitter");
    std::mt19937 rng(20261222u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> light(static_cast<size_t>(size * size), 0.0f);
    // Grain: every texel a little lighter or darker.
    for (float& v : light) {
        v = (unit(rng) - 0.5f) * 0.18f;
    }
    // Sparkles: small four-pointed stars, wrapped at the edges so the tile repeats.
    int sparkles = size * size / 90;
    for (int s = 0; s < sparkles; ++s) {
        int cx = static_cast<int>(unit(rng) * static_cast<float>(size));
        int cy = static_cast<int>(unit(rng) * static_cast<float>(size));
        float strength = 0.35f + unit(rng) * 0.65f;
        int arm = 1 + static_cast<int>(unit(rng) * 3.0f);
        for (int d = -arm; d <= arm; ++d) {
            float fall = strength * (1.0f - static_cast<float>(std::abs(d)) / static_cast<float>(arm + 1));
            auto add = [&](int x, int y) {
                x = (x % size + size) % size;
                y = (y % size + size) % size;
                light[static_cast<size_t>(y * size + x)] += fall;
            };
            add(cx + d, cy);
            if (d != 0) {
                add(cx, cy + d);
            }
        }
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Multiplied with the fill: 0.82 keeps the hue a little deeper, sparkles go
            // above 1 through the lighter tone (clamped to white).
            float v = Mathf::Clamp01(0.82f + light[static_cast<size_t>(y * size + x)]);
            tex->SetPixel(x, y, Color{v, v, v, 1.0f});
        }
    }
    tex->setWrapMode(TextureWrapMode::Repeat);
    tex->setFilterMode(FilterMode::Bilinear);
    return tex;
}

std::shared_ptr<Texture2D> PictureMaterials::MakeHighlightTexture(int size) {
    auto tex = std::make_shared<Texture2D>(size, size);
    tex->setName("Highlight");
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Soft-edged diagonal stripes: a band of light blue-grey every half tile.
            float phase = std::fmod(static_cast<float>(x + y) / static_cast<float>(size) * 2.0f, 1.0f);
            float band = 0.5f + 0.5f * std::cos(phase * 2.0f * Mathf::PI);
            float t = Mathf::Clamp01((band - 0.45f) * 3.0f);
            Color paper{1.0f, 1.0f, 1.0f, 1.0f};
            Color stripe{0.70f, 0.76f, 0.90f, 1.0f};
            tex->SetPixel(x, y, Color::Lerp(paper, stripe, t));
        }
    }
    tex->setWrapMode(TextureWrapMode::Repeat);
    tex->setFilterMode(FilterMode::Bilinear);
    return tex;
}

Vector2 PictureMaterials::HighlightTextureScale(float pixelsPerUnit, float spacing) {
    float repeat = kTextureSpaceWidth * pixelsPerUnit / (kStripesPerTile * std::max(spacing, 1.0f));
    return {repeat, repeat * 10.8f / kTextureSpaceWidth};
}

PictureMaterials PictureMaterials::Create() {
    PictureMaterials m;
    m.defaultMat = Make("svgDefaultMat", BlendMode::Normal);
    m.whiteColorMat = Make("svgWhiteColorMat", BlendMode::Normal);
    m.lineMat = Make("svgLineMat", BlendMode::Normal);
    // The shading and light paths are plain semi-transparent fills, drawn over the pieces
    // as any SVG renderer draws them. (The renderer's multiply and additive modes take the
    // colours without their alpha: a 22 % shade would turn into a light lilac line and a
    // 40 % light into a white one.)
    m.shadowMat = Make("svgShadowMat", BlendMode::Normal);
    m.lightingMat = Make("svgLightingMat", BlendMode::Normal);
    m.bgMat = Make("svgBgMat", BlendMode::Normal);

    m.blingMat = Make("blingMat", BlendMode::Normal);
    m.blingMat->setMainTexture(MakeGlitterTexture(64));
    m.blingMat->setMainTextureScale({kGlitterRepeat, kGlitterRepeat * 10.8f / 19.2f});

    m.highLightMat = Make("highLightMat", BlendMode::Normal);
    m.highLightMat->setMainTexture(MakeHighlightTexture(32));
    m.highLightMat->setMainTextureScale({kStripeRepeat, kStripeRepeat * 10.8f / 19.2f});
    return m;
}
