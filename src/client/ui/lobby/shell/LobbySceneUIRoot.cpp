/*
 * Builds the lobby in steps, switches between its pages and opens and closes the popups over them.
 * BeginSetUp comes first, then SetUpNextStep until it returns false; the main page, the bars and
 * the toast do not stand before the last step. A change of page writes _currentPage first, since
 * the overlays and the popup checks read it. The automatic popups form a chain that stops at the
 * first check that opens something and starts again when such a popup closes. Player data come
 * from the cached account if there is one, otherwise from the copy handed over at set-up.
 */
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

#include <algorithm>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/account/AccountLoginPopup.h"
#include "client/ui/common/account/AccountSettingsPopups.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/common/popups/StorePurchaseSheet.h"
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/AcquisitionMessages.h"
#include "client/ui/lobby/shell/ReviewPopup.h"
#include "client/ui/lobby/shell/UnifiedRankingPopup.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/user_data/Achievement.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

namespace Vexel {

namespace {

// Stands in for a main hero that the account lacks: a grade-D Zavod of level 1, made now.
Shared::HeroData SubstituteHero() {
    return {.InstanceId = Shared::HeroInstanceId::Invalid,
            .HeroType = HeroType::Zavod,
            .Grade = Shared::Grade::D,
            .PromotionPoint = 0,
            .Level = 1,
            .CreatedAt = UIServices::Current().UtcNow()};
}

// A player who has not started yet has no main hero; the bar then shows the substitute's.
HeroType SelectedHeroType(const Shared::UserGameData& data) {
    const Shared::HeroData* hero = data.GetSelectedHeroData();
    return hero ? hero->HeroType : SubstituteHero().HeroType;
}

}  // namespace

// Asks the client's service when an account is cached. Otherwise it takes the highest number among
// the implemented chapters, and starting from 1 means that an empty table still gives a chapter.
// Chapters 1, 2 and 5 give 5.
int FinalChapterNumber() {
    if (GameClient::CachedPlayerData())
        return GameClient::Instance().CS().ServiceFinalChapterNumber();
    int highest = 1;
    for (const auto& [number, chapter] : Shared::StaticDataRepository::Instance().Chapters().ImplementedChapters())
        highest = std::max(highest, number);
    return highest;
}

// Ties each template path to the type built from it. The Add methods below pass the same
// TEMPLATE_PATH constants when they open these popups, so both sides stay matched through the
// constant.
void RegisterLobbyTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<OptionPopup>(OptionPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ServerSelectorBar>(ServerSelectorBar::TEMPLATE_PATH);
    pool.RegisterTemplate<InsufficientItemPopup>(InsufficientItemPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<WatchAdPopup>(WatchAdPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ConfirmPurchasePopup>(ConfirmPurchasePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<MailBoxPopup>(MailBoxPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<MailInfoPopup>(MailInfoPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<MailDisplayer>(MailDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<ReviewPopup>(ReviewPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<UnifiedRankingPopup>(UnifiedRankingPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<UserInfoDisplayerForLeaderboard>(UserInfoDisplayerForLeaderboard::TEMPLATE_PATH);
}

// The choice between cached data and the start copy is made on every call, so an account that gets
// cached after set-up is picked up by the next caller.
const Shared::UserGameData& LobbySceneUIRoot::PlayerData() const {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    return data ? *data : _startData;
}

// Makes the same choice as PlayerData, so that a write lands in the data that PlayerData then
// reads.
Shared::UserGameData& LobbySceneUIRoot::MutablePlayerData() {
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    return data ? *data : _startData;
}

// The pages in the order they stand under the root, each built in a step of its own.
constexpr LobbyPageType PagesBuiltInTurn[] = {LobbyPageType::ShopPage, LobbyPageType::AvatarPage,
                                              LobbyPageType::ChallengePage, LobbyPageType::EvolutionPage,
                                              LobbyPageType::BattlePage};

// The whole set-up in one call, for a caller that need not spread it over frames. The loop's body
// is empty because SetUpNextStep does the work in its condition.
void LobbySceneUIRoot::Initialize(const Shared::UserGameData& userGameData, Hooks hooks) {
    BeginSetUp(userGameData, std::move(hooks));
    while (SetUpNextStep()) {
    }
}

// Must run before the first SetUpNextStep: it stores the data and hooks that the steps use and
// puts the page counter back to the start. Neither pages nor bars stand when it returns.
void LobbySceneUIRoot::BeginSetUp(const Shared::UserGameData& userGameData, Hooks hooks) {
    InitializeBase(SceneType::Lobby);
    _startData = userGameData;
    _hooks = std::move(hooks);
    Theme::AddBackdrop(*this, "Backdrop");
    // Children from this index on were put on the root by others; SetUpNextStep relies on that to
    // tell them from its own.
    _childrenSetUp = ChildCount();
    // The chapter after the highest cleared one, but never past the last. With 10 chapters, a
    // player who cleared 4 starts at 5, and one who cleared 10 stays at 10 instead of 11.
    _seletedChapterNumber = std::min(userGameData.ClearedHighestChapter + 1, FinalChapterNumber());

    const DateTime utcNow = UIServices::Current().UtcNow();
    MailManager::Setting mailSetting{.Language = Localizer::Instance().CurrentLanguage(),
                                     .UtcNow = utcNow,
                                     .LocalUtcOffset = Shared::LocalizedLogicTime::GetLocalUtcOffset(utcNow)};
    // With a cached account the mail works on that account's lists, carries its id and schedules
    // its periodic notifications. Without one it gets the start data's lists, no id is set and
    // nothing is scheduled.
    if (const Shared::UserGameData* cached = GameClient::CachedPlayerData()) {
        mailSetting.AccountId = GameClient::Instance().CS().CachedAccountId();
        _mailManager =
            std::make_unique<MailManager>(cached->MailListData, cached->PeriodicMailLastRewardedYmds, mailSetting);
        _mailManager->GetValidMailList();
        _mailManager->SchedulePeriodicMailNotifications();
    } else {
        _mailManager = std::make_unique<MailManager>(_startData.MailListData, _startData.PeriodicMailLastRewardedYmds,
                                                     mailSetting);
    }
    _pagesSetUp = 0;
}

// What others put on the root between two steps, such as the mail list's retry prompt and its blocker, stays over
// what the later steps build, in the order it came, as it would over a lobby built in one frame.
bool LobbySceneUIRoot::SetUpNextStep() {
    // Once the last step has set the flag, further calls build nothing, so a caller may ask once
    // too often.
    if (_isCompleteInitialize)
        return false;
    // Gathered as pointers before the step builds anything, since the indexes shift as soon as the
    // step adds or moves children.
    std::vector<Node*> cameInBetween;
    for (int index = _childrenSetUp; index < ChildCount(); ++index)
        cameInBetween.push_back(&Child(index));
    // Moving the nodes to the end one by one keeps their own order. With own children A and B and
    // foreign x and y, a step that adds P leaves A, B, x, y, P; raising x, then y gives A, B, P,
    // x, y. The count is then 5 - 2 = 3, which is where the foreign ones begin.
    const auto raise = [&] {
        for (Node* node : cameInBetween)
            node->SetAsLastSibling();
        _childrenSetUp = ChildCount() - static_cast<int>(cameInBetween.size());
    };
    try {
        const bool isMoreToCome = BuildNextStep();
        raise();
        return isMoreToCome;
    } catch (...) {
        // A step that throws may have added children already, so the order and the count are put
        // right here too before the exception goes on to the caller.
        raise();
        throw;
    }
}

// Each registered page is a step, and the main page with the bars and the rest of the root the last one, so that
// nothing that a script waits for stands before the lobby is whole.
bool LobbySceneUIRoot::BuildNextStep() {
    // The counter moves on before the build, so a page whose builder throws is not tried again.
    // Unregistered pages are passed over within the same step: with just the shop and battle pages
    // registered, two calls build a page each and the third builds the rest and returns false.
    while (_pagesSetUp < std::size(PagesBuiltInTurn)) {
        const LobbyPageType page = PagesBuiltInTurn[_pagesSetUp++];
        if (const auto* build = LobbyFeatures::Current().FindPage(page)) {
            LobbyPage& built = (*build)(*this, *this);
            // Hidden from the start, so that a lobby set up over several frames does not show a
            // page that nobody opened. ShowOnly or OpenBattlePage turns it on later.
            built.SetActive(false);
            _pages.emplace_back(page, &built);
            return true;
        }
    }
    SetUpMainPageAndBars();
    return false;
}

// The order matters: the switch to the main page near the end uses the page, both upper bars, the
// navigation bar and the overlays, so all of them must stand before it.
void LobbySceneUIRoot::SetUpMainPageAndBars() {
    _mainLobbyPage = &AddChild<MainLobbyPage>("_mainLobbyPage");
    // Under the other pages, as it stands first.
    if (!_pages.empty())
        _mainLobbyPage->SetSiblingIndex(_pages.front().second->SiblingIndex());
    _mainLobbyPage->Initialize(*this);
    for (const LobbyFeatures::MainPageButton& button : LobbyFeatures::Current().MainPageButtons()) {
        Widget& built = button.Build(*this, _mainLobbyPage->SlotParent(button.Slot));
        _mainLobbyPage->Place(button.Slot, built);
        // Only buttons with a refresher are remembered. They are held by handle, so that a widget
        // that has gone by the next visit to the main page is skipped rather than touched.
        if (button.Refresh)
            _refreshedMainPageButtons.push_back({button.Slot, button.Refresh, Handle<Widget>(&built)});
    }
    _mainLobbyPage->UpdateSideButtonGroups();
    _userInfoGroup = &AddChild<LobbyUserInfoGroup>("_userInfoGroup");
    _userInfoGroup->PinTo(Anchor::Top, {0, -40});
    _userInfoGroup->Initialize(_startData.Nickname, _startData.AccountLevel, _startData.AccountExp);
    _userInfoGroup->UpdateProfileImage(SelectedHeroType(_startData), _startData);
    _walletBarGroup = &AddChild<LobbyWalletBarGroup>("_walletBarGroup");
    _walletBarGroup->PinTo(Anchor::Top, {0, LobbyWalletBarGroup::DefaultY});
    // The shortcut is looked up at the tap, not here, so one registered after set-up still counts.
    // A type without a shortcut makes the tap do nothing.
    _walletBarGroup->BindShopButtons([this](GoToContentType type) {
        if (const LobbyFeatures::GoToContent* go = LobbyFeatures::Current().FindGoToContent(type))
            (*go)(*this);
    });
    _walletBarGroup->UpdateLogic(MutablePlayerData(), UIServices::Current().UtcNow());
    _navigationBarGroup = &AddChild<NavigationBarGroup>("_navigationBarGroup");
    _navigationBarGroup->Initialize(*this);
    // Built before the first switch of page below, so that the overlays hear of that one as well.
    for (const LobbyFeatures::OverlayBuilder& build : LobbyFeatures::Current().Overlays())
        _overlays.push_back(&build(*this));
    // Account 0 is passed when no account is cached. The callback lets the locker start the chain
    // of automatic popups again.
    _contentLocker.Initialize(*this, GameClient::CachedPlayerData() ? GameClient::Instance().CS().CachedAccountId() : 0,
                              [this] { CheckAndOpenAutoPopups(); });
    _toastMessageDisplayersCanvas = &AddChild<Widget>("_toastMessageDisplayersCanvas");
    _toastMessageDisplayersCanvas->StretchOverParent();
    // Above the popups too. The canvas itself lets taps through; only a toast, which may be held, catches them.
    _toastMessageDisplayersCanvas->SortOrder = ToastLayerSortOrder;
    // On a dark pill, so that the notice reads apart from the page beneath it.
    _contentLockedToast = &AddChild<Image>("_contentLockedToast", Shape{.Top = {0, 0, 0, 0.75f}, .Radius = 60});
    _contentLockedToast->SetSize({980, 120});
    _contentLockedToast->ReceivesInput = false;
    _contentLockedToastText = &Theme::AddText(*_contentLockedToast, "_messageText", "", Theme::HeadingText());
    _contentLockedToastText->StretchOverParent(Insets(30, 0));
    _contentLockedToast->SetActive(false);

    // _currentPage must not hold the main page yet, or this call would return at once and leave
    // the bars and pages unset. The popup chain that it starts at its end does nothing here, as
    // _isCompleteInitialize is still false; OnLoadingSceneRemoved starts it later.
    ChangeToMainLobbyPage();
    ShowNavigationBar(true);
    ReturnToTheModesPage();
    // Set last, after the possible jump to the challenge page, so that no automatic popup can open
    // during set-up. From here on SetUpNextStep has nothing left to do.
    _isCompleteInitialize = true;
}

// Back from a defence or a dungeon, the lobby opens on the challenge page at that mode, as its button would.
void LobbySceneUIRoot::ReturnToTheModesPage() {
    const GameService* service = ProcessWide<GameService>::TryGet();
    // An empty optional compares unequal to both stage types, so a missing service and a player
    // who has not played a stage both leave through the test below.
    const std::optional<Shared::StageType> played = service ? service->LastPlayedStageType() : std::nullopt;
    if (played != Shared::StageType::Defence && played != Shared::StageType::Dungeon)
        return;
    if (VexelButton* button = _navigationBarGroup->ButtonOf(LobbyPageType::ChallengePage)) {
        // Goes through the button's own click instead of ChangeToPage, so that whatever the button
        // decides holds here too. The page is told of the stage only if the click really led to
        // it.
        button->OnClick.Invoke();
        if (LobbyPage* page = PageOf(LobbyPageType::ChallengePage);
            page && _currentPage == LobbyPageType::ChallengePage)
            page->OnReturnedFromStage(*played);
    }
}

// Runs the checks in the order of their numbers and stops at the first that returns true. The
// callbacks of the popups call this method again, and each pass begins at the lowest number. A
// check must therefore return false once its matter is settled, or those behind it would never
// have their turn.
void LobbySceneUIRoot::CheckAndOpenAutoPopups() {
    // The chain's own popups are waited for, so that a second trigger does not stack the next one over them.
    if (!_isCompleteInitialize || !IsActiveInHierarchy() || !IsEnabled() || FindPopupOfKind(RewardDisplayerKind) ||
        _levelUpPopup.Get() || _contentLocker.OpenPopup() || _isRecoveryEmailWarningOpen)
        return;
    // The lobby's own checks take their places among the features' by their numbers in the chain.
    static constexpr int OwnChecks[] = {1, 2, 3, 22, 23};
    // The default branch stands for 23, the one number in OwnChecks without a case. A number added
    // to that list needs a case of its own here, or it would run the acquisition messages.
    const auto runOwn = [this](int number) {
        switch (number) {
            case 1: return CheckAndOpenRecoveryEmailWarningPopup();
            case 2: return CheckAndOpenLevelUpPopup();
            case 3: return CheckAndOpenContentUnlockPopup();
            case 22: return CheckAndOpenReviewPopup();
            default: return CheckAndDisplayAcquisitionMessages(*this);
        }
    };
    // Merges two lists that must both be in ascending order. With feature checks at 5 and 22, the
    // own 1, 2 and 3 run first, then the feature's 5, the own 22, the feature's 22 and, after the
    // loop, the own 23. On equal numbers the lobby's own check goes first.
    const int* nextOwn = std::begin(OwnChecks);
    for (const auto& [number, check] : LobbyFeatures::Current().AutoPopupChecks()) {
        for (; nextOwn != std::end(OwnChecks) && *nextOwn <= number; ++nextOwn)
            if (runOwn(*nextOwn))
                return;
        if (check(*this))
            return;
    }
    // What is left after the last feature's check; with no feature checks registered, all own
    // checks run here.
    for (; nextOwn != std::end(OwnChecks); ++nextOwn)
        if (runOwn(*nextOwn))
            return;
    // Reached only when no check opened anything or sent a request, so an overlay may take the
    // lobby as free of automatic popups from this pass.
    for (std::size_t i = 0; i < _overlays.size(); ++i)
        _overlays[i]->OnAutoPopupsCompleted();
    if (OnCheckAutoPopupsCompleted)
        OnCheckAutoPopupsCompleted();
}

// Shown once per account on the device, to a player who has paid and could lose the account.
bool LobbySceneUIRoot::CheckAndOpenRecoveryEmailWarningPopup() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    if (!client || !client->IsInitialized())
        return false;
    const std::string key = Format("{0}.RecoveryEmailWarning", client->CS().CachedAccountId());
    const Shared::UserGameData& data = PlayerData();
    // Any one of these ends the check: the key already set, fewer than three purchases, or a
    // recovery email achievement above zero. A player with two purchases is passed over, one with
    // three is asked.
    if (Preferences::Current().GetInt(key, 0) != 0 || data.InAppPurchasesCount < 3 ||
        Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(data.Achievement.LifetimeAchievements,
                                                                      Shared::AchievementId::RecoveryEmail) > 0)
        return false;
    // Stands in for a handle to this popup, which the chain has no other way to see. While it is
    // set, CheckAndOpenAutoPopups returns early.
    _isRecoveryEmailWarningOpen = true;
    AddOKCancelPopup(
        Localize("UI_WARNING_RESGISTER_POPUP_TITLE"), Localize("UI_WARNING_RESGISTER_POPUP_DESCRIPTION"),
        Localize("UI_WARNING_RESGISTER_POPUP_GO_NOW_BUTTON"),
        [this] {
            _isRecoveryEmailWarningOpen = false;
            // The chain goes on when the option popup is closed, so that the player can enter the
            // address first.
            AddOptionPopup(OptionPopup::InitialState::SetRecoveryEmail, [this] { CheckAndOpenAutoPopups(); });
        },
        Localize("UI_WARNING_RESGISTER_POPUP_LATER_BUTTON"),
        [this] {
            // Cleared before the chain is started again; the other way round, the chain would
            // still take the warning for open and stop.
            _isRecoveryEmailWarningOpen = false;
            CheckAndOpenAutoPopups();
        });
    // Written as soon as the question is shown, not when it is answered, so either button, or
    // leaving the game, counts as having seen it.
    Preferences::Current().SetInt(key, 1);
    return true;
}

// Once per account, for anyone who has reached the lobby.
bool LobbySceneUIRoot::CheckAndOpenReviewPopup() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    // Holds the question back until the client is initialized. A highest cleared chapter of 0 is
    // enough to be asked; a negative one is not.
    if (!client || !client->IsInitialized() || ReviewPopup::HasReviewed() || PlayerData().ClearedHighestChapter < 0)
        return false;
    AddReviewPopup();
    return true;
}

// The pattern of the popups opened by kind: AddPopupOfKind provides the close requester that
// Initialize then hands to the popup, and a null result means that none was opened, so nothing is
// initialized.
void LobbySceneUIRoot::AddReviewPopup() {
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<ReviewPopup>(ReviewKind, close))
        popup->Initialize(close, false);
}

void LobbySceneUIRoot::AddUnifiedRankingPopup(const std::string& title, Shared::UnifiedRankingType unifiedRankingType) {
    static constexpr PopupKind Kind{.TemplatePath = UnifiedRankingPopup::TEMPLATE_PATH};
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<UnifiedRankingPopup>(Kind, close))
        popup->Initialize(close, true, title, unifiedRankingType);
}

// The page is tested first, and on any other page the locker is not asked at all. New contents
// thus wait until the player is back on the main page.
bool LobbySceneUIRoot::CheckAndOpenContentUnlockPopup() {
    return _currentPage == LobbyPageType::MainLobbyPage && _contentLocker.CheckAndUnlockContents(*this, PlayerData());
}

void LobbySceneUIRoot::DisplayContentLockedToastMessage(const std::string& message, float anchoredPositionY) {
    Image& toast = *_contentLockedToast;
    toast.PinTo(Anchor::Center, {0, anchoredPositionY});
    toast.SetAsLastSibling();
    // One toast serves all messages. A fade still running from the last one would go on lowering
    // the opacity and would hide the new message when it ended, so it is stopped before the toast
    // is shown again.
    Tweens::Kill(toast);
    _contentLockedToastText->SetText(message);
    toast.Opacity = 1;
    toast.SetActive(true);
    // The delay keeps the message fully visible for a second, then it fades from 1 to 0 over
    // another, so it is gone after about two. Another message in that time starts the count
    // afresh.
    Tweens::Value(toast, 1, 0, 1, [&toast](float alpha) { toast.Opacity = alpha; }).SetDelay(1).OnComplete([&toast] {
        toast.SetActive(false);
    });
}

// True means refused, with the notice already shown, so callers can simply return on it. A content
// without a row in the lock table is refused all the same, with an empty message.
bool LobbySceneUIRoot::RefuseLockedContent(Shared::ContentType type) {
    if (_contentLocker.IsUnlocked(type))
        return false;
    const auto* row = Shared::StaticDataRepository::Instance().ContentLocks().Get(type);
    DisplayContentLockedToastMessage(row ? row->ContentLockedDescription : std::string(), 0);
    return true;
}

bool LobbySceneUIRoot::CheckAndOpenLevelUpPopup() {
    const int accountLevel = PlayerData().AccountLevel;
    const int lastShown = GameClient::ReadLastCheckedLevelForLevelUp();
    // No level has been noted on this device yet. The current one is taken as seen, so that a
    // player at level 30 is not led through thirty celebrations.
    if (lastShown < 1) {
        GameClient::WriteLastCheckedLevelForLevelUp(accountLevel);
        return false;
    }
    if (lastShown >= accountLevel)
        return false;
    // Celebrates one level at a time. With level 4 seen last and the account at 7, this popup
    // shows 5; its close starts the chain again, which comes back here for 6 and then for 7.
    auto& popup = AddChild<LevelUpPopup>(LevelUpPopup::TEMPLATE_PATH);
    _levelUpPopup = Handle<LevelUpPopup>(&popup);
    // It still stands until the end of the frame; the next level's popup must not wait for that.
    popup.Initialize(lastShown + 1, [this] {
        _levelUpPopup = nullptr;
        CheckAndOpenAutoPopups();
    });
    // Noted while the popup still stands, so the check that runs at its close reads the new level
    // and goes on to the next one.
    GameClient::WriteLastCheckedLevelForLevelUp(lastShown + 1);
    return true;
}

// Null for a page that no feature registered, and also for the main page, which is kept in
// _mainLobbyPage and not in this list.
LobbyPage* LobbySceneUIRoot::PageOf(LobbyPageType page) const {
    for (const auto& [type, built] : _pages)
        if (type == page)
            return built;
    return nullptr;
}

// Besides turning the main page to the chapter, this sets the number that later goes to each page
// on opening and that the main page shows on return.
void LobbySceneUIRoot::SetSelectedChapterNumer(int chapterNumber) {
    _seletedChapterNumber = chapterNumber;
    _mainLobbyPage->ShowChapter(chapterNumber);
}

// Also brings back all that OpenBattlePage hid. The caller must have set _currentPage to the same
// page before, because the overlays are told that value and not the argument.
void LobbySceneUIRoot::ShowOnly(LobbyPageType page) {
    _mainLobbyPage->SetActive(page == LobbyPageType::MainLobbyPage);
    for (const auto& [type, built] : _pages)
        built->SetActive(type == page);
    _navigationBarGroup->SelectButton(page);
    ShowNavigationBar(true);
    // The avatar page is the one page shown through here that goes without the player's info bar.
    ShowUserInfoGroup(page != LobbyPageType::AvatarPage);
    ShowWalletBarGroup(true);
    _walletBarGroup->SetDefaultMode();
    NotifyPageChanged();
}

void LobbySceneUIRoot::NotifyPageChanged() {
    for (LobbyOverlay* overlay : _overlays)
        overlay->OnPageChanged(_currentPage);
}

void LobbySceneUIRoot::ChangeToMainLobbyPage() {
    // Already there: nothing is refreshed, and the popup chain is not started again either.
    if (_currentPage == LobbyPageType::MainLobbyPage)
        return;
    _currentPage = LobbyPageType::MainLobbyPage;
    // The buttons were built from these very data on the first entry.
    if (++_mainPageEntries > 1)
        RefreshMainPageButtons();
    const Shared::UserGameData& data = PlayerData();
    _mainLobbyPage->ShowChapter(_seletedChapterNumber);
    _mainLobbyPage->HideMenuGroup();
    _userInfoGroup->UpdateAccountLevel(data.AccountLevel, data.AccountExp);
    // An account always has a main hero once it has started; the bar still shows a stand-in so that the lobby opens.
    if (GameClient::CachedPlayerData() && !data.GetSelectedHeroData())
        Log::I().Error(
            Format("메인로비로 이동중 GameData의 SelectedHero가 없음. 매우 잘못 됨. Id[{0}] SelectedHero[{1}]",
                   GameClient::Instance().CS().CachedAccountId(), data.SelectedHero.ToString()));
    _userInfoGroup->UpdateProfileImage(SelectedHeroType(data), data);
    ShowOnly(LobbyPageType::MainLobbyPage);
    _mainLobbyPage->CheckMaintenanceStatusAndBlock();
    // Comes last because the checks look at the state set above; the content unlock check, for
    // one, requires _currentPage to be the main page.
    CheckAndOpenAutoPopups();
}

void LobbySceneUIRoot::RefreshMainPageButtons() {
    for (const RefreshedMainPageButton& button : _refreshedMainPageButtons)
        if (Widget* widget = button.Built.Get()) {
            // The refresh comes before the widget is placed again, so that the slot is laid out
            // for what the widget has become.
            button.Refresh(*this, *widget);
            _mainLobbyPage->Place(button.Slot, *widget);
        }
}

// True for the main page, even if it is already shown, and for a page that was newly opened. False
// for a page that no feature registered and for the one already shown, which hears of the tap
// instead.
bool LobbySceneUIRoot::ChangeToPage(LobbyPageType page) {
    if (page == LobbyPageType::MainLobbyPage) {
        ChangeToMainLobbyPage();
        return true;
    }
    LobbyPage* built = PageOf(page);
    if (!built)
        return false;
    if (_currentPage == page) {
        built->OnPageTappedAgain();
        return false;
    }
    _currentPage = page;
    ShowOnly(page);
    // After ShowOnly, so that the page is already active when it fills itself for the selected
    // chapter.
    built->OnPageOpened(*this, _seletedChapterNumber);
    return true;
}

void LobbySceneUIRoot::ChangeToBattlePage() {
    if (_currentPage != LobbyPageType::BattlePage)
        OpenBattlePage();
}

// Unlike ChangeToBattlePage, this opens the page even when it is already shown. It opens on the
// selected chapter and then moves to the given one, while the lobby's own selection stays as it
// was.
void LobbySceneUIRoot::ChangeToBattlePageWithSelectedChapterTransition(int index) {
    if (LobbyPage* page = OpenBattlePage())
        page->SetSelectedChapterAndTransition(index);
}

// The battle page comes over the current page, without the bars.
LobbyPage* LobbySceneUIRoot::OpenBattlePage() {
    LobbyPage* page = PageOf(LobbyPageType::BattlePage);
    if (!page)
        return nullptr;
    // Does not go through ShowOnly, which would hide the page beneath and show the bars. The next
    // switch to another page does go through it and so hides the battle page and restores the
    // bars.
    _currentPage = LobbyPageType::BattlePage;
    ShowUserInfoGroup(false);
    ShowWalletBarGroup(false);
    ShowNavigationBar(false);
    page->SetActive(true);
    page->OnPageOpened(*this, _seletedChapterNumber);
    NotifyPageChanged();
    return page;
}

void LobbySceneUIRoot::ShowNavigationBar(bool show) {
    _navigationBarGroup->SetActive(show);
}

void LobbySceneUIRoot::ShowUserInfoGroup(bool show) {
    _userInfoGroup->SetActive(show);
}

void LobbySceneUIRoot::ShowWalletBarGroup(bool show) {
    _walletBarGroup->SetActive(show);
}

// Needs a finished set-up, since the wallet bar is made in the last step.
void LobbySceneUIRoot::UpdateLogic() {
    // Hidden pages tick as well: a page tidies what it left open once it is no longer shown.
    for (const auto& [type, built] : _pages)
        built->UpdateLogic();
    for (LobbyOverlay* overlay : _overlays)
        overlay->UpdateLogic();
    _walletBarGroup->UpdateLogic(MutablePlayerData(), UIServices::Current().UtcNow());
    // Walks by index and reads the size anew each time, because the callback given to a toast
    // erases its handle from this very list, which would break a range loop if it came during the
    // walk.
    for (std::size_t i = 0; i < _toastMessageDisplayers.size(); ++i)
        if (ToastMessageDisplayer* toast = _toastMessageDisplayers[i].Get())
            toast->UpdateLogic();
    if (UISystem::Current().WasBackPressed())
        HandleBackKey();
}

void LobbySceneUIRoot::AddOptionPopup(OptionPopup::InitialState initialState,
                                      std::function<void()> onCloseOptionPopup) {
    // A second request is dropped together with its callback. This includes the time while the
    // popup is closing, as the handle is not cleared until it has gone.
    if (_optionPopup.Get()) {
        Log::I().Error("옵션 팝업 창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.");
        return;
    }
    auto& popup = CreateAndAddPopup<OptionPopup>(OptionPopup::TEMPLATE_PATH, false);
    _optionPopup = Handle<OptionPopup>(&popup);
    popup.Initialize(
        [this, onClose = std::move(onCloseOptionPopup)](bool skipAnimation) {
            // The caller's callback runs right after the close has been asked for; it is not tied
            // to the clearing of the handle.
            CloseOptionPopup(skipAnimation);
            if (onClose)
                onClose();
        },
        true, initialState);
}

void LobbySceneUIRoot::CloseOptionPopup(bool skipAnimation) {
    // The test for closing makes a second call harmless: the popup is not destroyed twice. The
    // handle is cleared in the callback of the close, and until then AddOptionPopup treats the
    // popup as open. The two mail popups follow the same pattern.
    if (OptionPopup* popup = _optionPopup.Get(); popup && !popup->IsClosing())
        CloseAndDestroyPopup(
            *popup, [this] { _optionPopup = nullptr; }, skipAnimation);
}

void LobbySceneUIRoot::AddInsufficientItemPopup(InsufficientItemType itemType, int amount) {
    static constexpr PopupKind Kind{.TemplatePath = InsufficientItemPopup::TEMPLATE_PATH};
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<InsufficientItemPopup>(Kind, close))
        popup->Initialize(itemType, amount, *this, close, true);
}

void LobbySceneUIRoot::AddConfirmPurchasePopup(const std::string& name, const std::string& description,
                                               std::int64_t price, ConfirmPurchasePopup::CurrencyType currencyType,
                                               const std::function<void(RewardItemCard&)>& initializeRewardItemCard,
                                               std::function<void()> purchaseAction) {
    // The order enters this kind in the back key's choice; CheckAndCloseAnyPopup passes over
    // entries that hold none.
    static constexpr PopupKind Kind{.TemplatePath = ConfirmPurchasePopup::TEMPLATE_PATH,
                                    .BackKeyOrder = BackKeyOrder::ConfirmPurchase};
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<ConfirmPurchasePopup>(Kind, close))
        popup->Initialize(close, true, name, description, price, currencyType, initializeRewardItemCard,
                          std::move(purchaseAction));
}

bool LobbySceneUIRoot::AddWatchAdPopup(const std::string& adUnitId, int adContent,
                                       std::function<void(const std::string&)> rewardGranter,
                                       std::function<void()> onAdOpened, std::function<void()> onAdClosed) {
    // A failed purchase of the subscription that does away with adverts leaves its message over the question.
    static constexpr const char* OpensOverIt[] = {CommonPopup::TEMPLATE_PATH};
    // The list it refers to is static, since the back key still looks at it long after this call
    // has returned.
    static constexpr PopupKind Kind{.TemplatePath = WatchAdPopup::TEMPLATE_PATH,
                                    .BackKeyOrder = BackKeyOrder::WatchAd,
                                    .BackKeyWaitsFor = OpensOverIt};
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<WatchAdPopup>(Kind, close))
        popup->Initialize(close, false, adUnitId, static_cast<AdContent>(adContent), std::move(rewardGranter),
                          std::move(onAdOpened), std::move(onAdClosed));
    return true;
}

namespace {
// Shared by opening, finding and closing the dialog, so that all three speak of the same template
// path.
constexpr LobbyPopupKind DialogKind{.TemplatePath = DialogPopup::TEMPLATE_PATH};
}  // namespace

void LobbySceneUIRoot::AddDialogPopup(int dialogIndex, float bottomMargin, bool willClosePopupOnDialogEnded,
                                      std::function<void()> onDialogEnded) {
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<DialogPopup>(DialogKind, close))
        popup->Initialize(dialogIndex, bottomMargin, willClosePopupOnDialogEnded, std::move(onDialogEnded), close);
}

void LobbySceneUIRoot::CloseDialogPopup(bool skipAnimation) {
    // ClosePopupOfKind would silently do nothing without an open dialog; the test is here so that
    // such a call shows up in the log.
    if (!FindPopupOfKind(DialogKind)) {
        Log::I().Warn("다이얼로그 팝업이 없는데 닫으려했음. 로직 잘못됨 수정하세요.");
        return;
    }
    ClosePopupOfKind(DialogKind.TemplatePath, skipAnimation);
}

void LobbySceneUIRoot::AddMailBoxPopup() {
    // The lock is asked first, as it shows its notice by itself. An open mail box, or one still
    // closing, lets the request pass without a word.
    if (RefuseLockedContent(Shared::ContentType::MailBox) || _mailBoxPopup.Get())
        return;
    auto& popup = CreateAndAddPopup<MailBoxPopup>(MailBoxPopup::TEMPLATE_PATH, true);
    _mailBoxPopup = Handle<MailBoxPopup>(&popup);
    popup.Initialize([this](bool skipAnimation) { CloseMailBoxPopup(skipAnimation); }, true, *_mailManager);
}

void LobbySceneUIRoot::CloseMailBoxPopup(bool skipAnimation) {
    if (MailBoxPopup* popup = _mailBoxPopup.Get(); popup && !popup->IsClosing())
        CloseAndDestroyPopup(
            *popup, [this] { _mailBoxPopup = nullptr; }, skipAnimation);
}

void LobbySceneUIRoot::AddMailInfoPopup(const Shared::MailInfo& mailInfo, bool hasCompleted,
                                        CompleteMailAction completeMail) {
    // Only one mail is shown at a time; a request while another stands, or is still closing, is
    // ignored and its action is not kept.
    if (_mailInfoPopup.Get())
        return;
    auto& popup = CreateAndAddPopup<MailInfoPopup>(MailInfoPopup::TEMPLATE_PATH, true);
    _mailInfoPopup = Handle<MailInfoPopup>(&popup);
    popup.Initialize([this](bool skipAnimation) { CloseMailInfoPopup(skipAnimation); }, true, mailInfo, hasCompleted,
                     std::move(completeMail));
}

void LobbySceneUIRoot::CloseMailInfoPopup(bool skipAnimation) {
    if (MailInfoPopup* popup = _mailInfoPopup.Get(); popup && !popup->IsClosing())
        CloseAndDestroyPopup(
            *popup, [this] { _mailInfoPopup = nullptr; }, skipAnimation);
}

// The gate comes first, so that a locked content gives its notice. A popup that is still closing
// counts as open, since FindPopupOfKind does not ask about closing. Kinds with an OpenTwiceError
// log the second request, the others refuse it quietly.
bool LobbySceneUIRoot::MayOpenKind(const PopupKind& kind) {
    if (kind.Gate && RefuseLockedContent(*kind.Gate))
        return false;
    if (!FindPopupOfKind(kind))
        return true;
    if (kind.OpenTwiceError)
        Log::I().Error(kind.OpenTwiceError);
    return false;
}

void LobbySceneUIRoot::OnLoadingSceneRemoved() {
    // If the loading scene goes before the lobby is whole, neither the popups nor the chat channel
    // are touched.
    if (!_isCompleteInitialize)
        return;
    CheckAndOpenAutoPopups();
    if (GameClient::CachedPlayerData())
        GameClient::Instance().CheckAndEnterGuildChattingChannel();
}

// Hands the message to the first open popup that is a guild chat view; false means that none is
// open. An empty handle yields null, which the cast passes on as null, so popups that have gone
// are skipped.
bool LobbySceneUIRoot::AddNewGuildChattingMessage(const ChattingMemberPublicInfo& memberInfo,
                                                  const std::string& message, GlobalTime createdAt, bool isMyself) {
    for (const KindPopup& open : _kindPopups)
        if (auto* chat = dynamic_cast<IGuildChatView*>(open.Popup.Get()))
            return chat->AddNewGuildChattingMessage(memberInfo, message, createdAt, isMyself);
    return false;
}

bool LobbySceneUIRoot::AddNewGuildChattingSystemMessage(const std::string& localizedMessage, GlobalTime createdAt) {
    for (const KindPopup& open : _kindPopups)
        if (auto* chat = dynamic_cast<IGuildChatView*>(open.Popup.Get()))
            return chat->AddNewGuildChattingSystemMessage(localizedMessage, createdAt);
    return false;
}

// Compares the paths by their text, because equal strings need not share an address. Entries whose
// popup has gone are skipped, while one that is still closing is found.
BasePopup* LobbySceneUIRoot::FindPopupOfKind(const PopupKind& kind) const {
    for (const KindPopup& open : _kindPopups)
        if (std::string_view(open.TemplatePath) == kind.TemplatePath)
            if (BasePopup* popup = open.Popup.Get())
                return popup;
    return nullptr;
}

void LobbySceneUIRoot::ClosePopupOfKind(const char* templatePath, bool skipAnimation) {
    for (const KindPopup& open : _kindPopups) {
        BasePopup* popup = open.Popup.Get();
        // A popup already closing is passed over, so repeated requests do not start a second
        // close.
        if (!popup || popup->IsClosing() || std::string_view(open.TemplatePath) != templatePath)
            continue;
        // Copied, like the path below, because the entry may have moved or been erased by the time
        // the callback runs.
        const PopupFollowUp followUp = open.FollowUp;
        CloseAndDestroyPopup(
            *popup,
            [this, popup, followUp, path = open.TemplatePath] {
                // The two follow-ups differ in when the chain runs. CheckThenForget runs it while
                // the popup's entry is still in the list; ForgetThenCheck waits until the entry is
                // erased and a waiting open has had its turn.
                if (followUp == PopupFollowUp::CheckThenForget)
                    CheckAndOpenAutoPopups();
                std::erase_if(_kindPopups, [popup](const KindPopup& entry) { return entry.Popup.Get() == popup; });
                const auto waiting = std::ranges::find_if(_opensWaitingForKinds, [path](const WaitingOpen& entry) {
                    return std::string_view(entry.TemplatePath) == path;
                });
                if (waiting != _opensWaitingForKinds.end()) {
                    // Taken out of the list before it runs, because it may queue another open and
                    // so change the list. One close runs one waiting open: of two that wait for
                    // the same kind, the second stays until a later close of that kind.
                    const std::function<void()> openNext = std::move(waiting->Open);
                    _opensWaitingForKinds.erase(waiting);
                    openNext();
                    // What it opened runs this close's follow-up when it goes.
                    if (std::ranges::any_of(_kindPopups, [path](const KindPopup& entry) {
                            return std::string_view(entry.TemplatePath) == path && entry.Popup.Get();
                        }))
                        return;
                }
                if (followUp == PopupFollowUp::ForgetThenCheck)
                    CheckAndOpenAutoPopups();
            },
            skipAnimation);
        // The walk must end here, since the callback erases from the list being walked.
        return;
    }
}

// Queues without asking whether the kind is open. The entry is run by the close of a popup with
// this path through ClosePopupOfKind, so a caller should use it while one stands. The path is kept
// as a pointer and must outlive the wait.
void LobbySceneUIRoot::OpenOnceKindHasGone(const PopupKind& kind, std::function<void()> open) {
    _opensWaitingForKinds.push_back({kind.TemplatePath, std::move(open)});
}

void LobbySceneUIRoot::AddRewardDisplayerPopup(const std::vector<Shared::RewardItemData>& rewards,
                                               std::function<void()> onCloseRewardDisplayerPopup) {
    BasePopup::CloseRequester close;
    auto* popup = AddPopupOfKind<RewardDisplayerPopup>(RewardDisplayerKind, close);
    if (!popup)
        return;
    popup->Initialize(rewards, [close, onClose = std::move(onCloseRewardDisplayerPopup)](bool skipAnimation) {
        // Runs before the close, so the popup still counts as open meanwhile, and a chain started
        // from this callback stops at its first test.
        if (onClose)
            onClose();
        close(skipAnimation);
    });
}

void LobbySceneUIRoot::DisplayAcquiredItems(const Shared::AcquiredItemWrapper& acquiredItemWrapper,
                                            std::function<void()> onCloseRewardDisplayerPopup) {
    std::vector<Shared::RewardItemData> rewards;
    acquiredItemWrapper.GetRewardItemDatas(rewards);
    AddRewardDisplayerPopup(rewards, std::move(onCloseRewardDisplayerPopup));
}

void LobbySceneUIRoot::AddToastMessageDisplayer(HeroType hero, Grade grade, const std::string& message,
                                                float duration) {
    auto& toast =
        ResourcePool::Instance().InstantiateFromResource<ToastMessageDisplayer>(ToastMessageDisplayer::TEMPLATE_PATH);
    _toastMessageDisplayers.emplace_back(&toast);
    toast.Initialize(*_toastMessageDisplayersCanvas, hero, grade, message, duration, [this, handle = Handle(&toast)] {
        // The handle leaves the list before the toast goes back to the pool, so that UpdateLogic
        // does not advance an instance waiting for reuse. The callback holds a handle and not a
        // reference, in case the toast has gone by then.
        std::erase(_toastMessageDisplayers, handle);
        if (ToastMessageDisplayer* shown = handle.Get())
            ResourcePool::Instance().PutBackInstance(ToastMessageDisplayer::TEMPLATE_PATH, *shown);
    });
}

namespace {

// What the option popup opens over itself: the language dialog and the account tab's messages, which are common
// popups, and the account tab's own popups.
constexpr const char* OptionOpensOverIt[] = {CommonPopup::TEMPLATE_PATH, AccountLoginPopup::TEMPLATE_PATH,
                                             ResetPasswordPopup::TEMPLATE_PATH, DeleteAccountPopup::TEMPLATE_PATH};

}  // namespace

// The first open popup of the back key's order goes, whichever is on top, unless a popup that it opened over itself
// still stands above it: closing it then would leave that one standing over the page, so it waits for it.
bool LobbySceneUIRoot::CheckAndCloseAnyPopup() {
    const std::vector<BasePopup*> stack = Popups();
    // The store's sheet over everything takes the back key as its cancel, and the page beneath stays as it was.
    if (auto* sheet = stack.empty() ? nullptr : dynamic_cast<StorePurchaseSheet*>(stack.back());
        sheet && !sheet->IsClosing()) {
        // Nothing else closes on this press. A sheet that is already closing does not take the
        // key, and the choice below goes ahead.
        sheet->Close(false);
        return true;
    }
    // Looks only at what stands above the popup in the stack and compares each name with the
    // template paths, so popups must keep their path as their name. Those already closing do not
    // count, and a popup missing from the stack has nothing above it.
    const auto hasOpenedOverIt = [&](const BasePopup* popup, std::span<const char* const> opens) {
        const auto at = std::ranges::find(stack, popup);
        return std::any_of(at == stack.end() ? at : std::next(at), stack.end(), [&](const BasePopup* above) {
            return !above->IsClosing() &&
                   std::ranges::any_of(opens, [&](const char* path) { return above->Name() == path; });
        });
    };
    // Keeps the candidate with the lowest order: 30 and 10 give 10, whichever is considered first,
    // and on a tie the earlier one stays. The close is only stored here and run after the loop,
    // because closing a kind can change _kindPopups while it is being walked.
    std::optional<int> firstOrder;
    std::function<void()> closeFirst;
    const auto consider = [&](const BasePopup* popup, int order, std::span<const char* const> opens,
                              std::function<void()> close) {
        if (popup && !popup->IsClosing() && (!firstOrder || order < *firstOrder) && !hasOpenedOverIt(popup, opens)) {
            firstOrder = order;
            closeFirst = std::move(close);
        }
    };
    consider(_optionPopup.Get(), BackKeyOrder::Option, OptionOpensOverIt, [this] { CloseOptionPopup(false); });
    consider(_mailInfoPopup.Get(), BackKeyOrder::MailInfo, {}, [this] { CloseMailInfoPopup(false); });
    consider(_mailBoxPopup.Get(), BackKeyOrder::MailBox, {}, [this] { CloseMailBoxPopup(false); });
    for (const KindPopup& open : _kindPopups) {
        if (!open.BackKeyOrder)
            continue;
        // For such a kind the key changes the page instead of closing the popup directly.
        if (open.BackKeyGoesToMainPage)
            consider(open.Popup.Get(), *open.BackKeyOrder, open.BackKeyWaitsFor, [this] { ChangeToMainLobbyPage(); });
        else
            consider(open.Popup.Get(), *open.BackKeyOrder, open.BackKeyWaitsFor,
                     [this, path = open.TemplatePath] { ClosePopupOfKind(path, false); });
    }
    if (!closeFirst)
        return false;
    closeFirst();
    return true;
}

// With no popup open, the back key asks whether to quit. The level-up celebration stands outside the popups and takes
// every tap until it is dismissed; the question waits until then rather than stacking a second modal over it.
void LobbySceneUIRoot::HandleBackKey() {
    // A popup that does not answer the back key, or one that waits for another, still counts
    // through HasAnyPopup, so the question to quit does not come up over it.
    if (CheckAndCloseAnyPopup() || HasAnyPopup() || _levelUpPopup.Get())
        return;
    AddOKCancelPopup(
        Localize("UI_QUIT_GAME_TITLE"), Localize("UI_QUIT_GAME_MESSAGE"), Localize("UI_OK"),
        [this] {
            // The hook is optional; without one, confirming does nothing more here.
            if (_hooks.QuitApplication)
                _hooks.QuitApplication();
        },
        Localize("UI_CANCEL"), [] {});
}

LobbySceneUIRoot* CurrentLobby() {
    return EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
}

// Starts with the node itself and climbs through its parents to the nearest lobby root, so passing
// the root gives the root back. Null means that the node does not stand in a lobby. The cast lets
// a caller that holds a const node still act on the lobby.
LobbySceneUIRoot* LobbyAbove(const Engine::Node& node) {
    for (const Engine::Node* at = &node; at; at = at->Parent())
        if (auto* root = dynamic_cast<LobbySceneUIRoot*>(const_cast<Engine::Node*>(at)))
            return root;
    return nullptr;
}

}  // namespace Vexel
