/*
 * Moves a material's texture offset at random from an endless routine, which ends early when there
 * is no mesh renderer.
 */
#include "effects/RandomPos.h"

#include "platform/core/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <random>

void RandomPos::Start() {
    StartCoroutine(Shimmer());
}

Routine RandomPos::Shimmer() {
    myRend = GetComponent<MeshRenderer>();
    if (!myRend) {
        Debug::LogWarning("RandomPos: " + gameObject()->name() + " has no mesh renderer to shimmer");
        co_return;
    }
    // Static, so the generator is seeded once and shared by all these components.
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<float> offset(-kReach, kReach);
    while (true) {
        co_await WaitForSeconds{deltaTime};
        // Tested every round, because the renderer or its material may go during the wait.
        if (myRend && myRend->sharedMaterial()) {
            myRend->sharedMaterial()->SetVector("_Offset", {offset(engine), offset(engine), 0.0f, 0.0f});
        }
    }
}
