#include "data/CFunc.h"

#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

// The search resumes after the inserted text, so replacements are not scanned again. from must not
// be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void LogWriteFailure(const std::string& path, const std::string& message) {
    Debug::LogError("文件写入失败:" + path + " Error:" + message);
}

} // namespace

std::string CFunc::GetLocalPath() {
    return filelink + Paths::persistentDataPath();
}

std::string CFunc::ReplaceFileStart(const std::string& path) {
    if (!path.starts_with(filelink)) {
        return path;
    }
    return ReplaceAll(path, filelink, "");
}

std::string CFunc::GetFileDirectory(const std::string& path) {
    std::string slashed = path;
    // Done before the prefix test, so "file:\\" is recognised too.
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return std::filesystem::path(ReplaceFileStart(slashed)).parent_path().string();
}

void CFunc::StreamWriter(const std::string& path, std::span<const uint8_t> data) {
    std::string file = ReplaceFileStart(path);
    std::string folder = GetFileDirectory(path);
    std::error_code error;
    // A bare file name has no folder to create.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            LogWriteFailure(path, error.message());
            return;
        }
    }
    // A view of the caller's bytes with an explicit length, so zero bytes are written too.
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (!FileUtil::WriteAllTextAtomic(file, bytes)) {
        LogWriteFailure(path, "the file could not be written (the line before says why)");
    }
}
