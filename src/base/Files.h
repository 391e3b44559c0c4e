// Reading and writing whole files. Failures are SystemErrorExceptions that name the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace Base {

enum class FileAccess { Everyone, OwnerOnly };

std::string ReadFile(const std::filesystem::path& path);
// None when the file cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

// Writes aside and renames, so a crash leaves the old file whole. Missing folders are made.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         FileAccess access = FileAccess::Everyone);

// Removes the copies that writes of this file, cut short by a killed process, left aside. Only for a file that no
// other write is under way to.
void RemoveCopiesLeftAside(const std::filesystem::path& path);

// True for a name that cannot lead out of the folder it is joined to.
bool IsPlainFileName(std::string_view name);

// The "share" folder beside the program's own. It holds "assets", "data" and what the build generates from them.
std::filesystem::path ShareFolder();

// A new empty folder that is removed, with its contents, when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Base
