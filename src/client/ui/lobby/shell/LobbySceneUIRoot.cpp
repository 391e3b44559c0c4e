#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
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

namespace Vexel {

namespace {

constexpr float NavigationBarHeight = 190;

// The caption of each page's button on the navigation bar.
const char* NavigationCaption(LobbyPageType page) {
    switch (page) {
        case LobbyPageType::ShopPage: return "UI_CONTENT_SHOP";
        case LobbyPageType::AvatarPage: return "UI_CONTENT_AVATAR";
        case LobbyPageType::MainLobbyPage: return "UI_CONTENT_CONQUEST";
        case LobbyPageType::ChallengePage: return "UI_CONTENT_CHALLENGE";
        case LobbyPageType::EvolutionPage: return "UI_CONTENT_EVOLUTION";
        case LobbyPageType::BattlePage: break;
    }
    return nullptr;
}

// The content that gates a page of the navigation bar.
std::optional<Shared::ContentType> ContentOfPage(LobbyPageType page) {
    switch (page) {
        case LobbyPageType::ShopPage: return Shared::ContentType::Shop;
        case LobbyPageType::AvatarPage: return Shared::ContentType::Avatar;
        case LobbyPageType::ChallengePage: return Shared::ContentType::Challenge;
        case LobbyPageType::EvolutionPage: return Shared::ContentType::Evolution;
        case LobbyPageType::MainLobbyPage:
        case LobbyPageType::BattlePage: break;
    }
    return std::nullopt;
}

}  // namespace

int FinalChapterNumber() {
    if (GameClient::CachedPlayerData())
        return GameClient::Instance().CS().ServiceFinalChapterNumber();
    int highest = 1;
    for (const auto& [number, chapter] : Shared::StaticDataRepository::Instance().Chapters().ImplementedChapters())
        highest = std::max(highest, number);
    return highest;
}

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

void LobbyFeatures::RegisterPage(LobbyPageType page, PageBuilder build) {
    if (FindPage(page))
        throw LogicErrorException("The lobby page " + EnumName(page) + " is registered twice.");
    _pages.emplace_back(page, std::move(build));
}

void LobbyFeatures::RegisterMainPageButton(MainPageButtonBuilder build) {
    _mainPageButtons.push_back(std::move(build));
}

void LobbyFeatures::RegisterAutoPopupCheck(int number, AutoPopupCheck check) {
    auto at = std::find_if(_autoPopupChecks.begin(), _autoPopupChecks.end(),
                           [number](const auto& entry) { return entry.first > number; });
    _autoPopupChecks.emplace(at, number, std::move(check));
}

void LobbyFeatures::RegisterContentLook(Shared::ContentType type, ContentLook look, ContentIcon icon) {
    _contentLooks.emplace_back(type, std::move(look));
    if (icon.Target || !icon.Picture.empty())
        _contentIcons.emplace_back(type, std::move(icon));
}

const ContentIcon* LobbyFeatures::FindContentIcon(Shared::ContentType type) const {
    for (const auto& [content, icon] : _contentIcons)
        if (content == type)
            return &icon;
    return nullptr;
}

const ContentLook* LobbyFeatures::FindContentLook(Shared::ContentType type) const {
    for (const auto& [content, look] : _contentLooks)
        if (content == type)
            return &look;
    return nullptr;
}

void LobbyFeatures::RegisterGoToContent(GoToContentType type, GoToContent go) {
    _goToContents.emplace_back(type, std::move(go));
}

const LobbyFeatures::GoToContent* LobbyFeatures::FindGoToContent(GoToContentType type) const {
    for (const auto& [content, go] : _goToContents)
        if (content == type)
            return &go;
    return nullptr;
}

const LobbyFeatures::PageBuilder* LobbyFeatures::FindPage(LobbyPageType page) const {
    for (const auto& [type, build] : _pages)
        if (type == page)
            return &build;
    return nullptr;
}

void MainLobbyPage::Initialize(LobbySceneUIRoot& root) {
    StretchOverParent();
    // Narrow enough that the buttons on either side stand clear of it.
    auto& card = ScreenKit::PopupPanel(*this, "ChapterPanel", 800);
    card.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Theme::Spacing, .Padding = Theme::Padding, .Horizontal = Align::Center};
    card.PinTo(Anchor::Center, {0, 160});
    _chapterNumberText =
        &Theme::AddText(card, "_chapterNumberText", "", Theme::HeadingText().Tinted(Theme::Colors::Gold));
    _chapterButton = &ScreenKit::SecondaryButton(card, "_chapterButton");
    _chapterButton->SetSize({700, 300});
    _chapterNameText = _chapterButton->ButtonText();
    _chapterNameText->SetStyle(Theme::TitleText());
    _chapterNameText->SetName("_chapterNameText");
    _chapterRecordText =
        &Theme::AddText(card, "_chapterRecordText", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    _chapterRecordText->SetSize({700, 70});

    _prevChapterButton = &ScreenKit::SecondaryButton(*this, "_prevChapterButton", "<");
    _prevChapterButton->MinSize = {};
    _prevChapterButton->SetSize({110, 160});
    _prevChapterButton->PinTo(Anchor::Left, {20, 160});
    _nextChapterButton = &ScreenKit::SecondaryButton(*this, "_nextChapterButton", ">");
    _nextChapterButton->MinSize = {};
    _nextChapterButton->SetSize({110, 160});
    _nextChapterButton->PinTo(Anchor::Right, {-20, 160});

    _menuButton = &ScreenKit::SecondaryButton(*this, "_menuButton", "≡");
    _menuButton->MinSize = {};
    _menuButton->SetSize({110, 110});
    _menuButton->PinTo(Anchor::TopRight, {-20, -330});
    _menuButton->onClick().Clear();
    _menuButton->onClick().Add([&root] { root.AddOptionPopup(); });
    // What waits behind the menu: a mail to complete, or a guest account without a recovery e-mail.
    AddBadge(*_menuButton, [&root] {
        return (root.Mails() && root.Mails()->HasAnyUncompletedMails()) ||
               CheckRecoveryEmailRedDot(GameClient::CachedPlayerData()) != RedDotStatus::None;
    });

    _mailBoxButton = &ScreenKit::SecondaryButton(*this, "_mailBoxButton", "✉");
    _mailBoxButton->MinSize = {};
    _mailBoxButton->SetSize({110, 110});
    _mailBoxButton->PinTo(Anchor::TopRight, {-20, -470});
    _mailBoxButton->onClick().Clear();
    _mailBoxButton->onClick().Add([&root] { root.AddMailBoxPopup(); });
    // Lit while a mail of the open mailbox waits to be completed.
    auto& mailBadge = _mailBoxButton->AddChild<CustomFuncRedDotSensor>("_redDotSensor");
    mailBadge.PinTo(Anchor::TopRight, {-6, -6});
    mailBadge.Initialize([&root] {
        return root.Locker().IsUnlocked(Shared::ContentType::MailBox) && root.Mails() &&
               root.Mails()->HasAnyUncompletedMails();
    });

    _buttonRow = &Theme::AddColumn(*this, "_buttonRow");
    _buttonRow->ChildLayout.Horizontal = Align::Center;
    _buttonRow->PinTo(Anchor::Bottom, {0, NavigationBarHeight + 140});

    _unlimitedStaminaEventButton = &AddChild<UnlimitedStaminaEventButton>("_unlimitedStaminaEventButton");
    _unlimitedStaminaEventButton->PinTo(Anchor::Bottom);
    const Shared::UserGameData& data = root.PlayerData();
    _unlimitedStaminaEventButton->Initialize(data.UnlimitedStaminaEventStatusData, data.ClearedHighestChapter);

    _chapterButton->onClick().Clear();
    _chapterButton->onClick().Add([&root] { root.ChangeToBattlePage(); });
    _prevChapterButton->onClick().Clear();
    _prevChapterButton->onClick().Add(
        [&root] { root.ChangeToBattlePageWithSelectedChapterTransition(root.SeletedChapterNumber() - 1); });
    _nextChapterButton->onClick().Clear();
    _nextChapterButton->onClick().Add(
        [&root] { root.ChangeToBattlePageWithSelectedChapterTransition(root.SeletedChapterNumber() + 1); });
}

void MainLobbyPage::ShowChapter(int chapterNumber) {
    const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(chapterNumber);
    if (!chapter)
        throw LogicErrorException(
            Format("The lobby shows chapter {0}, which is not in the static data.", chapterNumber));
    _chapterNumberText->SetText(Localize("UI_CHAPTER_NUMBER", chapterNumber));
    _chapterNameText->SetText(chapter->ChapterName);
    _prevChapterButton->SetActive(chapterNumber > 1);
    _nextChapterButton->SetActive(chapterNumber < FinalChapterNumber());
}

void NavigationBarGroup::Initialize(LobbySceneUIRoot& root) {
    SetSize({1080, NavigationBarHeight});
    PinTo(Anchor::Bottom, {0, 0});
    auto& backing = Theme::AddPanel(*this, "Backing");
    backing.StretchOverParent();
    backing.IgnoresLayout = true;
    ChildLayout = {.Kind = LayoutKind::Row,
                   .Spacing = Theme::Spacing,
                   .Padding = Theme::Spacing,
                   .Horizontal = Align::Center,
                   .Vertical = Align::Center};
    for (const LobbyPageType page : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::MainLobbyPage,
                                     LobbyPageType::ChallengePage, LobbyPageType::EvolutionPage}) {
        if (page != LobbyPageType::MainLobbyPage && !LobbyFeatures::Current().FindPage(page))
            continue;
        auto& button =
            ScreenKit::SecondaryButton(*this, "_goTo" + EnumName(page) + "Button", Localize(NavigationCaption(page)));
        button.MinSize = {};
        button.SetSize({200, 136});
        button.onClick().Clear();
        button.onClick().Add([&root, page] {
            if (const std::optional<Shared::ContentType> content = ContentOfPage(page);
                content && root.RefuseLockedContent(*content))
                return;
            if (page == LobbyPageType::MainLobbyPage)
                root.ChangeToMainLobbyPage();
            else
                root.ChangeToPage(page);
        });
        _buttons.emplace_back(page, &button);
    }
    SelectButton(LobbyPageType::MainLobbyPage);
}

