/*
 * Shows the result of a run and leads the player out of it. Initialize takes the setup and notes
 * the account's level, experience and best time from the cached player data, so that they can
 * stand as the state before the rewards. OnSaved then brings the server's answer, fills the reward
 * cards and starts the success or fail animation. Until it has done so, _isServerRequestCompleted
 * makes both buttons answer with a message; afterwards they close the popup and change the scene
 * or enter the chapter again.
 */
#include "client/ui/stage/results/StageResultPopup.h"

#include "client/ui/stage/results/ChapterReentry.h"

#include <cmath>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

// The colour follows `isAchieved` and not the two amounts, so the caller decides what counts as
// reached: 3 of 5 reads "3 / 5", with the 3 in green or red as told.
std::string ObjectiveAmountText(float achievedAmount, float targetAmount, bool isAchieved) {
    return Format("<color={0}>{1:0}</color> / {2:0}", isAchieved ? "green" : "red", achievedAmount, targetAmount);
}

std::string ResultTimeText(float seconds) {
    const std::int64_t whole = static_cast<std::int64_t>(std::max(0.0f, seconds));
    return Format("{0:D1}:{1:D2}", whole / 60, whole % 60);
}

std::string GoldBuffPercentText(float percent) {
    return "+" + ToText(percent, "N0") + "%";
}

StageResultPopup::StageResultPopup() {
    BuildLayout();
}

void StageResultPopup::Initialize(const StageResultSetup& setup, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _setup = setup;
    // Closes the way out again when the popup is reused, until OnSaved runs for this result.
    _isServerRequestCompleted = false;
    _stageRunningtime = setup.StageRunningtime;
    _killCount = setup.KillCount;
    _chapterName = setup.ChapterName;
    // Without an objective the labels keep their former text; _showChallengeObjective, set below,
    // records whether there is one. The defence assignment works the same way.
    if (setup.ChallengeObjective) {
        _challengeObjectiveDescriptionText->SetText(setup.ChallengeObjective->first);
        _challengeObjectiveAmountText->SetText(setup.ChallengeObjective->second);
    }
    if (setup.SpecialDefenceAssignment) {
        _specialDefenceAssignmentDescriptionText->SetText(setup.SpecialDefenceAssignment->first);
        _specialDefenceAssignmentAmountText->SetText(setup.SpecialDefenceAssignment->second);
    }
    SetInitialState(setup.Chapter, setup.Defence);
    _showSpecialDefenceAssignment = setup.SpecialDefenceAssignment.has_value();
    _showChallengeObjective = setup.ChallengeObjective.has_value();
    _showConquerorPointAndExpBar = setup.Type == StageType::Chapter || setup.Type == StageType::Defence;

    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Offered only for a chapter cleared before this run; the tutorial's stage never offers it.
    _isOneMoreButtonEnable = false;
    // With chapter 4 as the highest cleared, a run of chapter 4 may be repeated, while a run of
    // chapter 5 may not. A chapter without stage data is judged by this rule alone.
    if (setup.Chapter && data) {
        const Shared::StageStaticData* stage = setup.Chapter->StageStaticData;
        if (!stage || stage->StageNumber != -2)
            _isOneMoreButtonEnable = data->ClearedHighestChapter >= setup.Chapter->ChapterNumber;
        if (data->MainChapterRewardMultiplier > 1)
            _rewardTitleText->SetText(_rewardTitleText->Text() +
                                      Localize("UI_TIME_ACCELERATOR_ACTIVE", data->MainChapterRewardMultiplier));
    }
}

