#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"

#include "client/ui/lobby/battle_entry/QuickEscapePopup.h"

#include "client/ui/lobby/battle_entry/SpecialDefenceAssignmentPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/CharacterGradeStarDisplayer.h"
#include "client/ui/common/RequestButtonLock.h"
#include "client/ui/common/RewardDisplayerPopup.h"
#include "client/ui/common/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/RewardItemData.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::DefenceStaticDataRepository& Defences() {
    return Shared::StaticDataRepository::Instance().Defences();
}

int RewardCountOf(int defenceNumber) {
    const auto* rewards = Defences().FindDefenceReward(defenceNumber);
    return rewards ? static_cast<int>(rewards->AvailableTimesAndRewards.size()) : 0;
}

std::string MinutesAndSeconds(const char* key, int seconds) {
    return Localize(key, seconds / 60, seconds % 60);
}

}  // namespace

int DefaultDefenceNumber(int clearedHighestDefenceNumber, const OrderedMap<int, int>& defenceRewardStatuses) {
    const int limit = std::min(clearedHighestDefenceNumber + 1, Defences().FINAL_DEFENCE_NUMBER());
    for (int number = 1; number < limit; ++number)
        if (defenceRewardStatuses.GetOr(number, 0) < RewardCountOf(number))
            return number;
    return limit;
}

// Information

void DefenceInformationDisplayer::Initialize(const Shared::DefenceStaticData& defence, int clearedHighestDefenceNumber,
                                             int highestDefenceTime, int clearedHighestChapter) {
    if (!_defenceNumberText) {
        SetSize({960, 400});
        AddPanel(*this, "_floorBackground").StretchOverParent();
        auto& column = AddColumn(*this, "Column");
        column.ChildLayout.Horizontal = Align::Center;
        column.PinTo(Anchor::Center, {0, 0});
        _defenceNumberText = &AddText(column, "_defenceNumberText", "", TitleText().Tinted(Colors::Gold));
        _defenceNumberText->SetSize({900, 110});
        _elementText = &AddText(column, "_elementIcon", "", BodyText());
        _elementText->SetSize({900, 60});
        _highestDefenceTimeText = &AddText(column, "_highestDefenceTimeText", "", HeadingText());
        _highestDefenceTimeText->SetSize({900, 70});
        _clearIcon =
            &AddText(column, "_clearIcon", Localize("UI_CHAPTER_CLEARED"), HeadingText().Tinted(Colors::Positive));
        _dimmedScreen = &AddPanel(*this, "_dimmedScreen");
        _dimmedScreen->StretchOverParent();
        _dimmedScreen->Opacity = 0.8f;
        _lockDescriptionText = &AddText(*_dimmedScreen, "_lockDescriptionText", "", HeadingText());
        _lockDescriptionText->StretchOverParent(Insets(30, 30, 30, 30));
    }
    _defenceNumberText->SetText(Localize("UI_DEFENCE_NUMBER", defence.DefenceNumber));
    _elementText->SetText(Localize("UI_ELEMENT") + ": " + GetDisplayText(defence.StageElement));
    // The chapter's lock is named before the defence's order.
    if (clearedHighestChapter < defence.OpenConditionChapter || clearedHighestDefenceNumber + 1 < defence.DefenceNumber)
        _state = State::Locked;
    else if (clearedHighestDefenceNumber >= defence.DefenceNumber)
        _state = State::Cleared;
    else
        _state = State::Next;
    _highestDefenceTimeText->SetActive(_state == State::Next);
    _clearIcon->SetActive(_state == State::Cleared);
    _dimmedScreen->SetActive(_state == State::Locked);
    if (_state == State::Locked)
        _lockDescriptionText->SetText(
            Localize("UI_DEFENCE_LOCK_DESCRIPTION", defence.OpenConditionChapter, defence.DefenceNumber - 1));
    if (_state == State::Next)
        _highestDefenceTimeText->SetText(MinutesAndSeconds("UI_BEST_RECORD", highestDefenceTime));
}

// Rewards

