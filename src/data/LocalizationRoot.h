// The interface texts of the current language, from the built-in table "location": lines
// of "Key|Cn|En" cells under a header line, a backslash-n in a text standing for a line
// break. Lookups of a key that is not there answer empty text.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <unordered_map>

class LocalizationRoot : public Component {
  public:
    static constexpr const char* kTableName = "location";

    static LocalizationRoot* inst() { return instance_.get(); }

    std::unordered_map<std::string, std::string> localizedText;
    std::string missingTextString;

    // Registers the instance and loads the column of the interface language (UIMain.lang).
    void InitLocalization();
    // Loads the column whose header starts with langString ("Cn", "En"); column 1 when none
    // does. Lines without that column, and a key seen before, are skipped with a warning.
    void AddLcalFile(const std::string& langString);
    const std::string& GetLocalizedValue(const std::string& key) const;

  private:
    static inline Ref<LocalizationRoot> instance_;
};
