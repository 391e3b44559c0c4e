/*
 * Starts up the static data in a fixed order: logger, texts, digest check of the sheets, then the
 * repositories. The logger, the localizer, the sheets and the initialized flag hang on the
 * SharedLayer. A first start that fails withdraws the texts and sheets and can be tried again;
 * once one has succeeded, Initialize returns false and changes nothing. ForceReInitialize runs
 * whatever the flag says.
 */
#include "shared/static_data/SharedInitializer.h"

#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/static_data/SharedLayer.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Shared {

ILogger& SharedLogger::I() {
    if (ILogger* logger = SharedLayer::Get()._logger)
        return *logger;
    throw LogicErrorException("SharedLogger is not initialized.");
}

// Keeps only the address, so the logger has to outlive its use through I(); a later call replaces
// it.
void SharedLogger::Initialize(ILogger& logger) {
    SharedLayer::Get()._logger = &logger;
}

bool SharedInitializer::IsInitialized() {
    // Find comes first so that Get is reached only with a layer in place.
    return SharedLayer::Find() && SharedLayer::Get()._isInitialized;
}

bool SharedInitializer::Initialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                                   IDataTableFileReader& dataTableFileReader, LanguageType initialLanguageType) {
    SharedLayer& layer = SharedLayer::Get();
    if (layer._isInitialized)
        return false;

    // Has to come before the check of the sheets, which reports a mismatch through
    // SharedLogger::I() and would otherwise meet its exception.
    SharedLogger::Initialize(logger);
    try {
        Localizer::Initialize(logger, dataTableFileReader, initialLanguageType);
        if (!SheetDataProtector::ValidateSheetDatas(sheetDataServiceInfoList, dataTableFileReader))
            throw InvalidStaticDataException(Format("SheetData has modified by abuser. [{0}] [{1}]",
                                                    sheetDataServiceInfoList.ServiceName,
                                                    sheetDataServiceInfoList.VersionNumber));
        StaticDataRepository::Initialize(logger, sheetDataServiceInfoList, dataTableFileReader);
    } catch (...) {
        // The texts were read before their file was checked, so the next attempt must not find them.
        layer._localizer.Withdraw();
        layer._sheets.ForgetEverything();
        throw;
    }
    // Every table has taken its rows by now, and the parsed files, some ten megabytes of cell texts, would otherwise
    // stay until a rebuild, which reads the files afresh anyway.
    layer._sheets.ForgetExports();
    // Set last, so that a throw above leaves it false and the next call runs the whole sequence.
    layer._isInitialized = true;
    return true;
}

void SharedInitializer::ForceReInitialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                                          IDataTableFileReader& dataTableFileReader, LanguageType initialLanguageType) {
    SharedLogger::Initialize(logger);
    Localizer::ForceReInitialize(logger, dataTableFileReader, initialLanguageType);
    StaticDataRepository::ForceReInitialize(logger, sheetDataServiceInfoList, dataTableFileReader);
    SharedLayer::Get()._sheets.ForgetExports();
    SharedLayer::Get()._isInitialized = true;
}

bool SheetDataProtector::ValidateSheetDatas(const SheetDataServiceInfoList& sheetDataServiceInfos,
                                            IDataTableFileReader& fileReader) {
    for (const SheetDataServiceInfo& info : sheetDataServiceInfos.SheetDataInfos) {
        RequirePlainFileName(info.SheetName);
        // Note holds the digest expected for the file; the digest of what is read now has to equal
        // it.
        if (info.Note != sheetDataServiceInfos.DigestOf(fileReader.ReadData(info.SheetName))) {
            SharedLogger::I().Error(
                Format("Invalid SheetData. Abuser. [{0}] [{1}]", info.SheetName, sheetDataServiceInfos.VersionNumber));
            // The first mismatch settles the answer, so later files are not read and only one is
            // logged.
            return false;
        }
    }
    return true;
}

}  // namespace Shared