void NavigationBarGroup::SelectButton(LobbyPageType page) {
    for (const auto& [type, button] : _buttons) {
        const bool selected = type == page;
        button->SetShape(selected ? Theme::PrimaryButtonShape() : Theme::SecondaryButtonShape());
        button->SetButtonScale(Vec2{1, 1} * (selected ? 1.1f : 0.925f));
        // The current page's button takes no tap, so the page is not rebuilt under the player.
        button->SetEnabled(!selected);
    }
}

VexelButton* NavigationBarGroup::ButtonOf(LobbyPageType page) const {
    for (const auto& [type, button] : _buttons)
        if (type == page)
            return button;
    return nullptr;
}

const Shared::UserGameData& LobbySceneUIRoot::PlayerData() const {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    return data ? *data : _startData;
}

void LobbySceneUIRoot::Initialize(const Shared::UserGameData& userGameData, Hooks hooks) {
    InitializeBase(SceneType::Lobby);
    _startData = userGameData;
    _hooks = std::move(hooks);
    Theme::AddBackdrop(*this, "Backdrop");
    _seletedChapterNumber = std::min(userGameData.ClearedHighestChapter + 1, FinalChapterNumber());

    const DateTime utcNow = UIServices::Current().UtcNow();
    MailManager::Setting mailSetting{.Language = Localizer::Instance().CurrentLanguage(),
                                     .UtcNow = utcNow,
                                     .LocalUtcOffset = Shared::LocalizedLogicTime::GetLocalUtcOffset(utcNow)};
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
    _mainLobbyPage = &AddChild<MainLobbyPage>("_mainLobbyPage");
    _mainLobbyPage->Initialize(*this);
    for (const auto& build : LobbyFeatures::Current().MainPageButtons())
        build(*this, *_mainLobbyPage->_buttonRow);
    for (const LobbyPageType page : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::ChallengePage,
                                     LobbyPageType::EvolutionPage, LobbyPageType::BattlePage}) {
        if (const auto* build = LobbyFeatures::Current().FindPage(page)) {
            LobbyPage& built = (*build)(*this, *this);
            built.SetActive(false);
            _pages.emplace_back(page, &built);
        }
    }

    _userInfoGroup = &AddChild<LobbyUserInfoGroup>("_userInfoGroup");
    _userInfoGroup->PinTo(Anchor::Top, {0, -40});
    _userInfoGroup->Initialize(userGameData.Nickname, userGameData.AccountLevel, userGameData.AccountExp);
    _walletBarGroup = &AddChild<LobbyWalletBarGroup>("_walletBarGroup");
    _walletBarGroup->PinTo(Anchor::Top, {0, -190});
    _walletBarGroup->UpdateLogic(PlayerData(), UIServices::Current().UtcNow());
    _navigationBarGroup = &AddChild<NavigationBarGroup>("_navigationBarGroup");
    _navigationBarGroup->Initialize(*this);
    _contentLocker.Initialize(*this, GameClient::CachedPlayerData() ? GameClient::Instance().CS().CachedAccountId() : 0,
                              [this] { CheckAndOpenAutoPopups(); });
    _toastMessageDisplayersCanvas = &AddChild<Widget>("_toastMessageDisplayersCanvas");
    _toastMessageDisplayersCanvas->StretchOverParent();
    _toastMessageDisplayersCanvas->ReceivesInput = false;
    _contentLockedToast = &Theme::AddText(*this, "_contentLockedToast", "", Theme::HeadingText());
    _contentLockedToast->SetSize({980, 120});
    _contentLockedToast->SetActive(false);

    ChangeToMainLobbyPage();
    ShowNavigationBar(true);
    _isCompleteInitialize = true;
}

