#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereSweep.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace {
// A refitted tree whose inner boxes have grown to this multiple of their area at build
// time tests so many needless boxes that building it again is cheaper.
constexpr float kLooseTreeFactor = 2.0f;

bool OnLayer(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

// Rounding must never make a ball look farther than it is: a little room on its radius.
constexpr float kBallSlack = 1e-4f;

// When the centre, moving from origin along the unit direction, first comes within radius
// of centre (0 when it starts within), or nothing. Measured from the point of closest
// approach, so that a far origin does not cost the small radius its precision.
std::optional<float> BallEntry(Vector3 origin, Vector3 direction, Vector3 centre, float radius) {
    const Vector3 toCentre = centre - origin;
    if (toCentre.sqrMagnitude() <= radius * radius) {
        return 0.0f;
    }
    const float closest = Vector3::Dot(toCentre, direction);
    if (closest < 0.0f) {
        return std::nullopt;
    }
    const float missSquared = (toCentre - direction * closest).sqrMagnitude();
    if (missSquared > radius * radius) {
        return std::nullopt;
    }
    return std::max(0.0f, closest - std::sqrt(radius * radius - missSquared));
}

// How far later triangles still need to be looked at. After a contact inside a face, only
// a clearly earlier one may replace it: nothing in that face's plane comes before it, so
// the other triangles of a flat piece (reached at the same moment, up to rounding) are
// left out before their edges are tested. After an edge or a corner contact the limit
// stays exact: a face of the same plane may still be reached a hair earlier, and on a
// sphere meeting a plane a hair of distance is a long way sideways. At distance 0 every
// overlap is still looked at, to keep the closest point.
float NextLimit(const SphereSweep::Contact& best) {
    if (best.distance <= 0.0f) {
        return 0.0f;
    }
    return best.onFace ? best.distance * (1.0f - 1e-6f) : best.distance;
}

bool Earlier(const SphereSweep::Contact& candidate, const std::optional<SphereSweep::Contact>& best,
             Vector3 origin) {
    if (!best || candidate.distance < best->distance) {
        return true;
    }
    if (candidate.distance != best->distance) {
        return false;
    }
    // Two triangles touched at once: at the start, the one nearer the sphere's centre.
    if (candidate.distance == 0.0f) {
        return (candidate.point - origin).sqrMagnitude() < (best->point - origin).sqrMagnitude();
    }
    // A face's tangent point and a neighbour's edge a hair beside it round to the same
    // distance; the face is the true first contact, and its point lies under the sphere.
    return candidate.onFace && !best->onFace;
}
} // namespace

