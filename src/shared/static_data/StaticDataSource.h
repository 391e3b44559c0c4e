// What a repository is built from: the sheets' rows, the current language's texts, and a logger.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ILogger.h"

namespace Shared {

class IDataTableFileReader;

struct StaticDataSource {
    ILogger& Logger;
    IDataTableFileReader& Reader;
    bool ForceReload = false;

    // Loads the table, which may be done once per build. The rows stay valid until it is loaded again.
    template <class Table>
    const std::vector<Table>& Rows() const {
        static const std::vector<Table> none;
        Table::Load(Reader, ForceReload);
        return Table::Schema().IsLoaded() ? *Table::List() : none;
    }

    // Empty for a key that no text sheet has.
    std::string Text(std::string_view key) const;
};

}  // namespace Shared
