/*
 * Reads and replaces whole files and makes folders for temporary use. A write goes to a uniquely
 * named copy in the target's own folder, is flushed, and only then is renamed over the target.
 * RemoveCopiesLeftAside knows such copies by their names alone, so the naming in both functions
 * must change together.
 */
#include "base/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "base/Format.h"

namespace Base {
namespace {

SystemErrorException Failure(std::string_view action, const std::filesystem::path& path, int error) {
    return SystemErrorException(Format("Cannot {0} {1}: {2}", action, path.string(), std::strerror(error)));
}

// A write may take only part of the content or be interrupted by a signal (EINTR); the loop goes
// on with what is left.
bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

}  // namespace

std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    char block[1 << 16];
    // The last block may be short: the read then fails, but gcount still tells how much came. A
    // file of 70,000 bytes gives 65,536, then 4,464, then 0.
    while (file.read(block, sizeof block) || file.gcount() > 0)
        content.append(block, file.gcount());
    // A file that did not open never reaches its end, so it gives none, while an empty file gives
    // an empty text.
    return file.eof() ? std::optional(std::move(content)) : std::nullopt;
}

std::string ReadFile(const std::filesystem::path& path) {
    if (auto content = TryReadFile(path))
        return std::move(*content);
    throw Failure("read", path, errno);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access) {
    // Not looked at: if the folder is missing after all, mkstemp fails next and its error is
    // thrown.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);

    std::string aside = path.string() + ".XXXXXX";
    const int file = mkstemp(aside.data());
    if (file < 0)
        throw Failure("write", path, errno);
    // The data is flushed before the rename, or a crash could leave the new name on incomplete
    // content. mkstemp makes the file accessible to its owner alone, hence the fchmod.
    const bool succeeded = fchmod(file, access == FileAccess::OwnerOnly ? 0600 : 0644) == 0 &&
                           WriteAll(file, content) && fdatasync(file) == 0 && rename(aside.c_str(), path.c_str()) == 0;
    // Kept now because close and unlink may overwrite errno.
    const int error = errno;
    close(file);
    if (!succeeded) {
        unlink(aside.c_str());
        throw Failure("write", path, error);
    }
}

void RemoveCopiesLeftAside(const std::filesystem::path& path) {
    // The aside copy's name is the file's, a dot and the six letters or digits that mkstemp draws.
    constexpr std::size_t Drawn = 6;
    const std::string prefix = path.filename().string() + ".";
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), unreadable)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + Drawn && name.starts_with(prefix) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0; })) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

bool IsPlainFileName(std::string_view name) {
    // The explicit length keeps the null character in the set; without it the text would end
    // there.
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == name.npos;
}

std::filesystem::path ShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vexel-XXXXXX";
    if (!mkdtemp(name.data()))
        throw Failure("create", name, errno);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code, since an exception leaving a destructor would end the
    // program.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Base
