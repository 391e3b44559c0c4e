#include "app/App.h"

#include <malloc.h>

#include "app/ScreenServices.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/async/Task.h"
#include "client/bosses/Bosses.h"
#include "client/devtools/CheatCommandConsoleCanvas.h"
#include "client/devtools/DPSViewerScene.h"
#include "client/devtools/DevelopmentStageCommands.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/DataFileReaders.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/scenes/CharacterViewerCanvas.h"
#include "client/scenes/DevelopmentStarterScene.h"
#include "client/scenes/LobbyScene.h"
#include "client/scenes/SplashStart.h"
#include "client/scenes/StageScene.h"
#include "client/scenes/StartUpScenes.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/services/NotificationService.h"
#include "client/services/StoreService.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/ui/common/CommonScreenPreviews.h"
#include "client/ui/common/CommonTemplates.h"
#include "client/ui/common/popups/StorePurchaseSheet.h"
#include "client/ui/common/story/IntroGroup.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarScreenPreviews.h"
#include "client/ui/lobby/battle_entry/BattleEntryScreenPreviews.h"
#include "client/ui/lobby/events/EventScreenPreviews.h"
#include "client/ui/lobby/events/attendances/AttendanceScreenPreviews.h"
#include "client/ui/lobby/evolution/EvolutionScreenPreviews.h"
#include "client/ui/lobby/guild/GuildScreenPreviews.h"
#include "client/ui/lobby/kits/KitsScreenPreviews.h"
#include "client/ui/lobby/missions/MissionScreenPreviews.h"
#include "client/ui/lobby/missions/guide/MissionGuideScreenPreviews.h"
#include "client/ui/lobby/ranking/RankingScreenPreviews.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "client/ui/lobby/shop/ShopScreenPreviews.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"
#include "network/api/CurlHttpTransport.h"
#include "server/game/GameServer.h"
#include "server/game/LocalGameServer.h"
#include "server/game/account/SampleAccounts.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/SharedInitializer.h"
#include "shared/static_data/SharedLayer.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

std::filesystem::path HomeOf(const AppOptions& options) {
    return options.Home.empty() ? DefaultHomeFolder() : options.Home;
}

LogOptions LogOptionsFor(const AppOptions& options) {
    const LogLevel console = options.Verbose ? LogLevel::Debug : options.Headless ? LogLevel::Warn : LogLevel::Info;
    return {.ConsoleLevel = console, .File = HomeOf(options) / "Logs" / "vexel.log"};
}

ClientSettings SettingsFor(const AppOptions& options, const std::filesystem::path& home) {
    ClientSettings settings = ClientSettings::Read(ShareFolder() / "data", home);
    if (options.Development)
        settings.Environment = "development";
    return settings;
}

std::unique_ptr<IAudioDevice> SpeakersFor(const AppOptions& options) {
    return options.Headless ? nullptr : OpenAudioDevice();
}

// Every family's screens, as `vexel-drive screens` draws them.
void RegisterScreenPreviews(ScreenPreviews& previews) {
    RegisterStartUpScreenPreviews(previews);
    RegisterStageScreenPreviews(previews);
    RegisterCommonScreenPreviews(previews);
    RegisterLobbyScreenPreviews(previews);
    RegisterBattleEntryScreenPreviews(previews);
    RegisterAvatarScreenPreviews(previews);
    RegisterShopScreenPreviews(previews);
    RegisterEvolutionScreenPreviews(previews);
    RegisterKitsScreenPreviews(previews);
    RegisterMissionScreenPreviews(previews);
    RegisterMissionGuideScreenPreviews(previews);
    RegisterGuildScreenPreviews(previews);
    RegisterEventScreenPreviews(previews);
    RegisterRankingScreenPreviews(previews);
    RegisterAttendanceScreenPreviews(previews);
    RegisterDevToolScreenPreviews(previews);
    RegisterCharacterViewerScreenPreviews(previews);
}

}  // namespace

