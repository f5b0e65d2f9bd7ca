// Delayed work of the desktop stand-in SDK: answers that a real SDK sends a moment later
// (init, ad loads, device information). Runs on the clock's real time, once per frame,
// in the order the work falls due.
#pragma once

#include <functional>
#include <vector>

class DesktopScheduler {
  public:
    void After(double now, double seconds, std::function<void()> work);
    // Runs everything due at `now`, including work scheduled by work that runs.
    void RunDue(double now);
    void Clear() { pending_.clear(); }
    bool empty() const { return pending_.empty(); }

  private:
    struct Pending {
        double due;
        unsigned long order;
        std::function<void()> work;
    };
    std::vector<Pending> pending_;
    unsigned long nextOrder_ = 0;
};
