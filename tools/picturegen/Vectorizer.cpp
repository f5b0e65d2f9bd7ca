/*
 * Works on the grid of pixel corners, (size + 1) by (size + 1), where a border is a unit edge with
 * different labels on its two sides. Run first collects raw chains through Walk, which marks edges
 * in `visited` so that none is walked twice, then smooths each chain, and last joins the chains
 * into outlines. `raw` and the output chains share their indices, which is how AssembleOutlines
 * matches corners and directions to the finished points.
 */
#include "Vectorizer.h"

#include <algorithm>
#include <unordered_map>

namespace picturegen {

namespace {

constexpr int kDx[4] = {1, 0, -1, 0}; // east, south, west, north (y grows downwards)
constexpr int kDy[4] = {0, 1, 0, -1};
constexpr int kSmoothingPasses = 6;

// Rounds down, where plain division rounds towards zero: -1 gives -1 here, but -1 / 2 is 0 and
// would pull a cell outside the canvas into row or column 0.
int FloorHalf(int v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

int Reverse(int dir) {
    return (dir + 2) % 4;
}

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // An open chain may start and end at the same junction, which leaves a segment without length;
    // dividing by it must be avoided.
    if (lengthSquared <= 1e-12) {
        return Length(p - a);
    }
    const double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0, 1.0);
    return Length(p - (a + ab * t));
}

// Douglas-Peucker: keeps the point farthest from the segment between the two ends and repeats on
// both parts while the tolerance is exceeded. The caller must mark the ends itself.
void Simplify(const Contour& points, std::size_t from, std::size_t to, double tolerance,
              std::vector<bool>& keep) {
    double worst = 0.0;
    std::size_t worstIndex = from;
    for (std::size_t i = from + 1; i < to; ++i) {
        const double d = DistanceToSegment(points[i], points[from], points[to]);
        if (d > worst) {
            worst = d;
            worstIndex = i;
        }
    }
    if (worst > tolerance) {
        keep[worstIndex] = true;
        Simplify(points, from, worstIndex, tolerance, keep);
        Simplify(points, worstIndex, to, tolerance, keep);
    }
}

} // namespace

// Holds a reference to the label image, which must outlive this object.
Vectorizer::Vectorizer(const std::vector<int>& labelImage, int rasterSize, int count, double pixelScale)
    : labels(labelImage), size(rasterSize), labelCount(count), scale(pixelScale),
      visited(static_cast<std::size_t>(2) * (rasterSize + 1) * (rasterSize + 1), false) {}

int Vectorizer::Label(int x, int y) const {
    if (x < 0 || y < 0 || x >= size || y >= size) {
        return -1;
    }
    return labels[static_cast<std::size_t>(y) * size + x];
}

// Doubled coordinates reach the neighbouring cell without fractions: half a step ahead, half a
// step sideways. East from corner (3, 2) gives (7, 5), so cell (3, 2); LeftOf gives (7, 3), so
// cell (3, 1).
int Vectorizer::RightOf(int cx, int cy, int dir) const {
    const int rx = -kDy[dir];
    const int ry = kDx[dir];
    return Label(FloorHalf(2 * cx + kDx[dir] + rx), FloorHalf(2 * cy + kDy[dir] + ry));
}

int Vectorizer::LeftOf(int cx, int cy, int dir) const {
    const int rx = -kDy[dir];
    const int ry = kDx[dir];
    return Label(FloorHalf(2 * cx + kDx[dir] - rx), FloorHalf(2 * cy + kDy[dir] - ry));
}

bool Vectorizer::IsBorder(int cx, int cy, int dir) const {
    const int nx = cx + kDx[dir];
    const int ny = cy + kDy[dir];
    if (nx < 0 || ny < 0 || nx > size || ny > size) {
        return false;
    }
    return RightOf(cx, cy, dir) != LeftOf(cx, cy, dir);
}

int Vectorizer::Degree(int cx, int cy) const {
    int degree = 0;
    for (int dir = 0; dir < 4; ++dir) {
        degree += IsBorder(cx, cy, dir) ? 1 : 0;
    }
    return degree;
}

// Image corners have only two borders but still count as nodes, so chains end there and smoothing
// cannot round them off.
bool Vectorizer::IsNode(int cx, int cy) const {
    const bool imageCorner = (cx == 0 || cx == size) && (cy == 0 || cy == size);
    return imageCorner || Degree(cx, cy) >= 3;
}

