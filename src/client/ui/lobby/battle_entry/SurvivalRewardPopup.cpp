/*
 * Shows the rewards for surviving up to a target time: a lobby button with a badge opens a popup
 * where the current target can be claimed. GetConquestRewardIDToDisplay picks the previous,
 * current and next target from the player's claimed ids, ShowTargets fills the panels and stores
 * the id to claim, and AcquireConquestRewardRequest sends that id. After a successful or an
 * already claimed answer Initialize runs again on the same popup, so its steps have to bear
 * repetition. RewardShowGroup rereads the player data in Animate and so follows changes without
 * being told.
 */
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"

#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/battle/BattlePage.h"

#include <cmath>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "engine/tween/Tweens.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::ConquestRewardStaticDataRepository& Rewards() {
    return Shared::StaticDataRepository::Instance().ConquestReward();
}

// Builds a new set on each call for quick lookups, which is why the callers below take it once
// before their loops.
std::set<Shared::ConquestRewardId> AcquiredOf(const Shared::UserGameData& data) {
    return {data.AcquiredConquestRewardIds.begin(), data.AcquiredConquestRewardIds.end()};
}

// A target's chapter for its title, and its time split into minutes and seconds for its condition text.
std::string ChapterTitle(const char* key, const Shared::ConquestRewardStaticData& reward) {
    return Localize(key, reward.ChapterNumber());
}

std::string ConditionText(const char* key, const Shared::ConquestRewardStaticData& reward) {
    // A target of 605 seconds gives 10 and 5. The seconds go in as a bare number, so a leading
    // zero, as in 10:05, has to come from the localized text.
    const int seconds = TargetSecondsOf(reward.GetConditionClearTime());
    return Localize(key, seconds / 60, seconds % 60);
}

// The sides stand back in slots this large; the middle target takes the full size.
constexpr Vec2 SideTargetSize{500, 440};
// The height also serves the side slots, so the three columns of the row are equally tall.
constexpr Vec2 CurrentTargetSize{340, 300};

}  // namespace

// The small addition catches whole seconds that a float holds slightly too low: 299.9995 becomes
// 300.0005 and gives 300, where a plain floor would give 299. A real fraction is still cut off, so
// 299.5 gives 299.
int TargetSecondsOf(float conditionClearTime) {
    return static_cast<int>(std::floor(conditionClearTime + 0.001f));
}

// Picks a window of up to three neighbouring rewards around the first unclaimed one, in the
// repository's order and up to the final chapter. With rewards A, B and C and only A claimed, the
// result is A, B, C as previous, current and next. If A and C are claimed, B is still the current
// one and C still stands as next.
SurvivalRewardTargets GetConquestRewardIDToDisplay(const Shared::UserGameData& data, int finalChapterNumber) {
    std::vector<Shared::ConquestRewardId> ids;
    for (const auto& [id, reward] : Rewards().ConquestRewardStaticDatas())
        if (reward.ChapterNumber() <= finalChapterNumber)
            ids.push_back(id);
    SurvivalRewardTargets targets;
    // With no reward in range the three targets stay unset. Going on would make ids.size() - 1
    // below wrap around, as the size is unsigned.
    if (ids.empty())
        return targets;
    const std::set<Shared::ConquestRewardId> acquired = AcquiredOf(data);
    // The size, one past the last index, stands for "no unclaimed reward found".
    std::size_t current = ids.size();
    for (std::size_t index = 0; index < ids.size(); ++index)
        if (!acquired.contains(ids[index])) {
            current = index;
            break;
        }
    // Once everything is claimed the last reward stays in the middle, so the popup still has
    // something to show, and the flag keeps it from being offered again. With three rewards the
    // current index becomes 2, the previous 1, and there is no next.
    if (current == ids.size()) {
        targets.AllClaimed = true;
        current = ids.size() - 1;
    }
    targets.Current = ids[current];
    if (current > 0)
        targets.Previous = ids[current - 1];
    if (current + 1 < ids.size())
        targets.Next = ids[current + 1];
    return targets;
}

