/*
 * Turns SVG text into a texture by flattening its shapes to triangles and drawing them with SDL on
 * an enlarged surface. DocumentSize finds the size that maps document units to pixels; Rasterize
 * calls it first, then parses, tessellates, draws, averages down and restores straight alpha. The
 * last two steps must stay in that order, since colours can be averaged correctly only while they
 * are premultiplied. The helpers keep no state between calls.
 */
#include "platform/ui/SvgRasterizer.h"

#include "platform/core/Debug.h"
#include "platform/render/Color32.h"
#include "platform/render/ImageDownsampler.h"
#include "platform/render/Texture2D.h"
#include "platform/svg/SvgLength.h"
#include "platform/svg/SvgNumberReader.h"
#include "platform/svg/SvgParser.h"
#include "platform/svg/VectorUtils.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A positive length attribute of the root element, in document pixels.
std::optional<double> LengthAttribute(const pugi::xml_node& root, const char* name) {
    pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    std::string text = attribute.value();
    // A percentage needs a surrounding box to resolve against and there is none here, so it counts
    // as absent and DocumentSize can turn to the viewBox.
    if (text.find('%') != std::string::npos) {
        return std::nullopt;
    }
    double pixels = 0.0;
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (SvgLength::Parse(text, 0.0f, 0.0, pixels) != NumberStatus::Ok || !(pixels > 0.0)) {
        return std::nullopt;
    }
    return pixels;
}

// The viewBox's width and height, when it has four numbers and a positive size.
std::optional<Vector2> ViewBoxSize(const pugi::xml_node& root) {
    pugi::xml_attribute attribute = root.attribute("viewBox");
    if (!attribute) {
        return std::nullopt;
    }
    SvgNumberReader reader(attribute.value());
    double box[4] = {0.0, 0.0, 0.0, 0.0};
    for (double& v : box) {
        if (reader.ReadNumber(v) != NumberStatus::Ok) {
            return std::nullopt;
        }
    }
    if (!(box[2] > 0.0) || !(box[3] > 0.0)) {
        return std::nullopt;
    }
    return Vector2(static_cast<float>(box[2]), static_cast<float>(box[3]));
}

// The largest factor, up to the one asked for, that keeps both sides within the limit. For 1500 x
// 600 and 4, the widths 6000 and 4500 are too large and 3000 fits, so the answer is 2. It stops at
// 1, even if the picture itself is larger than the limit.
int FitSupersample(int width, int height, int supersample) {
    int s = std::max(supersample, 1);
    while (s > 1 &&
           (width * s > SvgRasterizer::kMaxSurfaceSide || height * s > SvgRasterizer::kMaxSurfaceSide)) {
        --s;
    }
    return s;
}

// Premultiplied (as SDL's blending leaves it over transparent black) back to straight alpha.
void Unpremultiply(std::vector<Color32>& pixels) {
    for (Color32& p : pixels) {
        // Fully transparent pixels have no colour to recover, and the division below would be by
        // zero.
        if (p.a == 0) {
            p = Color32(0, 0, 0, 0);
            continue;
        }
        // Adding a / 2 rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap at 255 covers a channel that rounding has left slightly above its alpha.
        auto un = [a = p.a](uint8_t c) { return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a)); };
        p = Color32(un(p.r), un(p.g), un(p.b), p.a);
    }
}

std::vector<Color32> SurfacePixels(SDL_Surface* surface) {
    std::vector<Color32> pixels(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are stepped by pitch, which counts bytes and may include padding after the last
        // pixel. The surface must be RGBA32, whose bytes lie in the order r, g, b, a on any
        // machine.
        const auto* src =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch;
        Color32* dst = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(surface->w);
        for (int x = 0; x < surface->w; ++x) {
            dst[x] = Color32(src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]);
        }
    }
    SDL_UnlockSurface(surface);
    return pixels;
}
} // namespace

