#include "platform/physics/SphereSweep.h"

#include <cmath>

namespace {
// The sweep solves quadratics whose terms grow with the square of the distance travelled;
// in single precision a tap from a camera a few hundred units away would lose the
// sphere's radius in the rounding, so the narrow phase works in double.
struct V3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    V3() = default;
    V3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit V3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    Vector3 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double s) const { return {x * s, y * s, z * s}; }
};

double Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

V3 ClosestOnSegment(V3 p, V3 a, V3 b) {
    V3 ab = b - a;
    double lengthSquared = Dot(ab, ab);
    if (lengthSquared <= 0.0) {
        return a;
    }
    double t = Dot(p - a, ab) / lengthSquared;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return a + ab * t;
}

V3 NearerOf(V3 p, V3 first, V3 second) {
    return Dot(p - first, p - first) <= Dot(p - second, p - second) ? first : second;
}

// Voronoi regions of the triangle: corners, then edges, then the face.
V3 ClosestOnTriangle(V3 p, V3 a, V3 b, V3 c) {
    V3 ab = b - a;
    V3 ac = c - a;
    V3 n = Cross(ab, ac);
    double scale = Dot(ab, ab) + Dot(ac, ac);
    if (Dot(n, n) <= 1e-24 * scale * scale) {
        // A sliver or a point: its edges are all there is.
        V3 best = NearerOf(p, ClosestOnSegment(p, a, b), ClosestOnSegment(p, b, c));
        return NearerOf(p, best, ClosestOnSegment(p, c, a));
    }
    V3 ap = p - a;
    double d1 = Dot(ab, ap);
    double d2 = Dot(ac, ap);
    if (d1 <= 0.0 && d2 <= 0.0) {
        return a;
    }
    V3 bp = p - b;
    double d3 = Dot(ab, bp);
    double d4 = Dot(ac, bp);
    if (d3 >= 0.0 && d4 <= d3) {
        return b;
    }
    double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) {
        return a + ab * (d1 / (d1 - d3));
    }
    V3 cp = p - c;
    double d5 = Dot(ab, cp);
    double d6 = Dot(ac, cp);
    if (d6 >= 0.0 && d5 <= d6) {
        return c;
    }
    double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) {
        return a + ac * (d2 / (d2 - d6));
    }
    double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    double denominator = 1.0 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

struct Sweep {
    V3 origin;
    V3 direction;
    double radius;
    double maxDistance;
};

struct Candidate {
    double distance;
    V3 point;
    bool onFace = false;
};

bool Earlier(const std::optional<Candidate>& candidate, const std::optional<Candidate>& best) {
    return candidate && (!best || candidate->distance < best->distance);
}

// The triangle's plane: unit normal (zero for a sliver), the centre's height above it at
// the start and how fast that height changes.
struct Plane {
    V3 normal;
    double height = 0.0;
    double approach = 0.0;
    bool valid = false;
};

Plane PlaneOf(const Sweep& s, V3 a, V3 b, V3 c) {
    V3 n = Cross(b - a, c - a);
    double length = std::sqrt(Dot(n, n));
    if (length <= 0.0) {
        return {};
    }
    n = n * (1.0 / length);
    return {n, Dot(s.origin - a, n), Dot(s.direction, n), true};
}

// Whether the sphere can come within its radius of the plane by maxDistance. A sphere that
// does not reach the plane cannot reach the triangle: this settles most triangles cheaply.
bool ReachesPlane(const Sweep& s, const Plane& plane) {
    if (!plane.valid || std::fabs(plane.height) <= s.radius) {
        return true;
    }
    if (plane.height * plane.approach >= 0.0) {
        return false; // moving away from the plane, or along it
    }
    return (std::fabs(plane.height) - s.radius) / std::fabs(plane.approach) <= s.maxDistance;
}

// The sphere resting on the plane inside the triangle. Only possible when the sphere starts
// wholly on one side of the plane and moves towards it.
std::optional<Candidate> FaceContact(const Sweep& s, const Plane& plane, V3 a, V3 b, V3 c) {
    const double side = plane.height >= 0.0 ? 1.0 : -1.0;
    if (!plane.valid || std::fabs(plane.height) <= s.radius || plane.approach * side >= 0.0) {
        return std::nullopt;
    }
    double t = (side * s.radius - plane.height) / plane.approach;
    if (t > s.maxDistance) {
        return std::nullopt;
    }
    const V3& n = plane.normal;
    V3 point = s.origin + s.direction * t - n * (side * s.radius);
    bool inside = Dot(Cross(b - a, point - a), n) >= 0.0 && Dot(Cross(c - b, point - b), n) >= 0.0 &&
                  Dot(Cross(a - c, point - c), n) >= 0.0;
    if (!inside) {
        return std::nullopt;
    }
    return Candidate{t, point, true};
}