// Horizontal edges first, then vertical ones; an edge is named by its upper-left corner.
std::size_t Vectorizer::EdgeId(int cx, int cy, int dir) const {
    // West and north start at the far end of the edge, so step back: west from (3, 2) and east
    // from (2, 2) share one id.
    const int x = dir == 2 ? cx - 1 : cx;
    const int y = dir == 3 ? cy - 1 : cy;
    const std::size_t stride = static_cast<std::size_t>(size) + 1;
    const std::size_t base = (dir == 0 || dir == 2) ? 0 : stride * stride;
    return base + static_cast<std::size_t>(y) * stride + x;
}

Vectorizer::RawChain Vectorizer::Walk(int cx, int cy, int dir) {
    RawChain chain;
    chain.startDir = dir;
    chain.right = RightOf(cx, cy, dir);
    chain.left = LeftOf(cx, cy, dir);
    const int startX = cx;
    const int startY = cy;
    chain.corners.push_back(cy * (size + 1) + cx);
    while (true) {
        visited[EdgeId(cx, cy, dir)] = true;
        cx += kDx[dir];
        cy += kDy[dir];
        chain.corners.push_back(cy * (size + 1) + cx);
        chain.endDir = dir;
        if (cx == startX && cy == startY) {
            // A loop that hangs on a junction also returns to its start, but stays open because
            // other chains join it there.
            chain.closed = !IsNode(cx, cy);
            return chain;
        }
        if (IsNode(cx, cy)) {
            return chain;
        }
        int next = -1;
        // A border corner that is no node has exactly two border edges, as the labels around it
        // cannot change just once. Without the edge just walked one way remains, so `next` is
        // always set.
        for (int d = 0; d < 4; ++d) {
            if (d != Reverse(dir) && IsBorder(cx, cy, d)) {
                next = d;
            }
        }
        dir = next;
    }
}

// Nodes must come first: a walk begun in the middle of an open chain would stop at the next node
// and miss the part behind it.
void Vectorizer::CollectChains() {
    for (int cy = 0; cy <= size; ++cy) {
        for (int cx = 0; cx <= size; ++cx) {
            if (!IsNode(cx, cy)) {
                continue;
            }
            for (int dir = 0; dir < 4; ++dir) {
                if (IsBorder(cx, cy, dir) && !visited[EdgeId(cx, cy, dir)]) {
                    raw.push_back(Walk(cx, cy, dir));
                }
            }
        }
    }
    // What is left are closed borders without junctions (islands).
    for (int cy = 0; cy <= size; ++cy) {
        for (int cx = 0; cx <= size; ++cx) {
            for (int dir : {0, 1}) {
                if (IsBorder(cx, cy, dir) && !visited[EdgeId(cx, cy, dir)]) {
                    raw.push_back(Walk(cx, cy, dir));
                }
            }
        }
    }
}

Contour Vectorizer::SmoothAndSimplify(const RawChain& chain, double tolerance) const {
    Contour points;
    for (int corner : chain.corners) {
        points.push_back(
            {static_cast<double>(corner % (size + 1)), static_cast<double>(corner / (size + 1))});
    }
    if (chain.closed) {
        points.pop_back(); // the first corner again
    }
    const std::size_t n = points.size();
    // The ends of an open chain are skipped below, so both buffers must hold them before the first
    // swap.
    Contour next = points;
    for (int pass = 0; pass < kSmoothingPasses; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const bool end = !chain.closed && (i == 0 || i + 1 == n);
            if (end) {
                continue;
            }
            const Vec2 prev = points[(i + n - 1) % n];
            const Vec2 after = points[(i + 1) % n];
            // Pulls a point towards its neighbours: (1, 0) between (0, 0) and (1, 1) moves to
            // (0.75, 0.25).
            next[i] = points[i] * 0.5 + (prev + after) * 0.25;
        }
        points.swap(next);
    }
    for (Vec2& p : points) {
        // Scaling before simplifying means that the tolerance is in SVG pixels.
        p = p * (1.0 / scale);
    }
    if (chain.closed) {
        // Split the ring at its farthest point from the start and simplify both halves.
        std::size_t far = 1;
        for (std::size_t i = 1; i < n; ++i) {
            if (Length(points[i] - points[0]) > Length(points[far] - points[0])) {
                far = i;
            }
        }
        // The repeated start gives the second half its end point; the copy loop leaves it out
        // again.
        points.push_back(points[0]);
        std::vector<bool> keep(points.size(), false);
        keep[0] = keep[far] = keep.back() = true;
        Simplify(points, 0, far, tolerance, keep);
        Simplify(points, far, points.size() - 1, tolerance, keep);
        Contour out;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (keep[i]) {
                out.push_back(points[i]);
            }
        }
        // A ring needs three points to be an outline, so take them a third apart: indices 0, 1 and
        // 2 when n is 4.
        if (out.size() < 3) {
            out = {points[0], points[n / 3], points[(2 * n) / 3]};
        }
        return out;
    }
    std::vector<bool> keep(n, false);
    keep.front() = keep.back() = true;
    Simplify(points, 0, n - 1, tolerance, keep);
    Contour out;
    for (std::size_t i = 0; i < n; ++i) {
        if (keep[i]) {
            out.push_back(points[i]);
        }
    }
    return out;
}

