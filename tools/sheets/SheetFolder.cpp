/*
 * Reads one export folder into a spreadsheet result, sheet by sheet. Each sheet gets its own
 * builder, which takes the sheet's files in order, checks every row against the column types and
 * in the end fills in the blank numbers. A bad row becomes an issue and reading goes on, so the
 * result is complete only if no issue was added. Keys are unique within a sheet, except that the
 * text sheets of the export share one map, which outlives the builders.
 */
#include "sheets/SheetFolder.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/Files.h"
#include "base/Text.h"
#include "shared/sheet_data/TypeMap.h"
#include "sheets/CodeGenerators.h"

namespace SheetTooling {
namespace {

namespace fs = std::filesystem;

// Where each key was first seen.
using KeyPlaces = std::map<std::string, std::string>;

std::string Unescape(std::string_view cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        if (cell[i] == '\\' && (next == 'n' || next == '\\')) {
            text += next == 'n' ? '\n' : '\\';
            ++i;
        } else {
            text += cell[i];
        }
    }
    return text;
}

// Builds one sheet from its files; the first header it meets is the sheet's.
class SheetBuilder {
public:
    SheetBuilder(IssueCollector& issues, KeyPlaces& textKeys) : _issues(issues), _textKeys(textKeys) {}

    // May be called for several files of the same sheet; their rows are appended in the order of
    // the calls.
    void AddFile(const fs::path& file) {
        const std::string content = Replace(ReadFile(file), "\r\n", "\n");
        // Maps this file's cells to the sheet's columns, and is empty until the file's header has
        // been read.
        std::vector<std::size_t> columnOfCell;
        int lineNumber = 0;
        for (const std::string_view line : SplitViews(content, "\n")) {
            // Counted before blank lines and # comments are skipped, so that the number matches
            // what an editor shows.
            const std::string place = Format("{0}:{1}", file.string(), ++lineNumber);
            if (IsBlank(line) || line.starts_with('#'))
                continue;
            try {
                if (columnOfCell.empty())
                    columnOfCell = ReadHeader(line);
                else
                    AddRow(line, columnOfCell, place);
            } catch (const Exception& error) {
                _issues.AddIssue({Format("{0}: {1}", place, error.what()), std::current_exception()});
                // The header failed, so no cell of this file can be assigned to a column. After a
                // failed row the mapping is still there and the next row is read.
                if (columnOfCell.empty())
                    return;
            }
        }
    }

    // Call it once, after the last file: it moves the cells out of the builder. A sheet for which
    // no header was accepted comes out without columns.
    SheetColumns Finish() {
        NumberBlankKeys();
        SheetColumns sheet;
        for (Column& column : _columns)
            sheet.Add(column.Header, std::move(column.Cells));
        return sheet;
    }

private:
    struct Column {
        // The whole name:type text, by which later files find the column.
        std::string Header;
        std::string Name;
        ColumnType Type;
        // One cell per accepted row, so the lists of all columns are equally long.
        std::vector<std::string> Cells;
    };

    // For sheet columns id, name and price, a file headed price, id gives {2, 0}. A later file may
    // thus reorder or omit columns, but a header must match in full, type included.
    std::vector<std::size_t> ReadHeader(std::string_view line) {
        const std::vector<std::string> headers = Split(line, "\t");
        // Assigned only if every header is valid; after a failure the next file's header can still
        // declare the columns.
        if (_columns.empty())
            _columns = DeclareColumns(headers);

        std::vector<std::size_t> columnOfCell;
        for (const std::string& header : headers) {
            const auto column = std::ranges::find(_columns, header, &Column::Header);
            if (column == _columns.end())
                throw TabulaValidateException(Format("The sheet has no column [{0}].", header));
            columnOfCell.push_back(column - _columns.begin());
        }
        return columnOfCell;
    }

    static std::vector<Column> DeclareColumns(const std::vector<std::string>& headers) {
        std::vector<Column> columns;
        for (const std::string& header : headers) {
            const auto parts = SplitColumnHeader(header);
            if (parts.size() != 2)
                throw TabulaValidateException(Format("The header [{0}] is not name:type.", header));
            columns.push_back({header, parts.at(0), TypeMap::Init().Resolve(parts.at(1))});
        }
        return columns;
    }

