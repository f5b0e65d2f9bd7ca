// The warnings and the error of one SVG import: each kind of warning is written once per
// document, and the first error ends the import (later ones are not written).
#pragma once

#include <set>
#include <string>
#include <string_view>

class SvgDiagnostics {
  public:
    // Writes the warning the first time its kind comes up in this document.
    void WarnOnce(std::string_view kind, std::string_view message);
    void Fail(std::string_view message);
    bool Failed() const { return failed_; }

  private:
    std::set<std::string, std::less<>> warned_;
    bool failed_ = false;
};
