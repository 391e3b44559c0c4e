// Which game server this run talks to, and the credentials that the device keeps for each server.
#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/services/GameService.h"
#include "engine/platform/Preferences.h"

namespace Vexel {
namespace {

// Unreadable credentials are reported in the log and then treated like missing ones; the stored
// text itself is not removed here.
std::optional<UserAuthenticationData> ParseAuthentication(const std::string& text, std::string_view key) {
    try {
        return FromJsonText<UserAuthenticationData>(text);
    } catch (const std::exception& error) {
        Log::I().Warn(Format("Stored credentials under {0} cannot be read and are ignored: {1}", key, error.what()));
        return std::nullopt;
    }
}

}  // namespace

// The choice is made once and then held. WriteLastConnectedService replaces it, and
// ClearLastConnectedServiceIfMatch empties it so that the next call chooses again.
Uri GameService::GetOrDecideServerAddress() {
    if (!_serverAddress)
        _serverAddress = ChooseServerAddressByLocalData();
    return *_serverAddress;
}

// Tries the sources in order: the development server, the last connected address, the legacy
// server if credentials for it exist, then a group from the downloaded list. A failure on the way
// to the list ends at the live default server.
Uri GameService::ChooseServerAddressByLocalData() {
    const DefaultServerAddresses servers = DefaultServers();
    if (_environment == EnvironmentType::Development)
        return servers.DevServerAddress;
    if (const auto last = ReadLastConnectedService())
        return Uri(*last);
    // Credentials found here keep the player on the server that issued them. The lookup can also
    // move a legacy record to its new key.
    if (ReadUserAuthenticationData(servers.LiveLegacyServerAddress))
        return servers.LiveLegacyServerAddress;
    // Without a connection the download is not tried, and the default address is used for now
    // without being stored as the last connected one.
    if (!_device.IsInternetReachable())
        return servers.LiveDefaultServerAddress;

    Log::I().Info("Try Retrieving ServiceGroupList... ");
    try {
        const ServiceGroupList list = ReadServiceGroupListFromOrigin();
        std::int64_t total = 0;
        for (const ServiceGroupInformation& group : list.ServiceGroups)
            total += group.AllocationWeight;
        // With a total of zero or less nothing is drawn and r is 0, for which PickServiceGroup
        // takes the first group whose weight is at least 1.
        const std::int64_t r = total > 0 ? _device.Draw->Range(std::int64_t{0}, total) : 0;
        if (const ServiceGroupInformation* chosen = PickServiceGroup(list, r))
            return Uri(chosen->ServiceAddress);
        // Recomputed for the log entry alone, counting weights the way PickServiceGroup does, so
        // that it can be compared with the plain total.
        std::int64_t sum = 0;
        for (const ServiceGroupInformation& group : list.ServiceGroups)
            sum += group.AllocationWeight >= 1 ? group.AllocationWeight : 0;
        Log::I().Error(Format("ServiceGroupList 에서 하나도 선택 못함. DefaultLiveServer로 보냄. [{0}] [{1}] [{2}]", r,
                              total, sum));
    } catch (const std::exception& error) {
        Log::I().Error("Error while retrieving ServiceGroupList.", error);
    }
    return servers.LiveDefaultServerAddress;
}

// Adds up the weights in list order, skipping those below 1, and returns null for an empty list or
// one without a usable weight. The result points into the list, which must outlive it.
const ServiceGroupInformation* GameService::PickServiceGroup(const ServiceGroupList& list, std::int64_t r) {
    std::int64_t sum = 0;
    for (const ServiceGroupInformation& group : list.ServiceGroups) {
        if (group.AllocationWeight < 1)
            continue;
        sum += group.AllocationWeight;
        if (sum >= r)
            return &group;
    }
    return nullptr;
}

std::string GameService::ServiceGroupListURL() const {
    const bool isDevelopment = CheckEnvironmentType().first == EnvironmentType::Development;
    const std::string& host = _device.Settings->ServiceGroupListHost;
    // A configured host comes first, then the held address, then the live default.
    // GetOrDecideServerAddress would not do here, because it may itself be waiting for this list.
    return (host.empty() ? (_serverAddress ? *_serverAddress : DefaultServers().LiveDefaultServerAddress) : Uri(host))
        .Resolve(isDevelopment ? "devshared/ServiceGroupListDev.json" : "live/ServiceGroupList.json")
        .ToString();
}

ServiceGroupList GameService::ReadServiceGroupListFromOrigin() const {
    // A server fixed for this run stands in for the whole list as its single group, and nothing is
    // downloaded.
    if (_serverForThisRun) {
        const std::string address = _serverForThisRun->ToString();
        return {.ServiceGroups = {{.ServiceNumber = 1, .ServiceName = address, .ServiceAddress = address}}};
    }
    // Throws instead of returning an empty list, so callers must be ready for an exception;
    // ChooseServerAddressByLocalData catches it and takes the default.
    if (!_device.DownloadText)
        throw InvalidOperationException("This build cannot download the service-group list.");
    return FromJsonText<ServiceGroupList>(_device.DownloadText(ServiceGroupListURL()));
}

std::string GameService::KeyLastConnectedServiceGroupAddress() const {
    // Each environment has its own key, so a development address is not picked up by a live run.
    return _environment == EnvironmentType::Development ? "GT_KEY_LAST_CONNECTED_SERVICE_ADDRESS_DEV"
                                                        : "GT_KEY_LAST_CONNECTED_SERVICE_ADDRESS_LIVE";
}

std::optional<std::string> GameService::ReadLastConnectedService() const {
    std::string text = Preferences::Current().GetString(KeyLastConnectedServiceGroupAddress());
    if (text.empty())
        return std::nullopt;
    return text;
}

// The address takes effect for this run in either case, but in fallback mode it is not stored, so
// the earlier stored address survives.
void GameService::WriteLastConnectedService(const Uri& serviceAddress) {
    _serverAddress = serviceAddress;
    if (!IsReviewFallbackMode)
        Preferences::Current().SetString(KeyLastConnectedServiceGroupAddress(), serviceAddress.ToString());
}

void GameService::ClearLastConnectedServiceIfMatch(const std::string& serviceAddress) {
    const auto stored = ReadLastConnectedService();
    // Compared as exact text. If another server was connected last, both the stored and the held
    // address stay.
    if (!stored || *stored != serviceAddress)
        return;
    Preferences::Current().DeleteKey(KeyLastConnectedServiceGroupAddress());
    _serverAddress.reset();
}

void GameService::InitializeAuthenticationData(const Uri& temporaryInitialServerBaseAddress) {
    if (auto record = ReadUserAuthenticationData(temporaryInitialServerBaseAddress))
        HoldAuthentication(std::move(record));
    // Set even when no record was found, because WaitUntilAuthenticationDataLoaded waits for the
    // lookup to finish, not for it to succeed.
    IsAuthenticationDataLoaded = true;
}

// Only the server that the legacy record was written for may adopt it, so its token never goes to another.
std::optional<UserAuthenticationData> GameService::ReadUserAuthenticationData(const Uri& baseAddress) const {
    Preferences& prefs = Preferences::Current();
    const std::string key = UserAuthenticationData::GetAuthenticationKeyByService(baseAddress);
    std::string text = prefs.GetString(key);
    if (text.empty() && baseAddress.ToString() == _device.Settings->LiveLegacyServerAddress) {
        text = prefs.GetString(LEGACY_CLOUD_KEY);
        if (!text.empty()) {
            // The new key is written before the old one is deleted, so an interruption between the
            // two leaves at least one copy. Text that is already sealed is copied as it is, since
            // sealing it again would need two openings.
            prefs.SetString(key, DeviceKey::IsSealed(text) ? text : _device.Key->Seal(text));
            prefs.DeleteKey(LEGACY_CLOUD_KEY);
        }
    }
    if (text.empty())
        return std::nullopt;
    // A plain record is still accepted, including one just taken over above: only its stored copy
    // was sealed, while text keeps the form that was read.
    if (!DeviceKey::IsSealed(text))
        return ParseAuthentication(text, key);
    const auto opened = _device.Key->Open(text);
    if (!opened) {
        Log::I().Warn("Stored credentials under " + key + " were not sealed on this device and are ignored.");
        return std::nullopt;
    }
    return ParseAuthentication(*opened, key);
}

// A record held for another server is replaced by whatever is stored for this one, even if that is
// nothing. The pointer refers to the held record and must not be kept across a call that replaces
// it.
const UserAuthenticationData* GameService::GetUserAuthentication(const Uri& baseAddress) {
    if (_userAuthentication && _userAuthentication->BaseAddressUri == baseAddress.ToString())
        return &*_userAuthentication;
    Log::I().Warn("UserAuthentication is not loaded for baseAddress[" + baseAddress.ToString() + "], but [" +
                  (_userAuthentication ? _userAuthentication->BaseAddressUri : "") + "]. Try to Reload it for [" +
                  baseAddress.ToString() + "]");
    HoldAuthentication(ReadUserAuthenticationData(baseAddress));
    return _userAuthentication ? &*_userAuthentication : nullptr;
}

void GameService::SaveUserAuthenticationData(const Uri& baseAddress, std::int64_t accountId,
                                             const std::string& accountName, const std::string& accountAccessToken) {
    // The version number is carried over from the record held so far, or starts at 0.
    const std::int64_t version = _userAuthentication ? _userAuthentication->Version : 0;
    UserAuthenticationData record{baseAddress.ToString(), accountId, accountName, accountAccessToken, version};
    StoreAuthentication(record);
    // Storing comes first because this call moves the record away.
    HoldAuthentication(std::move(record));
    WriteLastConnectedService(baseAddress);
    _device.OnAccountIdChanged(accountId);
}

// Forgets the server, the session and the stored credentials together, so a later
// GetUserAuthentication for this address finds no record.
void GameService::ClearAuthenticationData(const Uri& baseAddress) {
    ClearLastConnectedServiceIfMatch(baseAddress.ToString());
    HoldAuthentication(std::nullopt);
    Preferences::Current().DeleteKey(UserAuthenticationData::GetAuthenticationKeyByService(baseAddress));
}

void GameService::StoreAuthentication(const UserAuthenticationData& record) const {
    Preferences::Current().SetString(UserAuthenticationData::GetAuthenticationKeyByService(record.BaseAddressUri),
                                     _device.Key->Seal(ToJsonText(record)));
}

// Replaces the held record. Both ids are taken before the move, with 0 for no record as in
// SeenKey. Going from none to account 42 drops the seen-item caches; a new token for account 42
// keeps them.
void GameService::HoldAuthentication(std::optional<UserAuthenticationData> record) {
    const std::int64_t before = _userAuthentication ? _userAuthentication->AccountId : 0;
    const std::int64_t after = record ? record->AccountId : 0;
    _userAuthentication = std::move(record);
    if (before != after)
        DropSeenItemCaches();
}

}  // namespace Vexel
