// The lobby's UI root: it builds the pages and bars from the player's data, switches between the pages, and answers
// the back key. The lobby's features give it their pages and main-page buttons through `LobbyFeatures`; what no
// feature gave is not there.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "client/services/GameClient.h"
#include "client/ui/common/SmallComponents.h"
#include "client/ui/common/popups/ConfirmPurchasePopup.h"
#include "client/ui/common/popups/RewardDisplayerPopup.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/lobby/shell/ContentLocker.h"
#include "client/ui/lobby/shell/InsufficientItemPopup.h"
#include "client/ui/lobby/shell/LevelUpPopup.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"
#include "client/ui/lobby/shell/MainLobbyPage.h"
#include "client/ui/lobby/shell/UnlimitedStaminaEventButton.h"
#include "client/ui/lobby/shell/mail/MailBoxPopup.h"
#include "client/ui/lobby/shell/mail/MailManager.h"
#include "client/ui/lobby/shell/options/OptionPopup.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class LobbySceneUIRoot;
struct StageEntry;

// The templates of the lobby's own popups.
void RegisterLobbyTemplates(ResourcePool& pool);

// The last main chapter of the service.
int FinalChapterNumber();

// What closing a kind does once the popup is gone.
enum class LobbyPopupFollowUp { Forget, ForgetThenCheck, CheckThenForget };
// The back key's order over the lobby's popups, first closed first; a kind takes its place through `BackKeyOrder`.
// The battle pass has a place but is not closed: there the key goes back to the main page.
namespace BackKeyOrder {
inline constexpr int Combine = 1;
inline constexpr int EquipmentCardDetail = 2;
inline constexpr int Attendance = 3;
inline constexpr int BeginnerAttendance = 4;
inline constexpr int ChapterChallengeCharacterQuickSelect = 5;
inline constexpr int ChapterChallengeDetail = 6;
inline constexpr int Raid = 7;
inline constexpr int MissionCenter = 8;
inline constexpr int SurvivalReward = 9;
inline constexpr int QuickHarvest = 10;
inline constexpr int Harvest = 11;
inline constexpr int MonthlySubscriptionProduct = 12;
inline constexpr int Option = 13;
inline constexpr int BattlePass = 14;
inline constexpr int DisguiseKitPromotionPoint = 15;
inline constexpr int RerollMoonCandyShop = 16;
inline constexpr int CharacterPiece = 17;
inline constexpr int PiecesShop = 18;
inline constexpr int DailyRoulette = 19;
inline constexpr int RankingRewards = 20;
inline constexpr int ChampionsLeague = 21;
inline constexpr int Ranking = 22;
inline constexpr int StaminaShop = 23;
inline constexpr int Adventure = 24;
inline constexpr int WatchAd = 25;
inline constexpr int MailInfo = 26;
inline constexpr int MailBox = 27;
inline constexpr int ResetEquipment = 28;
inline constexpr int CombinationGuide = 29;
inline constexpr int ChangeSubCharacter = 30;
inline constexpr int SubCharacterInformation = 31;
inline constexpr int RocketFuelShop = 32;
inline constexpr int QuickEscape = 33;
inline constexpr int ConfirmPurchase = 34;
inline constexpr int TimeAccelerator = 35;
inline constexpr int ConfirmEnterLaboratory = 36;
inline constexpr int HologramDiscShop = 37;
}  // namespace BackKeyOrder

// A feature's popup kind: at most one of a kind is open.
struct LobbyPopupKind {
    const char* TemplatePath;
    bool SkipOpenAnimation = false;
    bool PlaySound = true;
    // Off for a popup that lets taps through around it.
    bool UseUIBlocker = true;
    // Locked, the kind shows the lock's notice and opens nothing.
    std::optional<Shared::ContentType> Gate;
    LobbyPopupFollowUp FollowUp = LobbyPopupFollowUp::Forget;
    // Logged when the kind is asked to open while open, for kinds that the game never opens twice.
    const char* OpenTwiceError = nullptr;
    // Where the kind stands in the back key's order, lowest first; a kind without a place is not closed by it.
    std::optional<int> BackKeyOrder;
    // The back key, at this kind's place, goes to the main page and leaves the popup open.
    bool BackKeyGoesToMainPage = false;
    // The templates of the popups that this kind opens over itself: while one of them stands over it, the back key
    // leaves this kind alone, so that closing it does not leave what it opened standing over the page.
    std::span<const char* const> BackKeyWaitsFor;
};

