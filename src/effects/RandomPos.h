// A shimmering surface: every `deltaTime` seconds the texture offset ("_Offset") of the
// shared material of the mesh renderer on its object jumps to a random point in
// [-2.5, 2.5] on both axes. Every object that shares the material shimmers with it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class MeshRenderer;

class RandomPos : public Component {
  public:
    static constexpr float kReach = 2.5f;

    float deltaTime = 0.7f;
    Ref<MeshRenderer> myRend;

    void Start() override;

  private:
    Routine Shimmer();
};