// True as soon as one reward can be claimed. The chapter after the highest cleared one is searched
// too, because a survival time can be reached there before the chapter is cleared: with 4 cleared,
// chapters 1 to 5 are looked at.
bool CheckConquestRewardRedDotStatus(const Shared::UserGameData& data) {
    const std::set<Shared::ConquestRewardId> acquired = AcquiredOf(data);
    for (int chapter = 1; chapter <= data.ClearedHighestChapter + 1; ++chapter)
        for (const Shared::ConquestRewardStaticData* reward : Rewards().FindChapterConquestRewardData(chapter))
            if (reward->IsAcquirableOnConditionClear(data.ClearedHighestChapter, data.HighestStageTimeInSeconds,
                                                     acquired))
                return true;
    return false;
}

// Hands the cards back to the pool under the template path they belong to instead of destroying
// them.
void ClearSurvivalRewardCards(std::vector<RewardItemCard*>& cards) {
    for (RewardItemCard* card : cards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    // The pool may give these cards to another screen from now on, so no pointer to them may stay
    // in the list.
    cards.clear();
}

void LayOutSurvivalRewardCards(const Shared::ConquestRewardStaticData& data, Widget& group,
                               std::vector<RewardItemCard*>& cards) {
    // Comes before the check for items, so a reward without items leaves an empty row and not the
    // cards of the reward shown before.
    ClearSurvivalRewardCards(cards);
    if (!data.ConquestRewardItems)
        return;
    RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*data.ConquestRewardItems, cards);
    for (RewardItemCard* card : cards) {
        // Cards are reused, so parent, scale and size are set here each time and not taken as the
        // card brings them.
        card->SetParent(&group, Keep::Local);
        card->SetLocalScale(1);
        card->SetSize(SurvivalRewardTargetInfo::CardSize);
    }
}

// Creates the parts for all three positions at once; InitializeAs later switches on those its role
// needs. That way one class serves the left, the middle and the right panel.
SurvivalRewardTargetInfo::SurvivalRewardTargetInfo() {
    SetShape(InsetShape());
    ReceivesInput = false;
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Vertical = Align::Start});
    _frontPanelImage = &AddImage(*this, "_frontPanelImage", {.Input = false});
    // Taken out of the column, the frame can cover the whole panel; otherwise it would take up a
    // row of its own above the title.
    _frontPanelImage->SetIgnoresLayout(true);
    _frontPanelImage->StretchOverParent();
    _frontPanelImage->SetShape(Shape{.Top = Colors::Panel,
                                     .Bottom = Colors::PanelLow,
                                     .Radius = Radius,
                                     .Border = Colors::Gold,
                                     .BorderWidth = 6,
                                     .Halo = Colors::Gold.WithAlpha(0.5f),
                                     .HaloWidth = 18});
    // The width of 0 is a placeholder, since the Fill mode set next takes the width from the
    // panel. The texts below work the same way.
    _titleText = &AddText(*this, "_titleText", "", TitleText().OnOneLine(), {.Size = {0, 80}, .Input = false});
    _titleText->SetWidthMode(Sizing::Fill);
    // Shared by the two side conditions, which differ in alignment alone: each is aligned to the
    // edge nearest the middle target.
    const TextStyle condition = TitleText().Sized(52).Tinted(Colors::TextDim).OnOneLine();
    _prevTargetText =
        &AddText(*this, "_prevTargetText", "", condition.Aligned(TextAlign::Right), {.Size = {0, 70}, .Input = false});
    _nextTargetText =
        &AddText(*this, "_nextTargetText", "", condition.Aligned(TextAlign::Left), {.Size = {0, 70}, .Input = false});
    _surviveText = &AddText(*this, "_surviveText", "", HeadingText().Tinted(Colors::TextDim).OnOneLine(),
                            {.Size = {0, 56}, .Input = false});
    _currentTargetText = &AddText(*this, "_currentTargetText", "", TitleText().Sized(84).Tinted(Colors::Gold),
                                  {.Size = {0, 100}, .Input = false});
    for (Label* text : {_prevTargetText, _nextTargetText, _surviveText, _currentTargetText})
        text->SetWidthMode(Sizing::Fill);
    _rewardItemGroup = &AddRow(*this, "_rewardItemGroup");
    _rewardItemGroup->EditChildLayout()->Spacing = 16;
}

// The three public methods differ in the role they pass on. The role is not stored, so a panel can
// be initialized again with other data.
void SurvivalRewardTargetInfo::InitializePrevTargetInfo(const Shared::ConquestRewardStaticData& data) {
    InitializeAs(Role::Previous, data);
}