void StageResultPopup::SetInitialState(const Shared::ChapterStaticData* chapter,
                                       const Shared::DefenceStaticData* defence) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (data) {
        _previousAccountLevel = data->AccountLevel;
        _previousAccountExp = data->AccountExp;
        // A best time belongs to the first chapter not yet cleared: with 4 cleared, a run of
        // chapter 5 is compared with it, and a run of chapter 3 gets NoBestRecord. Defences follow
        // the same rule with their own numbers and time.
        if (chapter && chapter->ChapterNumber == data->ClearedHighestChapter + 1) {
            _showPreviousBestRecored = true;
            _previousBestRecordStagePlayTime = data->HighestStageTimeInSeconds;
        } else if (defence && defence->DefenceNumber == data->ClearedHighestDefenceNumber + 1) {
            _showPreviousBestRecored = true;
            _previousBestRecordStagePlayTime = data->HighestDefenceTime;
        } else {
            _showPreviousBestRecored = false;
            _previousBestRecordStagePlayTime = NoBestRecord;
        }
        // Starts from 0 because the loop adds up: two active subscriptions of 20 and 30 give 50
        // percent. Outside a chapter it stays 0.
        _mainChapterGoldBuffPercent = 0;
        if (chapter) {
            const DateTime now = GameClient::Instance().CS().UtcNow();
            const auto& rewards = Shared::StaticDataRepository::Instance().SubscriptionRewards();
            for (const auto& [id, status] : data->Subscriptions)
                if (status.IsActivated(now))
                    _mainChapterGoldBuffPercent += rewards.GetSubscriptionRewardsData(id).MultiplyMainChapterGoldReward;
        }
    } else {
        Log::I().Warn("로그인 안 된 상태에서 결과창을 요청했습니다. 더미 데이터를 사용합니다.");
        // With no player data, fixed values let the popup appear all the same.
        _previousBestRecordStagePlayTime = 0;
        _previousAccountLevel = 2;
        _previousAccountExp = 50;
        _mainChapterGoldBuffPercent = 0;
    }
    ResetWidgets();
    _confirmButton->SetActive(false);
    // The listeners of an earlier use are dropped first, or one tap would run OnConfirm several
    // times.
    _confirmButton->onClick().Clear();
    _confirmButton->onClick().Add([this] { OnConfirm(); });
    _confirmButton->ButtonText()->SetText(Localize("UI_OK"));
    // SetOneMoreButton dereferences the cached player data, so without it the chapter is withheld
    // and the function returns early.
    SetOneMoreButton(data ? chapter : nullptr);
}

// Call it after Initialize, which would overwrite these values with those of the player data.
void StageResultPopup::SetPreviousAccountForPreview(int level, std::int64_t exp, float goldBuffPercent) {
    _previousAccountLevel = level;
    _previousAccountExp = exp;
    _mainChapterGoldBuffPercent = goldBuffPercent;
    _goldBuffPercentText->SetText(GoldBuffPercentText(goldBuffPercent));
}

// Prepares the button but leaves it hidden. Without a chapter it has neither a listener nor a
// price.
void StageResultPopup::SetOneMoreButton(const Shared::ChapterStaticData* chapter) {
    _oneMoreButton->SetActive(false);
    _oneMoreButton->onClick().Clear();
    if (!chapter)
        return;
    const Shared::UserGameData& data = *GameClient::CachedPlayerData();
    const DateTime now = GameClient::Instance().CS().UtcNow();
    // The stored stamina is brought up to the present from the time it was last used, so the
    // button reflects what the player has now.
    const int current =
        Shared::StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, now);
    // During the unlimited stamina event the price is 0, which any stamina of 0 or more meets and
    // which reads as free. Otherwise a price of 5 against a stamina of 3 leaves the button
    // disabled, with the 5 in red.
    const int required = data.UnlimitedStaminaEventStatusData.IsActivated(now) ? 0 : chapter->RequiredStamina;
    const bool isEnough = current >= required;
    _oneMoreButton->SetInteractable(isEnough);
    if (isEnough)
        _oneMoreButton->onClick().Add([this] { OnOneMore(); });
    _oneMoreButtonStaminaAmount->SetStyle(
        NumberText().Sized(30).Tinted(isEnough ? Color::White : Color{1, 0, 0, 1}).OnOneLine());
    _oneMoreButtonText->SetText(Localize("UI_CHAPTER_PLAY_ONEMORE"));
    _oneMoreButtonStaminaAmount->SetText(required < 1 ? Localize("UI_SHOP_DAILYSHOP_FREE") : std::to_string(required));
}

