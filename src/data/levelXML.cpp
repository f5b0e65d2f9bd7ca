/*
 * Fills one catalogue picture and applies the naming rule its records follow. The current name is
 * looked up from the template name both on loading and on refresh, so the template name must stay
 * unchanged.
 */
#include "data/levelXML.h"

#include "data/GameRoot.h"
#include "data/JsonConfigOne.h"
#include "platform/files/FileUtil.h"

#include <algorithm>

namespace {

// Without the player data store (tools, tests of the catalogue alone) nothing is saved.
std::string CurrentNameOf(const std::string& templateName) {
    GameRoot* root = GameRoot::inst();
    return root ? root->GetPlayerData(templateName) : templateName;
}

} // namespace

void levelXML::InitJson(const JsonConfigOne& configOne, int _index) {
    id = _index;
    name = CurrentNameOf(configOne.svgname);
    type = configOne.type;
    picType = configOne.type;
    svgInfoName = configOne.svgname;
}

void levelXML::ResSelf() {
    name = CurrentNameOf(svgInfoName);
}

bool levelXML::IsSafeTemplateName(std::string_view name) {
    return FileUtil::IsSafeFileName(name) && name.find_first_of(":-") == std::string_view::npos;
}

bool levelXML::IsSafeEntryName(std::string_view name) {
    // Splits at the first dash: "cat-12" gives "cat" and "12" and passes, while "cat-1-2" leaves
    // "1-2", whose dash is no digit, and fails.
    size_t dash = name.find('-');
    if (dash == std::string_view::npos) {
        return IsSafeTemplateName(name);
    }
    // The empty check is needed because `all_of` is true for no characters, which would let "cat-"
    // pass.
    std::string_view stamp = name.substr(dash + 1);
    return IsSafeTemplateName(name.substr(0, dash)) && !stamp.empty() &&
           std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string levelXML::TemplateNameOf(std::string_view name) {
    return std::string(name.substr(0, name.find('-')));
}