void DefenceRewardsDisplayer::Initialize(LobbySceneUIRoot& root, const Shared::DefenceRewardStaticData& rewards,
                                         int clearedHighestDefenceNumber, int highestDefenceTime,
                                         const OrderedMap<int, int>& defenceRewardStatuses,
                                         OnAcquired onDefenceRewardAcquired) {
    _root = &root;
    if (!_defenceRewards) {
        SetSize({960, 420});
        AddPanel(*this, "Panel").StretchOverParent();
        auto& column = AddColumn(*this, "Column");
        column.ChildLayout.Horizontal = Align::Center;
        column.PinTo(Anchor::Center, {0, 0});
        AddText(column, "_availableDefenceRewardsText", Localize("UI_AVAILABLE_REWARDS"), HeadingText());
        AddText(column, "_defenceRewardDescriptionText", Localize("UI_DEFENCE_REWARD_DESCRIPTION"),
                CaptionText().Tinted(Colors::TextDim))
            .SetSize({900, 60});
        auto& gauge = AddPanel(column, "_defenceRewardGuageSlider");
        gauge.SetSize({880, 16});
        Image& fill = AddPanel(gauge, "_fill");
        fill.SetShape(PillShape(Colors::Positive));
        _gaugeFill = &fill;
        _defenceRewards = &AddRow(column, "_defenceRewards");
    }
    for (RewardItemCard* card : _rewardItemCards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    _rewardItemCards.clear();
    _defenceRewards->DestroyChildren();

    _gauge = 0;
    const int acquired = defenceRewardStatuses.GetOr(rewards.DefenceNumber, 0);
    const int count = static_cast<int>(rewards.AvailableTimesAndRewards.size());
    for (int index = 0; index < count; ++index) {
        const auto& entry = rewards.AvailableTimesAndRewards[index];
        auto& slot = AddColumn(*_defenceRewards, Format("_defenceReward{0}", index));
        slot.ChildLayout.Horizontal = Align::Center;
        std::vector<RewardItemCard*> cards;
        if (entry.Reward)
            RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*entry.Reward, cards);
        RewardItemCard* card = cards.empty() ? nullptr : cards.front();
        for (RewardItemCard* made : cards) {
            made->SetParent(&slot, Keep::Local);
            made->SetLocalScale(0.8f);
            _rewardItemCards.push_back(made);
        }
        AddText(slot, Format("_defenceRewardTimeText{0}", index),
                MinutesAndSeconds("UI_CONQUEST_REWARD_TIME", entry.Time), CaptionText())
            .SetSize({170, 50});
        if (!card)
            continue;
        if (rewards.IsRewardAvailable(index, clearedHighestDefenceNumber, highestDefenceTime)) {
            _gauge += 1.0f / static_cast<float>(count);
            if (index >= acquired) {
                AddText(*card, "_redDot", "●", HeadingText().Tinted(Colors::Negative)).PinTo(Anchor::TopRight);
                const int number = rewards.DefenceNumber;
                card->ChangeIconTouchAction([this, number, index, onDefenceRewardAcquired] {
                    RequestAcquireDefenceReward(number, index, onDefenceRewardAcquired);
                });
                continue;
            }
            AddText(*card, "_dimmedIcon", "✔", TitleText().Tinted(Colors::Positive)).StretchOverParent();
        } else {
            AddText(*card, "_lockIcon", "🔒", HeadingText()).PinTo(Anchor::TopRight);
        }
        card->ChangeIconTouchAction({});
    }
    _gaugeFill->SetSize({880 * _gauge, 16});
    _gaugeFill->PinTo(Anchor::Left);
}

