// vexel-sheets: the designers' tool. The build runs its "pack" command; the game never links it.
#include <CLI/CLI.hpp>
#include <iostream>

#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/sheet_data/TypeMap.h"
#include "sheets/Packer.h"
#include "sheets/service/SheetServiceAPI.h"

namespace {

using namespace SheetTooling;

// One instance serves both pack and fetch: each binds its options to these same fields, and the
// subcommand that runs fills them. CLI11 holds on to the fields themselves, so the object must
// stay in place until the parse is over.
struct Output {
    std::filesystem::path CodeDirectory;
    std::vector<std::filesystem::path> DataDirectories;

    void AddOptionsTo(CLI::App& command) {
        command.add_option("--code", CodeDirectory, "Folder for the tables' headers")->required();
        // A successful parse of a required list leaves at least one entry, which Fetch relies on
        // when it takes the first.
        command.add_option("--data", DataDirectories, "Folders for the data files")->required();
    }
};

// Issues become error lines and exit code 1; an exception passes through to the handler of main.
int Pack(const std::filesystem::path& root, const SheetDataServiceInfoList& release, IFileWriter& writer) {
    IssueCollector issues;
    PackSheets(root, release, writer, issues);
    for (const Issue& issue : issues.GetIssues())
        std::cerr << "error: " << issue.IssueMessage << '\n';
    return issues.GetIssues().empty() ? 0 : 1;
}

int Fetch(const std::string& url, const std::string& folderId, const Output& output, IFileWriter& writer) {
    // Not an option, since other users can read a command line.
    const char* password = std::getenv("VEXEL_SHEET_SERVICE_PASSWORD");
    // The service keeps references to the parser, the reader and the writer, so they have to
    // outlive it.
    SpreadSheetParser parser;
    DataTableFileReader reader(output.DataDirectories.at(0));
    // An unset variable gives a null pointer, from which no std::string may be built, hence the
    // empty password.
    SheetServiceAPI service(url, password ? password : "", parser, reader, writer, std::cout);
    service.GenerateDriveDirectory(folderId);
    return service.HasFailed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns spreadsheets into the game's tables and data files.");
    app.require_subcommand(1);
    Output output;

    std::filesystem::path root;
    SheetDataServiceInfoList release{.ServiceName = "Vexel", .VersionNumber = 1};
    CLI::App& pack = *app.add_subcommand("pack", "Pack the sheets kept in tab-separated files");
    pack.add_option("sheets", root, "Folder with a folder per export")->required()->check(CLI::ExistingDirectory);
    pack.add_option("--service-name", release.ServiceName, "Name of the data service");
    pack.add_option("--version-number", release.VersionNumber, "Version of this set of data files");
    pack.add_option("--serving-url", release.ServingUrl, "Address of the service-info list; the files lie beside it");
    output.AddOptionsTo(pack);

    std::string url, folderId;
    CLI::App& fetch = *app.add_subcommand(
        "fetch", "Generate from the sheet service; the password is in VEXEL_SHEET_SERVICE_PASSWORD");
    fetch.add_option("url", url, "Address of the service's web app")->required();
    fetch.add_option("folder", folderId, "Id of the drive folder that holds the spreadsheets")->required();
    output.AddOptionsTo(fetch);

    CLI::App& types = *app.add_subcommand("types", "List the cell types that a column header can name");

    // On bad arguments or a request for help the macro returns from main by itself, so the lines
    // below see a complete set of options.
    CLI11_PARSE(app, argc, argv);
    // This command has no output folders, so it ends before a writer is made. Constructing the map
    // with the console stream is all it does.
    if (types) {
        const TypeMap listed(StandardCellTypes(), &std::cout);
        return 0;
    }
    FileWriter writer(output.CodeDirectory, output.DataDirectories);
    // Exactly one subcommand was given and types has returned, so anything but fetch is pack.
    return fetch ? Fetch(url, folderId, output, writer) : Pack(root, release, writer);
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
