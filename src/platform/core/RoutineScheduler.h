// Runs the routines of every component: resumes each in the frame phase its wait names,
// and ends it when it returns or when its owner stops it. One scheduler per engine.
#pragma once

#include "platform/core/Routine.h"

#include <memory>
#include <vector>

class Component;
struct ObjectLife;

class RoutineScheduler {
  public:
    static RoutineScheduler& Instance();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t count() const;

    // Frame phases: routines waiting for the next frame, seconds or a condition; then,
    // after rendering, those waiting for the end of the frame.
    void RunUpdatePhase(double time, double realtime);
    void RunEndOfFramePhase();
    // Ends every routine (engine shutdown, tests).
    void Clear();

    // Used by Routine when one routine awaits another.
    RoutineHandle StartChild(Routine::Handle child, bool& finishedAtOnce);

  private:
    struct Entry {
        RoutineHandle id = 0;
        Routine::Handle handle;
        const Component* owner = nullptr;
        std::shared_ptr<ObjectLife> ownerLife;
        RoutineHandle parent = 0;
        bool running = false;
        bool stopped = false;
        bool done = false;
    };

    Entry* Find(RoutineHandle id);
    const Entry* Find(RoutineHandle id) const;
    RoutineHandle Add(Routine::Handle handle, const Component* owner, std::shared_ptr<ObjectLife> life,
                      RoutineHandle parent);
    void Resume(Entry& e);
    void ResumeParentOf(const Entry& child);
    bool Ready(const Entry& e, double time, double realtime) const;
    void StopEntry(Entry& e);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineHandle nextId_ = 1;
    Entry* current_ = nullptr;
    double time_ = 0.0;
    double realtime_ = 0.0;
};
