// The catalogue's continue dialog (the completion panel in "home" mode) acts through this:
// continue reopens the picture's newest record, restart (the duplicate button) starts a
// fresh record of the same template.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Routine.h"

#include <string>

class MainCountineUI : public VelSingleMono<MainCountineUI> {
  public:
    std::string levelName;
    std::string svg;
    int id = 0;
    std::string picType;

    void InitCountineUI(const std::string& _levelName, const std::string& _svg, int _id,
                        const std::string& _picType);
    void OnClickContinue();
    void OnClickDuplicate();
    // state true: restart.
    Routine MainItemEnterGame(bool state);

  private:
    void Report(const std::string& eventName) const;
};
