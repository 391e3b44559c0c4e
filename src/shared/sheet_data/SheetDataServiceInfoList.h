// The list that describes one release of the data files: its version, and each file's address and expected digest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Namespaces.h"

namespace Shared {

class IDataTableFileReader;

struct SheetDataServiceInfo {
    // The data file's name, such as "GameDataTable.json".
    std::string SheetName;
    std::string ServingUrl;
    // The expected digest of the file's text.
    std::string Note;
};

struct SheetDataServiceInfoList {
    static constexpr std::string_view FILE_NAME = "SheetDataServiceInfoList.json";

    std::string ServiceName;
    // A higher number is newer.
    std::int64_t VersionNumber = 0;
    std::string ServingUrl;
    std::vector<SheetDataServiceInfo> SheetDataInfos;

    // Refuses a list whose sheet names are not plain file names, since the files are stored under them.
    static SheetDataServiceInfoList Parse(std::string_view text);
    static SheetDataServiceInfoList Read(IDataTableFileReader& reader);
    std::string ToJsonText() const;

    // What Note must be for a file of this release with that text.
    std::string DigestOf(std::string_view fileText) const;
};

namespace HashGenerator {

// The salt of the data files' digests, a build setting.
extern const std::string_view BRC;

// The digest of the text followed by the salt, in lower-case hexadecimal.
std::string GenerateSha256(std::string_view text, std::string_view salt);

}  // namespace HashGenerator

}  // namespace Shared
