/*
 * Builds the picture's six layers from one parsed document. StartSvg calls CreateSvg per
 * container, which takes a LayerScene, tessellates it and has CreateObjectsFromGeometry make one
 * object per visible shape; on colourable layers a second pass then adds a ColoringPiece to each
 * object. The pieces collect in coloringPieceArr, from which the palette is read at the end.
 * SvgPivot must exist before an import, and a layer that fails ends the loop, leaving the layers
 * built so far in place.
 */
#include "picture/SvgImport.h"

#include "picture/ColoringPiece.h"
#include "picture/LayerScene.h"
#include "picture/SvgPivot.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/svg/SvgParser.h"
#include "platform/svg/VectorUtils.h"

#include <algorithm>

namespace {
constexpr const char* kBackgroundId = "bg";

// The layer rectangle, in scene units: the bounds of every vertex of every geometry,
// white ones included.
Rect LayerRect(const std::vector<Geometry>& geoms) {
    std::vector<Vector2> points;
    for (const Geometry& g : geoms) {
        for (Vector2 v : g.vertices) {
            points.push_back(g.worldTransform.MultiplyPoint(v));
        }
    }
    return VectorUtils::Bounds(points);
}

// Needs at least one vertex, since the bounds start from points.front(). Positions are taken
// relative to the layer's centre, and y is negated because the scene's y runs down and the world's
// runs up.
std::shared_ptr<Mesh> MeshFromGeometry(const Geometry& g, Vector2 centre, Vector3& localPosition) {
    std::vector<Vector3> points;
    std::vector<Vector2> uv;
    points.reserve(g.vertices.size());
    uv.reserve(g.vertices.size());
    for (Vector2 v : g.vertices) {
        Vector2 p = g.worldTransform.MultiplyPoint(v) - centre;
        Vector2 m{p.x, -p.y};
        points.emplace_back(m.x, m.y, 0.0f);
        // The uv comes from the place in the picture, before the shift to the piece's own middle,
        // so a repeating texture runs on across neighbouring pieces. The centre maps to (0.5, 0.5)
        // and (9.6, 5.4) to (1, 1).
        uv.emplace_back(m.x / 19.2f + 0.5f, m.y / 10.8f + 0.5f);
    }
    Vector3 lo = points.front();
    Vector3 hi = points.front();
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // The mesh is centred on its own bounds and the offset goes to the caller as the position: x
    // from 2 to 6 becomes -2 to 2 with the object at x 4.
    Vector3 mid{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0.0f};
    for (Vector3& p : points) {
        p -= mid;
    }
    localPosition = mid;

    // Negating y mirrors the triangles, so the index list is reversed to restore their winding: 0
    // 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
    std::vector<int32_t> triangles(g.indices.rbegin(), g.indices.rend());
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(points));
    mesh->setTriangles(std::move(triangles));
    mesh->setUv(std::move(uv));
    mesh->SetAllColors(g.color);
    return mesh;
}
} // namespace

std::vector<Color> SvgImport::StartSvg(const std::string& svgText, std::vector<Ref<ColoringPiece>>& pieces) {
    svg = svgText;
    coloringPieceArr.clear();
    SvgPivot* pivot = SvgPivot::Instance();
    if (!pivot) {
        Debug::LogError("SvgImport: there is no picture root to import into");
        pieces.clear();
        return {};
    }
    // One parse serves every layer: each layer takes its own view of the document.
    auto document = SvgParser::ImportSVG(svg, 0.0f, kPixelsPerUnit, 100, 100, false);
    if (!document) {
        Debug::LogError("SvgImport: the picture could not be parsed; nothing was imported");
    }
    // The table's order is also the order of coloringPieceArr and of the palette, and the last
    // layer built leaves its rectangle in layerRect.
    const std::pair<const char*, GameObject*> layers[] = {
        {"color", pivot->whiteColor.get()},  {"multiply", pivot->shadow.get()},
        {"screen", pivot->lighting.get()},   {"line", pivot->line.get()},
        {"swatches", pivot->swatches.get()}, {kBackgroundId, pivot->bg.get()},
    };
    for (const auto& [key, container] : layers) {
        if (!container) {
            continue;
        }
        if (!document) {
            container->DestroyChildrenImmediate();
            break;
        }
        if (!CreateSvg(key, container, *document)) {
            break;
        }
    }
    pieces = coloringPieceArr;

    std::vector<Color> palette;
    for (const auto& piece : coloringPieceArr) {
        const Color& c = piece->defaultColor.color;
        // The first appearance fixes a colour's place: red, blue, red gives red, blue. Background
        // pieces are not skipped, so their defaultColor counts too.
        if (std::find(palette.begin(), palette.end(), c) == palette.end()) {
            palette.push_back(c);
        }
    }
    return palette;
}

