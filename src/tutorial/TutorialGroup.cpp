/*
 * Both queries ask ABTestConfig afresh on each call; no group is cached here.
 */
#include "tutorial/TutorialGroup.h"

#include "data/ABTestConfig.h"

std::string TutorialGroup::Current() {
    return ABTestConfig::GetPlayerABState();
}

bool TutorialGroup::HasStepTutorial() {
    return ABTestConfig::IsStepTutorialGroup(Current());
}
