// The maker's document server (its host is a build setting): the privacy policy and the
// terms of use, opened in the system browser from the consent panel and the settings panel.
#pragma once

#include <string>

class DocumentServer {
  public:
    static constexpr const char* kPrivacyPath = "/fennick_coloring/Privacy_policy_cn.html";
    static constexpr const char* kTermsPath = "/fennick_coloring/Terms_of_use_cn.html";

    // The document at path on the server; empty (with a warning) when no host is set.
    static std::string Url(const std::string& path);
    // Opens the document in the browser; nothing (after the warning) without a host.
    static void Open(const std::string& path);
};