// Members end last to first: the nodes go first, while every service they use is still there.
struct App::Services {
    Services(const AppOptions& options, ITextInput* textInput)
        : Home(HomeOf(options)),
          Logger(LogOptionsFor(options)),
          Settings(SettingsFor(options, Home)),
          Speakers(SpeakersFor(options)),
          Prefs(Home, Logger),
          Platform(CreateLocalPlatform(Logger, {.UseDesktop = !options.Headless})),
          Frame(Logger),
          UI(textInput),
          Key(Home / "device.key"),
          Draw(options.Seed),
          StartUp({.Settings = &Settings,
                   .Key = &Key,
                   .Draw = &Draw,
                   .OnAccountIdChanged = &AnalyticsClient::OnAccountIdChanged}),
          Analytics({.AttributionEventTokens = Settings.AttributionEventTokens,
                     .IsDeviceTestLab = StartUp.IsDeviceTestLab(),
                     .AccountKey = [this] { return StartUp.AccountKey(); }}),
          Clock(options.Clock ? *options.Clock : MachineClock) {
        ConnectServer(options);
        StartUp.UseServerForThisRun(Uri(options.Server.value_or(Settings.LocalServerAddress)));
        SampleAccount = options.SampleAccount;
        if (SampleAccount && options.Server)
            throw ArgumentException("A sample account is made only by the server inside the program.");
        StartUp.OnStartedWithoutNextScene = [](const std::string& accountName) {
            if (auto* splash = EngineGlobal::Scenes().GetCurrentScene<SplashScene>())
                splash->ShowStatus(accountName);
        };
        StartUp.OpenAccountLogin = OpenAccountLogin;
        StartUp.PlayChapterChallenge = [](int chapterNumber, ChapterChallengeType challengeType,
                                          const std::string& reason) {
            auto stage = std::make_shared<StageSceneInitialData>();
            stage->Type = StageType::ChapterChallenge;
            stage->ChapterNumber = chapterNumber;
            stage->ChallengeType = challengeType;
            EngineGlobal::Scenes().ChangeTo(SceneType::Stage, std::move(stage), reason);
        };
        ConnectScreenServices(Screens, Settings, ApplicationVersion);
        Screens.Clock = &Clock;
        RegisterHeroAreaEffects(AreaEffects);
        RegisterMonsterAreaEffects(AreaEffects);
        RegisterCommonTemplates(Resources);
        RegisterDevToolTemplates(Resources);
        if (options.Language)
            LocalizedText::SetCurrentLanguageSetting(ParseEnum<LanguageType>(*options.Language));
        HookIntoTheEngine();
        StoreService::Instance().SetPurchaseSheet(ShowStorePurchaseSheet);
        RegisterScenes();
        RegisterScreenPreviews(Previews);
        if (options.OpensSplash)
            Global.Scenes().Start(StartUp.IsDevelopmentEnvironment() ? SceneType::DevelopmentStarter
                                                                     : SceneType::Splash);
        else
            Bootstrap();
    }

    ~Services() {
        StoreService::Instance().SetPurchaseSheet(nullptr);
        Prefs.Save();
    }

    // The game server: another program's over HTTP, or the one inside the program on a database in the home folder,
    // behind the faulty network when the options ask for one.
    void ConnectServer(const AppOptions& options) {
        if (options.Server) {
            RemoteTransport = std::make_unique<CurlHttpTransport>();
            Transport = RemoteTransport.get();
        } else {
            LocalServer = std::make_unique<Server::LocalGameServer>(Server::GameServerSettings{
                .DatabasePath = (Home / "LocalServer.sqlite").string(),
                .DevelopmentMode = options.SampleAccount.has_value(),
                .BoundsPlayedTime = false,
                .Clock = &Clock,
                .Logger = &Logger,
                // For 0 the server draws a seed of its own; a run on simulated time keeps to the one it was given,
                // so that it repeats.
                .Seed = options.Headless && options.Seed == 0 ? ~std::uint64_t{0} : options.Seed,
                .PublicAddress = Settings.LocalServerAddress,
                .SeedsRivals = true});
            Transport = &LocalServer->Transport();
        }
        if (options.NetworkFaults) {
            FaultyTransport = std::make_unique<FaultyHttpTransport>(*Transport, *options.NetworkFaults);
            Transport = FaultyTransport.get();
        }
    }

    void HookIntoTheEngine() {
        EngineGlobal::Hooks().Bootstrap = [this] { Bootstrap(); };
        EngineGlobal::Hooks().Update = [this](SceneType sceneType) {
            StartUp.AskAgainRetriesLeftByTheirScene();
            Client.Update(sceneType);
            if (StartUp.IsDevelopmentEnvironment())
                UpdateCheatConsole(UI);
        };
        EngineGlobal::Hooks().ClearBeforeChangingScene = [this](Scene& scene, SceneType sceneType) {
            Client.ClearBeforeChangingScene(scene, sceneType);
        };
        EngineGlobal::Hooks().CheckNetworkAndContinueRetry = [this](std::function<void()> retry) {
            StartUp.ContinueRetryOnCurrentScene(std::move(retry));
        };
        // The player's own name is shown as the server keeps it, in every language.
        EngineGlobal::Hooks().OwnNickname = [this] {
            const Shared::UserGameData* data = Client.IsInitialized() ? Client.CS().UserGameData() : nullptr;
            return data ? data->Nickname : std::string();
        };
    }