// The sphere touching the side of edge pq: the ray against a cylinder of the sphere's
// radius around the edge, kept where the touching point lies between p and q.
std::optional<Candidate> EdgeContact(const Sweep& s, V3 p, V3 q) {
    V3 edge = q - p;
    V3 m = s.origin - p;
    double ee = Dot(edge, edge);
    double md = Dot(m, edge);
    double nd = Dot(s.direction, edge);
    double qa = ee - nd * nd;
    if (ee <= 0.0 || qa <= 1e-12 * ee) {
        return std::nullopt; // a point, or moving along the edge: the corners decide
    }
    double qc = ee * (Dot(m, m) - s.radius * s.radius) - md * md;
    if (qc < 0.0) {
        return std::nullopt; // already within the cylinder: touching now, or at a corner
    }
    double qb = ee * Dot(m, s.direction) - md * nd;
    double discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0) {
        return std::nullopt;
    }
    double t = (-qb - std::sqrt(discriminant)) / qa;
    if (t < 0.0 || t > s.maxDistance) {
        return std::nullopt;
    }
    double along = (md + t * nd) / ee;
    if (along < 0.0 || along > 1.0) {
        return std::nullopt;
    }
    return Candidate{t, p + edge * along};
}

std::optional<Candidate> CornerContact(const Sweep& s, V3 corner) {
    V3 m = s.origin - corner;
    double b = Dot(m, s.direction);
    double c = Dot(m, m) - s.radius * s.radius;
    if (c <= 0.0 || b >= 0.0) {
        return std::nullopt;
    }
    double discriminant = b * b - c;
    if (discriminant < 0.0) {
        return std::nullopt;
    }
    double t = -b - std::sqrt(discriminant);
    if (t > s.maxDistance) {
        return std::nullopt;
    }
    return Candidate{t, corner};
}

std::optional<Candidate> FirstContact(const Sweep& s, const Plane& plane, V3 a, V3 b, V3 c) {
    if (auto face = FaceContact(s, plane, a, b, c)) {
        return face; // nothing of the triangle is nearer the sphere than its tangent point
    }
    std::optional<Candidate> best;
    for (auto candidate : {EdgeContact(s, a, b), EdgeContact(s, b, c), EdgeContact(s, c, a),
                           CornerContact(s, a), CornerContact(s, b), CornerContact(s, c)}) {
        if (Earlier(candidate, best)) {
            best = candidate;
        }
    }
    return best;
}

// For a ray (radius 0) the centre is the touching point, so there is no direction between
// them: the face's normal, turned towards where the ray came from, stands in.
Vector3 RayNormal(V3 direction, V3 a, V3 b, V3 c) {
    V3 n = Cross(b - a, c - a);
    double length = std::sqrt(Dot(n, n));
    if (length <= 0.0) {
        return (direction * -1.0).ToFloat();
    }
    double towardsOrigin = Dot(n, direction) > 0.0 ? -1.0 : 1.0;
    return (n * (towardsOrigin / length)).ToFloat();
}
} // namespace

namespace SphereSweep {

std::optional<Contact> SweepTriangle(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                     Vector3 a, Vector3 b, Vector3 c) {
    const Sweep s{V3(origin), V3(direction), radius, maxDistance};
    const V3 da(a);
    const V3 db(b);
    const V3 dc(c);
    const Plane plane = PlaneOf(s, da, db, dc);
    if (!ReachesPlane(s, plane)) {
        return std::nullopt;
    }
    if (!plane.valid || std::fabs(plane.height) <= s.radius) {
        V3 closest = ClosestOnTriangle(s.origin, da, db, dc);
        V3 offset = s.origin - closest;
        if (Dot(offset, offset) <= s.radius * s.radius) {
            return Contact{0.0f, closest.ToFloat(), -direction, false};
        }
    }
    auto contact = FirstContact(s, plane, da, db, dc);
    if (!contact) {
        return std::nullopt;
    }
    V3 outwards = s.origin + s.direction * contact->distance - contact->point;
    double length = std::sqrt(Dot(outwards, outwards));
    Vector3 normal =
        length > 0.0 ? (outwards * (1.0 / length)).ToFloat() : RayNormal(s.direction, da, db, dc);
    return Contact{static_cast<float>(contact->distance), contact->point.ToFloat(), normal, contact->onFace};
}

Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    return ClosestOnTriangle(V3(p), V3(a), V3(b), V3(c)).ToFloat();
}

} // namespace SphereSweep
