// Overrides the layout sizes of its object for the layout group above (it outranks the
// sizes Image and Text report), or takes the object out of the layout. A negative value
// means "not set". The game's cell templates set their preferred size here.
#pragma once

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore);
    float minWidth() const override { return minWidth_; }
    void setMinWidth(float value);
    float minHeight() const override { return minHeight_; }
    void setMinHeight(float value);
    float preferredWidth() const override { return preferredWidth_; }
    void setPreferredWidth(float value);
    float preferredHeight() const override { return preferredHeight_; }
    void setPreferredHeight(float value);
    float flexibleWidth() const override { return flexibleWidth_; }
    void setFlexibleWidth(float value);
    float flexibleHeight() const override { return flexibleHeight_; }
    void setFlexibleHeight(float value);
    int layoutPriority() const override { return layoutPriority_; }
    void setLayoutPriority(int priority);

    void OnEnable() override;
    void OnDisable() override;

    const char* TypeName() const override { return "LayoutElement"; }

  private:
    void Set(float& field, float value);

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};
