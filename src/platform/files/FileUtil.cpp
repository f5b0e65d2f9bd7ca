/*
 * Reads whole files, replaces files by way of a temporary one, and checks names before they are
 * joined to a folder. A write keeps a fixed order: create the temp file, write, fsync, close,
 * rename, sync the folder. The first failure up to the rename decides the logged reason and
 * removes the temp file.
 */
#include "platform/files/FileUtil.h"

#include "platform/core/Debug.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {
std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may take fewer bytes than asked: if it takes 4 of 10, the loop goes on with the
        // other 6.
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A temp name beside path that no other writer of this process or another one uses.
std::filesystem::path TempNameFor(const std::filesystem::path& path) {
    static unsigned counter = 0;
    // The process id tells processes apart and the counter tells calls apart. Staying in path's
    // folder matters because rename cannot cross file systems.
    return path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Makes the rename itself durable; failure here is not worth failing the write for.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent, which means the working folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

std::optional<std::string> FileUtil::ReadAllText(const std::filesystem::path& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in.is_open()) {
        // Copying an empty file sets a failure flag on content, not on in, so it still yields an
        // empty string.
        content << in.rdbuf();
    }
    if (!in.is_open() || in.bad()) {
        Debug::LogWarning("FileUtil: cannot read " + path.string());
        return std::nullopt;
    }
    return content.str();
}

bool FileUtil::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view data) {
    std::filesystem::path temp = TempNameFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError("FileUtil: cannot write " + path.string() + " (" + ErrnoText() + ")");
        return false;
    }
    std::string failure;
    // Data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
        failure = ErrnoText();
    }
    // Closes after a failed write too, but keeps the earlier error as the reason.
    if (::close(fd) != 0 && failure.empty()) {
        failure = ErrnoText();
    }
    if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = ErrnoText();
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        Debug::LogError("FileUtil: cannot write " + path.string() + " (" + failure + ")");
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool FileUtil::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload makes a failed lookup read as false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

bool FileUtil::CreateDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Asks for the outcome, since create_directories also returns false for a folder that already
    // exists.
    return std::filesystem::is_directory(path, ec);
}

bool FileUtil::IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        // Compares whole parts: "a/../b" is refused, while "a..b" passes.
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool FileUtil::IsSafeFileName(std::string_view name) {
    return IsSafeRelativePath(name) && name.find('/') == std::string_view::npos && name != "." &&
           name != "..";
}