namespace {
void ColliderMoved(void* collider) {
    PhysicsWorld::Instance().Moved(static_cast<MeshCollider*>(collider));
}

// The nearest ancestor that moves as one: the space a collider on this transform lives in.
const Transform* FrameOf(const Transform* transform) {
    for (const Transform* p = transform->parent(); p; p = p->parent()) {
        if (p->movesAsOne()) {
            return p;
        }
    }
    return nullptr;
}

Matrix4x4 LocalMatrix(const Transform* transform) {
    return Matrix4x4::TRS(transform->localPosition(), transform->localRotation(), transform->localScale());
}

// The transform's matrix relative to frame (the world's when null), from the local
// placements below the frame, so that it does not change when the frame moves.
Matrix4x4 MatrixInSpace(const Transform* transform, const Transform* frame) {
    if (!frame) {
        return transform->localToWorldMatrix();
    }
    Matrix4x4 matrix = LocalMatrix(transform);
    for (const Transform* p = transform->parent(); p != frame; p = p->parent()) {
        matrix = LocalMatrix(p) * matrix;
    }
    return matrix;
}

float LargestMagnitude(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// A few moved colliders refit the paths above them; beyond this share of a tree's items,
// one pass over the whole tree is cheaper.
constexpr size_t kPathRefitShare = 16;

// Rounding of the ray carried into a space must not let the broad phase miss a box the
// exact test would touch: the margin grows by this share of the ray's reach there.
constexpr float kSpaceSlack = 1e-5f;
} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders may still leave it while the engine shuts down at exit.
    static auto* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Add(MeshCollider* collider) {
    if (collider->worldIndex_ >= 0) {
        return;
    }
    collider->worldIndex_ = static_cast<int>(entries_.size());
    Entry entry;
    entry.collider = collider;
    entry.transform = collider->transform();
    entry.object = collider->gameObject();
    entry.sequence = nextSequence_++;
    entries_.push_back(entry);
    const_cast<Transform*>(collider->transform())->WatchMoves(collider, &ColliderMoved);
    membershipChanged_ = true;
}

void PhysicsWorld::Remove(MeshCollider* collider) {
    if (collider->worldIndex_ < 0) {
        return;
    }
    const auto index = static_cast<size_t>(collider->worldIndex_);
    if (Transform* transform = collider->transform()) {
        transform->WatchMoves(nullptr, nullptr);
    }
    Leave(index);
    if (index + 1 != entries_.size()) {
        entries_[index] = entries_.back();
        Entry& moved = entries_[index];
        moved.collider->worldIndex_ = static_cast<int>(index);
        if (moved.space >= 0) {
            spaces_[static_cast<size_t>(moved.space)].members[static_cast<size_t>(moved.item)] = index;
        }
    }
    entries_.pop_back();
    collider->worldIndex_ = -1;
    membershipChanged_ = true;
}

void PhysicsWorld::Moved(MeshCollider* collider) {
    if (collider->worldIndex_ >= 0) {
        Queue(static_cast<size_t>(collider->worldIndex_));
    }
}

void PhysicsWorld::Queue(size_t index) {
    if (!entries_[index].queued) {
        entries_[index].queued = true;
        moved_.push_back(index);
    }
}

void PhysicsWorld::ShapeChanged(MeshCollider* collider) {
    if (collider->worldIndex_ >= 0) {
        shapesChanged_ = true;
    }
}

int PhysicsWorld::SpaceOf(const Transform* frame) {
    for (size_t i = 0; i < spaces_.size(); ++i) {
        if (spaces_[i].frame == frame) {
            return static_cast<int>(i);
        }
    }
    spaces_.emplace_back();
    spaces_.back().frame = frame;
    return static_cast<int>(spaces_.size() - 1);
}

void PhysicsWorld::Join(size_t index, int space) {
    Entry& entry = entries_[index];
    Space& joined = spaces_[static_cast<size_t>(space)];
    entry.space = space;
    entry.item = static_cast<int32_t>(joined.members.size());
    joined.members.push_back(index);
    joined.boxes.emplace_back();
    joined.rebuild = true;
}

void PhysicsWorld::Leave(size_t index) {
    Entry& entry = entries_[index];
    if (entry.space < 0) {
        return;
    }
    Space& left = spaces_[static_cast<size_t>(entry.space)];
    const auto item = static_cast<size_t>(entry.item);
    if (item + 1 != left.members.size()) {
        left.members[item] = left.members.back();
        left.boxes[item] = left.boxes.back();
        entries_[left.members[item]].item = entry.item;
    }
    left.members.pop_back();
    left.boxes.pop_back();
    left.rebuild = true;
    entry.triangleCount = 0;
    entry.space = -1;
    entry.item = -1;
}

void PhysicsWorld::UpdateEntry(size_t index) {
    Entry& entry = entries_[index];
    entry.layer = entry.object->layer();
    const bool reshaped = entry.collider->shapeStale();
    if (reshaped) {
        entry.collider->Bake();
    }
    const Transform* frame = FrameOf(entry.transform);
    const bool joins = entry.space < 0 || spaces_[static_cast<size_t>(entry.space)].frame != frame;
    if (joins) {
        Leave(index);
        Join(index, SpaceOf(frame));
    }
    const Matrix4x4 matrix = MatrixInSpace(entry.transform, frame);
    if (!joins && !reshaped && matrix == entry.inSpace.localToWorld()) {
        return;
    }
    entry.inSpace = ColliderPlacement(matrix);
    const CollisionMesh& shape = entry.collider->bakedShape();
    Space& space = spaces_[static_cast<size_t>(entry.space)];
    Aabb& box = space.boxes[static_cast<size_t>(entry.item)];
    if (shape.bounds().empty()) {
        // Nothing to hit; a point where the object is keeps the tree's boxes finite.
        box = Aabb{};
        box.Encapsulate(entry.inSpace.ToWorldPoint(Vector3::zero()));
    } else {
        box = entry.inSpace.ToWorldBox(shape.bounds());
    }
    space.moved.push_back(entry.item);
    if (space.rebuild || space.repack ||
        entry.triangleCount != static_cast<uint32_t>(shape.triangleCount())) {
        space.repack = true;
    } else {
        PlaceTriangles(entry, space);
    }
}

void PhysicsWorld::PlaceTriangles(const Entry& entry, Space& space) {
    const CollisionMesh& shape = entry.collider->bakedShape();
    const ColliderPlacement& placement = entry.inSpace;
    const float stretch = placement.maxStretch();
    PlacedTriangle* out = space.triangles.data() + entry.firstTriangle;
    for (int i = 0; i < shape.triangleCount(); ++i) {
        const CollisionMesh::Triangle& t = shape.triangle(i);
        const CollisionMesh::Ball& ball = shape.ball(i);
        out[i] = {placement.ToWorldPoint(t.a), placement.ToWorldPoint(t.b), placement.ToWorldPoint(t.c),
                  placement.ToWorldPoint(ball.centre), ball.radius * stretch};
    }
}

void PhysicsWorld::Repack(Space& space) {
    size_t total = 0;
    for (size_t index : space.members) {
        total += static_cast<size_t>(entries_[index].collider->bakedShape().triangleCount());
    }
    space.triangles.resize(total);
    uint32_t next = 0;
    for (size_t index : space.members) {
        Entry& entry = entries_[index];
        entry.firstTriangle = next;
        entry.triangleCount = static_cast<uint32_t>(entry.collider->bakedShape().triangleCount());
        next += entry.triangleCount;
        PlaceTriangles(entry, space);
    }
    space.repack = false;
}

void PhysicsWorld::Sync() {
    if (Mesh::geometryChanges() != syncedGeometryChanges_) {
        // Some mesh got new points: a collider's shape may need baking again.
        shapesChanged_ = true;
        syncedGeometryChanges_ = Mesh::geometryChanges();
    }
    if (!membershipChanged_ && !shapesChanged_ && moved_.empty()) {
        return;
    }
    if (membershipChanged_ || shapesChanged_) {
        // Entries moved about in the list, or some shape is to be baked again: all of them.
        for (size_t i = 0; i < entries_.size(); ++i) {
            UpdateEntry(i);
            entries_[i].queued = false;
        }
    } else {
        for (size_t i : moved_) {
            UpdateEntry(i);
            entries_[i].queued = false;
        }
    }
    moved_.clear();
    DropEmptySpaces();
    FitTrees();
    membershipChanged_ = false;
    shapesChanged_ = false;
}

void PhysicsWorld::FitTrees() {
    for (Space& space : spaces_) {
        if (space.rebuild || space.repack) {
            Repack(space);
        }
        if (space.rebuild) {
            space.tree.Build(space.boxes);
            space.builtInnerArea = space.tree.RelativeInnerArea();
        } else if (!space.moved.empty()) {
            if (space.moved.size() * kPathRefitShare > space.members.size()) {
                space.tree.Refit(space.boxes);
            } else {
                space.tree.RefitItems(space.moved, space.boxes);
            }
            if (space.tree.RelativeInnerArea() > kLooseTreeFactor * space.builtInnerArea) {
                space.tree.Build(space.boxes);
                space.builtInnerArea = space.tree.RelativeInnerArea();
            }
        }
        space.rebuild = false;
        space.moved.clear();
    }
}

// A space whose colliders have all left is dropped before its frame, which may be gone
// by now, could be looked at.
void PhysicsWorld::DropEmptySpaces() {
    for (size_t s = spaces_.size(); s-- > 0;) {
        if (!spaces_[s].members.empty()) {
            continue;
        }
        if (s + 1 != spaces_.size()) {
            spaces_[s] = std::move(spaces_.back());
            for (size_t index : spaces_[s].members) {
                entries_[index].space = static_cast<int>(s);
            }
        }
        spaces_.pop_back();
    }
}

PhysicsWorld::SpaceView PhysicsWorld::ViewOf(const Space& space, const Sweep& world) {
    SpaceView view;
    view.sweep = world;
    view.origin = world.origin;
    view.direction = world.direction;
    view.margin = Vector3::one() * world.radius;
    view.radiusInSpace = world.radius;
    if (!space.frame) {
        return view;
    }
    view.frame = ColliderPlacement(space.frame->localToWorldMatrix());
    const ColliderPlacement& frame = view.frame;
    if (!frame.invertible()) {
        // A frame scaled flat has no space to carry the ray into.
        view.testInSpace = false;
        view.rayInSpace = false;
        return view;
    }
    // The local direction keeps the world ray's distances, so the segment's length holds.
    const Vector3 origin = frame.ToLocalPoint(world.origin);
    const Vector3 direction = frame.ToLocalVector(world.direction);
    const float slack = kSpaceSlack * (LargestMagnitude(origin) + LargestMagnitude(direction));
    const Vector3 extents = frame.LocalExtentsOfSphere(world.radius);
    view.origin = origin;
    view.direction = direction;
    view.margin = extents + Vector3::one() * slack;
    view.radiusInSpace = extents.magnitude();
    if (const float scale = frame.uniformScale(); scale > 0.0f) {
        // A unit direction and lengths of the space: the same cast, up to rounding.
        view.scale = scale;
        view.direction = direction * scale;
        view.sweep.origin = origin;
        view.sweep.direction = view.direction;
        view.sweep.radius = world.radius / scale;
        view.sweep.maxDistance = world.maxDistance / scale;
        view.radiusInSpace = view.sweep.radius;
        view.margin = Vector3::one() * (view.sweep.radius + slack);
    } else {
        view.testInSpace = false;
    }
    return view;
}

template <class Visit>
void PhysicsWorld::ForEachInReach(const Space& space, const SpaceView& view, Visit&& visit) {
    if (!view.rayInSpace) {
        // Every member is a candidate.
        for (size_t item = 0; item < space.members.size(); ++item) {
            visit(static_cast<int32_t>(item));
        }
        return;
    }
    space.tree.ForEachAlongSegment(view.origin, view.direction, view.margin, view.sweep.maxDistance,
                                   [&](int32_t item) { visit(item); });
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    int layerMask, bool hitBackfaces) {
    Sync();
    const Sweep sweep{ray.origin, ray.direction, radius, maxDistance, hitBackfaces};
    found_.clear();
    for (const Space& space : spaces_) {
        const SpaceView view = ViewOf(space, sweep);
        ForEachInReach(space, view, [&](int32_t item) {
            const Entry& entry = entries_[space.members[static_cast<size_t>(item)]];
            if (!OnLayer(entry.layer, layerMask)) {
                return;
            }
            if (auto hit = Cast(entry, space, view)) {
                found_.emplace_back(entry.sequence, *hit);
            }
        });
    }
    std::sort(found_.begin(), found_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RaycastHit> hits;
    hits.reserve(found_.size());
    for (const auto& [sequence, hit] : found_) {
        hits.push_back(hit);
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Cast(const Entry& entry, const Space& space, const SpaceView& view) {
    const PlacedTriangle* triangles = space.triangles.data() + entry.firstTriangle;
    const Sweep& sweep = view.sweep;
    // Tested in the space, the placed triangles are read as they are; otherwise the frame
    // carries them into the world.
    const bool carry = !view.testInSpace;
    auto seen = [&](Vector3 p) { return carry ? view.frame.ToWorldPoint(p) : p; };
    const float ballStretch = carry ? view.frame.maxStretch() : 1.0f;
    const float handedness = entry.inSpace.handedness() * (carry ? view.frame.handedness() : 1.0f);
    float limit = sweep.maxDistance;
    // Most triangles the sphere could reach are reached later than the first contact: list
    // them by the earliest moment their balls allow, and test in that order until a
    // contact comes before the next ball.
    candidates_.clear();
    auto listTriangle = [&](int index) {
        const PlacedTriangle& t = triangles[index];
        const float reach = t.radius * ballStretch + sweep.radius;
        if (auto bound = BallEntry(sweep.origin, sweep.direction, seen(t.centre),
                                   reach * (1.0f + kBallSlack) + kBallSlack);
            bound && *bound <= limit) {
            candidates_.push_back({*bound, index});
        }
    };
    const ColliderPlacement& placement = entry.inSpace;
    if (entry.triangleCount > static_cast<uint32_t>(CollisionMesh::kLargestScanned) && view.rayInSpace &&
        placement.invertible()) {
        // The shape's own tree is in the mesh's space: the broad phase's ray goes on there.
        entry.collider->bakedShape().ForEachTriangleAlong(
            placement.ToLocalPoint(view.origin), placement.ToLocalVector(view.direction),
            placement.LocalExtentsOfSphere(view.radiusInSpace), limit, listTriangle);
    } else {
        for (int i = 0; i < static_cast<int>(entry.triangleCount); ++i) {
            listTriangle(i);
        }
    }
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& a, const Candidate& b) { return a.bound < b.bound; });
    std::optional<SphereSweep::Contact> best;
    for (const Candidate& candidate : candidates_) {
        if (candidate.bound > limit) {
            break;
        }
        const PlacedTriangle& t = triangles[candidate.triangle];
        const Vector3 a = seen(t.a);
        const Vector3 b = seen(t.b);
        const Vector3 c = seen(t.c);
        const Vector3 front = Vector3::Cross(b - a, c - a) * handedness;
        if (!sweep.hitBackfaces && Vector3::Dot(front, sweep.direction) > 0.0f) {
            continue;
        }
        auto contact =
            SphereSweep::SweepTriangle(sweep.origin, sweep.direction, sweep.radius, limit, a, b, c);
        if (contact && Earlier(*contact, best, sweep.origin)) {
            best = contact;
            limit = NextLimit(*contact);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    if (carry) {
        return RaycastHit{best->point, best->normal, best->distance, entry.collider};
    }
    return RaycastHit{view.frame.ToWorldPoint(best->point),
                      view.frame.ToWorldVector(best->normal) / view.scale, best->distance * view.scale,
                      entry.collider};
}
