/*
 * Sets up the localization root, only on the instance that is kept.
 */
#include "data/Config.h"

#include "data/LocalizationRoot.h"

void Config::Awake() {
    if (!KeepFirstInstance()) {
        return;
    }
    gameObject()->AddComponent<LocalizationRoot>()->InitLocalization();
}
