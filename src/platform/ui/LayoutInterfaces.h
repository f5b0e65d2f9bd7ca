// The roles in automatic layout, as small interfaces a component may take on:
//   ILayoutElement        reports min / preferred / flexible sizes (Image, Text, LayoutElement,
//                         layout groups); negative means "no opinion".
//   ILayoutController     sets RectTransforms: first every horizontal size, then every vertical.
//   ILayoutSelfController a controller of its own rect (ContentSizeFitter), run before the
//                         groups of the same object.
//   ILayoutIgnorer        leaves its object out of its parent's layout group.
#pragma once

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called children first before sizes are read (groups gather their children here).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // The element with the highest priority that has a value wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};