    // The scenes, the bosses that the stage's scene fights, and the developer's scenes of a development run.
    void RegisterScenes() {
        RegisterStartUpScenes(Global.Scenes(), StartGameFromSplash, BuildIntroSceneUI);
        RegisterBosses();
        RegisterStageScene(Global.Scenes());
        RegisterLobbyScene(Global.Scenes(), [this] { Quit(); });
        // The developer tools are part of a development run only.
        if (StartUp.IsDevelopmentEnvironment()) {
            RegisterDevelopmentStarterScene(Global.Scenes());
            RegisterCharacterViewerScene(Global.Scenes());
            RegisterDPSViewerScene(Global.Scenes());
            Screens.RunStageCommand = RunDevelopmentStageCommand;
        }
    }

    // The analytics hear of it once, with the player's standing when there is one.
    void Quit() {
        if (std::exchange(WantsToQuit, true))
            return;
        const Shared::UserGameData* data = Client.IsInitialized() ? Client.CS().UserGameData() : nullptr;
        Analytics.LogApplicationQuit(data ? std::optional(data->AccountLevel) : std::nullopt,
                                     data ? std::optional(data->ClearedHighestChapter) : std::nullopt);
    }

    // The first scene of the process starts the services; later ones find them running.
    void Bootstrap() {
        StartUp.Initialize();
        if (SharedInitializer::IsInitialized())
            return;
        const std::string environment = StartUp.CheckEnvironmentType().second;
        Analytics.InitializeNormalServices(environment);
        EngineAssetDataFileReader shipped;
        DeviceLocalDataFileReader device(Home / "SheetData");
        const SheetDataServiceInfoList list =
            GameService::PlaceLocalSheetData(shipped, device, StartUp.IsDevelopmentEnvironment());
        // Events written against the data's year open around the game's clock, a driven run's as much as a player's,
        // unless the process has fixed the year already.
        if (!Shared::HasDataYear())
            Shared::SetDataYear(Clock.UtcNow());
        if (!SharedInitializer::Initialize(Logger, list, device, LocalizedText::GetCurrentLanguageSetting()))
            throw LogicErrorException("The shared layer was started twice.");
        // A language chosen in the options rebuilds the texts and static data before the restart, from the files and
        // the list on the device then: an update since the start has replaced both.
        Screens.ReinitializeForLanguage = [this](LanguageType language) {
            DeviceLocalDataFileReader reader(Home / "SheetData");
            SharedInitializer::ForceReInitialize(Logger, SheetDataServiceInfoList::Read(reader), reader, language);
        };
        Client.Initialize(
            {.ServerAddress = StartUp.GetOrDecideServerAddress(),
             .ApplicationVersion = ApplicationVersion,
             .Logger = &Logger,
             .Transport = Transport,
             .Clock = &Clock,
             // On the game's clock, so that a script's simulated time also runs out the retries.
             .Delay = [](TimeSpan wait) { return EngineGlobal::WaitUnscaled(static_cast<float>(wait.TotalSeconds())); },
             .SheetDataFolder = Home / "SheetData"});
        // The analytics that start in their own time, then the notification channel: two jobs on the client's
        // dispatcher, whose failures are only logged.
        Client.AsyncDispatcher().RunOrReserveJob(
            [this, environment] { Analytics.InitializeAsyncServices(environment); });
        Client.AsyncDispatcher().RunOrReserveAsyncJob([this] { return StartNotifications(&Notifications); });
        if (SampleAccount)
            StartAsSampleAccount(*SampleAccount);
    }

    static Task<> StartNotifications(NotificationService* notifications) {
        try {
            co_await notifications->InitializeAsync();
        } catch (const std::exception& error) {
            Log::I().Error("The notification service did not start.", error);
        }
    }

    // Makes the account on the server inside the program, logs it in as the client would, and keeps its session as
    // the stored credentials, so that the start-up finds it. The secret is drawn here and never leaves this function.
    void StartAsSampleAccount(const std::string& stageName) {
        const std::optional<Server::SampleAccountStage> named = Server::SampleAccountStageNamed(stageName);
        if (!named)
            throw ArgumentException("There is no sample account \"" + stageName + "\".");
        const Server::SampleAccountStage stage = *named;
        const std::string name = Format("sample{0}{1}", stageName, ToHex(SecureRandomBytes(4)));
        const std::string secret = AccountLogic::HashString(ToHex(SecureRandomBytes(32)), Settings.AccountSecretSalt);
        Server::MakeSampleAccount(LocalServer->Game(), stage, name, secret);
        const Server::ServerAnswer answer = LocalServer->Game().Handle(
            "POST", Shared::CreateOrLoginAccountRequest::Path,
            ToJsonText(Shared::CreateOrLoginAccountRequest{.AccountName = name, .AccountSecret = secret}));
        const auto login = FromJsonText<Shared::CreateOrLoginAccountResponse>(answer.Body);
        if (login.ResultCode != Shared::CreateOrLoginAccountResultCode::Success_LoggedIn || !login.AccountId)
            throw LogicErrorException("The sample account could not log in: " + answer.Body);
        StartUp.SaveUserAuthenticationData(Uri(Settings.LocalServerAddress), *login.AccountId, name, login.AccessToken);
    }

