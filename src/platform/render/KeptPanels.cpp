/*
 * Draws a frame's list while reusing the pixels of rectangles that opaque draws fill. Draw sorts
 * the list with MakePlan and compares the kept draws with the previous frame through Changes. It
 * then leaves the image as it is, repairs parts of it (DirtyRects, then RedrawDirty) or rebuilds
 * it (DrawImage). The target gets the direct draws in list order and the image last, over the
 * region. previousKept_ holds indices into previous_, so both must come from the same frame.
 */
#include "platform/render/KeptPanels.h"

#include "platform/core/Color.h"
#include "platform/render/BackendTexture.h"
#include "platform/render/SdlRenderBackend.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Rectangles that only share an edge do not overlap, so neighbouring panels can each join the
// region.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

// Whether the rectangle lies wholly inside the union of the region's rectangles, which do
// not overlap one another.
bool InsideRegion(const SDL_Rect& rect, const std::vector<SDL_Rect>& region) {
    // Summing areas works only because the region's rectangles are disjoint. A 10x10 rectangle
    // split 60 and 40 between two panels sums to 100 and counts as inside, though neither panel
    // holds it alone.
    int64_t covered = 0;
    for (const SDL_Rect& r : region) {
        SDL_Rect in{};
        if (SDL_IntersectRect(&rect, &r, &in)) {
            covered += static_cast<int64_t>(in.w) * in.h;
        }
    }
    return covered == static_cast<int64_t>(rect.w) * rect.h;
}
} // namespace

KeptPanels::KeptPanels() = default;
KeptPanels::~KeptPanels() = default;

void KeptPanels::Drop() {
    // Without image_, Changes returns false, so the next Draw that finds a region rebuilds
    // everything.
    image_.reset();
    anchors_.reset();
    previous_.Clear(0, 0);
    previousRegion_.clear();
    previousKept_.clear();
}

KeptPanels::Plan KeptPanels::MakePlan(const DrawList& list) const {
    Plan plan;
    plan.roles.assign(list.size(), Role::Direct);
    plan.anchor.assign(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawList::Command& c = list[i];
        if (Empty(c.bounds)) {
            plan.roles[i] = Role::Skipped;
            continue;
        }
        // Only rectangles that joined earlier are tested: a draw under a later panel is not part
        // of that panel's picture and stays Direct.
        bool touches = std::any_of(plan.region.begin(), plan.region.end(),
                                   [&](const SDL_Rect& r) { return Overlap(c.bounds, r); });
        // The draw must fill its whole bounds, since RedrawDirty later restores them from anchors_
        // as finished pixels. Requiring that it touches no earlier rectangle keeps the region
        // disjoint, which InsideRegion relies on.
        if (!touches && !Empty(c.covers) && SameRect(c.covers, c.bounds)) {
            plan.region.push_back(c.covers);
            plan.joinedAt.push_back(i);
            plan.anchor[i] = true;
            touches = true;
        }
        if (touches) {
            plan.roles[i] = Role::Kept;
            plan.kept.push_back(i);
        }
    }
    // A second pass, because the rectangles that hide a draw join after it. If draw 2 lies inside
    // the rectangle that draw 5 added, draw 5 overwrites all of it and draw 2 can be skipped.
    for (size_t i = 0; i < list.size(); ++i) {
        if (plan.roles[i] != Role::Direct) {
            continue;
        }
        for (size_t r = 0; r < plan.region.size(); ++r) {
            if (plan.joinedAt[r] > i && Inside(list[i].bounds, plan.region[r])) {
                plan.roles[i] = Role::Skipped;
                break;
            }
        }
    }
    return plan;
}

// The result holds positions in plan.kept, not list indices; callers go through plan.kept or
// previousKept_ to reach the command.
bool KeptPanels::Changes(const Plan& plan, const DrawList& list, std::vector<size_t>& changed) const {
    changed.clear();
    // Draws are paired by position, so an equal count is required: one draw inserted at the front
    // would pair every later one with the wrong partner.
    if (!image_ || !image_->get() || previous_.width() != list.width() ||
        previous_.height() != list.height() || previousKept_.size() != plan.kept.size() ||
        previousRegion_.size() != plan.region.size()) {
        return false;
    }
    for (size_t r = 0; r < plan.region.size(); ++r) {
        if (!SameRect(plan.region[r], previousRegion_[r])) {
            return false;
        }
    }
    for (size_t k = 0; k < plan.kept.size(); ++k) {
        if (!list.Same(plan.kept[k], previous_, previousKept_[k])) {
            changed.push_back(k);
        }
    }
    return true;
}

