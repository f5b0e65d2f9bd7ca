// The pointer events a component can take, one small interface each, sent by the
// EventSystem to the first object up the hierarchy from the one under the finger that has
// an enabled component with that interface (so a click on a button's label reaches the
// button):
//   IPointerDownHandler / IPointerUpHandler   the finger went down on / came up from it
//   IPointerClickHandler                      down and up on it without a drag in between
//   IInitializePotentialDragHandler           a drag may follow (stop scrolling now)
//   IBeginDragHandler / IDragHandler / IEndDragHandler   moved past the drag threshold,
//                                             each move after that, and the release
//   IDropHandler                              a drag was released over it
//   IScrollHandler                            the mouse wheel turned over it
//   ISelectHandler / IDeselectHandler         it became / stopped being the selection
#pragma once

struct PointerEventData;

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& eventData) = 0;
};

class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};
