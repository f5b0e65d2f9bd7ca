/*
 * Filters log output: warnings are compared by kind alone, so a later one is dropped even when its
 * text names another element.
 */
#include "platform/svg/SvgDiagnostics.h"

#include "platform/core/Debug.h"

void SvgDiagnostics::WarnOnce(std::string_view kind, std::string_view message) {
    if (warned_.find(kind) != warned_.end()) {
        return;
    }
    warned_.emplace(kind);
    Debug::LogWarning(message);
}

void SvgDiagnostics::Fail(std::string_view message) {
    if (failed_) {
        return;
    }
    failed_ = true;
    Debug::LogError(std::string("SVG import failed: ") + std::string(message));
}