void LobbySceneUIRoot::CheckAndOpenAutoPopups() {
    // The chain's own popups are waited for, so that a second trigger does not stack the next one over them.
    if (!_isCompleteInitialize || !IsActiveInHierarchy() || !IsEnabled() || FindPopupOfKind(RewardDisplayerKind) ||
        _levelUpPopup.Get() || _contentLocker.OpenPopup() || _isRecoveryEmailWarningOpen)
        return;
    // The lobby's own checks take their places among the features' by their numbers in the chain.
    static constexpr int OwnChecks[] = {1, 2, 3, 22, 23};
    const auto runOwn = [this](int number) {
        switch (number) {
            case 1: return CheckAndOpenRecoveryEmailWarningPopup();
            case 2: return CheckAndOpenLevelUpPopup();
            case 3: return CheckAndOpenContentUnlockPopup();
            case 22: return CheckAndOpenReviewPopup();
            default: return CheckAndDisplayAcquisitionMessages(*this);
        }
    };
    const int* nextOwn = std::begin(OwnChecks);
    for (const auto& [number, check] : LobbyFeatures::Current().AutoPopupChecks()) {
        for (; nextOwn != std::end(OwnChecks) && *nextOwn <= number; ++nextOwn)
            if (runOwn(*nextOwn))
                return;
        if (check(*this))
            return;
    }
    for (; nextOwn != std::end(OwnChecks); ++nextOwn)
        if (runOwn(*nextOwn))
            return;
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
    if (Preferences::Current().GetInt(key, 0) != 0 || data.InAppPurchasesCount < 3 ||
        Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(data.Achievement.LifetimeAchievements,
                                                                      Shared::AchievementId::RecoveryEmail) > 0)
        return false;
    _isRecoveryEmailWarningOpen = true;
    AddOKCancelPopup(
        Localize("UI_WARNING_RESGISTER_POPUP_TITLE"), Localize("UI_WARNING_RESGISTER_POPUP_DESCRIPTION"),
        Localize("UI_WARNING_RESGISTER_POPUP_GO_NOW_BUTTON"),
        [this] {
            _isRecoveryEmailWarningOpen = false;
            AddOptionPopup(OptionPopup::InitialState::SetRecoveryEmail, [this] { CheckAndOpenAutoPopups(); });
        },
        Localize("UI_WARNING_RESGISTER_POPUP_LATER_BUTTON"),
        [this] {
            _isRecoveryEmailWarningOpen = false;
            CheckAndOpenAutoPopups();
        });
    Preferences::Current().SetInt(key, 1);
    return true;
}