// Rewards

void StageResultPopup::DisplayRewards(const StageResultRewards& rewards) {
    // Cards are borrowed from the pool, so they are detached, hidden and given back, whereas the
    // fade images were made for this popup and are destroyed. Clearing both lists leaves no
    // pointer to either.
    for (RewardItemCard* card : _rewardItems) {
        card->SetParent(nullptr, Keep::Local);
        card->SetActive(false);
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    }
    _rewardItems.clear();
    for (Image* fade : _fadeImages)
        fade->Destroy();
    _fadeImages.clear();

    // Each borrowed card is recorded at once, so that the next DisplayRewards can return it. The
    // order of the calls below is the order of the cards.
    const auto add = [this]() -> RewardItemCard& {
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        _rewardItems.push_back(&card);
        return card;
    };
    // Present for a first clear that brings a hero, equipment or supply boxes; each part is
    // skipped when it is empty.
    if (const auto& first = rewards.FirstClearReward) {
        if (first->FirstClearRewardHeroData)
            add().InitializeForCharacter(first->FirstClearRewardHeroData->HeroType,
                                         first->FirstClearRewardHeroData->Grade, 1);
        for (const Shared::EquipmentData& equipment : first->FirstClearRewardEquipments)
            add().InitializeForEquipment(equipment.EquipmentId, equipment.Grade, 1);
        if (first->NormalSupplyBoxIncrement > 0)
            add().InitializeForPackageBoxKey(PackageBoxKey::NormalSupplyBox, first->NormalSupplyBoxIncrement);
        if (first->RareSupplyBoxIncrement > 0)
            add().InitializeForPackageBoxKey(PackageBoxKey::RareSupplyBox, first->RareSupplyBoxIncrement);
    }
    // Amounts past two thousand million stay whole.
    _incrementAccountExp = rewards.IncrementAccountExp;
    // Gold from drops and gold for the clear are kept apart, and neither they nor the experience
    // get a card here.
    _dropGold = rewards.IncrementGold;
    _clearGold = rewards.RewardGold;

    // An amount of 0 or less makes no card.
    const auto addAmount = [&add](RewardItemType type, std::int64_t amount) {
        if (amount > 0)
            add().Initialize(type, amount);
    };
    // Gems gained in the run and gems for a first clear get a card each: 20 and 100 show as two
    // cards, not as one of 120.
    addAmount(RewardItemType::Gem, rewards.GainedGem);
    addAmount(RewardItemType::Gem, rewards.FirstClearRewardGem);
    addAmount(RewardItemType::SpecialDNA, rewards.FirstClearRewardSpecialDNA);
    addAmount(RewardItemType::MainCharacterTicket, rewards.MainHeroTicketResults);
    addAmount(RewardItemType::SubCharacterTicket, rewards.SubHeroTicketResults);
    addAmount(RewardItemType::TemporarySpaceCoin, rewards.TemporarySpaceCoins);
    for (const Shared::EquipmentData& equipment : rewards.RandomEquipmentResults)
        add().InitializeForEquipment(equipment.EquipmentId, equipment.Grade, 1);
    for (const auto& [slot, amount] : rewards.RandomEquipmentTicketResults)
        if (amount >= 1)
            add().InitializeForEquipmentTicket(slot, amount);
    addAmount(RewardItemType::EventRouletteTicket, rewards.EventRouletteTicketResults);
    addAmount(RewardItemType::StarCandy, rewards.FirstClearRewardStarCandy);
    addAmount(RewardItemType::EnergyCore, rewards.FirstClearRewardEnergyCore);
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    // Dice of a board game that the static data does not know are left out, as are amounts of 0.
    for (const auto& [game, amount] : rewards.GainedBoardGameDices)
        if (data.DiceBoardGames().FindDiceBoardGame(game) && amount > 0)
            add().Initialize(Shared::GameConstants::GetBoardGameDiceRewardItemType(game), amount);

    // Position and scale are reset because a pooled card may keep those of its last use. The cards
    // stay hidden at this point.
    for (RewardItemCard* card : _rewardItems) {
        card->SetParent(&_rewardItemDisplayScroll->Content(), Keep::Local);
        card->SetLocalPosition({0, 0});
        card->SetLocalScale(1);
        card->SetActive(false);
    }
}

