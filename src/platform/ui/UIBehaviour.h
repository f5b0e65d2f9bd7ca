// Base of every user-interface component: a class name for the UI dump and the scripts,
// and the object's RectTransform. Leaves out the editor-only hooks of the engine's base.
#pragma once

#include "platform/core/Component.h"

class RectTransform;

class UIBehaviour : public Component {
  public:
    // The class name as the scene and the dump show it ("Button", "ScrollRect").
    virtual const char* TypeName() const = 0;
    // Null when the object was made with a plain Transform.
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }
};
