// Starts the shared layer: its logger, the texts, the check of the data files' digests, then the static data.
// A SharedLayer must exist first.
#pragma once

#include "base/ILogger.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"
#include "shared/static_data/localization/LanguageType.h"

namespace Shared {

class SharedInitializer {
public:
    static bool IsInitialized();

    // False, with nothing done, when the layer has been started before. A start that fails leaves nothing published and
    // can be tried again.
    static bool Initialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                           IDataTableFileReader& dataTableFileReader, LanguageType initialLanguageType);

    // Builds the texts and the static data again, as a change of language needs. The digests are not checked again.
    static void ForceReInitialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                                  IDataTableFileReader& dataTableFileReader, LanguageType initialLanguageType);
};

namespace SheetDataProtector {

// Logs the first listed file whose digest is not the expected one, and reads no further.
bool ValidateSheetDatas(const SheetDataServiceInfoList& sheetDataServiceInfos, IDataTableFileReader& fileReader);

}  // namespace SheetDataProtector

}  // namespace Shared