class LobbySceneUIRoot final : public BaseSceneUIRoot, public IGuildChatView {
public:
    // What the lobby needs from the scene around it.
    struct Hooks {
        // Changes to the stage scene for the main chapter just entered on the server.
        std::function<void(int chapterNumber, bool isSpawnUserStatue)> PlayMainChapter;
        // Changes to the stage scene for a run of any other mode that the server has just opened.
        std::function<void(const StageEntry& entry, const char* reason)> PlayStage;
        std::function<void()> QuitApplication;
    };

    // The whole set-up at once.
    void Initialize(const Shared::UserGameData& userGameData, Hooks hooks);
    // The same in steps, for a frame each behind the loading screen: `BeginSetUp`, then `SetUpNextStep` until it
    // returns false, when the lobby is complete.
    void BeginSetUp(const Shared::UserGameData& userGameData, Hooks hooks);
    bool SetUpNextStep();
    void UpdateLogic();
    void OnLoadingSceneRemoved() override;
    // Back from a defence or a dungeon, the challenge page at that mode, as its button would open it; the lobby does
    // it as it is built.
    void ReturnToTheModesPage();
    // One pass of the automatic popups; what a check opens runs the next pass when it closes.
    void CheckAndOpenAutoPopups();
    bool CheckAndOpenRecoveryEmailWarningPopup();
    bool CheckAndOpenLevelUpPopup();
    bool CheckAndOpenContentUnlockPopup();
    bool CheckAndOpenReviewPopup();
    void AddReviewPopup();
    // A server-wide ranking with its podium; the title comes localised.
    void AddUnifiedRankingPopup(const std::string& title, Shared::UnifiedRankingType unifiedRankingType);
    // Runs when a pass finds nothing to open.
    std::function<void()> OnCheckAutoPopupsCompleted;
    // A request of the chain that the server refused is not sent again in this visit of the lobby, so the chain
    // does not ask the same thing over and over.
    void SkipAutoRequestForThisVisit(const std::string& key) { _refusedAutoRequests.insert(key); }
    bool IsAutoRequestSkipped(const std::string& key) const { return _refusedAutoRequests.contains(key); }
    const ContentLocker& Locker() const { return _contentLocker; }
    ContentLocker& MutableLocker() { return _contentLocker; }
    // The short notice of a locked content, at the given height.
    void DisplayContentLockedToastMessage(const std::string& message, float anchoredPositionY);
    // The locked content's notice; true when the content is locked.
    bool RefuseLockedContent(Shared::ContentType type);
    bool IsCompleteInitialize() const { return _isCompleteInitialize; }
    void Clear() {}

    // Guild chat: a message goes to the open popup of a kind that shows the chat; true when one was open.
    bool AddNewGuildChattingMessage(const ChattingMemberPublicInfo& memberInfo, const std::string& message,
                                    GlobalTime createdAt, bool isMyself) override;
    bool AddNewGuildChattingSystemMessage(const std::string& localizedMessage, GlobalTime createdAt) override;
    bool CountsUnreadMessages() const override { return true; }
    // When the guild was last asked for and has not answered yet; taps within 2 s of it send nothing.
    std::optional<DateTime> GuildOpenRequestedAt;

    // The cached player data while the client has it, else the lobby's copy from the scene's start.
    const Shared::UserGameData& PlayerData() const;
    const Hooks& SceneHooks() const { return _hooks; }
    // Hands a run that the server has just opened to the scene; a lobby with no scene around it stays where it is.
    void PlayStage(const StageEntry& entry, const char* reason) const {
        if (_hooks.PlayStage)
            _hooks.PlayStage(entry, reason);
    }

    LobbyPageType CurrentPage() const { return _currentPage; }
    // Counts each entry of the main page, so that what is offered once per entry can tell a new one.
    int MainPageEntries() const { return _mainPageEntries; }
    int SeletedChapterNumber() const { return _seletedChapterNumber; }
    void SetSelectedChapterNumer(int chapterNumber);
    void ChangeToMainLobbyPage();
    // False when no feature registered the page.
    bool ChangeToPage(LobbyPageType page);
    void ChangeToBattlePage();
    void ChangeToBattlePageWithSelectedChapterTransition(int index);
    void CloseBattlePage() { ChangeToMainLobbyPage(); }