std::vector<SDL_Rect> KeptPanels::DirtyRects(const Plan& plan, const DrawList& list,
                                             const std::vector<size_t>& changed) const {
    std::vector<SDL_Rect> dirty;
    for (size_t k : changed) {
        // Both places count: a draw that moved from x 10 to x 40 must vanish from the old spot and
        // appear at the new one.
        for (const SDL_Rect& b : {list[plan.kept[k]].bounds, previous_[previousKept_[k]].bounds}) {
            if (!Empty(b)) {
                dirty.push_back(b);
            }
        }
    }
    // Grown until every kept draw (but the region's own, which are copied back) that touches
    // a dirty rectangle lies wholly inside one, and no two overlap: each such draw is then
    // drawn again whole, never cut by a clip.
    std::vector<const SDL_Rect*> draws;
    for (size_t i : plan.kept) {
        // Were the opaque draws included, one changed label would grow the dirty area to its whole
        // panel.
        if (!plan.anchor[i]) {
            draws.push_back(&list[i].bounds);
        }
    }
    // Repeats until a full pass merges nothing; only such a pass has checked every pair and every
    // draw against the final rectangles.
    for (bool grown = true; grown;) {
        grown = false;
        auto merge = [&](SDL_Rect into, size_t& i) {
            std::vector<SDL_Rect> rest;
            // `into` grows during the loop, so a rectangle already moved to `rest` may overlap it
            // by the end. Setting `grown` makes the next pass catch that.
            for (const SDL_Rect& d : dirty) {
                if (Overlap(d, into)) {
                    SDL_UnionRect(&into, &d, &into);
                } else {
                    rest.push_back(d);
                }
            }
            rest.push_back(into);
            dirty = std::move(rest);
            grown = true;
            i = 0;
        };
        for (size_t a = 0; a < dirty.size(); ++a) {
            for (size_t b = a + 1; b < dirty.size(); ++b) {
                if (Overlap(dirty[a], dirty[b])) {
                    SDL_Rect both{};
                    SDL_UnionRect(&dirty[a], &dirty[b], &both);
                    // The higher index goes first; erasing a first would shift b.
                    dirty.erase(dirty.begin() + static_cast<ptrdiff_t>(b));
                    dirty.erase(dirty.begin() + static_cast<ptrdiff_t>(a));
                    merge(both, a);
                    break;
                }
            }
        }
        for (const SDL_Rect* b : draws) {
            auto touching =
                std::count_if(dirty.begin(), dirty.end(), [&](const SDL_Rect& d) { return Overlap(*b, d); });
            bool inside =
                std::any_of(dirty.begin(), dirty.end(), [&](const SDL_Rect& d) { return Inside(*b, d); });
            // A draw spanning x 0 to 30 over a dirty rectangle spanning 10 to 20 touches it
            // without lying inside, so the two become one spanning 0 to 30.
            if (touching > 0 && !(touching == 1 && inside)) {
                size_t unused = 0;
                merge(*b, unused);
                break;
            }
        }
    }
    return dirty;
}

void KeptPanels::RedrawDirty(const Plan& plan, const DrawList& list, const std::vector<SDL_Rect>& dirty,
                             SdlRenderBackend& backend) {
    const SdlRenderBackend::Bound target = backend.bound();
    if (!backend.BindImage(image_, list.width(), list.height())) {
        // A null image_ tells Draw to play the kept draws straight into the target.
        image_.reset();
        return;
    }
    // List order matters: each opaque draw first restores its dirty parts, then later draws blend
    // over them. Without the restoring, translucent draws would blend over their own earlier
    // result.
    for (size_t i : plan.kept) {
        const SDL_Rect& b = list[i].bounds;
        if (plan.anchor[i]) {
            // The region's opaque draws come back from their own image, cut exactly.
            backend.SetClipRect(nullptr);
            for (const SDL_Rect& d : dirty) {
                SDL_Rect part{};
                if (SDL_IntersectRect(&b, &d, &part)) {
                    backend.CopyImage(*anchors_, part, part);
                }
            }
        } else if (std::any_of(dirty.begin(), dirty.end(),
                               [&](const SDL_Rect& d) { return Overlap(b, d); })) {
            list.Play(i, backend, nullptr);
        }
    }
    backend.Rebind(target);
}