// Once per account, for anyone who has reached the lobby.
bool LobbySceneUIRoot::CheckAndOpenReviewPopup() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    if (!client || !client->IsInitialized() || ReviewPopup::HasReviewed() || PlayerData().ClearedHighestChapter < 0)
        return false;
    AddReviewPopup();
    return true;
}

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

bool LobbySceneUIRoot::CheckAndOpenContentUnlockPopup() {
    return _currentPage == LobbyPageType::MainLobbyPage && _contentLocker.CheckAndUnlockContents(*this, PlayerData());
}

void LobbySceneUIRoot::DisplayContentLockedToastMessage(const std::string& message, float anchoredPositionY) {
    Label& toast = *_contentLockedToast;
    toast.PinTo(Anchor::Center, {0, anchoredPositionY});
    toast.SetAsLastSibling();
    Tweens::Kill(toast);
    toast.SetText(message);
    toast.Opacity = 1;
    toast.SetActive(true);
    Tweens::Value(toast, 1, 0, 1, [&toast](float alpha) { toast.Opacity = alpha; }).SetDelay(1).OnComplete([&toast] {
        toast.SetActive(false);
    });
}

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
    if (lastShown < 1) {
        GameClient::WriteLastCheckedLevelForLevelUp(accountLevel);
        return false;
    }
    if (lastShown >= accountLevel)
        return false;
    auto& popup = AddChild<LevelUpPopup>(LevelUpPopup::TEMPLATE_PATH);
    _levelUpPopup = Handle<LevelUpPopup>(&popup);
    // It still stands until the end of the frame; the next level's popup must not wait for that.
    popup.Initialize(lastShown + 1, [this] {
        _levelUpPopup = nullptr;
        CheckAndOpenAutoPopups();
    });
    GameClient::WriteLastCheckedLevelForLevelUp(lastShown + 1);
    return true;
}