void DefenceRewardsDisplayer::RequestAcquireDefenceReward(int defenceNumber, int defenceRewardIndex,
                                                          OnAcquired onDefenceRewardAcquired) {
    // One reward at a time: a second tap waits for the answer to the first.
    if (_isRequesting)
        return;
    _isRequesting = true;
    Shared::AcquireDefenceRewardRequest request;
    request.DefenceNumber = defenceNumber;
    request.DefenceRewardIndex = defenceRewardIndex;
    auto onCompleted = [this, onDefenceRewardAcquired, handle = Handle<DefenceRewardsDisplayer>(this)](
                           Shared::AcquireDefenceRewardResponse& response) {
        using Code = Shared::AcquireDefenceRewardResultCode;
        CSClient& cs = GameClient::Instance().CS();
        if (!handle.Get())
            return;
        _isRequesting = false;
        switch (response.ResultCode) {
            case Code::Success: {
                LobbySceneUIRoot& root = *_root;
                const Shared::AcquiredItemWrapper items =
                    response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{});
                onDefenceRewardAcquired(response.DefenceRewardStatuses.value_or(OrderedMap<int, int>{}));
                root.DisplayAcquiredItems(items);
                return;
            }
            case Code::InvalidSession:
                EngineGlobal::HandleInvalidSessionInfo("RequestAcquireDefenceReward", cs.ApplicationVersion(),
                                                       cs.CachedAccountId());
                return;
            case Code::SystemError:
                EngineGlobal::HandleInternalServerError_LogAndRestart("RequestAcquireDefenceReward",
                                                                      "RequestAcquireDefenceReward",
                                                                      cs.ApplicationVersion(), cs.CachedAccountId());
                return;
            case Code::InvalidDefenceReward:
            case Code::NotAvailable:
            case Code::AlreadyAcquired:
                Log::I().Warn(EnumName(response.ResultCode));
                EngineGlobal::HandleAbusingUser("RequestAcquireDefenceReward", cs.ApplicationVersion(),
                                                cs.CachedAccountId());
                return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// The group

void SpaceDefenceGroup::Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToSelectChallengeGroup) {
    _root = &root;
    const Shared::UserGameData& data = root.PlayerData();
    _clearedHighestDefenceNumber = data.ClearedHighestDefenceNumber;
    _highestDefenceTime = data.HighestDefenceTime;
    _clearedHighestChapter = data.ClearedHighestChapter;
    _defenceRewardStatuses = data.DefenceRewardStatuses;

    const ModeGroupHeader header =
        AddModeGroupHeader(*this, Localize("UI_SPACE_DEFENCE_NAME"), std::move(scrollToSelectChallengeGroup));
    _titleText = header.TitleText;
    _backButton = header.BackButton;

    auto& column = AddColumn(*this, "Column");
    column.ChildLayout.Horizontal = Align::Center;
    column.ChildLayout.Spacing = 24;
    column.PinTo(Anchor::Center, {0, -50});
    _defenceInformationDisplayer = &column.AddChild<DefenceInformationDisplayer>("_defenceInformationDisplayer");
    _defenceRewardsDisplayer = &column.AddChild<DefenceRewardsDisplayer>("_defenceRewardsDisplayer");
    _specialDefenceAssignment = &AddText(column, "_specialDefenceAssignment", Localize("UI_SPECIAL_DEFENCE_ASSIGNMENT"),
                                         HeadingText().Tinted(Colors::Gold));
    _deployCharactersButton = &PrimaryButton(column, "_deployCharactersButton", Localize("UI_DEPLOY_ALIENS"));
    _deployCharactersButton->SetWidth(520);
    _deployCharactersButton->onClick().Clear();
    _deployCharactersButton->onClick().Add([this] {
        const Shared::DefenceStaticData* defence = Defences().FindDefence(_displayingDefenceNumber);
        if (!defence)
            return;
        BasePopup::CloseRequester close;
        if (auto* popup = _root->AddPopupOfKind<DeployCharactersPopup>(DeployCharactersPopup::Kind, close))
            popup->Initialize(*_root, close, *defence, _withSpecialDefenceAssignment);
    });

    _quickEscapeButton = &SecondaryButton(column, "_quickEscapeButton", Localize("UI_LOOT_RETRIEVAL"));
    _quickEscapeButton->SetWidth(520);
    _quickEscapeButton->onClick().Clear();
    _quickEscapeButton->onClick().Add([this] {
        BasePopup::CloseRequester close;
        if (auto* popup = _root->AddPopupOfKind<QuickEscapePopup>(QuickEscapePopup::Kind, close))
            popup->Initialize(*_root, close, true, _clearedHighestDefenceNumber);
    });
    AddBadge(*_quickEscapeButton, [this] { return CheckQuickEscapeButtonRedDot(*_quickEscapeButton); });
    _spaceCoinExchangeShopButton =
        &SecondaryButton(column, "_spaceCoinExchangeShopButton", Localize("UI_CONTENT_SPACE_DEFENCE_EXCAHNGE"));
    _spaceCoinExchangeShopButton->SetWidth(520);
    _spaceCoinExchangeShopButton->SetInteractable(false);
    _spaceCoinExchangeShopButton->onClick().Clear();
    _spaceCoinExchangeShopButton->onClick().Add([this] { OpenSpaceCoinExchangeShop(); });

    _minusButton = &SecondaryButton(*this, "_minusButton", "<");
    _minusButton->MinSize = {};
    _minusButton->SetSize({100, 160});
    _minusButton->PinTo(Anchor::Left, {0, 260});
    _minusButton->onClick().Clear();
    _minusButton->onClick().Add([this] { DisplaySpaceDefenceInformationAndRewards(_displayingDefenceNumber - 1); });
    _plusButton = &SecondaryButton(*this, "_plusButton", ">");
    _plusButton->MinSize = {};
    _plusButton->SetSize({100, 160});
    _plusButton->PinTo(Anchor::Right, {0, 260});
    _plusButton->onClick().Clear();
    _plusButton->onClick().Add([this] { DisplaySpaceDefenceInformationAndRewards(_displayingDefenceNumber + 1); });
    DisplayDefaultSpaceDefenceInformationAndRewards();
}

void SpaceDefenceGroup::OnSelected() {
    CheckAndRequestResetSpaceCoinExchangeShopStatus();
}

bool SpaceDefenceGroup::CheckAndOpenResettingSpaceCoinExchangeShopStatusPopup() {
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || !data->SpaceCoinExchangeShopStatusData.IsResetRequired(UIServices::Current().UtcNow()))
        return false;
    _spaceCoinExchangeShopButton->SetInteractable(false);
    _root->ClosePopupOfKind(SpaceCoinExchangeShopPopup::TEMPLATE_PATH, true);
    _root->AddCommonMessagePopup(Localize("UI_RESETTING_SPACE_COIN_EXCHANGE_SHOP_STATUS_POPUP_TITLE"),
                                 Localize("UI_RESETTING_SPACE_COIN_EXCHANGE_SHOP_STATUS_POPUP_DESCRIPTION"),
                                 Localize("UI_OK"), [this, handle = Handle<SpaceDefenceGroup>(this)] {
                                     if (handle.Get())
                                         CheckAndRequestResetSpaceCoinExchangeShopStatus();
                                 });
    return true;
}

