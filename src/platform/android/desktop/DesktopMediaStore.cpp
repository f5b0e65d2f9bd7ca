/*
 * Copies a file into a folder under the data folder, in the order source check, folder creation,
 * naming, copy. A failed step logs a warning and returns false before the next one starts.
 */
#include "platform/android/desktop/DesktopMediaStore.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// For a source "/tmp/shot.png", the name "cat" becomes "cat.png", "cat.jpg" stays as it is, and a
// refused name gives "shot.png".
std::string DesktopMediaStore::TargetName(const std::string& source, const std::string& fileName) {
    fs::path own = fs::path(source).filename();
    if (fileName.empty() || !FileUtil::IsSafeFileName(fileName)) {
        return own.string();
    }
    fs::path name(fileName);
    if (!name.has_extension()) {
        name += own.extension();
    }
    return name.string();
}

bool DesktopMediaStore::Copy(const std::string& source, const std::string& folder,
                             const std::string& fileName) {
    if (!FileUtil::Exists(source)) {
        Debug::LogWarning("Desktop SDK: nothing to copy at " + source);
        return false;
    }
    fs::path dir = fs::path(Paths::persistentDataPath()) / folder;
    if (!FileUtil::CreateDirectories(dir)) {
        Debug::LogWarning("Desktop SDK: cannot create " + dir.string());
        return false;
    }
    fs::path target = dir / TargetName(source, fileName);
    std::error_code error;
    // Overwriting lets a second copy under the same name replace the first, and the error_code
    // overload reports failure through error instead of throwing.
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    if (error) {
        Debug::LogWarning("Desktop SDK: cannot copy " + source + " to " + target.string() + ": " +
                          error.message());
        return false;
    }
    return true;
}
