// The data folder as a "file://" address, and a whole-file writer that accepts such an
// address. Paths are used as given: callers check names from outside before building them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class CFunc {
  public:
    static inline const std::string filelink = "file://";

    // "file://" directly followed by the persistent data folder (no separator added).
    static std::string GetLocalPath();
    // path without every "file://" when it starts with one; otherwise path unchanged.
    static std::string ReplaceFileStart(const std::string& path);
    // The folder part of path, after "\" has become "/" and ReplaceFileStart.
    static std::string GetFileDirectory(const std::string& path);
    // Writes data as the whole file at path (a "file://" address or a plain path),
    // creating missing folders and replacing an existing file. The write is atomic: a crash
    // leaves the old file or the new one. A failure is logged; nothing is retried.
    static void StreamWriter(const std::string& path, std::span<const uint8_t> data);
};
