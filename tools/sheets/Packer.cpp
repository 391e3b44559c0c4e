/*
 * Packs a release in two passes. The first reads every export folder and collects issues; a single
 * issue in any of them ends the work before the first file is written. The second parses each
 * document, which writes its files and hands the data text to a callback that lists its name,
 * address and digest in the release. The list is written last, when it has all its entries.
 */
#include "sheets/Packer.h"

#include <set>

#include "sheets/SheetFolder.h"
#include "sheets/SpreadSheetParser.h"

namespace SheetTooling {

void PackSheets(const std::filesystem::path& root, SheetDataServiceInfoList release, IFileWriter& writer,
                IssueCollector& issues) {
    // A directory is iterated in no fixed order; the set sorts the folders, so the list comes out
    // the same on each run.
    std::set<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        if (entry.is_directory())
            folders.insert(entry.path());

    std::vector<ReadSpreadSheetResult> documents;
    for (const auto& folder : folders)
        documents.push_back(ReadSheetFolder(folder, issues));
    if (!issues.GetIssues().empty())
        return;

    // Keeps the address up to its last slash: "a/b/list.json" gives "a/b/". Without a slash, rfind
    // returns npos, adding 1 wraps it to 0, and the prefix is empty.
    const std::string folderUrl = release.ServingUrl.substr(0, release.ServingUrl.rfind('/') + 1);
    for (const auto& document : documents) {
        const auto listFile = [&](const auto&, const std::optional<std::string>& dataJson) {
            const std::string fileName = document.spreadSheetName + ".json";
            release.SheetDataInfos.push_back({fileName, folderUrl + fileName, release.DigestOf(dataJson.value())});
        };
        SpreadSheetParser().ParseSheet(document, {.Writer = &writer, .OnCompleted = listFile});
    }
    writer.WriteData(std::string(SheetDataServiceInfoList::FILE_NAME), release.ToJsonText());
}

}  // namespace SheetTooling