// Missing containers, or no root at all, are passed over; the piece list is emptied either way.
// The svg text and layerRect keep their last values.
void SvgImport::CloseSvg() {
    if (SvgPivot* pivot = SvgPivot::Instance()) {
        for (GameObject* container : {pivot->whiteColor.get(), pivot->shadow.get(), pivot->lighting.get(),
                                      pivot->line.get(), pivot->bg.get(), pivot->swatches.get()}) {
            if (container) {
                container->DestroyChildrenImmediate();
            }
        }
    }
    coloringPieceArr.clear();
}

bool SvgImport::CreateSvg(const std::string& key, GameObject* parent, const SvgSceneInfo& document) {
    // The old children must be gone at once, because the loop below treats whatever hangs under
    // parent as part of this build.
    parent->DestroyChildrenImmediate();
    std::optional<LayerScene> layer = LayerScene::Build(document, key, kBackgroundId);
    if (!layer) {
        return false;
    }
    const VectorScene& scene = layer->scene;
    const auto& nodeOpacity = layer->nodeOpacity;
    TessellationOptions options = VectorUtils::ComputeTessellationOptions(*scene.root);
    std::vector<Geometry> geoms = VectorUtils::TessellateScene(scene, options, nodeOpacity);
    if (!CreateObjectsFromGeometry(geoms, parent)) {
        return false;
    }

    if (!IsColourable(parent)) {
        return true;
    }
    SvgPivot* pivot = SvgPivot::Instance();
    bool background = parent == pivot->bg.get();
    Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* object = t->GetChild(i)->gameObject();
        auto* filter = object->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh() || filter->sharedMesh()->colors().empty()) {
            Debug::LogError("SvgImport: piece " + object->name() + " has no vertex colours; import stopped");
            return false;
        }
        // MeshFromGeometry gave every vertex the same colour, so the first one stands for the
        // shape.
        Color shapeColor = filter->sharedMesh()->colors().front();
        auto* piece = object->AddComponent<ColoringPiece>();
        piece->shapeColor = shapeColor;
        coloringPieceArr.emplace_back(piece);
        if (background) {
            piece->SetAsBg();
        } else {
            piece->defaultColor = PieceColor{shapeColor, false};
        }
    }
    return true;
}

bool SvgImport::IsColourable(GameObject* parent) const {
    SvgPivot* pivot = SvgPivot::Instance();
    return parent == pivot->whiteColor.get() || parent == pivot->swatches.get() || parent == pivot->bg.get();
}

std::shared_ptr<Material> SvgImport::LayerMaterial(GameObject* parent) const {
    SvgPivot* pivot = SvgPivot::Instance();
    if (parent == pivot->whiteColor.get()) {
        return svgWhiteColorMat;
    }
    if (parent == pivot->shadow.get()) {
        return svgShadowMat;
    }
    if (parent == pivot->lighting.get()) {
        return svgLightingMat;
    }
    if (parent == pivot->line.get()) {
        return svgLineMat;
    }
    if (parent == pivot->bg.get()) {
        return svgBgMat;
    }
    // Swatches have no branch of their own and end here.
    return svgDefaultMat;
}

bool SvgImport::CreateObjectsFromGeometry(const std::vector<Geometry>& geoms, GameObject* parent) {
    // The rectangle is measured before white shapes are dropped, since the whitened background
    // must still count towards it.
    layerRect = LayerRect(geoms);
    Vector2 centre = layerRect.center();
    std::shared_ptr<Material> material = LayerMaterial(parent);
    int n = 0;
    for (const Geometry& g : geoms) {
        // Skipping white removes the whitened background, and with it any shape of the document
        // that is nearly white. The empty check keeps MeshFromGeometry's precondition. Numbers
        // count only the objects made, so the names have no gaps.
        if (g.vertices.empty() || g.color.ApproximatelyEquals(Color::white())) {
            continue;
        }
        GameObject* object = GameObject::Create("part" + std::to_string(n++), parent->transform());
        object->setLayer(kPieceLayer);
        Vector3 localPosition;
        auto mesh = MeshFromGeometry(g, centre, localPosition);
        object->transform()->setLocalPosition(localPosition);
        object->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->setSharedMaterial(svgDefaultMat);
        renderer->setSharedMaterial(material);
        renderer->setShadowCastingMode(ShadowCastingMode::Off);
        renderer->setReceiveShadows(false);
    }
    return true;
}