void KeptPanels::DrawImage(const Plan& plan, const DrawList& list, SdlRenderBackend& backend) {
    const SdlRenderBackend::Bound target = backend.bound();
    if (!backend.BindImage(image_, list.width(), list.height())) {
        image_.reset();
        return;
    }
    // Opaque black under the region, as the screen is: blending then gives the screen's values.
    backend.SetClipRect(nullptr);
    for (const SDL_Rect& r : plan.region) {
        backend.FillRect(r, Color::black());
    }
    // Whole, with their own clips only: clipping a scaled copy further would move where it
    // samples its texture. What falls outside the region is never copied.
    for (size_t i : plan.kept) {
        list.Play(i, backend, nullptr);
    }
    // The region's opaque draws alone, for redrawing parts of the image later.
    if (!backend.BindImage(anchors_, list.width(), list.height())) {
        // The image itself still serves this frame; without anchors_, the next change makes Draw
        // rebuild it whole.
        anchors_.reset();
    } else {
        for (size_t i : plan.kept) {
            if (plan.anchor[i]) {
                list.Play(i, backend, nullptr);
            }
        }
    }
    backend.Rebind(target);
}

void KeptPanels::DrawOutside(size_t i, const Plan& plan, const DrawList& list,
                             SdlRenderBackend& backend) const {
    // Drawn whole (for the same reason as in the image); the copy then covers its part inside.
    if (!InsideRegion(list[i].bounds, plan.region)) {
        list.Play(i, backend, nullptr);
    }
}

KeptPanels::Counts KeptPanels::Draw(DrawList& frame, SdlRenderBackend& backend) {
    Counts counts;
    Plan plan = MakePlan(frame);
    bool copy = false;
    if (!plan.region.empty()) {
        std::vector<size_t> changed;
        bool comparable = Changes(plan, frame, changed);
        // A changed opaque draw makes anchors_ stale, so parts can no longer be restored from it
        // and the image is rebuilt.
        bool anchorChanged =
            std::any_of(changed.begin(), changed.end(), [&](size_t k) { return plan.anchor[plan.kept[k]]; });
        if (comparable && changed.empty()) {
            counts.kept = 1;
        } else if (comparable && !anchorChanged && anchors_ && anchors_->get()) {
            counts.redrawn = 1;
            RedrawDirty(plan, frame, DirtyRects(plan, frame, changed), backend);
        } else {
            counts.redrawn = 1;
            DrawImage(plan, frame, backend);
        }
        // Null here means that binding the image failed; the kept draws are then played like
        // direct ones below.
        copy = image_ != nullptr;
    }
    for (size_t i = 0; i < frame.size(); ++i) {
        if (plan.roles[i] == Role::Direct || (plan.roles[i] == Role::Kept && !copy)) {
            frame.Play(i, backend, nullptr);
        } else if (plan.roles[i] == Role::Kept) {
            DrawOutside(i, plan, frame, backend);
        }
    }
    if (copy) {
        // Lifts the clip left by the last draw, which would cut the copies. They come after all
        // draws so that they cover whatever direct draws left inside the region.
        backend.SetClipRect(nullptr);
        for (const SDL_Rect& r : plan.region) {
            backend.CopyImage(*image_, r, r);
        }
    }
    backend.SetClipRect(nullptr);
    // Stored even when the region is empty: the sizes then differ at the next region, so an image
    // from before the gap is not reused.
    previousRegion_ = std::move(plan.region);
    previousKept_ = std::move(plan.kept);
    // Must follow the last use of `frame`, which now holds the older list.
    std::swap(previous_, frame);
    return counts;
}
