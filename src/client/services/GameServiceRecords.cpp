// What the device keeps for the start-up services: the sheet data in use and the items each account has seen.
#include "base/Files.h"
#include "client/services/GameService.h"
#include "engine/platform/Preferences.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

// The packaged-asset reader is asked for names without the ending, the device reader for the full
// file name. A final ".json" is five characters, so "Hero.json" gives "Hero"; a name without it
// comes back unchanged.
std::string WithoutJsonEnding(std::string_view name) {
    return std::string(name.ends_with(".json") ? name.substr(0, name.size() - 5) : name);
}

// Turns a parse failure into an empty result, so a damaged list on the device counts as absent.
// The shipped list is parsed directly instead, and its failure reaches the caller.
std::optional<SheetDataServiceInfoList> TryParseList(const std::string& text) {
    try {
        return SheetDataServiceInfoList::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class Id>
std::set<Id> ReadIdSet(const std::string& key) {
    // Empty text, a JSON null and unreadable JSON all give an empty set, so the caller sees the
    // same as for an account that has seen nothing.
    const std::string text = Preferences::Current().GetString(key);
    if (text.empty())
        return {};
    try {
        return FromJsonText<std::optional<std::set<Id>>>(text).value_or(std::set<Id>{});
    } catch (const std::exception&) {
        return {};
    }
}

template <class Id>
void WriteIdSet(const std::string& key, const std::set<Id>& ids) {
    Preferences::Current().SetString(key, ToJsonText(ids));
}

}  // namespace

// Returns the list that is in force after the call. With shipped version 12 and device version 15
// the device's list wins and no file is written; with device version 12 or lower, or with
// forceReplace, the shipped sheets are copied over it.
SheetDataServiceInfoList GameService::PlaceLocalSheetData(IDataTableFileReader& engineAssetFileReader,
                                                          DeviceLocalDataFileReader& deviceLocalFileReader,
                                                          bool forceReplace) {
    const std::string fileName(SheetDataServiceInfoList::FILE_NAME);
    const std::string shippedText = engineAssetFileReader.ReadData(WithoutJsonEnding(fileName));
    SheetDataServiceInfoList shipped = SheetDataServiceInfoList::Parse(shippedText);

    if (const std::string deviceText = deviceLocalFileReader.ReadData(fileName); !deviceText.empty()) {
        if (auto device = TryParseList(deviceText);
            device && !forceReplace && shipped.VersionNumber < device->VersionNumber)
            return std::move(*device);
    }
    for (const SheetDataServiceInfo& sheet : shipped.SheetDataInfos) {
        const std::string text = engineAssetFileReader.ReadData(WithoutJsonEnding(sheet.SheetName));
        // A sheet that reads as empty is skipped, which leaves a device file of that name as it
        // was.
        if (!text.empty())
            WriteFileAtomically(deviceLocalFileReader.LocalDeviceFilePath(sheet.SheetName), text);
    }
    // The list is written after its sheets, so a run cut short during the copying does not leave
    // the new list on the device ahead of the sheets it names.
    WriteFileAtomically(deviceLocalFileReader.LocalDeviceFilePath(fileName), shippedText);
    return shipped;
}

// Puts the account id after the key, so key "K" and account 42 give "K42". Without a held record
// the id is 0.
std::string GameService::SeenKey(std::string_view key) const {
    return std::string(key) + std::to_string(_userAuthentication ? _userAuthentication->AccountId : 0);
}

// The cached values belong to the account that SeenKey named when they were read.
// HoldAuthentication calls this when that id changes, and the next read goes back to the
// preferences.
void GameService::DropSeenItemCaches() {
    _lastSeenEquipmentIds.reset();
    _lastSeenHeroes.reset();
    _lastSeenDisguiseKits.reset();
    _hasOpenedAlchemizeEquipmentPopup.reset();
}

// Loads on first use; the returned reference is to the cached set, so a later save or drop changes
// or ends what it refers to.
const std::set<EquipmentInstanceId>& GameService::ReadLastSeenEquipmentIds() {
    if (!_lastSeenEquipmentIds)
        _lastSeenEquipmentIds = ReadIdSet<EquipmentInstanceId>(SeenKey(KEY_LAST_SEEN_EQUIPMENT_IDS));
    return *_lastSeenEquipmentIds;
}

const std::set<HeroInstanceId>& GameService::ReadLastSeenHeroes() {
    if (!_lastSeenHeroes)
        _lastSeenHeroes = ReadIdSet<HeroInstanceId>(SeenKey(KEY_LAST_SEEN_HEROES));
    return *_lastSeenHeroes;
}

const std::set<DisguiseKitId>& GameService::ReadLastSeenDisguiseKits() {
    if (!_lastSeenDisguiseKits)
        _lastSeenDisguiseKits = ReadIdSet<DisguiseKitId>(SeenKey(KEY_LAST_SEEN_DISGUISE_KITS));
    return *_lastSeenDisguiseKits;
}

void GameService::SaveLastSeenEquipmentIds(std::set<EquipmentInstanceId> ids) {
    // The set is written out before it is moved into the cache; the other way round, an emptied
    // set could be stored.
    WriteIdSet(SeenKey(KEY_LAST_SEEN_EQUIPMENT_IDS), ids);
    _lastSeenEquipmentIds = std::move(ids);
}

void GameService::SaveLastSeenHeroes(std::set<HeroInstanceId> ids) {
    WriteIdSet(SeenKey(KEY_LAST_SEEN_HEROES), ids);
    _lastSeenHeroes = std::move(ids);
}

void GameService::SaveLastSeenDisguiseKits(std::set<DisguiseKitId> ids) {
    WriteIdSet(SeenKey(KEY_LAST_SEEN_DISGUISE_KITS), ids);
    _lastSeenDisguiseKits = std::move(ids);
}

bool GameService::ReadHasOpenedAlchemizeEquipmentPopup() {
    if (!_hasOpenedAlchemizeEquipmentPopup)
        _hasOpenedAlchemizeEquipmentPopup =
            Preferences::Current().GetInt(SeenKey(KEY_HAS_OPENED_ALCHEMIZE_EQUIPMENT_POPUP), 0) != 0;
    return *_hasOpenedAlchemizeEquipmentPopup;
}

void GameService::SaveHasOpenedAlchemizeEquipmentPopup(bool hasOpenedAlchemizeEquipmentPopup) {
    // An empty optional equals neither true nor false, so the first save without a previous read
    // is written even when the value is false.
    if (_hasOpenedAlchemizeEquipmentPopup == hasOpenedAlchemizeEquipmentPopup)
        return;
    _hasOpenedAlchemizeEquipmentPopup = hasOpenedAlchemizeEquipmentPopup;
    Preferences::Current().SetInt(SeenKey(KEY_HAS_OPENED_ALCHEMIZE_EQUIPMENT_POPUP),
                                  hasOpenedAlchemizeEquipmentPopup ? 1 : 0);
}

void GameService::SynchronizeRedDotSourceDatas(const Shared::UserGameData* userGameData, bool isCreated) {
    if (!userGameData)
        return;
    std::set<EquipmentInstanceId> held;
    for (const auto& [id, equipment] : userGameData->Equipments)
        held.insert(id);
    // A new account has its starting equipment, heroes and kits recorded as seen.
    if (isCreated) {
        std::set<HeroInstanceId> heroes;
        for (const auto& [id, hero] : userGameData->Heroes)
            heroes.insert(id);
        std::set<DisguiseKitId> kits;
        for (const auto& [id, kit] : userGameData->DisguiseKits)
            kits.insert(id);
        SaveLastSeenEquipmentIds(std::move(held));
        SaveLastSeenHeroes(std::move(heroes));
        SaveLastSeenDisguiseKits(std::move(kits));
    } else if (ReadLastSeenEquipmentIds().size() > MaxSeenEquipmentIds) {
        // Past the limit, the record is replaced by the equipment now held. That drops ids the
        // player no longer has and also counts everything held as seen; heroes and kits are left
        // alone.
        SaveLastSeenEquipmentIds(std::move(held));
    }
}

}  // namespace Vexel
