/*
 * Fills polygons by feeding them to the GLU tessellator and collecting indexed triangles in a
 * TriangleMesh. Triangulate sets the winding rule and runs the groups from ContourGrouper one
 * after another, all appending to the same mesh. GLU reports back through callbacks that find
 * their state in the TessRun passed to gluTessBeginPolygon. If a group fails, the whole mesh is
 * emptied.
 */
#include "platform/svg/PolygonTriangulator.h"

#include "platform/svg/ContourGrouper.h"

#include <GL/glu.h>

#include <deque>

namespace {
struct TessVertex {
    GLdouble xyz[3];
    // Position in the mesh's vertex list, which runs on across groups, unlike the deque that
    // starts anew for each group.
    uint32_t index;
};

// What the GLU callbacks write into while one polygon is tessellated.
struct TessRun {
    TriangleMesh* mesh = nullptr;
    // GLU holds pointers to these until the polygon ends. A deque does not move its elements on
    // push_back; a vector would when it grows.
    std::deque<TessVertex> vertices;
    bool error = false;
};

TessVertex& AddVertex(TessRun& run, double x, double y) {
    // The index is the vertex count before the mesh grows, so this line must precede the
    // emplace_back.
    run.vertices.push_back({{x, y, 0.0}, static_cast<uint32_t>(run.mesh->vertices.size())});
    run.mesh->vertices.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return run.vertices.back();
}

void GLAPIENTRY OnBegin(GLenum, void*) {}

// Having an edge-flag callback makes GLU emit independent triangles only.
void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY OnVertex(void* vertex, void* data) {
    auto* run = static_cast<TessRun*>(data);
    run->mesh->indices.push_back(static_cast<TessVertex*>(vertex)->index);
}

// GLU calls this where edges cross or points merge; the new point needs its own mesh vertex,
// because OnVertex later receives it like an input point.
void GLAPIENTRY OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* run = static_cast<TessRun*>(data);
    *out = &AddVertex(*run, coords[0], coords[1]);
}

void GLAPIENTRY OnError(GLenum, void* data) {
    static_cast<TessRun*>(data)->error = true;
}

// The cast drops type checking, so the signature of f must match the callback kind it is
// registered for.
template <typename F> _GLUfuncptr Callback(F* f) {
    return reinterpret_cast<_GLUfuncptr>(f);
}
} // namespace

PolygonTriangulator::PolygonTriangulator() : tess_(gluNewTess()) {
    if (tess_ == nullptr) {
        return;
    }
    gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, Callback(&OnBegin));
    gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, Callback(&OnEdgeFlag));
    gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, Callback(&OnVertex));
    gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
    gluTessCallback(tess_, GLU_TESS_ERROR_DATA, Callback(&OnError));
    // Input lies in the plane z = 0; naming the normal spares GLU from estimating it and fixes the
    // orientation.
    gluTessNormal(tess_, 0.0, 0.0, 1.0);
    gluTessProperty(tess_, GLU_TESS_TOLERANCE, 0.0);
}

PolygonTriangulator::~PolygonTriangulator() {
    if (tess_ != nullptr) {
        gluDeleteTess(tess_);
    }
}

bool PolygonTriangulator::Triangulate(const std::vector<Polyline>& contours, FillRule rule,
                                      TriangleMesh& mesh, SweepWork::Budget& budget) {
    mesh = TriangleMesh{};
    if (tess_ == nullptr) {
        return false;
    }
    // Set on each call because the tessellator is reused and keeps the previous rule.
    gluTessProperty(tess_, GLU_TESS_WINDING_RULE,
                    rule == FillRule::EvenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    for (const std::vector<size_t>& group : ContourGrouper::Group(contours)) {
        if (!TriangulateGroup(contours, group, mesh, budget)) {
            mesh = TriangleMesh{};
            return false;
        }
    }
    return true;
}

bool PolygonTriangulator::TriangulateGroup(const std::vector<Polyline>& contours,
                                           const std::vector<size_t>& group, TriangleMesh& mesh,
                                           SweepWork::Budget& budget) {
    // The budget is charged before GLU starts, so a refused group costs no tessellation.
    if (!SweepWork::ChargeFill(contours, group, budget)) {
        return false;
    }
    TessRun run;
    run.mesh = &mesh;
    size_t indicesBefore = mesh.indices.size();
    gluTessBeginPolygon(tess_, &run);
    for (size_t c : group) {
        gluTessBeginContour(tess_);
        for (Vector2 p : contours[c].points) {
            TessVertex& vertex = AddVertex(run, p.x, p.y);
            // GLU reads the position from xyz and hands the second pointer back to OnVertex.
            gluTessVertex(tess_, vertex.xyz, &vertex);
        }
        gluTessEndContour(tess_);
    }
    gluTessEndPolygon(tess_);
    // Callbacks cannot return failure, so the flag is read here; the count covers just the indices
    // this group added, which must form whole triangles.
    return !run.error && (mesh.indices.size() - indicesBefore) % 3 == 0;
}
