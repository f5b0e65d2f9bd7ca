/*
 * Walks the scene from the root, carrying the world transform and the opacity down, and turns each
 * shape into geometries: flatten, clean, triangulate, emit, first for the fill and then for the
 * stroke. All shapes of a run draw on the same work budget and vertex count, which Run resets. Any
 * limit that is passed goes through Stop, whose flag ends the walk and makes Run return nothing,
 * while a shape that merely fails is skipped and the walk goes on.
 */
#include "platform/svg/Tessellator.h"

#include "platform/core/Debug.h"
#include "platform/svg/ClipperPaths.h"
#include "platform/svg/CurveFlattener.h"
#include "platform/svg/StrokeOutliner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {
// 65536, because 16-bit indices run from 0 to 65535.
constexpr size_t kMaxIndexable = std::numeric_limits<uint16_t>::max() + size_t{1};

bool AllFinite(const std::vector<Polyline>& lines) {
    for (const Polyline& line : lines) {
        for (Vector2 p : line.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                return false;
            }
        }
    }
    return true;
}

// Scales the alpha alone: alpha 1 with fill opacity 0.5 under a node opacity of 0.5 ends as 0.25.
Color WithOpacity(Color c, float opacity) {
    c.a *= opacity;
    return c;
}
} // namespace

// Keeps a reference to nodeOpacity, so the map must outlive the tessellator. A scale that is not
// positive, or is NaN, becomes 1, since tolerances are divided by it.
Tessellator::Tessellator(const TessellationOptions& options, float pixelsPerUnit,
                         const std::unordered_map<const SceneNode*, float>& nodeOpacity)
    : options_(options), pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f),
      nodeOpacity_(nodeOpacity) {}

std::vector<Geometry> Tessellator::Run(const SceneNode& root) {
    geometries_.clear();
    vertices_ = 0;
    work_ = kSceneWork;
    stopped_ = false;
    Visit(root, Matrix2D::identity(), 1.0f);
    // Geometries made before the stop are dropped too, so the caller gets a whole scene or an
    // empty list.
    if (stopped_) {
        geometries_.clear();
    }
    return std::move(geometries_);
}

// Logs only the first reason of a run; later calls just leave the flag set.
void Tessellator::Stop(const std::string& message) {
    if (!stopped_) {
        Debug::LogError("SVG tessellation failed: " + message);
    }
    stopped_ = true;
}

void Tessellator::Visit(const SceneNode& node, const Matrix2D& parentWorld, float parentOpacity) {
    Matrix2D world = parentWorld * node.transform;
    float opacity = parentOpacity;
    // Nodes missing from the map take their parent's opacity unchanged.
    if (auto it = nodeOpacity_.find(&node); it != nodeOpacity_.end()) {
        opacity *= it->second;
    }
    for (const Shape& shape : node.shapes) {
        if (stopped_) {
            return;
        }
        TessellateShape(shape, world, opacity);
    }
    for (const auto& child : node.children) {
        if (stopped_) {
            return;
        }
        if (child) {
            Visit(*child, world, opacity);
        }
    }
}

bool Tessellator::FlattenShape(const Shape& shape, float cordTolerance, float stepDistance,
                               std::vector<Polyline>& lines) {
    CurveFlattener flattener(options_, cordTolerance, stepDistance);
    size_t points = 0;
    for (const PathContour& contour : shape.contours) {
        Polyline line;
        // Each contour may use only what the earlier ones left of the shape's point limit. Running
        // out stops the whole scene, unlike the coordinate check below, which drops just this
        // shape.
        if (!flattener.Flatten(contour, line, kMaxShapePoints - points)) {
            Stop("a shape has more than " + std::to_string(kMaxShapePoints) + " points once flattened");
            return false;
        }
        points += line.points.size();
        lines.push_back(std::move(line));
    }
    if (!AllFinite(lines)) {
        Debug::LogWarning("SVG shape with coordinates out of range skipped");
        return false;
    }
    return true;
}

