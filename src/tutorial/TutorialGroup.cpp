#include "tutorial/TutorialGroup.h"

#include "data/ABTestConfig.h"

std::string TutorialGroup::Current() {
    return ABTestConfig::GetPlayerABState();
}

bool TutorialGroup::HasStepTutorial() {
    std::string group = Current();
    return group == "B" || group == "C";
}
