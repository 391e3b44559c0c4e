// Newer sheet data from the server. Files are downloaded aside and checked against the list's digests; only when
// every one has arrived whole do they replace the device's copy, and the list goes last.
#include "base/Files.h"
#include "client/foundation/DataFileReaders.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "shared/static_data/SharedInitializer.h"

namespace Vexel {
namespace {

Task<std::string> Download(IHttpTransport* transport, std::string url) {
    HttpRequest request{.Method = HttpMethod::Get, .Url = Uri(url)};
    const HttpResponse response = co_await transport->Send(std::move(request));
    if (!response.IsSuccessStatusCode())
        throw HttpRequestException(Format("{0} answered {1}.", url, ToNumber(response.StatusCode)));
    co_return response.Body;
}

// Ends normally whatever happens; the waiter carries the outcome.
Task<> DownloadSheet(IHttpTransport* transport, SheetDataServiceInfoList list, SheetDataServiceInfo info,
                     std::filesystem::path staged, TaskCompletionSource<std::string> waiter) {
    try {
        const std::string text = co_await Download(transport, info.ServingUrl);
        if (list.DigestOf(text) != info.Note)
            throw DataErrorException(info.SheetName + " did not arrive as the list describes it.");
        WriteFileAtomically(staged / info.SheetName, text);
        waiter.TrySetResult(info.SheetName);
    } catch (...) {
        waiter.TrySetException(std::current_exception());
    }
}

void ReloadAndRestart(const SheetDataServiceInfoList& list, const std::filesystem::path& folder) {
    DeviceLocalDataFileReader reader(folder);
    SharedInitializer::ForceReInitialize(Log::I(), list, reader, Localizer::Instance().CurrentLanguage());
    EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(),
                                    "시트 데이터 갱신");
}

}  // namespace

Task<std::string> GameClient::DownloadBytes(std::string url, std::size_t maxBytes) {
    TaskCompletionSource<std::string> answer;
    // The transport may end its task on another thread; the job hands the bytes over on this one.
    _asyncDispatcher->RunOrReserveAsyncJob([transport = _settings.Transport, url, maxBytes, answer]() -> Task<> {
        try {
            HttpRequest request{.Method = HttpMethod::Get, .Url = Uri(url), .MaxResponseBytes = maxBytes};
            const HttpResponse response = co_await transport->Send(std::move(request));
            if (!response.IsSuccessStatusCode())
                throw HttpRequestException(Format("{0} answered {1}.", url, ToNumber(response.StatusCode)));
            if (response.Body.size() > maxBytes)
                throw HttpRequestException(Format("{0} sent more than {1} bytes.", url, maxBytes));
            answer.TrySetResult(response.Body);
        } catch (...) {
            answer.TrySetException(std::current_exception());
        }
    });
    return answer.GetTask();
}

void GameClient::UpdateSheetDataAndRestart(std::string sheetDataServiceInfoListUrl) {
    _asyncDispatcher->RunOrReserveAsyncJob(
        [this, url = std::move(sheetDataServiceInfoListUrl)] { return RunSheetDataUpdate(url); });
}

Task<> GameClient::RunSheetDataUpdate(std::string listUrl) {
    // The server asks for the same data at every start until the device has it, so there is no going on without it:
    // a failed update asks the player to try again, as a request that could not reach its server does.
    for (;;) {
        const bool updated = co_await TryUpdateSheetData(listUrl);
        if (updated)
            co_return;
        co_await EngineGlobal::HandleNetworkErrorAndContinueRetry();
    }
}

Task<bool> GameClient::TryUpdateSheetData(std::string listUrl) {
    IHttpTransport* transport = _settings.Transport;
    const std::filesystem::path folder = _settings.SheetDataFolder;
    std::string listText;
    SheetDataServiceInfoList list;
    try {
        listText = co_await Download(transport, listUrl);
        // The list refuses sheet names that would lead out of the folder.
        list = SheetDataServiceInfoList::Parse(listText);
    } catch (const std::exception& error) {
        Log::I().Error(Format("Failed to update datasheet. {0}", error.what()));
        co_return false;
    }

    // A folder of this job's own: a second update of the same version may run alongside, and must neither clear
    // nor move in what this one has staged.
    const std::filesystem::path staged =
        folder / Format("update-{0}-{1}.partial", list.VersionNumber, ++_sheetDataUpdateCount);
    std::filesystem::remove_all(staged);
    std::filesystem::create_directories(staged);
    std::vector<TaskCompletionSource<std::string>> waiters;
    for (const SheetDataServiceInfo& info : list.SheetDataInfos) {
        const TaskCompletionSource<std::string>& waiter = waiters.emplace_back();
        _asyncDispatcher->RunOrReserveAsyncJob(
            [transport, list, info, staged, waiter] { return DownloadSheet(transport, list, info, staged, waiter); });
    }
    for (const TaskCompletionSource<std::string>& waiter : waiters) {
        std::string sheetName;
        try {
            sheetName = co_await waiter.GetTask();
        } catch (const std::exception& error) {
            Log::I().Error(Format("Failed to update datasheet. {0}", error.what()));
            std::filesystem::remove_all(staged);
            co_return false;
        }
        Log::I().Info("Updating " + sheetName + " has completed.");
    }

    for (const SheetDataServiceInfo& info : list.SheetDataInfos)
        std::filesystem::rename(staged / info.SheetName, folder / info.SheetName);
    std::filesystem::remove_all(staged);
    WriteFileAtomically(folder / SheetDataServiceInfoList::FILE_NAME, listText);
    Log::I().Info(Format("Updating Datasheets to [{0}:{1}] has all completed.", list.ServiceName, list.VersionNumber));

    ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI();
    if (!root)
        throw InvalidOperationException("The updated sheet data has no screen to announce it on.");
    root->AddCommonMessagePopup(Localize("UI_DATASHEET_UPDATE_DONE_TITLE"),
                                Localize("UI_DATASHEET_UPDATE_DONE_MESSAGE"), Localize("UI_OK"),
                                [list, folder] { ReloadAndRestart(list, folder); });
    co_return true;
}

}  // namespace Vexel
