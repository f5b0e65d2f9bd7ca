// The root of a piece of user interface drawn over the world in screen space. A root
// canvas sizes its RectTransform to the screen in layout units (screen pixels divided by
// the CanvasScaler's factor), lays its layout groups out and draws its graphics back to
// front. Canvases draw in sortingOrder, equal orders in hierarchy order. A Canvas below
// another canvas is drawn as part of it. Leaves out world-space and camera canvases.
#pragma once

#include "platform/core/Rect.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

class RenderContext;

class Canvas : public UIBehaviour {
  public:
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);
    // Screen pixels per layout unit (1 without a CanvasScaler).
    float scaleFactor() const;
    // No Canvas above this one.
    bool isRootCanvas() const;
    // The screen's safe area (Screen::safeArea) in this canvas's layout units, in the
    // coordinates of the root's rect (origin at its centre, as RectTransform::rect).
    Rect safeArea() const;

    // Sizes the root to the screen and lays the layout groups out if anything changed
    // since the last time; ForceUpdate does it regardless.
    void UpdateIfChanged();
    void ForceUpdate();
    // Every enabled root canvas, now.
    static void ForceUpdateCanvases();

    void Draw(RenderContext& context);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    const char* TypeName() const override { return "Canvas"; }

  private:
    void UpdatePlacement();

    int sortingOrder_ = 0;
    uint64_t updatedVersion_ = 0;
    bool registered_ = false;
};
