// One picture of the catalogue: its position (`id`), its template (`svgInfoName`, which
// names the picture's SVG "svginfos/<name>" and thumbnail "Svg/<name>"), its current name
// (the template's newest saved record, else the bare template name) and its lock type.
#pragma once

#include <string>
#include <string_view>

class JsonConfigOne;

class levelXML {
  public:
    int id = 0;
    std::string name;
    std::string svgInfoName;
    // 0 free; 1 or 2 locked behind a rewarded ad; both set from the document's "type".
    int type = 0;
    int picType = 0;

    void InitJson(const JsonConfigOne& configOne, int _index);
    // Takes up the template's newest record as the current name (after a save or delete).
    void ResSelf();

    // Template names come from the catalogue document and become parts of record names,
    // file names and resource names, so a name that could leave its folder or break a
    // record name is refused: empty, ".", "..", or holding "/", "\", ":", NUL or "-".
    static bool IsSafeTemplateName(std::string_view name);
    // A bare template name, or a record: a safe template name, "-" and digits.
    static bool IsSafeEntryName(std::string_view name);
    // The text before the first "-" (the whole name when there is none).
    static std::string TemplateNameOf(std::string_view name);
};