void SpaceDefenceGroup::CheckAndRequestResetSpaceCoinExchangeShopStatus() {
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return;
    if (!data->SpaceCoinExchangeShopStatusData.IsResetRequired(UIServices::Current().UtcNow())) {
        _spaceCoinExchangeShopButton->SetInteractable(true);
        return;
    }
    Shared::ResetSpaceCoinExchangeShopStatusRequest request;
    auto onCompleted = [this, handle = Handle<SpaceDefenceGroup>(this)](
                           Shared::ResetSpaceCoinExchangeShopStatusResponse& response) {
        using Code = Shared::ResetSpaceCoinExchangeShopStatusResultCode;
        CSClient& cs = GameClient::Instance().CS();
        if (!handle.Get())
            return;
        switch (response.ResultCode) {
            case Code::Success:
                _spaceCoinExchangeShopButton->SetInteractable(true);
                if (response.ConvertedTemporarySpaceCoins.value_or(0) > 0) {
                    BasePopup::CloseRequester close;
                    if (auto* notice = _root->AddPopupOfKind<ConvertTemporarySpaceCoinPopup>(
                            ConvertTemporarySpaceCoinPopup::Kind, close))
                        notice->Initialize(*_root, close, *response.ConvertedTemporarySpaceCoins,
                                           response.ConvertedPermanentSpaceCoins.value_or(0),
                                           response.ConvertedGolds.value_or(0));
                }
                return;
            case Code::InvalidSession:
                EngineGlobal::HandleInvalidSessionInfo("ResetSpaceCoinExchangeShopStatusRequest",
                                                       cs.ApplicationVersion(), cs.CachedAccountId());
                return;
            case Code::SystemError:
                EngineGlobal::HandleInternalServerError_LogAndRestart("ResetSpaceCoinExchangeShopStatusRequest",
                                                                      "ResetSpaceCoinExchangeShopStatusRequest",
                                                                      cs.ApplicationVersion(), cs.CachedAccountId());
                return;
            default: return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void SpaceDefenceGroup::OpenSpaceCoinExchangeShop() {
    if (CheckAndOpenResettingSpaceCoinExchangeShopStatusPopup())
        return;
    const auto* schedule =
        Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(
            UIServices::Current().UtcNow());
    // Between periods there is nothing to sell: the shop says so instead of opening empty.
    if (!schedule) {
        _root->AddCommonMessagePopup(Localize("UI_SPACE_DEFENCE_SHOP_TITLE"), Localize("UI_SPACE_DEFENCE_SHOP_CLOSED"),
                                     Localize("UI_OK"), [] {});
        return;
    }
    BasePopup::CloseRequester close;
    if (auto* shop = _root->AddPopupOfKind<SpaceCoinExchangeShopPopup>(SpaceCoinExchangeShopPopup::Kind, close))
        shop->Initialize(*_root, close, *schedule, [this, handle = Handle<SpaceDefenceGroup>(this)] {
            return handle.Get() && CheckAndOpenResettingSpaceCoinExchangeShopStatusPopup();
        });
}

void SpaceDefenceGroup::DisplayDefaultSpaceDefenceInformationAndRewards() {
    DisplaySpaceDefenceInformationAndRewards(
        DefaultDefenceNumber(_clearedHighestDefenceNumber, _defenceRewardStatuses));
}

void SpaceDefenceGroup::DisplaySpaceDefenceInformationAndRewards(int defenceNumber) {
    const Shared::DefenceStaticData* defence = Defences().FindDefence(defenceNumber);
    const Shared::DefenceRewardStaticData* rewards = Defences().FindDefenceReward(defenceNumber);
    if (!defence || !rewards)
        return;
    _displayingDefenceNumber = defenceNumber;
    _defenceInformationDisplayer->Initialize(*defence, _clearedHighestDefenceNumber, _highestDefenceTime,
                                             _clearedHighestChapter);
    _defenceRewardsDisplayer->Initialize(*_root, *rewards, _clearedHighestDefenceNumber, _highestDefenceTime,
                                         _defenceRewardStatuses, [this](const OrderedMap<int, int>& statuses) {
                                             _defenceRewardStatuses = statuses;
                                             DisplayDefaultSpaceDefenceInformationAndRewards();
                                         });
    _deployCharactersButton->SetInteractable(defenceNumber <= _clearedHighestDefenceNumber + 1 &&
                                             _clearedHighestChapter >= defence->OpenConditionChapter);
    _minusButton->SetActive(defenceNumber > 1);
    _plusButton->SetActive(defenceNumber + 1 <= Defences().FINAL_DEFENCE_NUMBER());
    bool withAssignment = false;
    if (Shared::UserGameData* data = GameClient::CachedPlayerData()) {
        auto& status = data->SpecialDefenceAssignmentStatusData;
        status.CheckAndUpdateStatus(UIServices::Current().UtcNow());
        withAssignment =
            defenceNumber == _clearedHighestDefenceNumber &&
            status.TodayCompletedCount < Shared::SpecialDefenceAssignmentStatusData::MAX_TODAY_COMPLETION_COUNT;
    }
    _withSpecialDefenceAssignment = withAssignment;
    _specialDefenceAssignment->SetActive(withAssignment);
}

}  // namespace Vexel

namespace Vexel {

// Deployment

DeployCharactersPopup::DeployCharactersPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center};
    AddTitle(panel, "_titleText", Localize("UI_DEPLOY_ALIENS"));
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({900, 80});
    Widget& sectors = AddRow(panel, "_sectors");
    for (int sector = 0; sector < SectorCount; ++sector) {
        Label& text = AddText(sectors, Format("_sector{0}", sector), "", BodyText());
        text.SetSize({280, 120});
        _sectorTexts.push_back(&text);
    }
    AddText(panel, "_subAliensText", Localize("UI_SUB_ALIENS"), HeadingText().Tinted(Colors::Gold));
    Widget& heroes = AddRow(panel, "_subCharacterButtons");
    for (int index = 0; index < SectorCount; ++index) {
        VexelButton& button = SecondaryButton(heroes, Format("_deploySubCharacterButton{0}", index));
        button.SetSize({280, 160});
        // The hero's face on the left, its name and level on the right, its grade underneath.
        Image& face = button.AddChild<Image>("_characterImage");
        face.SetSize({100, 100});
        face.PinTo(Anchor::Left, {14, 12});
        face.ReceivesInput = false;
        button.ButtonText()->SetSize({160, 110});
        button.ButtonText()->PinTo(Anchor::Right, {-10, 12});
        auto& stars = button.AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
        stars.PinTo(Anchor::Bottom, {0, 6});
        _subHeroButtons.push_back(&button);
    }
    Widget& tools = AddRow(panel, "_tools");
    _resetButton = &SecondaryButton(tools, "_resetButton", Localize("UI_RESET"));
    _autoDeployButton = &SecondaryButton(tools, "_autoDeployButton", Localize("UI_AUTO_DEPLOY"));
    _requiredFuelText = &AddText(panel, "_requiredFuelText", "🚀 1", NumberText());
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _enterDefenceStageButton =
        &PrimaryButton(buttons, "_enterDefenceStageButton", Localize("UI_MAINLOBBY_BATTLE_START_BUTTON"));
}

void DeployCharactersPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                                       const Shared::DefenceStaticData& defence, bool withSpecialDefenceAssignment) {
    InitializeBase(std::move(closeRequester), false);
    _root = &root;
    _defence = &defence;
    _withSpecialDefenceAssignment = withSpecialDefenceAssignment;
    _sectors = {};
    const Shared::UserGameData& data = root.PlayerData();
    _subHeroes = data.CreateUserInventory().SubHeroes();
    if (Shared::UserGameData* cached = GameClient::CachedPlayerData())
        cached->RocketFuelData.CheckAndUpdateFuels(UIServices::Current().UtcNow(), cached->Subscriptions);
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] { Close(false); });
    _resetButton->onClick().Clear();
    _resetButton->onClick().Add([this] { ResetDeployment(); });
    _autoDeployButton->onClick().Clear();
    _autoDeployButton->onClick().Add([this] { AutoDeploy(); });
    _enterDefenceStageButton->onClick().Clear();
    _enterDefenceStageButton->onClick().Add([this] {
        const Shared::UserGameData& player = _root->PlayerData();
        if (player.RocketFuelData.RocketFuels < 1) {
            _root->AddCommonMessagePopup(Localize("UI_INSUFFICIENT_ROCKET_FUEL_TITLE"),
                                         Localize("UI_INSUFFICIENT_ROCKET_FUEL_MESSAGE", 1), Localize("UI_OK"), [] {});
            return;
        }
        Shared::UserGameData* cached = GameClient::CachedPlayerData();
        if (_withSpecialDefenceAssignment && cached) {
            BasePopup::CloseRequester close;
            if (auto* popup = _root->AddPopupOfKind<SelectSpecialDefenceAssignmentPopup>(
                    SelectSpecialDefenceAssignmentPopup::Kind, close))
                popup->Initialize(*_root, close, cached->SpecialDefenceAssignmentStatusData,
                                  [this](Shared::SpecialDefenceAssignmentId id) { EnterDefenceStage(id); });
            return;
        }
        EnterDefenceStage(Shared::SpecialDefenceAssignmentId::Invalid);
    });
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    for (int index = 0; index < SectorCount; ++index) {
        VexelButton& button = *_subHeroButtons[index];
        button.onClick().Clear();
        if (index < static_cast<int>(_subHeroes.size())) {
            const Shared::HeroData& hero = _subHeroes[index];
            button.ButtonText()->SetText(Format("{0}\nLV.{1}", heroes.Get(hero.HeroType).HeroName, hero.Level));
            const Shared::DisguiseKitId kit = Shared::DisguiseExtension::GetDisplayedDisguiseKitId(
                data.SelectedDisguiseKits, data.HiddenDisguiseKits, hero.HeroType);
            auto& face = static_cast<Image&>(*button.FindChild("_characterImage"));
            face.SetActive(true);
            face.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
                Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKitImagePath(kit).SD_FaceImagePath));
            auto& stars = static_cast<CharacterGradeStarDisplayer&>(*button.FindChild("_characterGradeStarDisplayer"));
            stars.SetActive(true);
            stars.Initialize(hero.Grade, false);
            button.onClick().Add([this, index] { WithdrawOrDeployCharacter(index); });
            button.SetInteractable(true);
        } else {
            button.ButtonText()->SetText("+");
            button.FindChild("_characterImage")->SetActive(false);
            button.FindChild("_characterGradeStarDisplayer")->SetActive(false);
            button.SetInteractable(false);
        }
    }
    for (int sector = 0; sector < SectorCount; ++sector)
        ShowSector(sector);
    UpdateCharacterDeploymentStatus();
}