void SurvivalRewardTargetInfo::InitializeCurretTargetInfo(const Shared::ConquestRewardStaticData& data) {
    InitializeAs(Role::Current, data);
}

void SurvivalRewardTargetInfo::InitializeNextTargetInfo(const Shared::ConquestRewardStaticData& data) {
    InitializeAs(Role::Next, data);
}

// The previous target leans towards the middle from the left, the next one from the right.
void SurvivalRewardTargetInfo::InitializeAs(Role role, const Shared::ConquestRewardStaticData& data) {
    // A panel is filled again after a claim. Without this step a second endless fade would run on
    // the same label beside the first.
    Clear();
    const bool isCurrent = role == Role::Current;
    _titleText->SetText(
        ChapterTitle(isCurrent ? "UI_SURVIVALREWARD_CHAPTER_MAIN" : "UI_SURVIVALREWARD_CHAPTER_LR", data));
    _titleText->SetStyle(_titleText->Style().Aligned(role == Role::Previous ? TextAlign::Right
                                                     : isCurrent            ? TextAlign::Center
                                                                            : TextAlign::Left));
    // Each part is switched on or off explicitly, since the panel may still be in the state of an
    // earlier call.
    _prevTargetText->SetActive(role == Role::Previous);
    _nextTargetText->SetActive(role == Role::Next);
    _currentTargetText->SetActive(isCurrent);
    _frontPanelImage->SetActive(isCurrent);
    _surviveText->SetActive(isCurrent);
    // The middle panel shows no cards of its own; the popup lays them out in a larger row below
    // the targets.
    _rewardItemGroup->SetActive(!isCurrent);
    // Cards gather at the edge nearest the middle target. For the current role the value has no
    // visible effect, as the row is hidden.
    _rewardItemGroup->EditChildLayout()->Horizontal = role == Role::Previous ? Align::End : Align::Start;
    switch (role) {
        case Role::Previous:
            _prevTargetText->SetText(ConditionText("UI_SURVIVALREWARD_MISSON_LR", data));
            LayOutSurvivalRewardCards(data, *_rewardItemGroup, _rewardItemCards);
            break;
        case Role::Next:
            _nextTargetText->SetText(ConditionText("UI_SURVIVALREWARD_MISSON_LR", data));
            LayOutSurvivalRewardCards(data, *_rewardItemGroup, _rewardItemCards);
            break;
        case Role::Current:
            _surviveText->SetText(Localize("UI_SURVIVALREWARD_TEXT_SURVIVE"));
            _currentTargetText->SetText(ConditionText("UI_SURVIVALREWARD_MISSON_MAIN", data));
            // Lets the current time pulse between full and 80 percent opacity, in steps of 0.1,
            // without end. The sequence is kept in a member because Clear has to be able to stop
            // it.
            _currentTargetTextSequence = Tweens::Sequence(*this)
                                             .Append(Tweens::Fade(*_currentTargetText, 1, 0.1f))
                                             .Append(Tweens::Fade(*_currentTargetText, 0.8f, 0.1f))
                                             .SetLoops(-1);
            break;
    }
}

// Also runs before the first fill, when there is neither a sequence nor a card yet.
void SurvivalRewardTargetInfo::Clear() {
    _currentTargetTextSequence.Kill();
    _currentTargetTextSequence = {};
    // The fade can be stopped anywhere between 0.8 and 1, so the label is put back to full
    // opacity.
    _currentTargetText->SetAlpha(1);
    ClearSurvivalRewardCards(_rewardItemCards);
}

