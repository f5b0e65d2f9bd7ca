// What the two small remote documents of the splash (the settings and the A/B test) share:
// the request with its time-out, integers given as numbers or as digits, and the copies
// built into the application.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

class WebRequest;

class RemoteDocument {
  public:
    // A GET of url with the 4-second time-out, not yet sent; an empty url is logged first.
    static std::shared_ptr<WebRequest> Request(const std::string& url);
    // The integer of object[field] (a number, or up to nine digits); throws
    // std::runtime_error naming the field when it is missing or of another kind.
    static int IntegerField(const nlohmann::json& object, const std::string& field);
    // The built-in text resource; "{}" (after an error line) when it is missing.
    static std::string BuiltIn(const std::string& name);
};
