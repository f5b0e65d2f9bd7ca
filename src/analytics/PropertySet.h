// The properties of one analytics report: keys in the order they were set, each holding a
// string, an int, a float or a bool. It travels to the SDK as compact JSON object text.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

class PropertySet {
  public:
    // Setting a key that is already there replaces its value in its first position.
    PropertySet& Set(const std::string& key, const std::string& value);
    PropertySet& Set(const std::string& key, const char* value);
    PropertySet& Set(const std::string& key, int value);
    PropertySet& Set(const std::string& key, float value);
    PropertySet& Set(const std::string& key, bool value);

    bool Contains(const std::string& key) const;
    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }

    // Compact JSON object text, keys in insertion order: strings quoted and escaped, ints
    // without decimals, booleans true/false, floats as the shortest decimal that reads back
    // as the same float (0.1f is 0.1; a whole float keeps ".0", as in 2.0). A float that is
    // not finite is written as null; bytes that are not UTF-8 become U+FFFD. The empty
    // set is {}.
    std::string ToJson() const;
    // The same, and the text null for a missing set.
    static std::string ToJson(const PropertySet* set);

  private:
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};
