// The global gesture manager: the recognisers the game registers, fed once per frame
// with the frame's touch changes (grouped into instants), the mouse wheel and the time,
// and the rule between them: a running gesture keeps the others from beginning unless
// the pair is allowed to run at the same time. Instance() reads platform/input each frame
// in the engine's gesture phase; other instances are fed by hand (tests).
// Leaves out: what a gesture does (the game's StateUpdated handlers).
#pragma once

#include "platform/core/Vector2.h"
#include "platform/input/Touch.h"

#include <memory>
#include <vector>

class GestureRecognizer;

class GestureManager {
  public:
    GestureManager() = default;
    ~GestureManager();
    GestureManager(const GestureManager&) = delete;
    GestureManager& operator=(const GestureManager&) = delete;

    // Fed from Input every frame. Registering a gesture with it attaches it to the engine
    // (again after an Engine::Reset dropped the frame hook).
    static GestureManager& Instance();

    // A recogniser belongs to at most one manager and leaves it when it is destroyed.
    void AddGesture(GestureRecognizer& gesture);
    void RemoveGesture(GestureRecognizer& gesture);
    bool HasGesture(const GestureRecognizer& gesture) const;
    int gestureCount() const;

    // One frame: the touch changes in arrival order, wheel steps at a screen point, and
    // the time now (the clock of the events' times).
    void ProcessFrame(const std::vector<TouchEvent>& events, float wheelSteps, Vector2 wheelPosition,
                      double now);
    // Adds the frame hook that feeds this manager from Input (FramePhase::Gestures).
    void AttachToEngine();
    bool attachedToEngine() const { return !hook_.expired(); }

    // The rules between recognisers (used by the recognisers themselves).
    bool CanBegin(const GestureRecognizer& gesture) const;
    void FailOthers(const GestureRecognizer& gesture);

  private:
    template <class F> void ForEachGesture(F&& f);

    std::vector<GestureRecognizer*> gestures_;
    int iterating_ = 0;
    bool isInstance_ = false;
    std::weak_ptr<void> hook_;
};