    // The option popup, at most one; the back key closes it. `onCloseOptionPopup` runs right after it is asked to
    // close.
    void AddOptionPopup(OptionPopup::InitialState initialState = OptionPopup::InitialState::Normal,
                        std::function<void()> onCloseOptionPopup = {});
    void CloseOptionPopup(bool skipAnimation);
    OptionPopup* OpenOptionPopup() const { return _optionPopup.Get(); }
    void AddInsufficientItemPopup(InsufficientItemType itemType, int amount);
    void AddConfirmPurchasePopup(const std::string& name, const std::string& description, std::int64_t price,
                                 ConfirmPurchasePopup::CurrencyType currencyType,
                                 const std::function<void(RewardItemCard&)>& initializeRewardItemCard,
                                 std::function<void()> purchaseAction);
    // The lobby asks first; true also while the question is already open.
    bool AddWatchAdPopup(const std::string& adUnitId, int adContent,
                         std::function<void(const std::string&)> rewardGranter, std::function<void()> onAdOpened,
                         std::function<void()> onAdClosed) override;
    // A numbered talk over the lower lobby; `onDialogEnded` runs once its last line has been read.
    void AddDialogPopup(int dialogIndex, float bottomMargin, bool willClosePopupOnDialogEnded,
                        std::function<void()> onDialogEnded);
    void CloseDialogPopup(bool skipAnimation);
    void AddMailBoxPopup();
    void CloseMailBoxPopup(bool skipAnimation);
    void AddMailInfoPopup(const Shared::MailInfo& mailInfo, bool hasCompleted, CompleteMailAction completeMail);
    void CloseMailInfoPopup(bool skipAnimation);
    MailManager* Mails() const { return _mailManager.get(); }
    // Closes the open popup that stands first in the back key's order; false when none is open. A popup already
    // closing counts as gone, and one with a popup it opened standing over it waits for that popup.
    bool CheckAndCloseAnyPopup();

    using PopupFollowUp = LobbyPopupFollowUp;
    using PopupKind = LobbyPopupKind;
    static constexpr PopupKind RewardDisplayerKind{.TemplatePath = RewardDisplayerPopup::TEMPLATE_PATH,
                                                   .SkipOpenAnimation = true,
                                                   .PlaySound = false,
                                                   .FollowUp = PopupFollowUp::ForgetThenCheck};
    // The toasts draw over everything of the lobby, its popups included.
    static constexpr int ToastLayerSortOrder = 32767;
    static constexpr PopupKind ReviewKind{.TemplatePath = "Lobbys/UIs/ReviewPopup/ReviewPopup",
                                          .FollowUp = PopupFollowUp::ForgetThenCheck};
    // Null, and nothing opens, while one of the kind is open or its content is locked. The caller initialises the
    // popup in the same frame with the close requester it is handed.
    template <std::derived_from<BasePopup> T>
    T* AddPopupOfKind(const PopupKind& kind, BasePopup::CloseRequester& closeRequester) {
        if (!MayOpenKind(kind))
            return nullptr;
        T& popup = CreateAndAddPopup<T>(kind.TemplatePath, kind.SkipOpenAnimation, kind.PlaySound, kind.UseUIBlocker);
        _kindPopups.push_back({kind.TemplatePath, Handle<BasePopup>(&popup), kind.FollowUp, kind.BackKeyOrder,
                               kind.BackKeyGoesToMainPage, kind.BackKeyWaitsFor});
        const char* path = kind.TemplatePath;
        closeRequester = [this, path](bool skipAnimation) { ClosePopupOfKind(path, skipAnimation); };
        return &popup;
    }
    bool MayOpenKind(const PopupKind& kind);
    template <std::derived_from<BasePopup> T>
    T* OpenPopupOfKind(const PopupKind& kind) const {
        return dynamic_cast<T*>(FindPopupOfKind(kind));
    }
    BasePopup* FindPopupOfKind(const PopupKind& kind) const;
    void ClosePopupOfKind(const char* templatePath, bool skipAnimation);
    // Runs `open` once the open popup of the kind has gone, ahead of the automatic popups, which then wait for what it
    // opens; several wait in the order they came.
    void OpenOnceKindHasGone(const PopupKind& kind, std::function<void()> open);