LobbyPage* LobbySceneUIRoot::PageOf(LobbyPageType page) const {
    for (const auto& [type, built] : _pages)
        if (type == page)
            return built;
    return nullptr;
}

void LobbySceneUIRoot::SetSelectedChapterNumer(int chapterNumber) {
    _seletedChapterNumber = chapterNumber;
    _mainLobbyPage->ShowChapter(chapterNumber);
}

void LobbySceneUIRoot::ShowOnly(LobbyPageType page) {
    _mainLobbyPage->SetActive(page == LobbyPageType::MainLobbyPage);
    for (const auto& [type, built] : _pages)
        built->SetActive(type == page);
    _navigationBarGroup->SelectButton(page);
    ShowNavigationBar(true);
    ShowUserInfoGroup(page != LobbyPageType::AvatarPage);
    ShowWalletBarGroup(true);
    _walletBarGroup->SetDefaultMode();
}

void LobbySceneUIRoot::ChangeToMainLobbyPage() {
    if (_currentPage == LobbyPageType::MainLobbyPage)
        return;
    _currentPage = LobbyPageType::MainLobbyPage;
    const Shared::UserGameData& data = PlayerData();
    _mainLobbyPage->ShowChapter(_seletedChapterNumber);
    _mainLobbyPage->_chapterRecordText->SetText(data.ClearedHighestChapter >= _seletedChapterNumber
                                                    ? Localize("UI_CHAPTER_CLEARED")
                                                    : Localize("UI_CHAPTER_BEST_TIME",
                                                               data.HighestStageTimeInSeconds / 60,
                                                               data.HighestStageTimeInSeconds % 60));
    _userInfoGroup->UpdateAccountLevel(data.AccountLevel, data.AccountExp);
    ShowOnly(LobbyPageType::MainLobbyPage);
    CheckAndOpenAutoPopups();
}

bool LobbySceneUIRoot::ChangeToPage(LobbyPageType page) {
    if (page == LobbyPageType::MainLobbyPage) {
        ChangeToMainLobbyPage();
        return true;
    }
    LobbyPage* built = PageOf(page);
    if (!built || _currentPage == page)
        return false;
    _currentPage = page;
    ShowOnly(page);
    built->OnPageOpened(*this, _seletedChapterNumber);
    return true;
}