// Builds the fixed structure once. Texts that depend on the player's progress start empty and are
// filled by Initialize and ShowTargets.
SurvivalRewardPopup::SurvivalRewardPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1000);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    _titleText = &AddTitle(panel, "_titleText", "");
    Widget& targets = AddRow(panel, "_targets");
    targets.EditChildLayout()->Vertical = Align::Center;
    targets.EditChildLayout()->Spacing = 12;
    // The targets stand on the picture of the chapter to take now.
    _chapterImage = &AddImage(targets, "_chapterImage", {.Input = false});
    // Outside the row's layout, so the picture lies across the three targets instead of standing
    // beside them as a fourth. The negative insets let it reach 12 beyond the row on each side.
    _chapterImage->SetIgnoresLayout(true);
    _chapterImage->StretchOverParent(Insets(-12));
    // The picture is stretched to the area whatever its own proportions are.
    _chapterImage->PreservesAspect = false;
    _chapterImage->Opacity = 0.7f;
    // A side panel is laid out at full size and then scaled as a whole, texts and cards included.
    // The slot around it reserves the scaled width in the row: at a scale of 0.5, for example, a
    // panel 500 wide would need a slot of 250.
    auto addSide = [&targets](std::string slotName, std::string name) {
        const Vec2 slotSize = SideTargetSize * SideTargetScale;
        Widget& slot = targets.AddChild<Widget>(std::move(slotName));
        slot.SetSize({slotSize.X, CurrentTargetSize.Y});
        slot.ReceivesInput = false;
        auto& info = slot.AddChild<SurvivalRewardTargetInfo>(std::move(name));
        info.SetSize(SideTargetSize);
        info.PinTo(Anchor::Center);
        info.SetLocalScale(SideTargetScale);
        return &info;
    };
    // The row places its children in the order they are added, so previous, current and next must
    // be created in this order.
    _prevTargetInfo = addSide("_prevTargetSlot", "_prevTargetInfo");
    // Stands in the row without a slot, because it is not scaled.
    _currentTargetInfo = &targets.AddChild<SurvivalRewardTargetInfo>("_currentTargetInfo");
    _currentTargetInfo->SetSize(CurrentTargetSize);
    _nextTargetInfo = addSide("_nextTargetSlot", "_nextTargetInfo");
    _currentSurvivalRewardLabelText = &AddText(panel, "_currentSurvivalRewardLabelText", "", HeadingText());
    _currentSurvivalRewardGroup = &AddRow(panel, "_currentSurvivalRewardGroup");
    _currentSurvivalRewardGroup->EditChildLayout()->Spacing = 16;
    // The fixed height keeps the space of one row of cards even when there are none, so the popup
    // does not shrink once everything is claimed.
    _currentSurvivalRewardGroup->SetHeightMode(Sizing::Fixed);
    _currentSurvivalRewardGroup->SetHeight(SurvivalRewardTargetInfo::CardSize.Y);
    _centerText = &AddText(panel, "_centerText", "", BodyText());
    _centerText->SetSize({900, 70});
    Widget& buttons = AddRow(panel, "_buttons");
    _cancleButton = &SecondaryButton(buttons, "_cancleButton", Localize("UI_CANCEL"));
    _acquireButton = &PrimaryButton(buttons, "_acquireButton", Localize("UI_SURVIVALREWARD_GET_BUTTON"));
}

// Called on opening and again after a claim. It reads the player data anew each time, which is how
// the window moves on to the next target.
void SurvivalRewardPopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester), true);
    _root = &root;
    CloseOnClick(*_cancleButton, false);
    _titleText->SetText(Localize("UI_SURVIVALREWARD_TITLE"));
    _currentSurvivalRewardLabelText->SetText(Localize("UI_SURVIVALREWARD_REWARD"));
    const Shared::UserGameData& data = root.PlayerData();
    const SurvivalRewardTargets targets = GetConquestRewardIDToDisplay(data, FinalChapterNumber());
    // Must come before the lookup below, because ShowTargets sets _currentTargetRewardData.
    ShowTargets(targets);
    // Null when everything is claimed, and then the reward cannot be claimed either.
    const Shared::ConquestRewardStaticData* current =
        _currentTargetRewardData ? Rewards().FindConquestRewardData(*_currentTargetRewardData) : nullptr;
    const bool claimable = current && current->IsAcquirableOnConditionClear(
                                          data.ClearedHighestChapter, data.HighestStageTimeInSeconds, AcquiredOf(data));
    _acquireButton->SetActive(claimable);
    // Handlers would pile up over repeated calls, and one click would then ask for the claim
    // several times.
    _acquireButton->onClick().Clear();
    if (claimable) {
        _acquireButton->ButtonText()->SetText(Localize("UI_SURVIVALREWARD_GET_BUTTON"));
        _acquireButton->onClick().Add([this] { AcquireConquestRewardRequest(); });
    }
    // The text takes the place of the button: exactly one of the two is visible.
    _centerText->SetActive(!claimable);
    _centerText->SetText(Localize(targets.AllClaimed ? "UI_SURVIVALREWARD_GET_LAST" : "UI_SURVIVALREWARD_GET"));
}

