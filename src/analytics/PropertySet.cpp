#include "analytics/PropertySet.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A float widened to double prints its binary noise (0.1f -> 0.10000000149011612). Going
// through the float's own shortest decimal keeps what the caller meant.
double ShortestDouble(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

} // namespace

PropertySet& PropertySet::Set(const std::string& key, const std::string& value) {
    values_[key] = value;
    return *this;
}

PropertySet& PropertySet::Set(const std::string& key, const char* value) {
    return Set(key, std::string(value ? value : ""));
}

PropertySet& PropertySet::Set(const std::string& key, int value) {
    values_[key] = value;
    return *this;
}

PropertySet& PropertySet::Set(const std::string& key, float value) {
    if (std::isfinite(value)) {
        values_[key] = ShortestDouble(value);
    } else {
        values_[key] = nullptr;
    }
    return *this;
}

PropertySet& PropertySet::Set(const std::string& key, bool value) {
    values_[key] = value;
    return *this;
}

bool PropertySet::Contains(const std::string& key) const {
    return values_.contains(key);
}

// Text typed by the player may not be valid UTF-8: bad bytes become U+FFFD instead of
// making the writer throw.
std::string PropertySet::ToJson() const {
    return values_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string PropertySet::ToJson(const PropertySet* set) {
    return set ? set->ToJson() : "null";
}
