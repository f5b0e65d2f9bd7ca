#include "platform/svg/StrokeOutliner.h"

#include "platform/core/Debug.h"
#include "platform/svg/ClipperPaths.h"
#include "platform/svg/DashSplitter.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {
ClipperLib::JoinType ToJoin(LineJoin join) {
    switch (join) {
    case LineJoin::Round:
        return ClipperLib::jtRound;
    case LineJoin::Bevel:
        return ClipperLib::jtSquare;
    case LineJoin::Miter:
        break;
    }
    return ClipperLib::jtMiter;
}

ClipperLib::EndType ToEnd(LineCap cap) {
    switch (cap) {
    case LineCap::Round:
        return ClipperLib::etOpenRound;
    case LineCap::Square:
        return ClipperLib::etOpenSquare;
    case LineCap::Butt:
        break;
    }
    return ClipperLib::etOpenButt;
}

// A zero-length piece: SVG draws only its caps, and butt caps are nothing.
bool HasNoLength(const Polyline& line) {
    return std::all_of(line.points.begin(), line.points.end(),
                       [&](Vector2 p) { return p == line.points.front(); });
}

} // namespace

std::optional<std::vector<Polyline>> StrokeOutliner::Outline(const std::vector<Polyline>& lines,
                                                             const Stroke& stroke, float tolerance,
                                                             SweepWork::Budget& budget) {
    std::vector<Polyline> pieces;
    for (const Polyline& line : lines) {
        std::optional<std::vector<Polyline>> dashed;
        if (!stroke.dashes.empty()) {
            dashed = DashSplitter::Split(line, stroke.dashes, stroke.dashOffset, kMaxDashes);
            if (!dashed) {
                Debug::LogWarning("SVG stroke dash pattern too fine for its path; drawn solid");
            }
        }
        if (dashed) {
            pieces.insert(pieces.end(), dashed->begin(), dashed->end());
        } else {
            pieces.push_back(line);
        }
    }
    double halfWidth = stroke.width * 0.5;
    double scale = ClipperPaths::Scale(pieces, tolerance, halfWidth * std::max(1.0f, stroke.miterLimit));
    double delta = halfWidth * scale;
    // Round joins take at most about a hundred steps per full turn, however wide the stroke.
    double arcTolerance = std::max(static_cast<double>(tolerance) * scale, delta * 5e-4);
    // Each piece is outlined on its own: Clipper's union of many pieces slows down with the
    // square of their number, and pieces that overlap are merged by the non-zero fill.
    ClipperLib::Paths solution;
    for (const Polyline& piece : pieces) {
        if (piece.points.empty() || (stroke.cap == LineCap::Butt && !piece.closed && HasNoLength(piece))) {
            continue;
        }
        if (!SweepWork::ChargeOutline(piece, halfWidth, budget)) {
            return std::nullopt;
        }
        ClipperLib::ClipperOffset offset(std::max(2.0, static_cast<double>(stroke.miterLimit)), arcTolerance);
        ClipperLib::EndType end = piece.closed ? ClipperLib::etClosedLine : ToEnd(stroke.cap);
        // Clipper draws a single point with the join's shape: a round cap needs a round join.
        ClipperLib::JoinType join =
            stroke.cap == LineCap::Round && HasNoLength(piece) ? ClipperLib::jtRound : ToJoin(stroke.join);
        offset.AddPath(ClipperPaths::ToPath(piece, scale), join, end);
        ClipperLib::Paths outlined;
        try {
            offset.Execute(outlined, delta);
        } catch (const std::exception& e) {
            Debug::LogWarning(std::string("SVG stroke could not be outlined: ") + e.what());
            return std::nullopt;
        }
        solution.insert(solution.end(), outlined.begin(), outlined.end());
    }
    std::vector<Polyline> outline;
    outline.reserve(solution.size());
    for (const ClipperLib::Path& path : solution) {
        outline.push_back(ClipperPaths::ToPolyline(path, scale));
    }
    return outline;
}
