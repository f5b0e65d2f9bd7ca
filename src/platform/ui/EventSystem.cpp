/*
 * Turns touch and wheel input into pointer events on UI objects. Update feeds the frame's touch
 * events to Press, Move and Release, which share one PointerEventData per finger in pointers_,
 * from press to release. Each finds the topmost graphic under the point with a raycast over the
 * registered canvases, then ExecuteEvents finds the handler. Press fixes who gets the up, click
 * and drag events; the later steps use those targets rather than whatever the finger is over by
 * then.
 */
#include "platform/ui/EventSystem.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

// The system enabled last wins; when it is disabled, the one enabled before it takes over again.
EventSystem* EventSystem::current() {
    return systems_.empty() ? nullptr : systems_.back();
}

void EventSystem::OnEnable() {
    // Removed before being added, so a system is listed once and moves to the end.
    systems_.erase(std::remove(systems_.begin(), systems_.end(), this), systems_.end());
    systems_.push_back(this);
}

void EventSystem::OnDisable() {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), this), systems_.end());
    // Presses under way are forgotten; a later move or release of those fingers finds no entry and
    // is ignored.
    pointers_.clear();
}

// Grows with the screen's density above 160 dpi and never shrinks below it: a setting of 10 pixels
// becomes 20 at 320 dpi and stays 10 at 120.
float EventSystem::dragThreshold() const {
    return static_cast<float>(pixelDragThreshold_) * std::max(1.0f, Screen::dpi() / 160.0f);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (Canvas* canvas : CanvasRegistry::CanvasesInDrawOrder()) {
        if (!canvas->isActiveAndEnabled()) {
            continue;
        }
        // Hits are tested against current rects, even if the scene changed after the last layout.
        canvas->UpdateIfChanged();
        int order = canvas->sortingOrder();
        CanvasWalker::Walk(*canvas->gameObject(), [&](GameObject& object, const CanvasWalker::State& state) {
            // Masks below can only narrow the clip, so a point outside it misses the whole
            // subtree.
            if (!CanvasWalker::ClipContains(state, screenPoint)) {
                return false;
            }
            for (const auto& component : object.components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->isActiveAndEnabled()) {
                    continue;
                }
                // Counts active graphics across the canvases whether or not they are hit, so a
                // higher depth means drawn later.
                ++depth;
                if (graphic->raycastTarget() && state.blocksRaycasts && graphic->Raycast(screenPoint)) {
                    hits.push_back(
                        {Ref<GameObject>(&object), Ref<Graphic>(graphic), screenPoint, order, depth});
                }
            }
            return true;
        });
    }
    // Collected in drawing order, back to front; reversed so that the first result is the topmost
    // one.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results = RaycastAll(eventData.position);
}

RaycastResult EventSystem::FirstHit(Vector2 screenPoint) {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    // Prefers the live touch position and falls back to the position stored for a pressed pointer.
    // An unknown finger is over nothing.
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == fingerId) {
            return !RaycastAll(touch.position).empty();
        }
    }
    if (const PointerEventData* data = pointer(fingerId)) {
        return !RaycastAll(data->position).empty();
    }
    return false;
}

const PointerEventData* EventSystem::pointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (object == selected_.get()) {
        return;
    }
    PointerEventData data;
    GameObject* previous = selected_.get();
    // Changed before the handlers run, so a handler that selects the same object again returns at
    // once instead of looping.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(
        previous, data, [](IDeselectHandler& h, PointerEventData& d) { h.OnDeselect(d); });
    ExecuteEvents::Execute<ISelectHandler>(object, data,
                                           [](ISelectHandler& h, PointerEventData& d) { h.OnSelect(d); });
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    // Compares the handler found up the hierarchy, so pressing a child of the selected object
    // keeps the selection. Pressing elsewhere just clears it; selecting the new object is not done
    // here.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.get()) {
        SetSelectedGameObject(nullptr);
    }
}

void EventSystem::Update() {
    // With several systems enabled, the current one alone handles input, so no event is sent
    // twice.
    if (this != current()) {
        return;
    }
    for (const TouchEvent& event : Input::events()) {
        ProcessTouch(event);
    }
    if (Input::mouseScrollDelta() != 0.0f) {
        ProcessScroll(Input::scrollPosition(), Input::mouseScrollDelta());
    }
}

