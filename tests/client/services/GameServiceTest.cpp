/*
 * Exercises GameService for three things: choosing a server, keeping credentials and seen items in
 * preferences, and placing shipped sheets on the device. In the first fixture, Make builds a new
 * service over the same preferences, key and settings, so calling it again acts like restarting
 * the app, while the test supplies the list download and the random draw. The second fixture needs
 * no service object: it calls one static function with a map of shipped files and a reader over a
 * temporary folder. Many checks use literal preference keys, so the spelling of those keys is
 * fixed here.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "base/support/RecordingLogger.h"
#include "client/foundation/Log.h"
#include "client/services/GameService.h"
#include "engine/platform/Preferences.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

// The live default and the legacy server share one address, and the development and fallback
// servers share another. An address alone therefore does not tell which of the two settings it
// came from.
ClientSettings TestSettings() {
    ClientSettings settings;
    settings.DevServerAddress = "https://dev.test/";
    settings.LiveDefaultServerAddress = "https://live.test/";
    settings.LiveLegacyServerAddress = "https://live.test/";
    settings.ReviewFallbackServerAddress = "https://dev.test/";
    settings.ServiceGroupListHost = "https://files.test/";
    return settings;
}

// Draws what the test says, as the next number below the bound.
struct ScriptedRandom : Random {
    // Gives the same bits at every call until a test changes Next, so a draw can be repeated.
    std::uint64_t NextBits() override { return Next; }
    std::uint64_t Next = 0;
};

class GameServiceTest : public testing::Test {
protected:
    // Replaces the service held by the fixture. A reference from an earlier Make is dangling
    // afterwards; go through Service or take the new reference.
    GameService& Make() {
        Service.emplace(GameServiceDevice{
            .Settings = &Settings, .Key = &Key, .Draw = &Draw, .DownloadText = [this](const std::string& url) {
                // Noted before the outcome is known, so a failed download is counted as well.
                Downloads.push_back(url);
                if (!ListText)
                    throw SystemErrorException("offline");
                return *ListText;
            }});
        return *Service;
    }

    // Group i gets number i and an address with i in it, so the chosen address tells which group
    // was picked.
    static std::string ListOfWeights(std::vector<int> weights) {
        ServiceGroupList list;
        for (std::size_t i = 0; i < weights.size(); ++i)
            list.ServiceGroups.push_back({.ServiceNumber = static_cast<int>(i),
                                          .ServiceAddress = "https://group" + std::to_string(i) + ".test/",
                                          .AllocationWeight = weights[i]});
        return ToJsonText(list);
    }

    RecordingLogger Logger;
    // Declared after the logger it refers to, so the scope ends before the logger is destroyed.
    Log::Scope LogScope{Logger};
    Preferences Prefs;
    ClientSettings Settings = TestSettings();
    DeviceKey Key;
    ScriptedRandom Draw;
    std::optional<std::string> ListText;
    std::vector<std::string> Downloads;
    // Declared last, so the service goes before the settings, key and draw it points to.
    std::optional<GameService> Service;
};

TEST_F(GameServiceTest, PicksTheFirstGroupWhoseRunningWeightReachesTheDraw) {
    // Weights 3, 0, 5 give running sums 3, 3, 8. Draws 0 and 3 stop at group 0, while 4 passes
    // both threes and stops at group 2. A weight of zero or less cannot be picked, even by draw 0,
    // and when no weight is positive there is no group at all.
    const struct {
        std::vector<int> Weights;
        std::int64_t R;
        int Expected;  // -1 for none
    } cases[] = {
        {{3, 0, 5}, 0, 0}, {{3, 0, 5}, 3, 0}, {{3, 0, 5}, 4, 2}, {{3, 0, 5}, 7, 2},
        {{-2, 5}, 0, 1},   {{-2, 5}, 2, 1},   {{0, 0}, 0, -1},
    };
    for (const auto& c : cases) {
        const auto list = FromJsonText<ServiceGroupList>(ListOfWeights(c.Weights));
        const ServiceGroupInformation* picked = GameService::PickServiceGroup(list, c.R);
        EXPECT_EQ(picked ? picked->ServiceNumber : -1, c.Expected) << "r " << c.R;
    }
}

TEST_F(GameServiceTest, ChoosesTheServerFromWhatTheDeviceRemembersBeforeDrawing) {
    // Each step below adds a stronger hint and leaves the earlier ones in place. From weakest to
    // strongest they are the drawn group, stored live credentials, the last connected server and
    // the development environment. With weights 0 and 4, only group 1 can be drawn.
    ListText = ListOfWeights({0, 4});
    EXPECT_EQ(Make().ChooseServerAddressByLocalData().ToString(), "https://group1.test/");
    EXPECT_EQ(Downloads, std::vector<std::string>{"https://files.test/live/ServiceGroupList.json"});

    // Sealed with the fixture's own key, the one the service is given, so that it can open the
    // record.
    Prefs.SetString(UserAuthenticationData::GetAuthenticationKeyByService("https://live.test/"),
                    Key.Seal(ToJsonText(UserAuthenticationData{"https://live.test/", 7, "GV_x", "token"})));
    EXPECT_EQ(Make().ChooseServerAddressByLocalData().ToString(), "https://live.test/");

    // Stored without a closing slash and returned with one.
    Prefs.SetString("GT_KEY_LAST_CONNECTED_SERVICE_ADDRESS_LIVE", "https://group0.test");
    EXPECT_EQ(Make().ChooseServerAddressByLocalData().ToString(), "https://group0.test/");

    Settings.Environment = "development";
    EXPECT_EQ(Make().ChooseServerAddressByLocalData().ToString(), "https://dev.test/");
    // Still the one download from the first choice: the later answers came from the device,
    // without the list.
    EXPECT_EQ(Downloads.size(), 1u);
}

TEST_F(GameServiceTest, FallsBackToTheLiveDefaultWhenTheListFailsOrChoosesNothing) {
    // ListText is unset, so the download throws. The service logs the exception's text and goes
    // on; the caller just gets the default address.
    EXPECT_EQ(Make().ChooseServerAddressByLocalData().ToString(), "https://live.test/");
    // This time the list arrives and can be read, but with no positive weight it offers no group
    // to choose.
    ListText = ListOfWeights({0, 0});
    EXPECT_EQ(Make().ChooseServerAddressByLocalData().ToString(), "https://live.test/");
    EXPECT_EQ(Logger.Errors(), (std::vector<std::string>{
                                   "Error while retrieving ServiceGroupList.\noffline",
                                   "ServiceGroupList 에서 하나도 선택 못함. DefaultLiveServer로 보냄. [0] [0] [0]"}));
}

TEST_F(GameServiceTest, StoresCredentialsSealedAndRemembersTheServer) {
    GameService& service = Make();
    const Uri server("https://group1.test/");
    service.SaveUserAuthenticationData(server, 42, "GV_guest", "secret-token");

    const std::string stored = Prefs.GetString(UserAuthenticationData::GetAuthenticationKeyByService(server));
    EXPECT_EQ(stored.find("secret-token"), std::string::npos);
    EXPECT_FALSE(DeviceKey().Open(stored));  // another device cannot read it
    EXPECT_EQ(Prefs.GetString("GT_KEY_LAST_CONNECTED_SERVICE_ADDRESS_LIVE"), "https://group1.test/");

    // A new service has to get the credentials from preferences, not from memory. The reference
    // service is no longer valid after this Make, so the rest goes through Service.
    const auto read = Make().ReadUserAuthenticationData(server);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AccountAccessToken, "secret-token");
    // Reading the credentials does not adopt them: the account is still Guest until
    // InitializeAuthenticationData loads account 42.
    EXPECT_EQ(Service->AccountKey(), "Guest");

    Service->InitializeAuthenticationData(server);
    EXPECT_EQ(Service->AccountKey(), "42");
    // Clearing removes both the credentials and the remembered server, as the next two checks
    // show.
    Service->ClearAuthenticationData(server);
    EXPECT_FALSE(Service->ReadUserAuthenticationData(server));
    EXPECT_FALSE(Prefs.HasKey("GT_KEY_LAST_CONNECTED_SERVICE_ADDRESS_LIVE"));
}

TEST_F(GameServiceTest, GivesTheLegacyCredentialsOnlyToTheLegacyServer) {
    const std::string legacy = ToJsonText(UserAuthenticationData{"", 5, "old@mail.test", "old-token"});
    Prefs.SetString(GameService::LEGACY_CLOUD_KEY, legacy);
    GameService& service = Make();

    // Asking on behalf of another server neither returns the legacy record nor uses it up.
    EXPECT_FALSE(service.ReadUserAuthenticationData(Uri("https://group1.test/")));
    EXPECT_TRUE(Prefs.HasKey(GameService::LEGACY_CLOUD_KEY));

    // Choosing a server is the step that moves the legacy record: it leaves its old key and is
    // stored, now sealed, under the key of the live server.
    EXPECT_EQ(service.ChooseServerAddressByLocalData().ToString(), "https://live.test/");
    EXPECT_FALSE(Prefs.HasKey(GameService::LEGACY_CLOUD_KEY));
    const std::string moved =
        Prefs.GetString(UserAuthenticationData::GetAuthenticationKeyByService("https://live.test/"));
    EXPECT_TRUE(DeviceKey::IsSealed(moved));
    EXPECT_EQ(service.ReadUserAuthenticationData(Uri("https://live.test/"))->AccountId, 5);
}

TEST_F(GameServiceTest, ReadsCredentialsLeftInTheClearAndIgnoresBrokenOnes) {
    const Uri server("https://group1.test/");
    const std::string key = UserAuthenticationData::GetAuthenticationKeyByService(server);
    // Plain JSON without a seal is still accepted.
    Prefs.SetString(key, ToJsonText(UserAuthenticationData{server.ToString(), 9, "a@b.test", "t"}));
    EXPECT_EQ(Make().ReadUserAuthenticationData(server)->AccountId, 9);

    // This text carries the mark of a sealed record but cannot be opened. It reads as no
    // credentials, just like the broken JSON after it, and neither throws.
    Prefs.SetString(key, "sealed1:not-what-this-device-sealed");
    EXPECT_FALSE(Service->ReadUserAuthenticationData(server));
    // The same service sees the new text because it goes back to preferences at each read.
    Prefs.SetString(key, "{broken");
    EXPECT_FALSE(Service->ReadUserAuthenticationData(server));
}

TEST_F(GameServiceTest, InReviewFallbackModeTheServerIsNotRemembered) {
    GameService& service = Make();
    // Set before the save, because saving is the step that would otherwise remember the server.
    service.SetReviewFallbackMode(true);
    service.SaveUserAuthenticationData(Uri("https://dev.test/"), 1, "GV_a", "t");
    EXPECT_FALSE(service.ReadLastConnectedService());
    EXPECT_EQ(service.GetOrDecideServerAddress().ToString(), "https://dev.test/");
}

TEST_F(GameServiceTest, ReloadsCredentialsForAnotherServerWithAWarning) {
    GameService& service = Make();
    service.SaveUserAuthenticationData(Uri("https://group1.test/"), 1, "GV_a", "t");
    // Nothing is stored for group2, so the answer is null; the credentials already loaded for
    // group1 are not handed out in their place.
    EXPECT_EQ(service.GetUserAuthentication(Uri("https://group2.test/")), nullptr);
    EXPECT_EQ(Logger.Lines(LogLevel::Warn),
              std::vector<std::string>{"UserAuthentication is not loaded for baseAddress[https://group2.test/], but "
                                       "[https://group1.test/]. Try to Reload it for [https://group2.test/]"});
}

TEST_F(GameServiceTest, KeepsTheSeenItemsOfEachAccountApart) {
    GameService& service = Make();
    const Uri server("https://group1.test/");
    // No account is loaded yet, so the record goes under id 0.
    service.SaveLastSeenDisguiseKits({DisguiseKitId::Zavod_Default});
    EXPECT_TRUE(Prefs.HasKey("com.Brindlecove.LastSeenDisguiseKits0"));

    service.SaveUserAuthenticationData(server, 77, "GV_b", "t");
    // Saving credentials switches the account at once: the same service now reads the records of
    // 77 and does not see those of 0.
    EXPECT_TRUE(service.ReadLastSeenDisguiseKits().empty());
    service.SaveLastSeenHeroes({HeroInstanceId::CreateNew()});
    EXPECT_TRUE(Prefs.HasKey("com.Brindlecove.LastSeenHeroes77"));
    EXPECT_EQ(Prefs.GetString("com.Brindlecove.LastSeenDisguiseKits77"), "");

    // This key has a dot before the account id, while the hero and disguise keys have none. The
    // JSON text null counts as an empty set.
    Prefs.SetString("com.Brindlecove.LastSeenEquipmentIds.88", "null");
    service.SaveUserAuthenticationData(server, 88, "GV_c", "t");
    EXPECT_TRUE(service.ReadLastSeenEquipmentIds().empty());
    EXPECT_TRUE(service.ReadLastSeenHeroes().empty());
}

TEST_F(GameServiceTest, SavesTheAlchemyFlagOnlyWhenItChanges) {
    GameService& service = Make();
    EXPECT_FALSE(service.ReadHasOpenedAlchemizeEquipmentPopup());
    service.SaveHasOpenedAlchemizeEquipmentPopup(true);
    // Deleting the key behind the service's back makes a second write visible: saving the same
    // value again must not bring it back.
    Prefs.DeleteKey("com.Brindlecove.HasOpenedAlchemizeEquipmentPopup0");
    service.SaveHasOpenedAlchemizeEquipmentPopup(true);
    EXPECT_FALSE(Prefs.HasKey("com.Brindlecove.HasOpenedAlchemizeEquipmentPopup0"));
    // The key is gone, so this answer comes from the value the service holds in memory.
    EXPECT_TRUE(service.ReadHasOpenedAlchemizeEquipmentPopup());
}

TEST_F(GameServiceTest, NewAccountsHaveSeenEverythingAndLongRecordsAreCutToWhatIsHeld) {
    GameService& service = Make();
    Shared::UserGameData data;
    const EquipmentInstanceId held = EquipmentInstanceId::CreateNew();
    data.Equipments.Set(held, {});
    data.DisguiseKits.Set(DisguiseKitId::Alpha_Default, {});
    // With true, for a new account, everything held is recorded as seen, so nothing the player
    // starts with is marked as new.
    service.SynchronizeRedDotSourceDatas(&data, true);
    EXPECT_EQ(service.ReadLastSeenEquipmentIds(), std::set{held});
    EXPECT_EQ(service.ReadLastSeenDisguiseKits(), std::set{DisguiseKitId::Alpha_Default});

    // A record of exactly the limit is kept whole, and one more id is too many. The made-up ids do
    // not include the held one, yet one id remains: the long record is replaced by what the player
    // holds, not filtered down to it.
    for (const std::size_t count : {GameService::MaxSeenEquipmentIds, GameService::MaxSeenEquipmentIds + 1}) {
        std::set<EquipmentInstanceId> seen;
        // Counts the set and not the insertions, so a repeated id could not leave it short.
        while (seen.size() < count)
            seen.insert(EquipmentInstanceId::CreateNew());
        service.SaveLastSeenEquipmentIds(seen);
        service.SynchronizeRedDotSourceDatas(&data, false);
        EXPECT_EQ(service.ReadLastSeenEquipmentIds().size(), count == GameService::MaxSeenEquipmentIds ? count : 1u);
    }
}

TEST_F(GameServiceTest, KeepsTheDeviceKeyInAFileOnlyItsOwnerCanRead) {
    const auto file = std::filesystem::path(testing::TempDir()) / "device-key-test" / "device.key";
    // Removing the old file makes the next line create the key anew, so the mode checked below is
    // the one given at creation.
    std::filesystem::remove(file);
    const std::string sealed = DeviceKey(file).Seal("hello");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits. What is left, 0600, lets the owner read and write and
    // gives group and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // This is a second DeviceKey object, so it can open the text only by reading the key that the
    // first one left in the file.
    EXPECT_EQ(DeviceKey(file).Open(sealed), "hello");
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

struct ShippedFiles final : IDataTableFileReader {
    std::string ReadData(const std::string& fileName) override {
        // A file that was not shipped reads as empty text, not as an exception.
        const auto found = Files.find(fileName);
        return found == Files.end() ? "" : found->second;
    }
    std::map<std::string, std::string> Files;
};

class SheetPlacementTest : public testing::Test {
protected:
    static std::string ListText(std::int64_t version, std::vector<std::string> sheets) {
        SheetDataServiceInfoList list{.ServiceName = "test", .VersionNumber = version};
        for (std::string& sheet : sheets)
            list.SheetDataInfos.push_back({.SheetName = std::move(sheet)});
        return list.ToJsonText();
    }

    // The list names two sheets but only A has a text, so B is listed without being shipped. The
    // shipped names have no extension, while the files on the device end in .json.
    void Ship(std::int64_t version) {
        Shipped.Files = {{"SheetDataServiceInfoList", ListText(version, {"A.json", "B.json"})}, {"A", "shipped A"}};
    }
    void PutOnDevice(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(Folder);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next step reads it.
        std::ofstream(Folder / name) << text;
    }
    std::string OnDevice(const std::string& name) { return Device.ReadData(name); }

    std::filesystem::path Folder = std::filesystem::path(testing::TempDir()) / "sheet-placement";
    ShippedFiles Shipped;
    DeviceLocalDataFileReader Device{Folder};

    // The folder path is shared by the tests here, so files from the one before must not remain.
    void SetUp() override { std::filesystem::remove_all(Folder); }
};

TEST_F(SheetPlacementTest, KeepsANewerDeviceSetUnlessToldToReplaceIt) {
    Ship(11);
    PutOnDevice("SheetDataServiceInfoList.json", ListText(12, {"A.json"}));
    PutOnDevice("A.json", "device A");
    // Version 12 on the device beats the shipped 11. The returned list is the one that stays in
    // use.
    EXPECT_EQ(GameService::PlaceLocalSheetData(Shipped, Device, false).VersionNumber, 12);
    EXPECT_EQ(OnDevice("A.json"), "device A");

    // With true the version is not a reason to keep the device's set: 11 replaces the newer 12,
    // list and sheet alike.
    EXPECT_EQ(GameService::PlaceLocalSheetData(Shipped, Device, true).VersionNumber, 11);
    EXPECT_EQ(OnDevice("A.json"), "shipped A");
    EXPECT_EQ(OnDevice("SheetDataServiceInfoList.json"), Shipped.Files["SheetDataServiceInfoList"]);
}

TEST_F(SheetPlacementTest, CopiesTheShippedSetOverAnEqualOrUnreadableOne) {
    // The same version, a JSON null and text that does not parse all give way to the shipped set.
    // Together with the test above, this means a device set is kept only when its version can be
    // read and is higher.
    for (const std::string& deviceList : {ListText(11, {"A.json"}), std::string("null"), std::string("{oops")}) {
        Ship(11);
        // Written again in each round, because the round before has put the shipped list and sheet
        // A in their place.
        PutOnDevice("SheetDataServiceInfoList.json", deviceList);
        PutOnDevice("A.json", "device A");
        PutOnDevice("B.json", "device B");
        EXPECT_EQ(GameService::PlaceLocalSheetData(Shipped, Device, false).VersionNumber, 11);
        EXPECT_EQ(OnDevice("A.json"), "shipped A");
        EXPECT_EQ(OnDevice("B.json"), "device B");  // not shipped, so the device keeps its own
    }
}

}  // namespace
}  // namespace Vexel
