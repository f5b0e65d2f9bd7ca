/*
 * Builds five gesture recognisers at start and subscribes one callback to each. Except for the
 * long press, the callbacks do nothing unless a picture is open, and tap, pan and swipe also ask a
 * UI raycast whether the touch may reach the picture. Pan and pinch steps go straight to the
 * camera, while a finished swipe only records a start speed and a braking rate. The late update
 * then replays that glide frame by frame until its time runs out, both axes are stopped, or a new
 * tap begins.
 */
#include "coloring/InputRoot.h"

#include "ads/AdsReflection.h"
#include "coloring/BlingToggle.h"
#include "coloring/CGameMain.h"
#include "coloring/GamingUI.h"
#include "coloring/UIpassGesture.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/gestures/GestureManager.h"
#include "platform/gestures/LongPressGestureRecognizer.h"
#include "platform/gestures/PanGestureRecognizer.h"
#include "platform/gestures/ScaleGestureRecognizer.h"
#include "platform/gestures/SwipeGestureRecognizer.h"
#include "platform/gestures/TapGestureRecognizer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>

namespace {

// One small value serves as distance, speed, direction and scale threshold, so pan, swipe and
// pinch react to almost any movement.
constexpr float kGestureThreshold = 0.01f;

// The tap callback relies on this check when it uses GamingUI::Instance() without testing it for
// null.
bool PictureOpen() {
    GamingUI* ui = GamingUI::Instance();
    return ui && ui->playing;
}

// True while the reward action exists and still has a handler; panning is held back for that time.
bool RewardPending() {
    Action<>* reward = AdsReflection::GetRewardAction();
    return reward && !reward->empty();
}

// Whether the object's parent or grandparent carries the bling switch.
bool UnderBlingToggle(const GameObject* hit) {
    // The hit object itself is not tested, only the two levels above it. A null hit gives false.
    const GameObject* parent = hit ? hit->ParentObject() : nullptr;
    for (int level = 0; level < 2 && parent; ++level, parent = parent->ParentObject()) {
        if (parent->GetComponent<BlingToggle>()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Defined here because the header only forward-declares the recognisers, and unique_ptr needs
// their full types to destroy them.
InputRoot::InputRoot() = default;
InputRoot::~InputRoot() = default;

void InputRoot::Start() {
    CreateGestures();
}

void InputRoot::CreateGestures() {
    tapGesture = std::make_unique<TapGestureRecognizer>();
    tapGesture->StateUpdated.Add(this, &InputRoot::TapGestureCallback);

    panGesture = std::make_unique<PanGestureRecognizer>();
    panGesture->minimumNumberOfTouchesToTrack = 1;
    panGesture->maximumNumberOfTouchesToTrack = 2;
    panGesture->thresholdUnits = kGestureThreshold;
    panGesture->StateUpdated.Add(this, &InputRoot::PanGestureCallback);

    swipeGesture = std::make_unique<SwipeGestureRecognizer>();
    swipeGesture->direction = SwipeGestureRecognizerDirection::Any;
    swipeGesture->minimumDistanceUnits = kGestureThreshold;
    swipeGesture->minimumSpeedUnits = kGestureThreshold;
    swipeGesture->directionThreshold = kGestureThreshold;
    // The swipe ends when the touch lifts, so the glide takes over from the finger instead of
    // starting under it.
    swipeGesture->endMode = SwipeGestureRecognizerEndMode::EndWhenTouchEnds;
    swipeGesture->StateUpdated.Add(this, &InputRoot::SwipeGestureCallback);

    scaleGesture = std::make_unique<ScaleGestureRecognizer>();
    scaleGesture->thresholdUnits = kGestureThreshold;
    scaleGesture->StateUpdated.Add(this, &InputRoot::ScaleGestureCallback);

    longPressGesture = std::make_unique<LongPressGestureRecognizer>();
    longPressGesture->maximumNumberOfTouchesToTrack = 1;
    longPressGesture->minimumDurationSeconds = 0.6f;
    longPressGesture->StateUpdated.Add(this, &InputRoot::LongPressGestureCallback);

    GestureManager& manager = GestureManager::Instance();
    manager.AddGesture(*tapGesture);
    manager.AddGesture(*panGesture);
    manager.AddGesture(*swipeGesture);
    manager.AddGesture(*scaleGesture);
    manager.AddGesture(*longPressGesture);

    // Pan, swipe and pinch are allowed in pairs so that one touch sequence can drag, zoom and
    // still end in a glide.
    longPressGesture->AllowSimultaneousExecution(*panGesture);
    panGesture->AllowSimultaneousExecution(*swipeGesture);
    panGesture->AllowSimultaneousExecution(*scaleGesture);
    swipeGesture->AllowSimultaneousExecution(*scaleGesture);
}

// Collects everything under the focus, not just the topmost object, so the marker counts even when
// other UI lies over it. Without an event system the answer is false.
bool InputRoot::CanPan(const GestureRecognizer& gesture, bool useTap) {
    captureRaycastResults.clear();
    EventSystem* events = EventSystem::current();
    if (!events) {
        return false;
    }
    PointerEventData pointer;
    pointer.position = gesture.focus();
    pointer.clickCount = 1;
    events->RaycastAll(pointer, captureRaycastResults);
    bool passes = false;
    for (const RaycastResult& result : captureRaycastResults) {
        GameObject* hit = result.gameObject.get();
        if (!hit) {
            continue;
        }
        if (hit->GetComponent<UIpassGesture>()) {
            passes = true;
        }
        // The loop does not stop at the marker, because a later hit may still belong to the bling
        // switch, which overrules it.
        if (useTap && UnderBlingToggle(hit)) {
            return false;
        }
    }
    return passes;
}

bool InputRoot::PassGate(GestureRecognizer& gesture, bool useTap) {
    if (CanPan(gesture, useTap)) {
        return true;
    }
    gesture.Reset();
    return false;
}

void InputRoot::TapGestureCallback(GestureRecognizer& gesture) {
    if (!PictureOpen()) {
        return;
    }
    if (gesture.state() == GestureRecognizerState::Possible) {
        // A new touch stops a running glide before it is known whether it becomes a tap.
        setSwiped(false);
    } else if (gesture.state() == GestureRecognizerState::Ended) {
        // The gate looks at the tap's focus, where the finger went down; the recogniser
        // knows it for sure only once the tap has ended.
        if (!CanPan(gesture, true)) {
            return;
        }
        focusV3 = {gesture.focusX(), gesture.focusY(), 0.0f};
        GamingUI::Instance()->clickCheck(focusV3);
    }
}

void InputRoot::PanGestureCallback(GestureRecognizer& gesture) {
    if (!PictureOpen() || RewardPending()) {
        return;
    }
    if (gesture.state() == GestureRecognizerState::Began) {
        PassGate(gesture, false);
    } else if (gesture.state() == GestureRecognizerState::Executing) {
        moveTo = {gesture.deltaX(), gesture.deltaY(), 0.0f};
        // Stored once, when a single step reaches the limit on one axis: (3, -10) sets the mark,
        // (9, 9) does not.
        if (!PlayerPrefs::HasKey(StoredKeys::Step2Move) &&
            (std::fabs(moveTo.x) >= kMoveMarkPixels || std::fabs(moveTo.y) >= kMoveMarkPixels)) {
            Debug::Log("set  step2Move ~ ~ ");
            PlayerPrefs::SetString(StoredKeys::Step2Move, "true");
        }
        if (CGameMain* camera = CGameMain::Instance()) {
            bool mvx = false;
            bool mvy = false;
            camera->moveTarget(moveTo, mvx, mvy);
        }
    }
}

void InputRoot::ScaleGestureCallback(GestureRecognizer& gesture) {
    if (!PictureOpen() || gesture.state() != GestureRecognizerState::Executing) {
        return;
    }
    // The cast holds because CreateGestures subscribes this callback to scaleGesture only.
    auto& pinch = static_cast<ScaleGestureRecognizer&>(gesture);
    scaleFocus = {pinch.focusX(), pinch.focusY(), 0.0f};
    float multiplier = pinch.scaleMultiplier();
    if (CGameMain* camera = CGameMain::Instance()) {
        camera->scaleTarget(multiplier, scaleFocus);
    }
    if (!PlayerPrefs::HasKey(StoredKeys::Step1Scale) && multiplier > kZoomMarkMultiplier) {
        Debug::Log("set step1Scale");
        PlayerPrefs::SetString(StoredKeys::Step1Scale, "true");
    }
}

void InputRoot::SwipeGestureCallback(GestureRecognizer& gesture) {
    if (!PictureOpen()) {
        return;
    }
    if (gesture.state() == GestureRecognizerState::Began) {
        PassGate(gesture, false);
    } else if (gesture.state() == GestureRecognizerState::Ended) {
        setSwiped(true);
        swipebtime = Time::time();
        swipe_v0 = Vector3{gesture.velocityX(), gesture.velocityY(), 0.0f} * swipespd;
        // Braking that brings the speed to zero exactly at consttime. A release at 1000 pixels per
        // second gives a start speed of 200 and a braking of -200, so the glide covers 100 pixels
        // in one second.
        swipe_a = -swipe_v0 / consttime;
        // beginS is the glide distance already applied, so each new glide has to start from zero.
        beginS = Vector3::zero();
    }
}

void InputRoot::LongPressGestureCallback(GestureRecognizer& gesture) {
    if (gesture.state() == GestureRecognizerState::Began) {
        focusV3 = {gesture.focusX(), gesture.focusY(), 0.0f};
    }
}

void InputRoot::LateUpdate() {
    checkSwipe();
}

void InputRoot::checkSwipe() {
    CGameMain* camera = CGameMain::Instance();
    if (!swiped() || !camera) {
        return;
    }
    float t = Time::time() - swipebtime;
    if (t > consttime) {
        setSwiped(false);
        // Clamped so the last step lands on the end point; past consttime the formula would run
        // backwards, for instance 75 instead of 100 at 1.5 seconds.
        t = consttime;
    }
    Vector3 s = swipe_v0 * t + swipe_a * (0.5f * t * t);
    bool mvx = false;
    bool mvy = false;
    // s is the total distance since release, so only the part added since the previous frame is
    // moved.
    camera->moveTarget(s - beginS, mvx, mvy);
    // An axis reported back by moveTarget is dropped from the glide. Its distance is cleared along
    // with speed and braking, otherwise the next difference would pull the picture back by all it
    // had glided.
    if (mvx) {
        swipe_v0.x = 0.0f;
        swipe_a.x = 0.0f;
        s.x = 0.0f;
    }
    if (mvy) {
        swipe_v0.y = 0.0f;
        swipe_a.y = 0.0f;
        s.y = 0.0f;
    }
    if (mvx && mvy) {
        setSwiped(false);
    }
    beginS = s;
}