// The copy shares the target's sprite and fills it, but takes no input and no place in the layout,
// so it neither catches taps meant for the card nor shifts its content.
Image& StageResultPopup::CreateFadeImage(Image& target) {
    // Drawn white over the card's own picture, so that the card flashes.
    Image& fade = target.AddChild<Image>("FadeImageObj", Shape{.Top = Color::White, .Radius = 24});
    fade.SetSprite(target.GetSprite());
    fade.SetIgnoresLayout(true);
    fade.ReceivesInput = false;
    fade.StretchOverParent();
    fade.SetLocalScale(1);
    return fade;
}

// The server's answer

void StageResultPopup::OnSaved(const StageResultRewards& rewards) {
    // The first answer counts; a repeated one would rebuild the cards and play the animation
    // again.
    if (_isServerRequestCompleted)
        return;
    DisplayRewards(rewards);
    // Any result other than Cleared plays the fail animation, though the rewards are filled in for
    // both.
    if (_setup.PlayResult == StagePlayResult::Cleared)
        PlaySuccessAnimation();
    else
        PlayFailAnimation();
    _isServerRequestCompleted = true;
}

// Next steps

void StageResultPopup::ShowProcessingMessage() {
    // The cast gives null when there is no current scene UI or it is of another kind, and then no
    // message appears.
    if (auto* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI()))
        root->AddCommonMessagePopup("Processing the result.", "Please try again later.", "OK", [] {});
}

void StageResultPopup::OnConfirm() {
    if (!_isServerRequestCompleted) {
        ShowProcessingMessage();
        return;
    }
    if (!_confirmButton->IsActive())
        return;
    Close(false);
    SceneChanger& scenes = EngineGlobal::Scenes();
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // The lobby is built from the player data, so without that data, or without a lobby scene, the
    // app restarts instead.
    if (scenes.HasScene(SceneType::Lobby) && data)
        scenes.ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*data), "스테이지 종료");
    else
        scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), "스테이지 종료");
}

// Needs the server's answer, a visible button and a chapter; a defence has none to repeat.
void StageResultPopup::OnOneMore() {
    if (!_isServerRequestCompleted) {
        ShowProcessingMessage();
        return;
    }
    if (!_oneMoreButton->IsActive() || !_setup.Chapter)
        return;
    // Refers to the chapter's own data and not to the popup, so it does not depend on the popup
    // after Close.
    const Shared::ChapterStaticData& chapter = *_setup.Chapter;
    Close(false);
    StartCurrentChapterOneMoreTime(chapter);
}

// Disabling both buttons keeps a second tap during the closing animation from leaving the result
// twice.
void StageResultPopup::Close(bool skipAnimation) {
    BasePopup::Close(skipAnimation);
    _confirmButton->SetInteractable(false, false);
    _oneMoreButton->SetInteractable(false, false);
}

void StageResultPopup::StartCurrentChapterOneMoreTime(const Shared::ChapterStaticData& chapter) {
    // The namespace must be spelled out: the member of the same name hides the free function.
    // PlayMainChapter goes along as the hook that runs once the server has let the player in.
    Vexel::StartCurrentChapterOneMoreTime(chapter.ChapterNumber, PlayMainChapter);
}

}  // namespace Vexel