void LobbySceneUIRoot::ChangeToBattlePage() {
    if (_currentPage != LobbyPageType::BattlePage)
        OpenBattlePage();
}

void LobbySceneUIRoot::ChangeToBattlePageWithSelectedChapterTransition(int index) {
    if (LobbyPage* page = OpenBattlePage())
        page->SetSelectedChapterAndTransition(index);
}

// The battle page comes over the current page, without the bars.
LobbyPage* LobbySceneUIRoot::OpenBattlePage() {
    LobbyPage* page = PageOf(LobbyPageType::BattlePage);
    if (!page)
        return nullptr;
    _currentPage = LobbyPageType::BattlePage;
    ShowUserInfoGroup(false);
    ShowWalletBarGroup(false);
    ShowNavigationBar(false);
    page->SetActive(true);
    page->OnPageOpened(*this, _seletedChapterNumber);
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

void LobbySceneUIRoot::UpdateLogic() {
    for (const auto& [type, built] : _pages)
        if (built->IsActiveInHierarchy())
            built->UpdateLogic();
    _walletBarGroup->UpdateLogic(PlayerData(), UIServices::Current().UtcNow());
    for (std::size_t i = 0; i < _toastMessageDisplayers.size(); ++i)
        if (ToastMessageDisplayer* toast = _toastMessageDisplayers[i].Get())
            toast->UpdateLogic();
    if (UISystem::Current().WasBackPressed())
        HandleBackKey();
}

void LobbySceneUIRoot::AddOptionPopup(OptionPopup::InitialState initialState,
                                      std::function<void()> onCloseOptionPopup) {
    if (_optionPopup.Get()) {
        Log::I().Error("옵션 팝업 창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요.");
        return;
    }
    auto& popup = CreateAndAddPopup<OptionPopup>(OptionPopup::TEMPLATE_PATH, false);
    _optionPopup = Handle<OptionPopup>(&popup);
    popup.Initialize(
        [this, onClose = std::move(onCloseOptionPopup)](bool skipAnimation) {
            CloseOptionPopup(skipAnimation);
            if (onClose)
                onClose();
        },
        true, initialState);
}

void LobbySceneUIRoot::CloseOptionPopup(bool skipAnimation) {
    if (OptionPopup* popup = _optionPopup.Get())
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
    static constexpr PopupKind Kind{.TemplatePath = ConfirmPurchasePopup::TEMPLATE_PATH};
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<ConfirmPurchasePopup>(Kind, close))
        popup->Initialize(close, true, name, description, price, currencyType, initializeRewardItemCard,
                          std::move(purchaseAction));
}

bool LobbySceneUIRoot::AddWatchAdPopup(const std::string& adUnitId, int adContent,
                                       std::function<void(const std::string&)> rewardGranter,
                                       std::function<void()> onAdOpened, std::function<void()> onAdClosed) {
    static constexpr PopupKind Kind{.TemplatePath = WatchAdPopup::TEMPLATE_PATH};
    BasePopup::CloseRequester close;
    if (auto* popup = AddPopupOfKind<WatchAdPopup>(Kind, close))
        popup->Initialize(close, false, adUnitId, static_cast<AdContent>(adContent), std::move(rewardGranter),
                          std::move(onAdOpened), std::move(onAdClosed));
    return true;
}

void LobbySceneUIRoot::AddMailBoxPopup() {
    if (RefuseLockedContent(Shared::ContentType::MailBox) || _mailBoxPopup.Get())
        return;
    auto& popup = CreateAndAddPopup<MailBoxPopup>(MailBoxPopup::TEMPLATE_PATH, true);
    _mailBoxPopup = Handle<MailBoxPopup>(&popup);
    popup.Initialize([this](bool skipAnimation) { CloseMailBoxPopup(skipAnimation); }, true, *_mailManager);
}

void LobbySceneUIRoot::CloseMailBoxPopup(bool skipAnimation) {
    if (MailBoxPopup* popup = _mailBoxPopup.Get())
        CloseAndDestroyPopup(
            *popup, [this] { _mailBoxPopup = nullptr; }, skipAnimation);
}

