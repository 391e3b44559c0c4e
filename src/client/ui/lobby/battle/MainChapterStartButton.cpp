/*
 * Runs the main chapter start button, from its face and its cost to the request that enters the
 * chapter. A tap first checks stamina, then may be held up by one of three popups, and otherwise
 * goes straight to EnterChapter, whose answer starts the chapter or explains the refusal.
 * Initialize must come before the rest, since the chapter, the cost and the player are read
 * through _root. The reward multiplier raises the cost shown, the cost checked and the reward
 * asked for, and is limited by the guild's reputation whenever it is set or read. _hasEntered
 * blocks further taps after a success.
 */
#include "client/foundation/EngineGlobal.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle/ChapterGuidePopups.h"
#include "client/ui/lobby/battle/TimeAcceleratorPopup.h"
#include "client/ui/lobby/shell/MainLobbyPage.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/ChapterLogic.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr const char* GameStartSound = "Sounds/SoundEffects/UIs/GameStart_SFX";
// How far the caption and the cost sink while the finger is on the button.
constexpr float PressOffset = 25;

// The start button's face, which also tells when the finger goes down and comes up.
class StartButtonFace final : public VexelButton {
public:
    std::function<void(bool pressed)> OnPressChanged;

    // The base handles the press first, then the listener hears of it.
    void OnPointerDown(const PointerEvent& event) override {
        VexelButton::OnPointerDown(event);
        if (OnPressChanged)
            OnPressChanged(true);
    }
    // The reverse of the press: the listener is told before the base handles the release, so the
    // caption is back in place before anything the base sets off. Both calls allow for an empty
    // OnPressChanged, as the face exists before Initialize sets it.
    void OnPointerUp(const PointerEvent& event) override {
        if (OnPressChanged)
            OnPressChanged(false);
        VexelButton::OnPointerUp(event);
    }
};

// The primary look, on the face above.
StartButtonFace& AddStartButtonFace(Widget& parent, const std::string& text) {
    auto& face = parent.AddChild<StartButtonFace>("_battleStartButton");
    face.SetShape(ScreenKit::PrimaryButtonShape());
    face.AddChild<Label>("_startButtonText", text, Theme::ButtonText());
    return face;
}

// Takes the present time into account, so the value can differ from data.Stamina and from one call
// to the next without any change in the data.
int CurrentStamina(const Shared::UserGameData& data) {
    return Shared::StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions,
                                                         UIServices::Current().UtcNow());
}

// Logging is optional: without an analytics client or a selected hero the chapter starts all the
// same.
void LogChapterStarted(const Shared::UserGameData& data, int chapterNumber) {
    auto* analytics = ProcessWide<AnalyticsClient>::TryGet();
    const Shared::HeroData* hero = data.GetSelectedHeroData();
    if (analytics && hero)
        analytics->LogChapterStarted(chapterNumber, data.ClearedHighestChapter, hero->HeroType, hero->Level,
                                     hero->Grade, data.EquipmentInventory());
}

// A player who has tried the next chapter before with a hero below both of its recommendations.
bool IsWeakerThanRecommended(const Shared::UserGameData& data, int chapterNumber) {
    const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(chapterNumber);
    const Shared::HeroData* hero = data.GetSelectedHeroData();
    // Chapters already cleared are left out, and so is a player with no recorded stage time, who
    // has not yet had a try. An unknown chapter or a missing hero gives no warning either.
    if (!chapter || !hero || chapterNumber <= data.ClearedHighestChapter || data.HighestStageTimeInSeconds < 1)
        return false;
    std::vector<Shared::EquipmentData> equipped;
    for (const auto& [slot, equipment] : data.EquipmentInventory().GetEquippedEquipments())
        equipped.push_back(equipment);
    // Both values must fall short. Against a recommendation of 1000 attack and 5000 HP, a hero
    // with 900 and 4000 is warned, while one with 900 and 5000 is not.
    return Shared::AvatarLogic::CalculateAttackPower(*hero, equipped, data.EvolutionData()) <
               chapter->RecommendedAttackPower &&
           Shared::AvatarLogic::CalculateMaxHp(*hero, equipped, data.EvolutionData()) < chapter->RecommendedHP;
}

}  // namespace

// Without an initialized game client the reputation counts as 0, so the result is whatever limit
// ChapterLogic gives a player at that level.
int MaxMainChapterRewardMultiplier() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    const int reputation = client && client->IsInitialized() ? client->CS().GuildReputationLevel() : 0;
    return Shared::ChapterLogic::GetMaxMainChapterRewardMultiplier(reputation);
}