void DeployCharactersPopup::ShowSector(int sector) {
    std::string text = Localize("UI_DEFENCE_SECTOR_AREA", sector + 1);
    if (const std::optional<int>& hero = _sectors[sector])
        text += "\n" + Shared::StaticDataRepository::Instance().Heroes().Get(_subHeroes[*hero].HeroType).HeroName;
    _sectorTexts[sector]->SetText(text);
}

void DeployCharactersPopup::UpdateCharacterDeploymentStatus() {
    _enterDefenceStageButton->SetInteractable(false);
    for (int sector = 0; sector < SectorCount; ++sector) {
        if (!_sectors[sector]) {
            _descriptionText->SetText(Localize("UI_CHOOSE_ALIEN_TO_DEFEND_DESCRIPTION", sector + 1));
            return;
        }
    }
    _descriptionText->SetText(Localize("UI_DEPLOYED_ALL_ALIENS"));
    _enterDefenceStageButton->SetInteractable(true);
}

void DeployCharactersPopup::WithdrawOrDeployCharacter(int subHeroIndex) {
    for (int sector = 0; sector < SectorCount; ++sector) {
        if (_sectors[sector] == subHeroIndex) {
            _sectors[sector].reset();
            ShowSector(sector);
            _subHeroButtons[subHeroIndex]->SetShape(SecondaryButtonShape());
            UpdateCharacterDeploymentStatus();
            return;
        }
    }
    for (int sector = 0; sector < SectorCount; ++sector) {
        if (!_sectors[sector]) {
            _sectors[sector] = subHeroIndex;
            ShowSector(sector);
            _subHeroButtons[subHeroIndex]->SetShape(DisabledButtonShape());
            UpdateCharacterDeploymentStatus();
            return;
        }
    }
    throw LogicErrorException("캐릭터는 반드시 철수 또는 배치되어야 합니다.");
}

