// The base of a picture cell, as the thumbnail loader sees it: LoadRoot hands a cell its
// thumbnail through this type without knowing the menu's cells.
#pragma once

#include "platform/core/Component.h"

#include <string>

class SvgOneBase : public Component {
  public:
    // Shows the thumbnail of fileName (a template or record name); localName is the
    // record the cell stands for, or empty for a catalogue cell.
    virtual void SetRawImage(const std::string& fileName, const std::string& localName) = 0;
};