void LobbySceneUIRoot::AddMailInfoPopup(const Shared::MailInfo& mailInfo, bool hasCompleted,
                                        CompleteMailAction completeMail) {
    if (_mailInfoPopup.Get())
        return;
    auto& popup = CreateAndAddPopup<MailInfoPopup>(MailInfoPopup::TEMPLATE_PATH, true);
    _mailInfoPopup = Handle<MailInfoPopup>(&popup);
    popup.Initialize([this](bool skipAnimation) { CloseMailInfoPopup(skipAnimation); }, true, mailInfo, hasCompleted,
                     std::move(completeMail));
}

void LobbySceneUIRoot::CloseMailInfoPopup(bool skipAnimation) {
    if (MailInfoPopup* popup = _mailInfoPopup.Get())
        CloseAndDestroyPopup(
            *popup, [this] { _mailInfoPopup = nullptr; }, skipAnimation);
}

bool LobbySceneUIRoot::MayOpenKind(const PopupKind& kind) {
    if (kind.Gate && RefuseLockedContent(*kind.Gate))
        return false;
    if (!FindPopupOfKind(kind))
        return true;
    if (kind.OpenTwiceError)
        Log::I().Error(kind.OpenTwiceError);
    return false;
}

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
        if (!popup || popup->IsClosing() || std::string_view(open.TemplatePath) != templatePath)
            continue;
        const PopupFollowUp followUp = open.FollowUp;
        CloseAndDestroyPopup(
            *popup,
            [this, popup, followUp] {
                if (followUp == PopupFollowUp::CheckThenForget)
                    CheckAndOpenAutoPopups();
                std::erase_if(_kindPopups, [popup](const KindPopup& entry) { return entry.Popup.Get() == popup; });
                if (followUp == PopupFollowUp::ForgetThenCheck)
                    CheckAndOpenAutoPopups();
            },
            skipAnimation);
        return;
    }
}

void LobbySceneUIRoot::AddRewardDisplayerPopup(const std::vector<Shared::RewardItemData>& rewards,
                                               std::function<void()> onCloseRewardDisplayerPopup) {
    BasePopup::CloseRequester close;
    auto* popup = AddPopupOfKind<RewardDisplayerPopup>(RewardDisplayerKind, close);
    if (!popup)
        return;
    popup->Initialize(rewards, [close, onClose = std::move(onCloseRewardDisplayerPopup)](bool skipAnimation) {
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
        std::erase(_toastMessageDisplayers, handle);
        if (ToastMessageDisplayer* shown = handle.Get())
            ResourcePool::Instance().PutBackInstance(ToastMessageDisplayer::TEMPLATE_PATH, *shown);
    });
}

// The back key's order: the options, then the mail, then the mailbox, then the features' popups, latest first.
bool LobbySceneUIRoot::CheckAndCloseAnyPopup() {
    if (_optionPopup.Get()) {
        CloseOptionPopup(false);
        return true;
    }
    if (_mailInfoPopup.Get()) {
        CloseMailInfoPopup(false);
        return true;
    }
    if (_mailBoxPopup.Get()) {
        CloseMailBoxPopup(false);
        return true;
    }
    for (auto open = _kindPopups.rbegin(); open != _kindPopups.rend(); ++open) {
        BasePopup* popup = open->Popup.Get();
        if (popup && !popup->IsClosing()) {
            ClosePopupOfKind(open->TemplatePath, false);
            return true;
        }
    }
    return false;
}

// With no popup open, the back key asks whether to quit.
void LobbySceneUIRoot::HandleBackKey() {
    if (CheckAndCloseAnyPopup() || HasAnyPopup() || _levelUpPopup.Get())
        return;
    AddOKCancelPopup(
        Localize("UI_QUIT_GAME_TITLE"), Localize("UI_QUIT_GAME_MESSAGE"), Localize("UI_OK"),
        [this] {
            if (_hooks.QuitApplication)
                _hooks.QuitApplication();
        },
        Localize("UI_CANCEL"), [] {});
}

}  // namespace Vexel
