#include "tutorial/TutorialGroup.h"

#include "data/StoredKeys.h"
#include "platform/storage/PlayerPrefs.h"

std::string TutorialGroup::Current() {
    return PlayerPrefs::GetString(StoredKeys::PlayerABState);
}

bool TutorialGroup::HasStepTutorial() {
    std::string group = Current();
    return group == "B" || group == "C";
}