    // Either the whole row is stored or none of it: everything that can reject it comes before the
    // first cell is appended.
    void AddRow(std::string_view line, const std::vector<std::size_t>& columnOfCell, const std::string& place) {
        const auto cells = SplitViews(line, "\t");
        if (cells.size() > columnOfCell.size())
            throw TabulaValidateException(
                Format("The row has {0} cells for {1} columns.", cells.size(), columnOfCell.size()));
        // Starts with an empty cell for each column, so a short row or a column that the file
        // omits is checked as empty text.
        std::vector<std::string> row(_columns.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            row.at(columnOfCell.at(i)) = Unescape(cells[i]);

        // Must precede the checks, so that they see the cells as they will be stored.
        if (IsTextSheet())
            FillWithEnglish(row);
        // A blank key in a numbered sheet is left for NumberBlankKeys. Other keys are claimed in
        // normalized form, so two spellings that the type normalizes alike count as duplicates.
        if (!(IsNumberedSheet() && row.front().empty()))
            ClaimKey(CheckedCell(row, 0), place);
        // Called only for the exception; the normalized text is dropped and the cell is stored as
        // written.
        for (std::size_t column = 1; column < row.size(); ++column)
            CheckedCell(row, column);
        for (std::size_t column = 0; column < row.size(); ++column)
            _columns[column].Cells.push_back(std::move(row[column]));
    }

    // Puts the column's name before the type's complaint. AddFile adds the place, so the issue
    // reads "file:line: column: reason".
    std::string CheckedCell(const std::vector<std::string>& row, std::size_t column) const {
        try {
            return _columns.at(column).Type.Normalize(row.at(column));
        } catch (const Exception& error) {
            throw TabulaValidateException(Format("{0}: {1}", _columns.at(column).Name, error.what()));
        }
    }

    // The text sheets of an export share one space of keys.
    void ClaimKey(const std::string& key, const std::string& place) {
        // For a key that is already there, emplace changes nothing and returns the existing entry,
        // which tells where the key was first seen.
        const auto [first, isNew] = (IsTextSheet() ? _textKeys : _keys).emplace(key, place);
        if (!isNew)
            throw TabulaValidateException(Format("The key [{0}] already stands at {1}.", key, first->second));
    }

    // Needs at least one column, which holds once a header has been accepted.
    bool IsTextSheet() const { return _columns.front().Name == "key" && EnglishColumn() != _columns.end(); }

    bool IsNumberedSheet() const {
        const std::string name = ToLower(_columns.front().Name);
        return name == "index" || name == "ignoreindex";
    }

    std::vector<Column>::const_iterator EnglishColumn() const {
        return std::ranges::find(_columns, "en", &Column::Name);
    }

    // The game shows a missing text as nothing, and English is better than that.
    void FillWithEnglish(std::vector<std::string>& row) const {
        const std::string english = row.at(EnglishColumn() - _columns.begin());
        // Begins after the key, so a missing key is not covered up by the English text. With key,
        // en and ko holding "ok", "Yes" and "", ko becomes "Yes"; if the English is empty too,
        // nothing changes.
        std::replace(row.begin() + 1, row.end(), std::string(), english);
    }

    // Runs after all files are read, since a later file may hold a number that must not be given
    // twice. Keys "", "2", "" become 1, 2, 3: the second blank finds 2 taken and moves on.
    void NumberBlankKeys() {
        if (_columns.empty() || !IsNumberedSheet())
            return;
        int next = 1;
        for (std::string& cell : _columns.front().Cells) {
            while (cell.empty() && _keys.contains(std::to_string(next)))
                ++next;
            if (cell.empty())
                cell = std::to_string(next++);
        }
    }

    IssueCollector& _issues;
    KeyPlaces& _textKeys;
    KeyPlaces _keys;
    std::vector<Column> _columns;
};

// The sheet's own file, then the files of its folder by name.
std::vector<fs::path> FilesOf(const fs::path& exportFolder, const std::string& sheetName) {
    std::vector<fs::path> files;
    if (fs::is_directory(exportFolder / sheetName))
        for (const auto& entry : fs::directory_iterator(exportFolder / sheetName))
            if (entry.path().extension() == ".tsv")
                files.push_back(entry.path());
    // The order decides which header declares the columns and how rows follow each other, so it
    // must not depend on the directory's own order. The sheet's own file is put in front after the
    // sort.
    std::ranges::sort(files);
    if (const fs::path own = exportFolder / (sheetName + ".tsv"); fs::exists(own))
        files.insert(files.begin(), own);
    return files;
}

}  // namespace

ReadSpreadSheetResult ReadSheetFolder(const fs::path& folder, IssueCollector& issues) {
    // A file Items.tsv and a folder Items give the same name, which the set keeps once, so both
    // feed one sheet. It also sorts the sheets.
    std::set<std::string> sheetNames;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory() || entry.path().extension() == ".tsv")
            sheetNames.insert(entry.path().stem().string());

    ReadSpreadSheetResult result;
    result.instruction = EInstruction::READ_SPREADSHEET;
    result.spreadSheetName = folder.filename().string();
    KeyPlaces textKeys;
    for (const std::string& sheetName : sheetNames) {
        SheetBuilder builder(issues, textKeys);
        for (const fs::path& file : FilesOf(folder, sheetName))
            builder.AddFile(file);
        // Each sheet added needs an entry in the id list as well, even an empty one, because
        // DescribeSheet looks up the id by the sheet's position and throws if there is none.
        result.jsonObject.Add(sheetName, builder.Finish());
        // Sheets kept in files have no id at the sheet service.
        result.sheetIDList.emplace_back();
    }
    return result;
}

}  // namespace SheetTooling
