// Whole-file reads and writes for the data and assets folders, and the checks that keep a
// name from outside inside its folder. Writes are atomic (temp file, then rename) so a crash
// leaves either the old or the new file. No streaming, no locking.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class FileUtil {
  public:
    // The file's bytes; nullopt when it does not exist (silently) or cannot be read (warning).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // Writes data to a temp file beside path, flushes it to disk and renames it over path.
    // False (after an error line) when anything fails; path is then unchanged.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view data);
    // Whether path is an existing regular file.
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path);

    // A relative path made of plain names: not empty, not absolute, no ".." part, no
    // backslash, no NUL. Joined to a folder it stays inside that folder.
    static bool IsSafeRelativePath(std::string_view name);
    // One plain file name: a safe relative path without "/" that is not "." or "..".
    static bool IsSafeFileName(std::string_view name);
};
