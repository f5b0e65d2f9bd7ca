/*
 * Keeps delayed work in an unsorted list and searches it for the earliest item on each turn; equal
 * due times run in the order they were added.
 */
#include "platform/android/desktop/DesktopScheduler.h"

#include <algorithm>

void DesktopScheduler::After(double now, double seconds, std::function<void()> work) {
    pending_.push_back({now + seconds, nextOrder_++, std::move(work)});
}

void DesktopScheduler::RunDue(double now) {
    for (;;) {
        auto next =
            std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == pending_.end() || next->due > now) {
            return;
        }
        // Taken out before the call, because work may call After, which can reallocate the list.
        std::function<void()> work = std::move(next->work);
        pending_.erase(next);
        work();
    }
}
