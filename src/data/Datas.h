// A list of catalogue entries as the document gives it, wrapped as {"data": [entry, ...]}:
// the typed reader the catalogue runs over each of its picture lists.
#pragma once

#include "data/JsonConfigOne.h"

#include <optional>
#include <string>
#include <vector>

class Datas {
  public:
    std::vector<JsonConfigOne> data;

    // All entries of the text, or nullopt with the reason in `error` when the text is not
    // JSON, has no "data" list, or any entry is malformed (then none is returned).
    static std::optional<Datas> FromJsonText(const std::string& text, std::string& error);
};
