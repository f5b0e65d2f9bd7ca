// The completion screen's hints for the first finished pictures: the first time the save
// hint and then the next-picture hint, each shown by an effect controller for two seconds;
// on later completions only the next-picture hint. The stored "fisterOpenEnd" counts the
// showings: -1 (never), 1 (shown), 999 (silenced for good by the completion screen).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FingerDownAnim;
class PZG_Base;

class GuideEndPanel : public Component {
  public:
    Ref<PZG_Base> pZG_Base;
    Ref<PZG_Base> pZG_Base_2;
    Ref<FingerDownAnim> _saveAnim;
    Ref<FingerDownAnim> _nextAnim;

    void Start() override;
    Routine OpenEndPanel();
};