std::optional<Vector2> SvgRasterizer::DocumentSize(std::string_view svgText) {
    pugi::xml_document document;
    if (!document.load_buffer(svgText.data(), svgText.size())) {
        Debug::LogError("SvgRasterizer: the text is not an XML document");
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != "svg") {
        Debug::LogError("SvgRasterizer: the document's root is not an svg element");
        return std::nullopt;
    }
    std::optional<Vector2> box = ViewBoxSize(root);
    std::optional<double> width = LengthAttribute(root, "width");
    std::optional<double> height = LengthAttribute(root, "height");
    // Both attributes are needed; with only one usable, the viewBox decides both sides. A width of
    // 100% with a viewBox of 0 0 48 24 gives 48 x 24.
    if (width && height) {
        return Vector2(static_cast<float>(*width), static_cast<float>(*height));
    }
    if (box) {
        return box;
    }
    Debug::LogError("SvgRasterizer: the svg element has neither a width and height nor a viewBox");
    return std::nullopt;
}

std::shared_ptr<Texture2D> SvgRasterizer::Rasterize(std::string_view svgText, int width, int height,
                                                    int supersample) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("SvgRasterizer: cannot draw into " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
        return nullptr;
    }
    std::optional<Vector2> size = DocumentSize(svgText);
    if (!size) {
        return nullptr;
    }
    auto info = SvgParser::ImportSVG(svgText, 0.0f, 1.0f, static_cast<int>(std::lround(size->x)),
                                     static_cast<int>(std::lround(size->y)), false);
    if (!info) {
        return nullptr;
    }
    int s = FitSupersample(width, height, supersample);
    int sw = width * s;
    int sh = height * s;
    // The axes scale separately, so the art is stretched, not fitted. A 100 x 50 document drawn at
    // 200 x 200 with s = 4 gets sx = 800 / 100 = 8 and sy = 800 / 50 = 16.
    float sx = static_cast<float>(sw) / size->x;
    float sy = static_cast<float>(sh) / size->y;

    TessellationOptions options;
    // The tolerance is in document units, so a quarter of a surface pixel is divided by the larger
    // scale: with 8 and 16 it is 0.25 / 16, about 0.016. Larger output therefore gets finer
    // curves.
    options.maxCordDeviation = 0.25f / std::max(sx, sy);
    options.maxTanAngleDeviation = 0.1f;
    std::vector<Geometry> geometries = VectorUtils::TessellateScene(info->scene, options, info->nodeOpacity);

    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32));
    // Declared after the surface so that it is destroyed first; the renderer draws into the
    // surface and must not outlive it.
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        Debug::LogError(std::string("SvgRasterizer: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The clear to transparent black must come before the shapes: blending over it is what leaves
    // the colours premultiplied, as the later steps expect.
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer.get());
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Geometry& g : geometries) {
        // Each geometry is filled with one flat colour. Its points go through worldTransform into
        // document space and then through sx and sy to surface pixels. Later geometries cover
        // earlier ones, so the order of the list matters.
        Color32 c(g.color);
        vertices.clear();
        for (Vector2 v : g.vertices) {
            Vector2 p = g.worldTransform.MultiplyPoint(v);
            vertices.push_back({{p.x * sx, p.y * sy}, {c.r, c.g, c.b, c.a}, {0.0f, 0.0f}});
        }
        indices.assign(g.indices.begin(), g.indices.end());
        SDL_RenderGeometry(renderer.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
    // SDL may queue drawing commands, so they must be carried out before the surface's memory is
    // read.
    SDL_RenderFlush(renderer.get());

    // With s = 2, one opaque white pixel among three clear ones averages to about 64 in all four
    // channels, which Unpremultiply turns back into white at a quarter alpha. Averaging straight
    // colours would darken it to grey.
    std::vector<Color32> pixels = ImageDownsampler::BoxFilter(SurfacePixels(surface.get()), sw, sh, s);
    Unpremultiply(pixels);
    auto texture = std::make_shared<Texture2D>(width, height);
    // The surface's first row is the top of the picture, hence the top-down upload.
    if (!texture->SetPixelsTopDown(std::move(pixels))) {
        return nullptr;
    }
    texture->setWrapMode(TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}