// Fills the three panels and keeps the target a claim would take; once all are taken there is none, and no cards.
void SurvivalRewardPopup::ShowTargets(const SurvivalRewardTargets& targets) {
    // Turns an unset id and an id without a row into the same null, so one check per panel is
    // enough.
    const auto find = [](const std::optional<Shared::ConquestRewardId>& id) {
        return id ? Rewards().FindConquestRewardData(*id) : nullptr;
    };
    const Shared::ConquestRewardStaticData* previous = find(targets.Previous);
    const Shared::ConquestRewardStaticData* current = find(targets.Current);
    const Shared::ConquestRewardStaticData* next = find(targets.Next);
    // There is no previous target at the first reward and no next one at the last, so a side panel
    // can be hidden.
    _prevTargetInfo->SetActive(previous != nullptr);
    if (previous)
        _prevTargetInfo->InitializePrevTargetInfo(*previous);
    _currentTargetInfo->SetActive(current != nullptr);
    if (current)
        _currentTargetInfo->InitializeCurretTargetInfo(*current);
    _nextTargetInfo->SetActive(next != nullptr);
    if (next)
        _nextTargetInfo->InitializeNextTargetInfo(*next);
    // Dropped first, so a claim cannot use the id of an earlier fill when there is nothing left to
    // take.
    _currentTargetRewardData.reset();
    // These are the cards of the popup's own row; the side panels keep theirs in members of the
    // same name.
    ClearSurvivalRewardCards(_rewardItemCards);
    // With everything claimed the middle panel still shows the last reward, but no id is stored
    // and no cards are laid out, which leaves the claim request without a target.
    if (current && !targets.AllClaimed) {
        _currentTargetRewardData = current->ConquestRewardID;
        LayOutSurvivalRewardCards(*current, *_currentSurvivalRewardGroup, _rewardItemCards);
    }
    const Shared::ChapterStaticData* chapter =
        current ? Shared::StaticDataRepository::Instance().Chapters().FindChapter(current->ChapterNumber()) : nullptr;
    _chapterImage->SetSprite(
        chapter ? ResourcePool::Instance().LoadResource<Sprite>(chapter->SurvivalRewardBackgroundPath) : nullptr);
}

void SurvivalRewardPopup::Close(bool skipAnimation) {
    BasePopup::Close(skipAnimation);
    // The pulse of the current time has no end of its own, so it is stopped here. The side panels
    // run no sequence.
    _currentTargetInfo->Clear();
}

// Keeps the decision apart from the popup, as a plain mapping from code to reaction. The default
// is the strictest branch: a result code without a case of its own counts as abuse, so a new
// harmless code needs its own line here.
ConquestRewardClaimReaction ReactionToClaim(Shared::AcquireConquestRewardResultCode code) {
    using Code = Shared::AcquireConquestRewardResultCode;
    switch (code) {
        case Code::Success: return ConquestRewardClaimReaction::ShowAndRefresh;
        case Code::AlreadyAcquired: return ConquestRewardClaimReaction::Refresh;
        case Code::InvalidSessionInfo: return ConquestRewardClaimReaction::InvalidSession;
        default: return ConquestRewardClaimReaction::Abuse;
    }
}

