/*
 * Settles at construction which saved record a thumbnail request means, copying the matching
 * record's name over the requested one; without a GameRoot or a match the name stays as given.
 */
#include "data/GetTextureCommand.h"

#include "data/GameRoot.h"

GetTextureCommand::GetTextureCommand(const std::string& name, RawImage* control, bool state, bool isMy)
    : templateName(name), thumbnailRawImage(control), executingState(state), isMyPanel(isMy) {
    GameRoot* root = GameRoot::inst();
    if (!root) {
        return;
    }
    for (const std::string& record : root->playerSaveData) {
        bool matches = isMy ? record.find(name) != std::string::npos : record == name;
        if (matches) {
            templateName = record;
        }
    }
}
