// The home page: builds the outer list of the title banner and the catalogue grid row once
// the catalogue is loaded, and answers the heights of the two row templates.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <string>

class Transform;

namespace VEL::Lists {
class CenterPageListAdapter;
}

class CenterPageController : public VelSingleMono<CenterPageController> {
  public:
    Ref<VEL::Lists::CenterPageListAdapter> gameCenterListAdapter;
    // The container searched for the title banner's panel.
    Ref<Transform> ViewsTrans;
    // The height the grid row was given.
    float centerRootHeight = 0.0f;

    // Called once by UIMain.Init.
    void InitPageList();
    VEL::Lists::CenterPageListAdapter* GetMainAdapter() const { return gameCenterListAdapter.get(); }
    // The height of the "titleObj" or "centerObj" row template; 0 for any other type.
    float GetHeightByType(const std::string& type) const;

  private:
    void InitGameCenterListAdapter();
    void CreateGameCenterListAdapter();
    // Has the title panel under ViewsTrans show the banner of the interface language.
    void GetComponentByViewsTrans();
};