void DeployCharactersPopup::ResetDeployment() {
    _sectors = {};
    for (int index = 0; index < SectorCount; ++index) {
        ShowSector(index);
        _subHeroButtons[index]->SetShape(SecondaryButtonShape());
    }
    UpdateCharacterDeploymentStatus();
}

// The strongest sub hero takes the sector whose hero arrives first.
void DeployCharactersPopup::AutoDeploy() {
    std::vector<std::pair<int, float>> sectors = {{0, _defence->TopSectorCharacterArrivalTime},
                                                  {1, _defence->LeftSectorCharacterArrivalTime},
                                                  {2, _defence->RightSectorCharacterArrivalTime}};
    std::stable_sort(sectors.begin(), sectors.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::pair<int, float>> buttons;
    for (int index = 0; index < SectorCount; ++index)
        buttons.emplace_back(index, index < static_cast<int>(_subHeroes.size())
                                        ? Shared::AvatarLogic::CalculateHeroBasicAttackPower(_subHeroes[index])
                                        : 0.0f);
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (int k = 0; k < SectorCount; ++k) {
        const int sector = sectors[k].first;
        const int index = buttons[k].first;
        const bool hasHero = index < static_cast<int>(_subHeroes.size());
        _sectors[sector] = hasHero ? std::optional(index) : std::nullopt;
        ShowSector(sector);
        _subHeroButtons[index]->SetShape(hasHero ? DisabledButtonShape() : SecondaryButtonShape());
    }
    UpdateCharacterDeploymentStatus();
}

void DeployCharactersPopup::Animate() {
    if (_requiredFuelText && _root)
        _requiredFuelText->SetStyle(
            NumberText().Tinted(_root->PlayerData().RocketFuelData.RocketFuels < 1 ? Color{1, 0, 0, 1} : Color::White));
}

void DeployCharactersPopup::EnterDefenceStage(Shared::SpecialDefenceAssignmentId specialDefenceAssignmentId) {
    RequestButtonLock::TrySend(*_enterDefenceStageButton, [this,
                                                           specialDefenceAssignmentId](std::function<void()> unlock) {
        Shared::EnterDefenceRequest request;
        request.DefenceNumber = _defence->DefenceNumber;
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        request.SelectedSpecialDefenceAssignment = specialDefenceAssignmentId;
        auto onCompleted = [this, unlock, specialDefenceAssignmentId,
                            handle = Handle<DeployCharactersPopup>(this)](Shared::EnterDefenceResponse& response) {
            using Code = Shared::EnterDefenceResultCode;
            CSClient& cs = GameClient::Instance().CS();
            if (!handle.Get())
                return;
            unlock();
            switch (response.ResultCode) {
                case Code::Success: {
                    _enterDefenceStageButton->SetEnabled(false);
                    const Shared::UserGameData& data = _root->PlayerData();
                    StageEntry entry =
                        BuildStageEntryLoadout(data, cs.UserSkillDeck(), cs.GuildReputationLevel(), cs.GuildRank());
                    entry.Type = Shared::StageType::Defence;
                    entry.ModeNumber = _defence->DefenceNumber;
                    entry.Hero.SkillCounts = std::pair{_defence->ActiveSkillCount, _defence->PassiveSkillCount};
                    for (const std::optional<int>& hero : _sectors)
                        entry.SectorHeroes.push_back(_subHeroes.at(hero.value()));
                    entry.IsSpaceDefenceBuffActivated = Shared::IsSubscriptionActivated(
                        data.Subscriptions, Shared::SubscriptionId::SpaceDefenceBuff, UIServices::Current().UtcNow());
                    if (specialDefenceAssignmentId != Shared::SpecialDefenceAssignmentId::Invalid)
                        entry.SpecialDefenceAssignmentId = specialDefenceAssignmentId;
                    LobbySceneUIRoot& root = *_root;
                    Close(true);
                    if (root.SceneHooks().PlayStage)
                        root.SceneHooks().PlayStage(entry, "우주 방어 시작");
                    return;
                }
                case Code::InvalidSession:
                    EngineGlobal::HandleInvalidSessionInfo("EnterDefenceStage", cs.ApplicationVersion(),
                                                           cs.CachedAccountId());
                    return;
                case Code::InvalidDefenceNumber:
                case Code::AlreadyPlaying:
                case Code::NotClearedPreviousDefence:
                case Code::NotClearedOpenConditionChapter:
                case Code::InsufficientRocketFuel:
                case Code::InsufficientSubHeroes:
                    Log::I().Info(EnumName(response.ResultCode));
                    EngineGlobal::HandleAbusingUser("EnterDefenceStage", cs.ApplicationVersion(), cs.CachedAccountId());
                    return;
                default:
                    EngineGlobal::HandleInternalServerError_LogAndRestart(
                        "EnterDefenceStage", "EnterDefenceStage", cs.ApplicationVersion(), cs.CachedAccountId());
                    return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