void Tessellator::TessellateShape(const Shape& shape, const Matrix2D& world, float opacity) {
    // Tolerances are given in document pixels and scene units; the shape is flattened in
    // its own space, which the world transform stretches by up to worldScale.
    float worldScale = world.MaxScale();
    // Written as a negated comparison so that NaN is turned away with zero; the scale is a divisor
    // below.
    if (!(worldScale > 0.0f) || !std::isfinite(worldScale)) {
        return;
    }
    // With a deviation of 0.5 pixels, 2 pixels per unit and a world scale of 4, the tolerance is
    // 0.5 / 8 = 0.0625 in the shape's own space, and the clean distance a sixteenth of that.
    float cordTolerance = std::max(options_.maxCordDeviation, 1e-6f) / (pixelsPerUnit_ * worldScale);
    float stepDistance = options_.stepDistance / worldScale;
    float cleanDistance = cordTolerance * kCleanFraction;
    std::vector<Polyline> lines;
    if (!FlattenShape(shape, cordTolerance, stepDistance, lines)) {
        return;
    }
    if (shape.fill) {
        TriangleMesh mesh;
        if (triangulator_.Triangulate(ClipperPaths::Clean(lines, cleanDistance), shape.fill->rule, mesh,
                                      work_)) {
            // The mesh stays in the shape's space; the world transform travels with it into the
            // geometry.
            Emit(mesh, WithOpacity(shape.fill->color, shape.fill->opacity * opacity), world);
        } else if (!StopIfOverBudget()) {
            Debug::LogWarning("SVG fill could not be triangulated; skipped");
        }
    }
    // The fill may have stopped the run, so this is checked again before any stroke work. The
    // outline starts from the same flattened lines as the fill.
    if (shape.stroke && !stopped_) {
        std::optional<std::vector<Polyline>> outline =
            StrokeOutliner::Outline(lines, *shape.stroke, cordTolerance, work_);
        TriangleMesh mesh;
        if (outline && triangulator_.Triangulate(ClipperPaths::Clean(*outline, cleanDistance),
                                                 FillRule::NonZero, mesh, work_)) {
            Emit(mesh, WithOpacity(shape.stroke->color, shape.stroke->opacity * opacity), world);
        } else {
            // Reached without an outline as well as after a failed triangulation. Only an
            // exhausted budget is reported; otherwise the stroke is left out silently.
            StopIfOverBudget();
        }
    }
}

bool Tessellator::StopIfOverBudget() {
    if (work_.overrun) {
        Stop("its shapes are too tangled to triangulate (over " + std::to_string(kSceneWork.crossings) +
             " crossings, " + std::to_string(kSceneWork.steps) + " sweep steps or " +
             std::to_string(SweepWork::kMaxPoints) + " points in one fill)");
    }
    return work_.overrun;
}

void Tessellator::Emit(const TriangleMesh& mesh, Color color, const Matrix2D& world) {
    if (mesh.indices.empty()) {
        return;
    }
    // Counts the mesh before the split, so vertices repeated across split geometries are not
    // included.
    vertices_ += mesh.vertices.size();
    if (vertices_ > kMaxSceneVertices) {
        Stop("the scene has more than " + std::to_string(kMaxSceneVertices) + " vertices");
        return;
    }
    AppendSplit(mesh, color, world, geometries_);
}

void Tessellator::AppendSplit(const TriangleMesh& mesh, Color color, const Matrix2D& world,
                              std::vector<Geometry>& out) {
    // Only vertices that triangles use are kept; a new geometry starts whenever the next
    // triangle would need a vertex the current one cannot index.
    constexpr uint32_t kUnmapped = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> remap(mesh.vertices.size(), kUnmapped);
    std::vector<uint32_t> touched;
    Geometry current{{}, {}, color, world};
    // Hands over the current geometry, if it has triangles, and starts an empty one. Resetting
    // just the touched entries spares a pass over the whole remap table at every split.
    auto flush = [&]() {
        if (!current.indices.empty()) {
            out.push_back(std::move(current));
        }
        current = Geometry{{}, {}, color, world};
        for (uint32_t v : touched) {
            remap[v] = kUnmapped;
        }
        touched.clear();
    };
    // Stops before an incomplete triple at the end of the indices.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        size_t missing = 0;
        for (size_t k = 0; k < 3; ++k) {
            missing += remap[mesh.indices[t + k]] == kUnmapped ? 1 : 0;
        }
        // With 65535 vertices held and 2 missing, 65537 would be too many, so the triangle opens a
        // new geometry. After the flush nothing is mapped, and vertices shared with the previous
        // geometry are copied again.
        if (current.vertices.size() + missing > kMaxIndexable) {
            flush();
        }
        for (size_t k = 0; k < 3; ++k) {
            uint32_t v = mesh.indices[t + k];
            if (remap[v] == kUnmapped) {
                remap[v] = static_cast<uint32_t>(current.vertices.size());
                current.vertices.push_back(mesh.vertices[v]);
                touched.push_back(v);
            }
            current.indices.push_back(static_cast<uint16_t>(remap[v]));
        }
    }
    flush();
}
