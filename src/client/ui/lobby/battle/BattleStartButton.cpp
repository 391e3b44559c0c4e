/*
 * Runs the lobby's start button: it shows what the selected chapter costs in stamina, checks that
 * locally on a tap and asks the server to enter the chapter. Initialize must come first, as it
 * stores the root from which the other methods read the player and the chapter. A tap goes from
 * OnBattleStartButtonClickEvent through EnterChapter to the server's answer, which hands over to
 * the scene's PlayMainChapter hook or reports why the chapter was refused. _hasEntered, set on
 * success, makes later taps do nothing.
 */
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/SoundManager.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr const char* GameStartSound = "Sounds/SoundEffects/UIs/GameStart_SFX";

// Worked out from the stored amount, the time of last use, the subscriptions and the present time,
// so the result can change between two calls while the player data stays the same.
int CurrentStamina(const Shared::UserGameData& data) {
    return Shared::StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions,
                                                         UIServices::Current().UtcNow());
}

// Sends nothing when there is no analytics client or no selected hero; entering the chapter does
// not depend on it.
void LogChapterStarted(const Shared::UserGameData& data, int chapterNumber) {
    auto* analytics = ProcessWide<AnalyticsClient>::TryGet();
    const Shared::HeroData* hero = data.GetSelectedHeroData();
    if (analytics && hero)
        analytics->LogChapterStarted(chapterNumber, data.ClearedHighestChapter, hero->HeroType, hero->Level,
                                     hero->Grade, data.EquipmentInventory());
}

}  // namespace

void BattleStartButton::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    SetSize({620, Theme::ButtonHeight + 20});
    _button = &ScreenKit::PrimaryButton(*this, "_battleStartButton", Localize("UI_MAINLOBBY_BATTLE_START_BUTTON"));
    _button->StretchOverParent();
    _button->ButtonText()->SetName("_startButtonText");
    _staminaText = &Theme::AddText(*this, "_staminaText", "", Theme::NumberText().OnOneLine());
    _staminaText->SetSize({160, 60});
    _staminaText->PinTo(Anchor::Right, {-30, 0});
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnBattleStartButtonClickEvent(); });
    // Last, because it reads _root and writes to _staminaText, both set above.
    Animate();
}

// A chapter that is not in the static data costs 0, so the local check lets it through and the
// server's answer decides.
int BattleStartButton::RequiredStamina() const {
    const auto* chapter =
        Shared::StaticDataRepository::Instance().Chapters().FindChapter(_root->SeletedChapterNumber());
    // The start button enters at the plain reward, one chapter's cost.
    return chapter ? chapter->RequiredStamina : 0;
}

// Refreshes the cost and its colour. With a cost of 5, a player holding 5 sees a white 5 and one
// holding 4 sees it in red; a cost of 0 shows the free text instead of a number. Before Initialize
// there is no root, and the call does nothing.
void BattleStartButton::Animate() {
    if (!_root)
        return;
    const int required = RequiredStamina();
    _staminaText->SetText(required < 1 ? Localize("UI_SHOP_DAILYSHOP_FREE") : Format("{0}", required));
    const bool isEnough = CurrentStamina(_root->PlayerData()) >= required;
    _staminaText->SetStyle(Theme::NumberText().OnOneLine().Tinted(isEnough ? Color::White : Color{1, 0, 0, 1}));
}

void BattleStartButton::OnBattleStartButtonClickEvent() {
    if (_hasEntered || !_button->IsEnabled())
        return;
    EngineGlobal::Sounds().PlayBySoundTemplate(GameStartSound, {});
    const int required = RequiredStamina();
    const int current = CurrentStamina(_root->PlayerData());
    // Having exactly the cost is enough. With a cost of 5 and 3 in hand the popup names the 2 that
    // are missing, and no request is sent.
    if (current < required) {
        _root->AddCommonMessagePopup(Localize("UI_INSUFFICIENT_STAMINA_TITLE"),
                                     Localize("UI_INSUFFICIENT_STAMINA_MESSAGE", required - current), Localize("UI_OK"),
                                     [] {});
        return;
    }
    EnterChapter(_root->SeletedChapterNumber());
}

// Sends the request under the button's lock and deals with the answer in onCompleted. The chapter
// number is captured by value, so a change of selection while the request is under way alters
// neither the chapter entered nor the one logged.
void BattleStartButton::EnterChapter(int chapterNumber) {
    RequestButtonLock::TrySend(*_button, [this, chapterNumber](std::function<void()> unlock) {
        Shared::EnterChapterRequest request;
        request.ChapterNumber = chapterNumber;
        // Must agree with RequiredStamina, which counts the chapter's cost once.
        request.MainChapterRewardMultiplier = 1;
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        auto onCompleted = [this, chapterNumber, unlock,
                            handle = Handle<BattleStartButton>(this)](Shared::EnterChapterResponse& response) {
            using Code = Shared::EnterChapterResultCode;
            CSClient& cs = GameClient::Instance().CS();
            Log::I().Info(Format("{0} {1} {2} ", EnumName(response.ResultCode), response.ResultStamina.value_or(0),
                                 response.StagePlayStatus ? EnumName(*response.StagePlayStatus) : std::string()));
            // The answer can come after the button is gone. Nothing above this check touches a
            // member; everything below it may.
            if (!handle.Get())
                return;
            // Before the switch, so that turning the button off on success comes after the lock's
            // release and is not undone by it.
            unlock();
            switch (response.ResultCode) {
                case Code::Success:
                    // It stays off until the scene changes.
                    _hasEntered = true;
                    _button->SetEnabled(false);
                    LogChapterStarted(_root->PlayerData(), chapterNumber);
                    if (_root->SceneHooks().PlayMainChapter)
                        _root->SceneHooks().PlayMainChapter(chapterNumber);
                    return;
                case Code::InvalidSession:
                    EngineGlobal::HandleInvalidSessionInfo("EnterChapterRequest", cs.ApplicationVersion(),
                                                           cs.CachedAccountId());
                    return;
                case Code::InsufficientStamina: {
                    const int missing = RequiredStamina() - CurrentStamina(_root->PlayerData());
                    _root->AddCommonMessagePopup(Localize("UI_INSUFFICIENT_STAMINA_TITLE"),
                                                 Localize("UI_INSUFFICIENT_STAMINA_MESSAGE", missing),
                                                 Localize("UI_OK"), [] {});
                    return;
                }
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
                // A result code without a case of its own ends here, so a new one in the protocol
                // needs a case above.
                default: throw NotImplementedException(Format("{0} is not handled.", EnumName(response.ResultCode)));
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// Gives the lobby two factories. Each adds its widget as a child of the parent it is handed and
// initializes it before returning the reference, so the lobby does not receive a widget that lacks
// its root.
void RegisterBattleEntry(LobbyFeatures& features) {
    features.RegisterPage(LobbyPageType::BattlePage, [](LobbySceneUIRoot& root, Widget& parent) -> LobbyPage& {
        auto& page = parent.AddChild<BattlePage>("_battlePage");
        page.Initialize(root);
        return page;
    });
    features.RegisterMainPageButton([](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        auto& button = parent.AddChild<BattleStartButton>("BattleStartButton");
        button.Initialize(root);
        return button;
    });
}

}  // namespace Vexel
