// The picture root: the one object the camera moves and scales, holding the six layer
// containers that the importer fills.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

class SvgPivot : public VelSingleMono<SvgPivot> {
  public:
    Ref<GameObject> whiteColor; // "color"
    Ref<GameObject> shadow;     // "multiply"
    Ref<GameObject> lighting;   // "screen"
    Ref<GameObject> line;       // "line"
    Ref<GameObject> swatches;   // "swatches"
    Ref<GameObject> bg;         // "bg"
};
