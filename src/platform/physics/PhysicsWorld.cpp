#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereSweep.h"
#include "platform/render/Mesh.h"

#include <algorithm>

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
    entries_.push_back(Entry{collider, collider->transform(), nextSequence_++, {}, false, false});
    boxes_.emplace_back();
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
    entries_[index] = entries_.back();
    boxes_[index] = boxes_.back();
    entries_[index].collider->worldIndex_ = static_cast<int>(index);
    entries_.pop_back();
    boxes_.pop_back();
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

bool PhysicsWorld::UpdateEntry(size_t index) {
    Entry& entry = entries_[index];
    const bool reshaped = entry.collider->shapeStale();
    if (reshaped) {
        entry.collider->Bake();
    }
    const CollisionMesh& shape = entry.collider->bakedShape();
    const Matrix4x4& matrix = entry.transform->localToWorldMatrix();
    if (entry.placed && !reshaped && matrix == entry.placement.localToWorld()) {
        return false;
    }
    entry.placement = ColliderPlacement(matrix);
    entry.placed = true;
    if (shape.bounds().empty()) {
        // Nothing to hit; a point where the object is keeps the tree's boxes finite.
        Aabb point;
        point.Encapsulate(entry.placement.ToWorldPoint(Vector3::zero()));
        boxes_[index] = point;
    } else {
        boxes_[index] = entry.placement.ToWorldBox(shape.bounds());
    }
    return true;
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
    bool moved = false;
    if (membershipChanged_ || shapesChanged_) {
        // Entries moved about in the list, or some shape is to be baked again: all of them.
        for (size_t i = 0; i < entries_.size(); ++i) {
            moved = UpdateEntry(i) || moved;
            entries_[i].queued = false;
        }
    } else {
        for (size_t i : moved_) {
            moved = UpdateEntry(i) || moved;
            entries_[i].queued = false;
        }
    }
    moved_.clear();
    if (membershipChanged_) {
        tree_.Build(boxes_);
        builtInnerArea_ = tree_.RelativeInnerArea();
    } else if (moved) {
        tree_.Refit(boxes_);
        if (tree_.RelativeInnerArea() > kLooseTreeFactor * builtInnerArea_) {
            tree_.Build(boxes_);
            builtInnerArea_ = tree_.RelativeInnerArea();
        }
    }
    membershipChanged_ = false;
    shapesChanged_ = false;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    int layerMask, bool hitBackfaces) {
    Sync();
    const Sweep sweep{ray.origin, ray.direction, radius, maxDistance, hitBackfaces};
    std::vector<std::pair<uint64_t, RaycastHit>> found;
    tree_.ForEachAlongSegment(ray.origin, ray.direction, Vector3::one() * radius, maxDistance,
                              [&](int32_t item) {
                                  const Entry& entry = entries_[static_cast<size_t>(item)];
                                  if (!OnLayer(entry.collider->gameObject()->layer(), layerMask)) {
                                      return;
                                  }
                                  if (auto hit = Cast(entry, sweep)) {
                                      found.emplace_back(entry.sequence, *hit);
                                  }
                              });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const auto& [sequence, hit] : found) {
        hits.push_back(hit);
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Cast(const Entry& entry, const Sweep& sweep) {
    const CollisionMesh& shape = entry.collider->bakedShape();
    const ColliderPlacement& placement = entry.placement;
    float limit = sweep.maxDistance;
    // Most triangles the sphere could reach are reached later than the first contact: list
    // them by the earliest moment their balls allow, and test in that order until a
    // contact comes before the next ball.
    candidates_.clear();
    auto listTriangle = [&](int index) {
        const CollisionMesh::Ball& ball = shape.ball(index);
        const float reach = ball.radius * placement.maxStretch() + sweep.radius;
        if (auto bound = BallEntry(sweep.origin, sweep.direction, placement.ToWorldPoint(ball.centre),
                                   reach * (1.0f + kBallSlack) + kBallSlack);
            bound && *bound <= limit) {
            candidates_.push_back({*bound, index});
        }
    };
    if (placement.invertible()) {
        shape.ForEachTriangleAlong(placement.ToLocalPoint(sweep.origin),
                                   placement.ToLocalVector(sweep.direction),
                                   placement.LocalExtentsOfSphere(sweep.radius), limit, listTriangle);
    } else {
        for (int i = 0; i < shape.triangleCount(); ++i) {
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
        const CollisionMesh::Triangle& local = shape.triangle(candidate.triangle);
        const Vector3 a = placement.ToWorldPoint(local.a);
        const Vector3 b = placement.ToWorldPoint(local.b);
        const Vector3 c = placement.ToWorldPoint(local.c);
        const Vector3 front = Vector3::Cross(b - a, c - a) * placement.handedness();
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
    return RaycastHit{best->point, best->normal, best->distance, entry.collider};
}