Vectorization Vectorizer::Run(double tolerance) {
    CollectChains();
    Vectorization out;
    for (const RawChain& chain : raw) {
        out.chains.push_back({SmoothAndSimplify(chain, tolerance), chain.left, chain.right, chain.closed});
    }
    AssembleOutlines(out);
    return out;
}

void Vectorizer::AssembleOutlines(Vectorization& out) const {
    // Directed chain d = 2 * chain + (1 when walked backwards); its right side is the label
    // whose outline it belongs to.
    std::unordered_map<long long, int> leaving;
    auto key = [](int corner, int dir) { return static_cast<long long>(corner) * 4 + dir; };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].closed) {
            continue;
        }
        // An open chain can be entered at either end, so it is filed twice, by corner and first
        // step. Backwards, that step is the reverse of the last one.
        leaving[key(raw[i].corners.front(), raw[i].startDir)] = static_cast<int>(2 * i);
        leaving[key(raw[i].corners.back(), Reverse(raw[i].endDir))] = static_cast<int>(2 * i + 1);
    }
    out.outlines.assign(labelCount, {});
    std::vector<bool> used(raw.size() * 2, false);
    for (std::size_t start = 0; start < raw.size() * 2; ++start) {
        const RawChain& first = raw[start / 2];
        const int label = (start % 2 == 0) ? first.right : first.left;
        if (used[start] || label < 0) {
            continue;
        }
        Contour outline;
        std::size_t current = start;
        while (true) {
            used[current] = true;
            const RawChain& chain = raw[current / 2];
            const bool backwards = current % 2 == 1;
            Contour points = out.chains[current / 2].points;
            if (backwards) {
                std::reverse(points.begin(), points.end());
            }
            if (!chain.closed) {
                points.pop_back(); // the next chain starts with it
            }
            outline.insert(outline.end(), points.begin(), points.end());
            if (chain.closed) {
                break;
            }
            const int corner = backwards ? chain.corners.front() : chain.corners.back();
            const int arriving = backwards ? Reverse(chain.startDir) : chain.endDir;
            const int cx = corner % (size + 1);
            const int cy = corner / (size + 1);
            int dir = arriving;
            // Keeps the label on the right. If the cell ahead on the right is another label, turn
            // right; if both cells ahead are this label, turn left; otherwise go straight on.
            // Testing the right first keeps cells that touch only diagonally in separate outlines.
            if (RightOf(cx, cy, arriving) != label) {
                dir = (arriving + 1) % 4;
            } else if (LeftOf(cx, cy, arriving) == label) {
                dir = (arriving + 3) % 4;
            }
            const auto found = leaving.find(key(corner, dir));
            // Back at the first directed chain, the outline is complete.
            if (found == leaving.end() || static_cast<std::size_t>(found->second) == start) {
                break;
            }
            current = static_cast<std::size_t>(found->second);
            if (used[current]) {
                break;
            }
        }
        // Two short chains can simplify to two points in total, which enclose nothing.
        if (outline.size() >= 3) {
            out.outlines[label].push_back(std::move(outline));
        }
    }
}

} // namespace picturegen