void EventSystem::ProcessTouch(const TouchEvent& event) {
    switch (event.phase) {
    case TouchPhase::Began:
        Press(event);
        break;
    case TouchPhase::Moved:
        Move(event);
        break;
    case TouchPhase::Ended:
        Release(event, false);
        break;
    case TouchPhase::Canceled:
        Release(event, true);
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void EventSystem::Press(const TouchEvent& event) {
    if (pointers_.count(event.fingerId) > 0) {
        // The release of the previous touch of this finger never came.
        Release({event.fingerId, pointers_[event.fingerId].position, TouchPhase::Canceled, event.time}, true);
    }
    PointerEventData& d = pointers_[event.fingerId];
    d = PointerEventData{};
    d.pointerId = event.fingerId;
    d.position = event.position;
    d.pressPosition = event.position;
    d.eligibleForClick = true;
    d.clickCount = 1;
    d.clickTime = event.time;
    d.pointerCurrentRaycast = FirstHit(event.position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    // Comes before OnPointerDown, so a selection made by that handler is not cleared by the same
    // press.
    DeselectIfSelectionChanged(over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, d, [](IPointerDownHandler& h, PointerEventData& data) { h.OnPointerDown(data); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Without a pointer-down handler, the click handler stands in as the pressed object, so it
    // gets the pointer-up and is the one compared with the drag target.
    d.pointerPress = pressed ? pressed : click;
    d.pointerClick = click;
    d.rawPointerPress = over;
    // Looked up by IDragHandler, so an object that has just the begin or end interface does not
    // become the drag target.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent before any movement; a handler can clear useDragThreshold here to make the first move
    // start the drag.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.get(), d, [](IInitializePotentialDragHandler& h, PointerEventData& data) {
            h.OnInitializePotentialDrag(data);
        });
}

void EventSystem::Move(const TouchEvent& event) {
    auto it = pointers_.find(event.fingerId);
    // A move without a press on record is ignored.
    if (it == pointers_.end()) {
        return;
    }
    PointerEventData& d = it->second;
    // Taken before the position is overwritten, so it is the step since the last event, not since
    // the press.
    d.delta = event.position - d.position;
    d.position = event.position;
    d.pointerCurrentRaycast = FirstHit(event.position);
    ProcessDrag(d);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    if (!d.pointerDrag) {
        return;
    }
    float threshold = dragThreshold();
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag. Distance counts from the press, so slow movement adds up.
    bool pastThreshold =
        !d.useDragThreshold || (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold;
    if (!d.dragging && pastThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            d.pointerDrag.get(), d,
            [](IBeginDragHandler& h, PointerEventData& data) { h.OnBeginDrag(data); });
        d.dragging = true;
    }
    if (!d.dragging) {
        return;
    }
    // Dragging a list by a button inside it: the button gets its pointer-up now and loses the
    // click. Clearing pointerPress makes this happen once per drag. When one object takes both
    // press and drag, the click stays possible.
    if (d.pointerPress && !(d.pointerPress == d.pointerDrag)) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            d.pointerPress.get(), d,
            [](IPointerUpHandler& h, PointerEventData& data) { h.OnPointerUp(data); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Reached by the move that began the drag as well, so OnBeginDrag is followed at once by a
    // first OnDrag.
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), d,
                                         [](IDragHandler& h, PointerEventData& data) { h.OnDrag(data); });
}

void EventSystem::Release(const TouchEvent& event, bool canceled) {
    auto it = pointers_.find(event.fingerId);
    if (it == pointers_.end()) {
        return;
    }
    // Works on a copy with the entry already erased, so the handlers see the finger as gone and
    // can't disturb the data in use here.
    PointerEventData d = it->second;
    pointers_.erase(it);
    d.delta = event.position - d.position;
    d.position = event.position;
    d.pointerCurrentRaycast = FirstHit(event.position);
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    ExecuteEvents::Execute<IPointerUpHandler>(
        d.pointerPress.get(), d, [](IPointerUpHandler& h, PointerEventData& data) { h.OnPointerUp(data); });
    GameObject* upClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Clicks when the release finds the same click handler as the press, even over another child
    // of it. A click rules out a drop, and a cancelled touch gets neither.
    if (!canceled && d.eligibleForClick && d.pointerClick && d.pointerClick == upClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            d.pointerClick.get(), d,
            [](IPointerClickHandler& h, PointerEventData& data) { h.OnPointerClick(data); });
    } else if (!canceled && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            over, d, [](IDropHandler& h, PointerEventData& data) { h.OnDrop(data); });
    }
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // Sent last, after any drop, and for cancelled touches too, so a drag that began is closed.
    if (d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(
            d.pointerDrag.get(), d, [](IEndDragHandler& h, PointerEventData& data) { h.OnEndDrag(data); });
    }
}

void EventSystem::ProcessScroll(Vector2 position, float delta) {
    if (delta == 0.0f) {
        return;
    }
    // Uses event data of its own, so scrolling leaves the fingers' presses and drags untouched.
    PointerEventData d;
    d.position = position;
    d.scrollDelta = {0.0f, delta};
    d.pointerCurrentRaycast = FirstHit(position);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
        d.pointerCurrentRaycast.gameObject.get(), d,
        [](IScrollHandler& h, PointerEventData& data) { h.OnScroll(data); });
}