void SurvivalRewardPopup::AcquireConquestRewardRequest() {
    if (!_currentTargetRewardData)
        return;
    // Copied, because the member may change before the answer arrives, and the analytics entry has
    // to name the reward that was requested.
    const Shared::ConquestRewardId id = *_currentTargetRewardData;
    // The lock guards the button against a second request while one is under way; unlock releases
    // it.
    RequestButtonLock::TrySend(*_acquireButton, [this, id](std::function<void()> unlock) {
        Shared::AcquireConquestRewardRequest request;
        request.ConquestRewardID = id;
        // Taken before the call is sent, since the analytics entry compares this balance with the
        // one after the answer.
        const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
        // The popup may be closed before the answer comes. The handle tells whether it still
        // exists, and nothing may be reached through this until it has been checked.
        auto onCompleted = [this, unlock, id, noted, handle = Handle<SurvivalRewardPopup>(this)](
                               Shared::AcquireConquestRewardResponse& response) {
            using Code = Shared::AcquireConquestRewardResultCode;
            CSClient& cs = GameClient::Instance().CS();
            // The reward is the player's, whether or not the popup is still there.
            if (response.ResultCode == Code::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::ConquestReward,
                                                         MoneyChangeCategory::Content, EnumName(id), ToNumber(id),
                                                         noted, cs.UserGameData());
            // The steps above use captured copies and the client alone; from here on the code
            // touches members of the popup.
            if (!handle.Get())
                return;
            // Done ahead of the switch, so that each reaction starts with the button released,
            // including those that return early.
            unlock();
            LobbySceneUIRoot& root = *_root;
            switch (ReactionToClaim(response.ResultCode)) {
                case ConquestRewardClaimReaction::ShowAndRefresh:
                    // An answer without items shows an empty set instead of failing.
                    root.DisplayAcquiredItems(response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{}));
                    // The requester given at opening was moved into the base, so a new one is made
                    // that closes the popup by its template path.
                    Initialize(root, [this](bool skip) { _root->ClosePopupOfKind(TEMPLATE_PATH, skip); });
                    return;
                case ConquestRewardClaimReaction::Refresh:
                    Log::I().Warn("이미 수령한 보상을 다시 받으려 함. 무시합니다.");
                    // The reward was taken earlier, so no items are shown; the popup just moves on
                    // to what the player data holds now.
                    Initialize(root, [this](bool skip) { _root->ClosePopupOfKind(TEMPLATE_PATH, skip); });
                    return;
                case ConquestRewardClaimReaction::InvalidSession:
                    ReactToInvalidSession("AcquireConquestRewardRequest");
                    return;
                case ConquestRewardClaimReaction::Abuse:
                    Log::I().Warn(Format("AcquireConquestRewardRequest Error [{0}]. 어뷰징 유저로 판단하고 대응합니다.",
                                         EnumName(response.ResultCode)));
                    ReactToAbuse("AcquireConquestRewardRequest");
                    return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// Places the trophy button and the special reward side by side. The reward column is shown or
// hidden later, depending on the selected chapter.
RewardShowGroup::RewardShowGroup() {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing, .Vertical = Align::Center});
    _conquestRewardButton = &SecondaryButton(*this, "_conquestRewardButton", Localize("UI_CHAPTER_REWARD"));
    _conquestRewardSkeletal =
        &_conquestRewardButton->AddChild<RigView>("_conquestRewardSkeletal", BUTTON_ANIMATION_PATH);
    _conquestRewardSkeletal->SetSize({64, 64});
    // The trophy starts at 10 and is 64 wide, so it ends at 74. The text inset of 78 below leaves
    // a gap of 4, and a change to one of these numbers calls for a look at the others.
    _conquestRewardSkeletal->PinTo(Anchor::Left, {10, 0});
    _conquestRewardSkeletal->ReceivesInput = false;
    // Right of the trophy.
    _conquestRewardButton->ButtonText()->StretchOverParent(Insets(78, 0, 8, 0));
    // The card and under it what it is, as narrow as the side column.
    _specialReward = &Theme::AddColumn(*this, "_specialReward");
    _specialReward->EditChildLayout()->Spacing = 4;
    _specialReward->EditChildLayout()->Horizontal = Align::Center;
    _specialRewardCard = &_specialReward->AddChild<RewardItemCard>("_specialRewardCard");
    _specialRewardCard->SetSize({110, 110});
    _specialRewardText = &AddText(*_specialReward, "_specialRewardText", "",
                                  CaptionText().Tinted(Colors::Gold).OnOneLine(), {.Size = {200, 44}, .Input = false});
}

void RewardShowGroup::Initialize(LobbySceneUIRoot& root) {
    // Animate does nothing until this is set.
    _root = &root;
    _conquestRewardSkeletal->SetActive(true);
    _specialRewardText->SetText(Localize("UI_SPECIAL_REWARD"));
    // Hidden until Animate has found out whether the selected chapter has a special reward.
    HideSpecialReward();
    _conquestRewardButton->onClick().Clear();
    // The root is captured by reference here and in the badge, so it has to outlive this widget.
    // The popup is initialized only if one was actually returned.
    _conquestRewardButton->onClick().Add([&root] {
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<SurvivalRewardPopup>(SurvivalRewardPopup::Kind, close))
            popup->Initialize(root, close);
    });
    // The badge receives a function and not a value, so its state can follow the player data after
    // a claim or a longer run.
    AddBadge(*_conquestRewardButton, [&root] { return CheckConquestRewardRedDotStatus(root.PlayerData()); });
    UpdateConquestRewardPopupButtonAnimation();
}

void RewardShowGroup::UpdateConquestRewardPopupButtonAnimation() {
    const bool claimable = CheckConquestRewardRedDotStatus(_root->PlayerData());
    // This runs again and again from Animate. Starting the animation each time would keep throwing
    // it back to its beginning, so it is played on a change alone.
    if (_isAnimatedAsClaimable == claimable)
        return;
    _isAnimatedAsClaimable = claimable;
    _conquestRewardSkeletal->Play(claimable ? "idle" : "unidle", true);
}

void RewardShowGroup::ShowSpecialReward(const Shared::ChapterStaticData& chapter) {
    _specialReward->SetActive(true);
    // False means the chapter has no special reward to show. Animate passes in a chapter found by
    // its special reward, so this points to a mismatch in the data and is logged as an error.
    if (!InitializeForFirstClearSpecialReward(*_specialRewardCard, chapter))
        Log::I().Error("스페셜 보상 정보가 없는데 활성화 하려 합니다. 코드 확인이 필요합니다.");
    _specialRewardCard->ChangeIconTouchAction(nullptr);
}

void RewardShowGroup::HideSpecialReward() {
    _specialReward->SetActive(false);
}

// The main page shows one chapter at a time; its reward is chosen again whenever that chapter or the clears change.
void RewardShowGroup::Animate() {
    if (!_root)
        return;
    // Stands before the early return below, because a claim or a better survival time can change
    // the button while chapter and clears stay the same.
    UpdateConquestRewardPopupButtonAnimation();
    const int selected = _root->SeletedChapterNumber();
    const int cleared = _root->PlayerData().ClearedHighestChapter;
    // Remembers the pair the reward was last chosen for. Going from chapter 3 selected with 2
    // cleared to 3 selected with 3 cleared changes the pair and triggers a new choice.
    if (_shownFor == std::pair{selected, cleared})
        return;
    _shownFor = {selected, cleared};
    const auto& chapters = Shared::StaticDataRepository::Instance().Chapters();
    const Shared::ChapterStaticData* nearest = chapters.FindNearestSpecialRewardChapter(selected, cleared);
    // The nearest chapter with a special reward need not be the selected one. If 3 is selected and
    // the nearest is 5, the card stays hidden until 5 is selected.
    if (nearest && nearest->ChapterNumber == selected)
        ShowSpecialReward(*nearest);
    else
        HideSpecialReward();
}

// Ties the popup, the navigation badge and the main page button to the lobby. The template has to
// be registered before the button can open the popup by its kind.
void RegisterSurvivalRewardEntry(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<SurvivalRewardPopup>(SurvivalRewardPopup::TEMPLATE_PATH);
    // The main page's button: its chapter start's badge first, else its conquest rewards'. Both are asked each time.
    features.RegisterNavigationBadge(LobbyPageType::MainLobbyPage, [](LobbySceneUIRoot& root) {
        const RedDotStatus chapterStart = CheckChapterStartButtonRedDotStatus(root, &root.PlayerData());
        // The conquest check yields a plain yes or no, so it is turned into a badge status to be
        // comparable with that of the chapter start.
        const RedDotStatus conquest =
            CheckConquestRewardRedDotStatus(root.PlayerData()) ? RedDotStatus::Updated : RedDotStatus::None;
        return chapterStart != RedDotStatus::None ? chapterStart : conquest;
    });
    features.RegisterMainPageButton(MainPageSlot::LeftColumn, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        auto& group = parent.AddChild<RewardShowGroup>("_rewardShowButton");
        // The group needs the root before its first useful Animate, so it is initialized right
        // after it is added to the column.
        group.Initialize(root);
        return group;
    });
}

}  // namespace Vexel
