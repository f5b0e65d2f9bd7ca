/*
 * Looks up the toggle on its own object once, warns when there is none, and reads its state live.
 */
#include "coloring/BlingToggle.h"

#include "platform/core/Debug.h"
#include "platform/ui/Toggle.h"

void BlingToggle::Awake() {
    myToogle = GetComponent<Toggle>();
    if (!myToogle) {
        Debug::LogWarning("BlingToggle: the object \"" + gameObject()->name() + "\" has no toggle");
    }
}

bool BlingToggle::isOn() const {
    return myToogle && myToogle->isOn();
}
