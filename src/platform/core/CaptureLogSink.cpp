/*
 * Stores log lines in the order written and searches them by plain, case-sensitive substring; an
 * empty fragment matches every line.
 */
#include "platform/core/CaptureLogSink.h"

#include <algorithm>

void CaptureLogSink::Write(LogType type, std::string_view text) {
    // Copies the text, since the view need not outlive the call.
    lines_.push_back({type, std::string(text)});
}

bool CaptureLogSink::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool CaptureLogSink::Contains(LogType type, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.type == type && l.text.find(fragment) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t CaptureLogSink::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}