    static constexpr const char* ApplicationVersion = "223.1.0";

    std::filesystem::path Home;
    Log Logger;
    Log::Scope LogScope{Logger};
    ClientSettings Settings;
    SharedLayer Shared;
    AssetLibrary Assets;
    Audio Speakers;
    Preferences Prefs;
    std::unique_ptr<IPlatform> Platform;
    World Frame;
    UISystem UI;
    DeviceKey Key;
    Random Draw;
    GameService StartUp;
    AnalyticsClient Analytics;
    ResourcePool Resources;
    // The kinds of area effect that stages can take from their pools.
    AreaEffectFamilies AreaEffects;
    SystemClock MachineClock;
    const IClock& Clock;
    std::unique_ptr<Server::LocalGameServer> LocalServer;
    std::unique_ptr<IHttpTransport> RemoteTransport;
    std::unique_ptr<IHttpTransport> FaultyTransport;
    IHttpTransport* Transport = nullptr;
    GameClient Client;
    NotificationService Notifications;
    EngineGlobal Global;
    ScreenPreviews Previews;
    LobbyFeatures Lobby;
    UIServices Screens;
    // How soon auto-play takes a level-up card, carried from one stage into the next.
    AutoSelectPace LevelUpPace;
    ProcessWide<AutoSelectPace> LevelUpPaceSlot{LevelUpPace};
    bool WantsToQuit = false;
    std::optional<std::string> SampleAccount;
};

namespace {

// Pages, the graphics card's copies of them and pictures being painted take a megabyte and more each, and come and go
// as screens change. Given memory of their own they go back to the system when freed; the allocator would otherwise
// raise this bound once such a block is freed and take the next ones from the heap, whose holes it keeps.
void MapLargeBlocksApart() {
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

}  // namespace

App::App(const AppOptions& options, ITextInput* textInput) {
    MapLargeBlocksApart();
    _services = std::make_unique<Services>(options, textInput);
}

App::~App() = default;

void App::Step(float realSeconds, const std::vector<InputEvent>& input) {
    Services& services = *_services;
    services.Frame.Step(realSeconds, [&] {
        for (const InputEvent& event : input)
            services.Frame.Guard([&] { services.UI.HandleEvent(event); });
    });
    services.Prefs.SaveInBackground();
}

void App::Draw(DrawList& list) {
    DrawWorld(list);
    _services->UI.Draw(list);
}

bool App::WantsToQuit() const {
    return _services->WantsToQuit;
}

void App::Quit() {
    _services->Quit();
}

int App::ErrorCount() const {
    return _services->Logger.ErrorCount();
}

void App::WaitForLocalServer(std::chrono::milliseconds limit) {
    if (!_services->LocalServer)
        return;
    Server::LocalServerTransport& transport = _services->LocalServer->Transport();
    transport.HoldAnswers(true);
    transport.WaitUntilAnswered(limit);
}

std::optional<App::AccountCopies> App::Accounts() const {
    const VexelClient::CSClient& client = _services->Client.CS();
    if (!_services->LocalServer || !client.UserGameData())
        return std::nullopt;
    std::optional<std::string> stored;
    Server::GameServer& server = _services->LocalServer->Game();
    server.WithTransaction([&](auto&) { stored = server.Database().LoadAccountData(client.CachedAccountId()); });
    return AccountCopies{.Client = client.UserGameData()->ToJson(),
                         .Server = stored ? JsonValue::Parse(*stored) : JsonValue(),
                         .Now = client.UtcNow(),
                         .GuildReputationLevel = client.GuildReputationLevel()};
}

bool App::HasNoRequestUnderWay() const {
    return _services->Client.CS().RequestsUnderWay() == 0;
}

int RunInWindow(const AppOptions& options) {
    WindowHost window;
    App app(options, &window);
    window.Run(app);
    app.Quit();
    return 0;
}

}  // namespace Vexel