    // The reward popup; when it asks to close, `onCloseRewardDisplayerPopup` runs first.
    void AddRewardDisplayerPopup(const std::vector<Shared::RewardItemData>& rewards,
                                 std::function<void()> onCloseRewardDisplayerPopup = {});
    void DisplayAcquiredItems(const Shared::AcquiredItemWrapper& acquiredItemWrapper,
                              std::function<void()> onCloseRewardDisplayerPopup = {});
    // A short message with a hero's portrait; each call adds one more.
    void AddToastMessageDisplayer(HeroType hero, Grade grade, const std::string& message, float duration);

    void ShowNavigationBar(bool show);
    void ShowUserInfoGroup(bool show);
    void ShowWalletBarGroup(bool show);

    MainLobbyPage& MainPage() const { return *_mainLobbyPage; }
    // The overlay of that type that a feature registered, or null.
    template <std::derived_from<LobbyOverlay> T>
    T* FindOverlay() const {
        for (LobbyOverlay* overlay : _overlays)
            if (auto* found = dynamic_cast<T*>(overlay))
                return found;
        return nullptr;
    }
    LobbyPage* PageOf(LobbyPageType page) const;
    NavigationBarGroup& NavigationBar() const { return *_navigationBarGroup; }
    LobbyWalletBarGroup& WalletBarGroup() const { return *_walletBarGroup; }
    LobbyUserInfoGroup& UserInfoGroup() const { return *_userInfoGroup; }
    // The cached data, or the data the lobby was built with when no client runs; the shops refill their chances in it.
    Shared::UserGameData& MutablePlayerData();

private:
    void ShowOnly(LobbyPageType page);
    void NotifyPageChanged();
    LobbyPage* OpenBattlePage();
    void RefreshMainPageButtons();
    void HandleBackKey();
    // One step of `SetUpNextStep`: true while steps are left.
    bool BuildNextStep();
    void SetUpMainPageAndBars();

    Hooks _hooks;
    Shared::UserGameData _startData;
    NavigationBarGroup* _navigationBarGroup = nullptr;
    LobbyWalletBarGroup* _walletBarGroup = nullptr;
    LobbyUserInfoGroup* _userInfoGroup = nullptr;
    MainLobbyPage* _mainLobbyPage = nullptr;
    std::vector<std::pair<LobbyPageType, LobbyPage*>> _pages;
    std::vector<LobbyOverlay*> _overlays;
    LobbyPageType _currentPage = LobbyPageType::ShopPage;
    int _seletedChapterNumber = 1;
    int _mainPageEntries = 0;
    struct RefreshedMainPageButton {
        MainPageSlot Slot;
        LobbyFeatures::MainPageButtonRefresher Refresh;
        Handle<Widget> Built;
    };
    std::vector<RefreshedMainPageButton> _refreshedMainPageButtons;
    Handle<LevelUpPopup> _levelUpPopup;
    Handle<OptionPopup> _optionPopup;
    Handle<MailBoxPopup> _mailBoxPopup;
    Handle<MailInfoPopup> _mailInfoPopup;
    std::unique_ptr<MailManager> _mailManager;
    struct KindPopup {
        const char* TemplatePath;
        Handle<BasePopup> Popup;
        PopupFollowUp FollowUp;
        std::optional<int> BackKeyOrder;
        bool BackKeyGoesToMainPage;
        std::span<const char* const> BackKeyWaitsFor;
    };
    std::vector<KindPopup> _kindPopups;
    struct WaitingOpen {
        const char* TemplatePath;
        std::function<void()> Open;
    };
    std::vector<WaitingOpen> _opensWaitingForKinds;
    std::set<std::string> _refusedAutoRequests;
    Widget* _toastMessageDisplayersCanvas = nullptr;
    std::vector<Handle<ToastMessageDisplayer>> _toastMessageDisplayers;
    ContentLocker _contentLocker;
    Image* _contentLockedToast = nullptr;
    Label* _contentLockedToastText = nullptr;
    std::size_t _pagesSetUp = 0;
    // The root's first children, the lobby's own, that the set-up's steps built; those after them came in between.
    int _childrenSetUp = 0;
    bool _isCompleteInitialize = false;
    bool _isRecoveryEmailWarningOpen = false;
};

// The lobby of the current scene, or null in another scene.
LobbySceneUIRoot* CurrentLobby();
// The lobby that `node` stands in, or null where it stands in none.
LobbySceneUIRoot* LobbyAbove(const Engine::Node& node);

}  // namespace Vexel
