// My works' continue dialog (the completion panel in "mypic" mode) acts through this:
// continue reopens the chosen record, restart (the duplicate button) starts a fresh record
// of its template, delete takes the record off the saved list (its progress stays).
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Routine.h"

#include <string>

class MyCountineUI : public VelSingleMono<MyCountineUI> {
  public:
    std::string levelName;
    std::string svg;
    int id = 0;
    std::string picType;

    void InitMyCountineUI(const std::string& _levelName, const std::string& _svg, int _id,
                          const std::string& _picType);
    void OnClickContinue();
    void OnClickDuplicate();
    void OnClickDelete();
    // state true: restart.
    Routine MyItemEnterGame(bool state);

  private:
    void Report(const std::string& eventName) const;
};
