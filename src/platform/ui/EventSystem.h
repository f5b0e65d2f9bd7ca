// Turns the frame's touches (Input::events(); the mouse is finger 0) into pointer events
// on the user interface: down, up, click, potential drag, begin-drag, drag, end-drag, drop,
// and wheel scrolls. A press becomes a drag once the finger has moved pixelDragThreshold
// pixels (10 at 160 dpi, more on denser screens) from where it went down. When the drag
// goes to another object than the press (a button inside a scroll view), the press is
// released and there is no click; an object that takes both still gets the click, with
// eventData.dragging set, as in the engine the game was designed for. Each event goes to the first object up
// the hierarchy that handles it. The UI raycast returns every graphic under a point, front first. The newest
// enabled EventSystem is the current one; others stay idle. Leaves out hover (enter/exit) events, keyboard
// navigation and double-click counting.
#pragma once

#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIBehaviour.h"

#include <map>
#include <vector>

class EventSystem : public UIBehaviour {
  public:
    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void setPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    // The threshold in screen pixels for this screen's density.
    float dragThreshold() const;

    // Every raycast-target graphic under the screen point (origin bottom-left), front
    // first, skipping parts whose canvas groups do not block raycasts and parts clipped
    // away by rect masks. Canvases are laid out first if anything changed.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The same at the event's position, into results (cleared first).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the finger (or the mouse, finger 0) is over any UI element now.
    bool IsPointerOverGameObject(int fingerId = 0) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

    // The frame's input goes through these; scripts and tests may call them directly.
    void ProcessTouch(const TouchEvent& event);
    void ProcessScroll(Vector2 position, float delta);
    // The state of a finger that is down; null otherwise.
    const PointerEventData* pointer(int fingerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const char* TypeName() const override { return "EventSystem"; }

  private:
    static RaycastResult FirstHit(Vector2 screenPoint);
    void Press(const TouchEvent& event);
    void Move(const TouchEvent& event);
    void Release(const TouchEvent& event, bool canceled);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* over);

    int pixelDragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    static inline std::vector<EventSystem*> systems_;
};