// Stores the settings, builds the widgets, then calls Animate, which needs both. An empty
// selectedChapter makes the button follow the chapter selected in the lobby; a set one ties it to
// that chapter.
void MainChapterStartButton::Initialize(LobbySceneUIRoot& root, std::optional<int> selectedChapter,
                                        int mainChapterRewardMultiplier, bool showTimeAccelerator) {
    _root = &root;
    _selectedChapter = selectedChapter;
    _showTimeAccelerator = showTimeAccelerator;
    // Goes through the setter for its clamp, which throws if the highest multiplier is below 1.
    SetMainChapterRewardMultiplier(mainChapterRewardMultiplier);
    // Narrow enough to stand clear of the side columns beside it.
    SetSize({CanvasWidth - 2 * (MainLobbyPage::SideButtonSize.X + 20), Theme::ButtonHeight + 20});
    StartButtonFace& face = AddStartButtonFace(*this, Localize("UI_MAINLOBBY_BATTLE_START_BUTTON"));
    _button = &face;
    _button->StretchOverParent();
    // Left of the cost, which takes the button's right end.
    _button->ButtonText()->StretchOverParent(Insets(60, 0, 190, 0));
    // The cost and its mark, just left of the amount, at the button's right end.
    _staminaGroup = &AddChild<Widget>("_staminaGroup");
    _staminaGroup->SetSize({280, 60});
    _staminaGroup->PinTo(Anchor::Right, {-30, 0});
    // The group lies over the right end of the button and would otherwise take taps meant for it.
    _staminaGroup->ReceivesInput = false;
    _staminaText = &Theme::AddText(*_staminaGroup, "_staminaText", "", Theme::NumberText().OnOneLine());
    _staminaText->SetSize({160, 60});
    _staminaText->PinTo(Anchor::Right, {0, 0});
    auto& staminaIcon = _staminaGroup->AddChild<Image>("_staminaIcon");
    staminaIcon.SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Stamina_Icon"));
    staminaIcon.SetSize({60, 60});
    staminaIcon.PinTo(Anchor::Right, {-120, 0});
    // Read after the layout calls above, as these are the resting places a release returns to.
    const Vec2 captionAt = _button->ButtonText()->AnchoredPosition();
    const Vec2 staminaAt = _staminaGroup->AnchoredPosition();
    face.OnPressChanged = [this, captionAt, staminaAt](bool pressed) {
        // Measured from the resting places, not from where the widgets are now, so two presses
        // without a release between them sink the caption by 25 and not by 50.
        const Vec2 sink{0, pressed ? -PressOffset : 0};
        _button->ButtonText()->SetAnchoredPosition(captionAt + sink);
        _staminaGroup->SetAnchoredPosition(staminaAt + sink);
    };
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnBattleStartButtonClickEvent(); });
    // The badge shows any status but None. The function keeps a reference to the root, which has
    // to outlive the badge.
    _redDot = &AddBadge(
        *this, [&root] { return CheckChapterStartButtonRedDotStatus(root, &root.PlayerData()) != RedDotStatus::None; });
    Animate();
}

// Dark while the avatar, the shop or the evolution page has something waiting, so that the player looks there first.
RedDotStatus CheckChapterStartButtonRedDotStatus(LobbySceneUIRoot& root, const Shared::UserGameData* data) {
    if (!data)
        return RedDotStatus::None;
    // A page with no registered badge check is passed over and cannot hold the dot back.
    for (const LobbyPageType page : {LobbyPageType::AvatarPage, LobbyPageType::ShopPage, LobbyPageType::EvolutionPage})
        if (const auto* check = LobbyFeatures::Current().FindNavigationBadge(page);
            check && (*check)(root) != RedDotStatus::None)
            return RedDotStatus::None;
    // Looks at the chapter after the highest cleared one, whatever is selected. When that was the
    // last chapter there is no next one, and no dot.
    const auto* next = Shared::StaticDataRepository::Instance().Chapters().FindChapter(data->ClearedHighestChapter + 1);
    // The stored stamina, without what has come back since it was written.
    return next && data->Stamina >= next->RequiredStamina ? RedDotStatus::Updated : RedDotStatus::None;
}

// The argument of value_or is worked out even when a chapter is set, so _root must be there in
// both cases.
int MainChapterStartButton::SelectedChapter() const {
    return _selectedChapter.value_or(_root->SeletedChapterNumber());
}

namespace {

// Brings a multiplier into the range from 1 to the highest allowed: with a highest of 3, a 5
// becomes 3 and a 0 becomes 1. The throw comes first because std::clamp is undefined when its
// lower bound is above its upper one.
int ClampedRewardMultiplier(int multiplier) {
    const int max = MaxMainChapterRewardMultiplier();
    if (max < 1)
        throw ArgumentException(Format("The highest reward multiplier is {0}.", max));
    return std::clamp(multiplier, 1, max);
}

}  // namespace

