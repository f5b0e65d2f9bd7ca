// Turns a vector scene into flat-coloured triangle meshes: walks the nodes depth first,
// flattens each shape's contours, triangulates its fill and its stroke outline, and
// splits meshes that 16-bit indices cannot address. Bounded: a shape or scene too
// detailed to tessellate ends the run with an error line and no geometry.
#pragma once

#include "platform/svg/Geometry.h"
#include "platform/svg/PolygonTriangulator.h"
#include "platform/svg/SweepWork.h"
#include "platform/svg/TessellationOptions.h"
#include "platform/svg/VectorScene.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class Tessellator {
  public:
    static constexpr size_t kMaxShapePoints = 1'000'000;
    static constexpr size_t kMaxSceneVertices = 8'000'000;
    // What triangulating and outlining one scene may cost; past it the scene is refused.
    static constexpr SweepWork::Budget kSceneWork{50'000, 2'000'000};
    // Points closer than this fraction of the cord tolerance to the line through their
    // neighbours are merged away before triangulation: nearly collinear points (along the
    // edges that pieces share, in stroke outlines) each cost a long sliver, and moving an
    // edge by a sixteenth of what curves may already deviate shows nowhere.
    static constexpr float kCleanFraction = 1.0f / 16.0f;

    Tessellator(const TessellationOptions& options, float pixelsPerUnit,
                const std::unordered_map<const SceneNode*, float>& nodeOpacity);

    std::vector<Geometry> Run(const SceneNode& root);

    // Appends the mesh as one geometry, or several when it has more than 65535 vertices.
    static void AppendSplit(const TriangleMesh& mesh, Color color, const Matrix2D& world,
                            std::vector<Geometry>& out);

  private:
    void Visit(const SceneNode& node, const Matrix2D& parentWorld, float parentOpacity);
    void TessellateShape(const Shape& shape, const Matrix2D& world, float opacity);
    bool FlattenShape(const Shape& shape, float cordTolerance, float stepDistance,
                      std::vector<Polyline>& lines);
    // Refuses the scene (one error line) once the work budget has run out; whether it has.
    bool StopIfOverBudget();
    void Emit(const TriangleMesh& mesh, Color color, const Matrix2D& world);
    void Stop(const std::string& message);

    TessellationOptions options_;
    float pixelsPerUnit_;
    const std::unordered_map<const SceneNode*, float>& nodeOpacity_;
    PolygonTriangulator triangulator_;
    std::vector<Geometry> geometries_;
    size_t vertices_ = 0;
    SweepWork::Budget work_ = kSceneWork;
    bool stopped_ = false;
};
