/*
 * Gives readers of small remote documents a ready request, strict integer fields and a built-in
 * text to fall back on; the caller still has to send the request and catch what a bad field
 * throws.
 */
#include "data/RemoteDocument.h"

#include "platform/core/Debug.h"
#include "platform/files/Resources.h"
#include "platform/net/WebRequest.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

std::shared_ptr<WebRequest> RemoteDocument::Request(const std::string& url) {
    if (url.empty()) {
        Debug::LogError("url get error :  url is null or empty!");
    }
    std::shared_ptr<WebRequest> request = WebRequest::Get(url);
    request->setTimeout(WebRequest::kDefaultTimeoutSeconds);
    return request;
}

int RemoteDocument::IntegerField(const nlohmann::json& object, const std::string& field) {
    auto it = object.find(field);
    if (it == object.end()) {
        throw std::runtime_error(field + " is missing");
    }
    if (it->is_number_integer()) {
        return it->get<int>();
    }
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        // Nine digits at most stay below int's limit of 2147483647, so std::stoi cannot overflow:
        // "007" gives 7, while "-5", " 5" and a ten-digit text fall through to the throw below.
        if (!text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos) {
            return std::stoi(text);
        }
    }
    throw std::runtime_error(field + " is not an integer: " + it->dump());
}

std::string RemoteDocument::BuiltIn(const std::string& name) {
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Debug::LogError("the built-in document \"" + name + "\" is missing");
    }
    return text.value_or("{}");
}