// Read through the clamp too: the guild that allowed a higher multiplier may be gone since it was set.
int MainChapterStartButton::MainChapterRewardMultiplier() const {
    return ClampedRewardMultiplier(_mainChapterRewardMultiplier);
}

// Changes the number alone; the cost on the button follows at the next Animate.
void MainChapterStartButton::SetMainChapterRewardMultiplier(int multiplier) {
    _mainChapterRewardMultiplier = ClampedRewardMultiplier(multiplier);
}

// The cost is paid once for each step of the multiplier, and the unlimited stamina event makes one
// of them free. For a chapter costing 5 at multiplier 3 that is 15, or 10 during the event; at
// multiplier 1 the event brings it to 0, which Animate shows as free.
int MainChapterStartButton::RequiredStamina() const {
    const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(SelectedChapter());
    const int cost = chapter ? chapter->RequiredStamina : 0;
    const bool unlimited =
        _root->PlayerData().UnlimitedStaminaEventStatusData.IsActivated(UIServices::Current().UtcNow());
    const int multiplier = MainChapterRewardMultiplier();
    return (unlimited ? multiplier - 1 : multiplier) * cost;
}

// Reads the cost, the stamina and the event afresh, so a call is enough to bring the button up to
// date after any of them changes. Does nothing before Initialize.
void MainChapterStartButton::Animate() {
    if (!_root)
        return;
    const int required = RequiredStamina();
    _staminaText->SetText(required < 1 ? Localize("UI_SHOP_DAILYSHOP_FREE") : Format("{0}", required));
    const bool isEnough = CurrentStamina(_root->PlayerData()) >= required;
    _staminaText->SetStyle(Theme::NumberText().OnOneLine().Tinted(isEnough ? Color::White : Color{1, 0, 0, 1}));
}

// The checks run in a fixed order and the first that applies ends the tap: too little stamina,
// growth tips, a hero too weak for the chapter, then the time accelerator for a chapter already
// cleared. A player who ignores the growth tips goes straight to EnterChapter and does not meet
// the later popups.
void MainChapterStartButton::OnBattleStartButtonClickEvent() {
    if (_hasEntered || !_button->IsEnabled())
        return;
    EngineGlobal::Sounds().PlayBySoundTemplate(GameStartSound, {});
    const int chapterNumber = SelectedChapter();
    const Shared::UserGameData& data = _root->PlayerData();
    const int required = RequiredStamina();
    const int current = CurrentStamina(data);
    if (current < required) {
        _root->AddInsufficientItemPopup(InsufficientItemType::Stamina, required - current);
        return;
    }
    // Empty until AddPopupOfKind has been called with it, so it is passed on to a popup's
    // Initialize only after that call.
    BasePopup::CloseRequester close;
    // The popups keep this function and may call it after the button is gone; the handle then
    // turns the call into nothing.
    const Handle<MainChapterStartButton> self(this);
    const auto enter = [self](int chapter) {
        if (MainChapterStartButton* button = self.Get())
            button->EnterChapter(chapter);
    };
    if (const std::vector<GrowthGuideData> tips = FirstGrowthGuide::GetGrowthGuideDatas(*_root); !tips.empty()) {
        if (auto* popup = _root->AddPopupOfKind<GrowthGuidePopup>(GrowthGuidePopup::Kind, close))
            popup->Initialize(
                close, [enter, chapterNumber] { enter(chapterNumber); }, tips);
        return;
    }
    // The popup calls enter with this chapter or with the one before it, as the player chooses.
    if (IsWeakerThanRecommended(data, chapterNumber)) {
        if (auto* popup = _root->AddPopupOfKind<ChapterGuidePopup>(ChapterGuidePopup::Kind, close))
            popup->Initialize(enter, chapterNumber, close, true);
        return;
    }
    // Cannot meet the case above, which needs a chapter beyond the highest cleared one. With
    // chapter 5 as the highest cleared, 5 can bring up the accelerator and 6 cannot.
    if (_showTimeAccelerator && chapterNumber <= data.ClearedHighestChapter) {
        if (auto* popup = _root->AddPopupOfKind<TimeAcceleratorPopup>(TimeAcceleratorPopup::Kind, close))
            popup->Initialize(*_root, close, false, chapterNumber);
        return;
    }
    EnterChapter(chapterNumber);
}

// Sends the request under the button's lock. The chapter is fixed when this is called, while the
// multiplier is read as the request is built and so obeys the guild limit of that moment.
void MainChapterStartButton::EnterChapter(int chapterNumber) {
    RequestButtonLock::TrySend(*_button, [this, chapterNumber](std::function<void()> unlock) {
        Shared::EnterChapterRequest request;
        request.ChapterNumber = chapterNumber;
        request.MainChapterRewardMultiplier = MainChapterRewardMultiplier();
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        auto onCompleted = [this, chapterNumber, unlock,
                            handle = Handle<MainChapterStartButton>(this)](Shared::EnterChapterResponse& response) {
            using Code = Shared::EnterChapterResultCode;
            Log::I().Debug(Format("{0} {1} {2} ", EnumName(response.ResultCode), response.ResultStamina.value_or(0),
                                  response.StagePlayStatus ? EnumName(*response.StagePlayStatus) : std::string()));
            // The answer may arrive after the button has been destroyed. The log line above uses
            // the response alone; everything below needs the button.
            if (!handle.Get())
                return;
            // Released before the result is handled, so that on success the button is turned off
            // after the unlock and stays off.
            unlock();
            switch (response.ResultCode) {
                case Code::Success:
                    // It stays off until the scene changes.
                    _hasEntered = true;
                    _button->SetEnabled(false);
                    LogChapterStarted(_root->PlayerData(), chapterNumber);
                    // A scene that has set no hook is left as it is. The second argument depends
                    // on the highest cleared chapter and on the day's count of entries, which
                    // comes with the response.
                    if (_root->SceneHooks().PlayMainChapter)
                        _root->SceneHooks().PlayMainChapter(
                            chapterNumber,
                            Shared::ChapterLogic::IsSpawnUserStatue(_root->PlayerData().ClearedHighestChapter,
                                                                    response.DailyEnterMainChapterCount));
                    return;
                case Code::InvalidSession: ReactToInvalidSession("EnterChapterRequest"); return;
                case Code::InsufficientStamina:
                    _root->AddInsufficientItemPopup(InsufficientItemType::Stamina,
                                                    RequiredStamina() - CurrentStamina(_root->PlayerData()));
                    return;
                case Code::NotClearedPreviousChapter:
                    _root->AddCommonMessagePopup(Localize("UI_POPUP_NEED_CLEAR_PREVIOUS_CHAPTER_TITLE"),
                                                 Localize("UI_POPUP_NEED_CLEAR_PREVIOUS_CHAPTER_MESSAGE"),
                                                 Localize("UI_OK"), [] {});
                    return;
                case Code::InvalidChapter:
                    _root->AddCommonMessagePopup(Localize("UI_POPUP_INVALID_CHAPTER_TITLE"),
                                                 Localize("UI_POPUP_INVALID_CHAPTER_MESSAGE"), Localize("UI_OK"),
                                                 [] {});
                    return;
                case Code::AlreadyChapterPlaying:
                    _root->AddCommonMessagePopup(Localize("UI_POPUP_ALREADY_PLAYING_CHAPTER_TITLE"),
                                                 Localize("UI_POPUP_ALREADY_PLAYING_CHAPTER_MESSAGE"),
                                                 Localize("UI_OK"), [] {});
                    return;
                // Catches a result code that has no case above; one added to the protocol has to
                // be handled here too.
                default: throw NotImplementedException(Format("{0} is not handled.", EnumName(response.ResultCode)));
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// The templates are registered along with the button because its tap handler opens popups by their
// template paths. The page and the button themselves are made later, when the lobby calls the
// factories stored here.
void RegisterBattleEntry(LobbyFeatures& features, ResourcePool& pool) {
    RegisterChapterStartTemplates(pool);
    features.RegisterPage(LobbyPageType::BattlePage, [](LobbySceneUIRoot& root, Widget& parent) -> LobbyPage& {
        auto& page = parent.AddChild<BattlePage>("_battlePage");
        page.Initialize(root);
        return page;
    });
    features.RegisterContentLook(Shared::ContentType::ChapterBookmark, [](LobbySceneUIRoot& root, bool unlocked) {
        // The cast gives null when the lobby has no battle page or holds another type there, and
        // the change of lock state is then passed over.
        if (auto* page = dynamic_cast<BattlePage*>(root.PageOf(LobbyPageType::BattlePage)))
            page->_battlePageStageScroll->ShowBookmarkButtons(unlocked);
    });
    features.RegisterMainPageButton(MainPageSlot::UnderChapter, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        // The node keeps the name that scripts and tests have always found it by.
        auto& button = parent.AddChild<MainChapterStartButton>("BattleStartButton");
        button.Initialize(root);
        return button;
    });
}

}  // namespace Vexel
