/*
 * Builds the list of chapter challenges and the two popups through which a player studies one and
 * enters it. The group takes over the player's clear progress once, builds its bars at their first
 * use and scrolls to the first chapter with something left to clear. A bar's button opens the
 * detail popup, which compares the selected hero with the required one and sends the enter
 * request; a successful answer becomes a stage entry that the root plays. If the required hero is
 * owned but not selected, the detail popup offers the quick selection, which requests the switch
 * and then refreshes the detail popup. Static data is held by pointer or reference, so it must
 * outlive these widgets.
 */
#include "client/ui/lobby/battle_entry/ChapterChallengeGroup.h"

#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/user_data/Inventories.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/stages/ChallengeRepositories.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::ChapterChallengeType;

namespace {

// The order in which difficulties unlock. Positions here must agree with IndexOf, because a bar
// uses its count of cleared difficulties as an index into this array.
constexpr ChapterChallengeType Difficulties[] = {ChapterChallengeType::Hard, ChapterChallengeType::Nightmare,
                                                 ChapterChallengeType::Hell};
// Every bar is given this fixed height, and ScrollTargetChapter computes its offset from it. A bar
// sized by its content instead would make the list stop at the wrong place.
constexpr float BarHeight = 860;

// Turns a difficulty into its slot in a bar's _difficulties. The clamp keeps the slot between 0
// and 2 whatever number the enum value carries.
int IndexOf(ChapterChallengeType type) {
    return std::clamp(static_cast<int>(type), 0, 2);
}

// A bar asks for all three difficulties while it is built, so a chapter that has data but lacks
// one of its challenges throws here and stops the build. The reference points into the static
// repository and is not a copy.
const Shared::ChapterChallengeStaticData& ChallengeOf(int chapterNumber, ChapterChallengeType type) {
    const auto* challenge =
        Shared::StaticDataRepository::Instance().Chapters().FindChapterChallenge(chapterNumber, type);
    if (!challenge)
        throw LogicErrorException(Format("Chapter {0} has no {1} challenge.", chapterNumber, EnumName(type)));
    return *challenge;
}

// The objective type picks the text, and the challenge's own amount and skill fill it in, so
// challenges that share a type can still read differently.
std::string ObjectiveDescription(const Shared::ChapterChallengeStaticData& challenge) {
    return Shared::StaticDataRepository::Instance()
        .ChallengeObjectives()
        .Get(challenge.ChallengeObjectiveType)
        .GetDescription(challenge.ChallengeObjectiveTargetAmount, challenge.ChallengeObjectiveTargetSkill);
}

// Takes a card from the pool and records it in the caller's list, which is what ReturnCards needs
// to hand it back. Position and scale are set again after the change of parent, since a reused
// card may still carry those of its last place.
RewardItemCard& AddRewardCard(Widget& parent, Shared::RewardItemType type, std::int64_t amount,
                              std::vector<RewardItemCard*>& cards) {
    auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    card.SetParent(&parent, Keep::Local);
    card.SetLocalPosition({});
    card.SetLocalScale(1);
    card.Initialize(type, amount);
    cards.push_back(&card);
    return card;
}

// Gems come before special DNAs, and an amount of zero gets no card: a challenge with 50 gems and
// 0 special DNAs shows a single card.
void AddChallengeRewards(Widget& parent, const Shared::ChapterChallengeStaticData& challenge,
                         std::vector<RewardItemCard*>& cards) {
    if (challenge.RewardGems > 0)
        AddRewardCard(parent, Shared::RewardItemType::Gem, challenge.RewardGems, cards);
    if (challenge.RewardSpecialDNAs > 0)
        AddRewardCard(parent, Shared::RewardItemType::SpecialDNA, challenge.RewardSpecialDNAs, cards);
}

// Cards go back under the same template path they were taken from. Clearing the list afterwards
// keeps a second call from returning the same card twice.
void ReturnCards(std::vector<RewardItemCard*>& cards) {
    for (RewardItemCard* card : cards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    cards.clear();
}

}  // namespace

// Hell is the last difficulty, so a chapter is finished only when its entry says Hell; no entry or
// a lower one means something is left. With a highest cleared chapter of 3 and the entries 1: Hell
// and 2: Hard, the result is 2. If all three chapters stand at Hell it is 4, the chapter after the
// highest cleared one, and a new player with 0 gets 1.
int FindFirstAvailableChapter(const OrderedMap<int, ChapterChallengeType>& clearedChapterChallenges,
                              int clearedHighestChapter) {
    for (int chapter = 1; chapter <= clearedHighestChapter; ++chapter) {
        const ChapterChallengeType* cleared = clearedChapterChallenges.Find(chapter);
        if (!cleared || *cleared != ChapterChallengeType::Hell)
            return chapter;
    }
    return clearedHighestChapter + 1;
}

// Bars

void ChapterChallengeBar::Initialize(LobbySceneUIRoot& root, const Shared::ChapterStaticData& chapter,
                                     std::optional<ChapterChallengeType> clearedChallenge, bool isMainChapterCleared) {
    // Both pointers are kept for the button's handler, which runs long after this call has
    // returned.
    _root = &root;
    _chapterStaticData = &chapter;
    SetSize({950, BarHeight});
    Image& panel = AddPanel(*this, "_contentRect");
    panel.StretchOverParent();
    _titleText = &AddText(*this, "_titleText",
                          Localize("UI_CHAPTER_CHALLENGE_TITLE", chapter.ChapterNumber, chapter.ChapterName),
                          HeadingText().Tinted(Colors::Gold));
    _titleText->SetSize({900, 80});
    _titleText->PinTo(Anchor::Top, {0, -20});
    auto& column = AddColumn(*this, "Difficulties");
    column.PinTo(Anchor::Top, {0, -110});
    column.EditChildLayout()->Spacing = 8;
    for (const ChapterChallengeType type : Difficulties) {
        const auto& challenge = ChallengeOf(chapter.ChapterNumber, type);
        Difficulty& difficulty = _difficulties[IndexOf(type)];
        const std::string name = EnumName(type);
        auto& group = AddRow(column, "_" + name + "Group");
        group.EditChildLayout()->Vertical = Align::Center;
        group.SetSize({900, 190});
        difficulty.Group = &group;
        auto& texts = AddColumn(group, "Texts");
        // The real objective is written for every difficulty first; SetState later covers it for
        // the locked ones.
        difficulty.ObjectiveText = &AddText(texts, "_" + name + "ChallengeObjectiveText",
                                            GetDisplayText(type) + ": " + ObjectiveDescription(challenge), BodyText());
        difficulty.ObjectiveText->SetSize({470, 110});
        difficulty.ClearStamp = &AddText(texts, "_" + name + "ClearStamp", Localize("UI_CHAPTER_CLEARED"),
                                         CaptionText().Tinted(Colors::Positive));
        difficulty.ClearStamp->SetSize({470, 50});
        difficulty.LockStamp = &AddText(texts, "_" + name + "LockStamp", "🔒", CaptionText());
        difficulty.LockStamp->SetSize({470, 50});
        difficulty.RewardGroup = &AddRow(group, "_" + name + "RewardGroup");
        std::vector<RewardItemCard*> cards;
        AddChallengeRewards(*difficulty.RewardGroup, challenge, cards);
    }
    // A chapter with every difficulty cleared is dimmed as a whole, under its completed stamp.
    _challengeDimmed = &AddChild<Image>("_challengeDimmed", Shape{.Top = {0, 0, 0, 0.45f}, .Radius = Radius});
    _challengeDimmed->StretchOverParent();
    // The dimming stretches over the whole bar, so it must not take input, or touches would end at
    // it instead of reaching what lies below.
    _challengeDimmed->ReceivesInput = false;
    _challengeButton = &PrimaryButton(*this, "_challengeButton", Localize("UI_CONTENT_CHALLENGE"));
    _challengeButton->SetWidth(420);
    _challengeButton->PinTo(Anchor::Bottom, {0, 24});
    // Shares the bottom of the bar with the challenge button. The two are never active together:
    // the button needs a next difficulty, and this text needs all three cleared.
    _challengeCompleted = &AddText(*this, "_challengeCompleted", Localize("UI_CHAPTER_CHALLENGE_COMPLETED"),
                                   HeadingText().Tinted(Colors::Positive));
    _challengeCompleted->SetSize({600, 90});
    _challengeCompleted->PinTo(Anchor::Bottom, {0, 30});

    // The next difficulty is open; those before it are cleared and those after it locked.
    int clearedCount = 0;
    // The entry holds the highest difficulty cleared, so its index plus one is the count. With
    // Nightmare at index 1 the count is 2: Hard and Nightmare show as cleared and Hell, at index
    // 2, is open. No entry gives 0, which opens Hard. If the main chapter itself is not cleared,
    // the entry is ignored and all three stay locked.
    if (isMainChapterCleared)
        clearedCount = clearedChallenge ? IndexOf(*clearedChallenge) + 1 : 0;
    for (const ChapterChallengeType type : Difficulties) {
        const int index = IndexOf(type);
        DifficultyState state = DifficultyState::Locked;
        if (isMainChapterCleared)
            state = index < clearedCount ? DifficultyState::Cleared
                                         : (index == clearedCount ? DifficultyState::Open : DifficultyState::Locked);
        SetState(type, state);
    }
    _nextChallenge.reset();
    // The count doubles as the index of the next difficulty. At 3 nothing is left and the index
    // would lie past the end of the array, hence the bound.
    if (isMainChapterCleared && clearedCount < 3)
        _nextChallenge = Difficulties[clearedCount];
    _challengeButton->SetActive(_nextChallenge.has_value());
    _challengeButton->SetInteractable(_nextChallenge.has_value());
    // Old handlers are dropped before the new one is added, so that one tap opens one popup.
    _challengeButton->onClick().Clear();
    // The difficulty is captured by value, which leaves the handler independent of later changes
    // to _nextChallenge. The challenge's data is looked up at the tap.
    if (_nextChallenge)
        _challengeButton->onClick().Add([this, type = *_nextChallenge] {
            const auto& challenge = ChallengeOf(_chapterStaticData->ChapterNumber, type);
            BasePopup::CloseRequester close;
            // No popup may come back, in which case the tap does nothing. Otherwise the popup gets
            // the same close requester that was passed here, so that it can close itself.
            if (auto* popup =
                    _root->AddPopupOfKind<ChapterChallengeDetailPopup>(ChapterChallengeDetailPopup::Kind, close))
                popup->Initialize(*_root, challenge, close);
        });
    // A chapter whose main stage is not cleared shows neither this text nor the button, only its
    // locked rows.
    _challengeCompleted->SetActive(isMainChapterCleared && clearedCount == 3);
    _challengeDimmed->SetActive(_challengeCompleted->IsActive());
}

// Only the open row stands at full size and opacity; cleared and locked rows shrink to 0.8 and
// fade to half, and their stamps tell them apart. Locking overwrites the objective with question
// marks, and no other state writes it back, so the texts must be built before the states are set.
void ChapterChallengeBar::SetState(ChapterChallengeType type, DifficultyState state) {
    Difficulty& difficulty = _difficulties[IndexOf(type)];
    difficulty.State = state;
    difficulty.Group->SetLocalScale(state == DifficultyState::Open ? 1.0f : 0.8f);
    difficulty.Group->Opacity = state == DifficultyState::Open ? 1.0f : 0.5f;
    difficulty.ClearStamp->SetActive(state == DifficultyState::Cleared);
    difficulty.LockStamp->SetActive(state == DifficultyState::Locked);
    if (state == DifficultyState::Locked)
        difficulty.ObjectiveText->SetText(GetDisplayText(type) + ": ???");
}

const ChapterChallengeBar::Difficulty& ChapterChallengeBar::DifficultyOf(ChapterChallengeType type) const {
    return _difficulties[IndexOf(type)];
}

// The group

void ChapterChallengeGroup::Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToSelectChallengeGroup) {
    const Shared::UserGameData& data = root.PlayerData();
    _root = &root;
    const ModeGroupHeader header =
        AddModeGroupHeader(*this, Localize("UI_CHAPTER_CHALLENGE_NAME"), std::move(scrollToSelectChallengeGroup));
    _titleText = header.TitleText;
    _backButton = header.BackButton;
    _pageScroll = &AddList(*this, "_pageScroll");
    _pageScroll->StretchOverParent(Insets(40, 460, 40, 210));
    // ScrollTargetChapter reads this spacing back from the layout, so a change here carries over
    // to the scroll offset.
    _pageScroll->Content().EditChildLayout()->Spacing = 30;
    // The bars are built later from these members and not from the player data, so they show the
    // progress as it stood when the group was initialized.
    _clearedChapterChallenges = data.ClearedChapterChallenges;
    _clearedHighestChapter = data.ClearedHighestChapter;
    _firstAvailableChapter = FindFirstAvailableChapter(_clearedChapterChallenges, _clearedHighestChapter);
    // A chapter in service without its data is told of as the lobby starts, though its bars wait to be built.
    _finalChapter = FinalChapterNumber();
    for (int number = 1; number <= _finalChapter; ++number)
        if (!Shared::StaticDataRepository::Instance().Chapters().FindChapter(number))
            Log::I().Error(Format("서비스 중인 챕터[{0}]의 챕터데이터가 없습니다. 로드 실패", number));
}

// Runs its work once, at the first showing or the first call of ChallengeBars, so that the lobby's
// start does not pay for bars nobody has opened.
void ChapterChallengeGroup::BuildChallengeBars() {
    if (_areBarsBuilt)
        return;
    _areBarsBuilt = true;
    for (int number = 1; number <= _finalChapter; ++number) {
        const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(number);
        // A chapter without data gets no bar, so a position in _challengeBars need not be the
        // chapter number minus one.
        if (!chapter)
            continue;
        auto& bar = _pageScroll->Content().AddChild<ChapterChallengeBar>(Format("ChapterChallengeBar{0}", number));
        // Find gives null for a chapter with no cleared challenge, which is passed on as an empty
        // optional. The last argument treats main chapters as cleared in order: with a highest
        // cleared chapter of 5, bars 1 to 5 count as cleared and bar 6 does not.
        const ChapterChallengeType* cleared = _clearedChapterChallenges.Find(number);
        bar.Initialize(*_root, *chapter, cleared ? std::optional(*cleared) : std::nullopt,
                       _clearedHighestChapter >= number);
        // Bars start hidden because ChallengeBars can build them while the group is off screen;
        // SetActiveChapterChallengeBar shows them.
        bar.SetActive(false);
        _challengeBars.push_back(&bar);
    }
}

// Builds on demand, so a caller gets the bars even if the group has never been shown.
const std::vector<ChapterChallengeBar*>& ChapterChallengeGroup::ChallengeBars() {
    BuildChallengeBars();
    return _challengeBars;
}

// Hiding does not trigger the build: for a group never opened, the loop simply runs over an empty
// list. Scrolling comes last, when the bars exist and are active and the layout can be measured
// with them.
void ChapterChallengeGroup::SetActiveChapterChallengeBar(bool active) {
    if (active)
        BuildChallengeBars();
    for (ChapterChallengeBar* bar : _challengeBars)
        bar->SetActive(active);
    if (active)
        ScrollTargetChapter(_firstAvailableChapter);
}

// The target's bar comes to rest second from the top, one bar above it.
void ChapterChallengeGroup::ScrollTargetChapter(int targetChapterNumber) {
    // The layout is brought up to date first, so that the offset is applied to a content area that
    // already includes the bars.
    _pageScroll->RebuildLayout();
    // One step is a bar and the gap below it: 860 + 30 = 890. Chapter 5 gives 890 * 3 = 2670,
    // which puts chapter 4 at the top and chapter 5 second. Chapter 1 would give -890 and is held
    // at 0, the same as chapter 2.
    const float step = BarHeight + _pageScroll->Content().ChildLayout().Spacing;
    _pageScroll->SetOffset(std::max(0.0f, step * static_cast<float>(targetChapterNumber - 2)));
}

// The detail popup

ChapterChallengeDetailPopup::ChapterChallengeDetailPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 960);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    // Texts that depend on the challenge are left empty here; the constructor builds the frame
    // once and Initialize fills it, possibly several times.
    _titleText = &AddTitle(panel, "_titleText", "");
    AddText(panel, "_challengeObjectivesLabelText", Localize("UI_CHALLENGE_OBJECTIVES_LABEL"),
            HeadingText().Tinted(Colors::Gold));
    _challengeObjectivesGroup = &AddColumn(panel, "_challengeObjectivesGroup");
    AddText(panel, "_difficultyEffectsLabelText", Localize("UI_CHALLENGE_DETAILPOPUP_DIFFICULTYEFFECT_LABEL"),
            HeadingText().Tinted(Colors::Gold));
    _difficultyEffectsGroup = &AddColumn(panel, "_difficultyEffectsGroup");
    // The label, card, hero name and quick select button share one group, so Initialize can hide
    // them with a single switch when the challenge asks for no hero.
    _entryConditionGroup = &AddColumn(panel, "_entryConditionEffectGroup");
    _entryConditionGroup->EditChildLayout()->Horizontal = Align::Center;
    AddText(*_entryConditionGroup, "_entryConditionLabelText",
            Localize("UI_CHALLENGE_DETAILPOPUP_ENTRYCONDITION_LABEL"), HeadingText().Tinted(Colors::Gold));
    _entryConditionCharacterCard = &_entryConditionGroup->AddChild<CharacterCardButton>("_entryConditionCharacterCard");
    _entryConditionHeroText = &AddText(*_entryConditionGroup, "_entryConditionHeroText", "", BodyText());
    _entryConditionHeroText->SetSize({860, 70});
    _characterQuickSelectButton = &SecondaryButton(*_entryConditionGroup, "_characterQuickSelectButton",
                                                   Localize("UI_CHALLENGE_DETAILPOPUP_CHARACTER_QUICK_SELECT"));
    _characterQuickSelectButton->SetWidth(520);
    AddText(panel, "_rewardsLabelText", Localize("UI_CHAPTER_CHALLENGE_REWARD_LABEL"),
            HeadingText().Tinted(Colors::Gold));
    _rewardsGroup = &AddRow(panel, "_rewardsGroup");
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _startButton = &PrimaryButton(buttons, "_startButton", Localize("UI_MAINLOBBY_BATTLE_START_BUTTON"));
    _startButton->ButtonText()->SetName("_startButtonText");
}

void ChapterChallengeDetailPopup::Initialize(LobbySceneUIRoot& root,
                                             const Shared::ChapterChallengeStaticData& chapterChallenge,
                                             CloseRequester closeRequester) {
    // The copy has to be taken before the requester is moved into the base on the next line.
    // Refresh passes it to Initialize again.
    _closeRequester = closeRequester;
    InitializeBase(std::move(closeRequester), true);
    _root = &root;
    _chapterChallenge = &chapterChallenge;
    const auto& staticData = Shared::StaticDataRepository::Instance();
    const int chapterNumber = chapterChallenge.TargetChapter->ChapterNumber;
    // Refresh runs this method on a popup that is already filled, so old lines are destroyed and
    // old cards go back to the pool first; otherwise each refresh would add a second set.
    _challengeObjectivesGroup->DestroyChildren();
    _difficultyEffectsGroup->DestroyChildren();
    ReturnCards(_cards);
    _titleText->SetText(Localize("UI_CHALLENGE_DETAILPOPUP_TITLE", chapterNumber));
    // Two goals are listed: the challenge's own objective and the clearing of the game itself.
    for (const std::string& line : {ObjectiveDescription(chapterChallenge), Localize("UI_CHALLENGE_CLEAR_GAME")})
        AddText(*_challengeObjectivesGroup, "DifficultyEffectText", line, BodyText()).SetSize({860, 64});
    for (const Shared::DifficultyEffectType type : chapterChallenge.DifficultyEffectTypes)
        AddText(*_difficultyEffectsGroup, "DifficultyEffectText",
                staticData.DifficultyEffects().MakeDifficultyEffectDescription(type), BodyText())
            .SetSize({860, 64});

    // Without a required hero the start stays allowed. With one, the selected hero must be of that
    // type, and having no selected hero counts as a mismatch.
    bool canStart = true;
    const Shared::HeroType required = chapterChallenge.EntryConditionsHeroType;
    _entryConditionGroup->SetActive(required != Shared::HeroType::Invalid);
    if (required != Shared::HeroType::Invalid) {
        const Shared::HeroData* selected = root.PlayerData().GetSelectedHeroData();
        canStart = selected && selected->HeroType == required;
        const Shared::UserGameData& data = root.PlayerData();
        // A required hero the player does not own still gets a card, drawn from a placeholder.
        const Shared::HeroData* owned = data.HeroInventory().FindHero(required);
        // The required hero's card, selected when it is the hero in play, without stars, level or tap.
        _entryConditionCharacterCard->Initialize(
            staticData.Heroes().Get(required),
            owned ? *owned : PlaceholderHero(required, UIServices::Current().UtcNow()), canStart, false, false, {});
        _entryConditionHeroText->SetText(staticData.Heroes().Get(required).HeroName);
    }
    // An owned hero of the right kind can be made the main hero from here.
    const bool offersQuickSelect =
        required != Shared::HeroType::Invalid && !canStart && root.PlayerData().HeroInventory().FindHero(required);
    // The button shows in one case only: the required hero is owned but not selected. If it is
    // selected there is nothing to switch, and if it is not owned the start button just stays off.
    _characterQuickSelectButton->SetActive(offersQuickSelect);
    _characterQuickSelectButton->onClick().Clear();
    _characterQuickSelectButton->onClick().Add([this] {
        BasePopup::CloseRequester close;
        if (auto* popup = _root->AddPopupOfKind<ChapterChallengeCharacterQuickSelectPopup>(
                ChapterChallengeCharacterQuickSelectPopup::Kind, close))
            popup->Initialize(*_root, *_chapterChallenge, close, true);
    });
    AddChallengeRewards(*_rewardsGroup, chapterChallenge, _cards);

    // Two switches are at work: enabled undoes the switch-off made when a stage is entered, while
    // interactable carries the hero condition.
    _startButton->SetEnabled(true);
    _startButton->SetInteractable(canStart);
    _startButton->onClick().Clear();
    // Number and difficulty are copied into the handler, so the request does not depend on the
    // parameter of this call.
    const ChapterChallengeType type = chapterChallenge.ChallengeType;
    _startButton->onClick().Add([this, chapterNumber, type] { RequestToEnterChallenge(chapterNumber, type); });
    CloseOnClick(*_closeButton, false);
}

// Does nothing until the popup has been initialized. Otherwise it runs the whole of Initialize
// again on the same challenge, so the hero condition is judged anew against the player data: after
// a switch to the required hero the start opens and the quick select button goes.
void ChapterChallengeDetailPopup::Refresh() {
    if (_root && _chapterChallenge)
        Initialize(*_root, *_chapterChallenge, _closeRequester);
}

// The answer's handler calls unlock before it looks at the result code, so a refused entry leaves
// the button usable for another try.
void ChapterChallengeDetailPopup::RequestToEnterChallenge(int chapterNumber, ChapterChallengeType challengeType) {
    RequestButtonLock::TrySend(*_startButton, [this, chapterNumber, challengeType](std::function<void()> unlock) {
        Shared::EnterChapterChallengeRequest request;
        request.ChapterNumber = chapterNumber;
        request.ChallengeType = challengeType;
        request.EnterChapterOption = Shared::EnterChapterOption::ForcePlay;
        auto onCompleted =
            [this, chapterNumber, challengeType, unlock,
             handle = Handle<ChapterChallengeDetailPopup>(this)](Shared::EnterChapterChallengeResponse& response) {
                using Code = Shared::EnterChapterChallengeResultCode;
                CSClient& cs = GameClient::Instance().CS();
                // The popup may be gone by the time the answer arrives, and then the captured this
                // must not be used. That is why this check stands before any use of a member.
                if (!handle.Get())
                    return;
                unlock();
                if (response.ResultCode == Code::InvalidSession) {
                    ReactToInvalidSession("EnterChapterChallengeRequest");
                    return;
                }
                if (response.ResultCode != Code::Success) {
                    ReactToSystemError("EnterChapterChallenge", EnumName(response.ResultCode));
                    return;
                }
                // The loadout is gathered when the answer arrives, not at the tap. The chapter and
                // difficulty are those of the request, while the quests to progress come from the
                // response.
                StageEntry entry = BuildStageEntryLoadout(_root->PlayerData(), cs.UserSkillDeck(),
                                                          cs.GuildReputationLevel(), cs.GuildRank());
                entry.Type = Shared::StageType::ChapterChallenge;
                entry.ChapterNumber = chapterNumber;
                entry.ChallengeType = challengeType;
                entry.QuestIds = response.QuestIdsToProgress;
                // The scene changes; the button stays off and the popup goes with the lobby.
                _startButton->SetEnabled(false);
                // The root is taken into a local before Close, since the popup and its _root
                // member may not outlast that call. Nothing after Close may read a member.
                LobbySceneUIRoot& root = *_root;
                Close(true);
                root.PlayStage(entry, "챕터 도전 시작");
            };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// The quick hero selection

ChapterChallengeCharacterQuickSelectPopup::ChapterChallengeCharacterQuickSelectPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 900);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    _titleText = &AddTitle(panel, "_titleText", "");
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    _descriptionText->SetSize({800, 140});
    Widget& cards = AddRow(panel, "_cards");
    cards.EditChildLayout()->Vertical = Align::Center;
    // The hero in play stands left of the arrow and the required one right of it, so the row reads
    // as the switch to be confirmed.
    _currentSelectedCharacterCardButton = &cards.AddChild<CharacterCardButton>("_currentSelectedCharacterCardButton");
    AddText(cards, "_arrow", "➜", TitleText()).SetSize({120, 120});
    _entryConditionCharacterCardButton = &cards.AddChild<CharacterCardButton>("_entryConditionCharacterCardButton");
    Widget& buttons = AddRow(panel, "_buttons");
    _noButton = &SecondaryButton(buttons, "_noButton");
    _yesButton = &PrimaryButton(buttons, "_yesButton");
}

void ChapterChallengeCharacterQuickSelectPopup::Initialize(LobbySceneUIRoot& root,
                                                           const Shared::ChapterChallengeStaticData& chapterChallenge,
                                                           CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _chapterChallenge = &chapterChallenge;
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    const Shared::ReadOnlyHeroInventory inventory = root.PlayerData().HeroInventory();
    const Shared::HeroData& selected = inventory.SelectedHeroData();
    _currentSelectedCharacterCardButton->Initialize(heroes.Get(selected.HeroType), selected, false, false, false, {});
    // The right card is filled only if the required hero is in the inventory; the detail popup
    // offers this selection just in that case.
    if (const Shared::HeroData* required = inventory.FindHero(chapterChallenge.EntryConditionsHeroType))
        _entryConditionCharacterCardButton->Initialize(heroes.Get(required->HeroType), *required, false, false, false,
                                                       {});
    _titleText->SetText(Localize("UI_CHALLENGE_QUICK_SELECT_TITLE"));
    _descriptionText->SetText(Localize("UI_CHALLENGE_QUICK_SELECT_DESCRIPTION"));
    _yesButton->ButtonText()->SetText(Localize("UI_YES"));
    // Counterpart of the switch-off in the handler below: a popup initialized again can be
    // confirmed again.
    _yesButton->SetEnabled(true);
    _yesButton->onClick().Clear();
    _yesButton->onClick().Add([this] {
        // Switched off before the request goes out, so a quick second tap cannot send it twice.
        _yesButton->SetEnabled(false);
        SelectHero();
    });
    _noButton->ButtonText()->SetText(Localize("UI_NO"));
    CloseOnClick(*_noButton, false);
}

// The challenge names a hero type, but the request needs instance ids, so the inventory is
// searched again at the tap. If the hero is not found, no request is sent.
void ChapterChallengeCharacterQuickSelectPopup::SelectHero() {
    const Shared::UserGameData& data = _root->PlayerData();
    const Shared::HeroData* required = data.HeroInventory().FindHero(_chapterChallenge->EntryConditionsHeroType);
    if (!required)
        return;
    Shared::SelectHeroRequest request;
    request.HeroToSelect = required->InstanceId;
    // The request names both sides of the switch: the hero coming in and the one now selected.
    request.HeroToDeselect = data.SelectedHero;
    // A sub hero made the main hero brings its equipment along.
    request.InheritEquipments = std::ranges::any_of(data.SubHeroTemplates, [&](const Shared::HeroTemplate& sub) {
        return sub.SelectedHero == required->InstanceId;
    });
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<ChapterChallengeCharacterQuickSelectPopup>(this)](Shared::SelectHeroResponse& response) {
            using Code = Shared::SelectHeroResultCode;
            // Failures are handled before the check of the handle, so the player is told of them
            // even after the popup has closed. These branches must therefore not touch any member.
            if (response.ResultCode == Code::InvalidSessionInfo) {
                ReactToInvalidSession("SelectHeroRequest");
                return;
            }
            if (response.ResultCode != Code::Success) {
                ShowRestartMessage("Failed to Select Main Character", "Wrong Request. Restart the Game", "OK",
                                   "SelectHeroRequest", EnumName(response.ResultCode));
                return;
            }
            // From here on members are used, which needs the popup to be alive.
            if (!handle.Get())
                return;
            // The new main hero shows at once on the bar and the avatar page, not only once the main page opens.
            _root->UserInfoGroup().UpdateProfileImage(_chapterChallenge->EntryConditionsHeroType, _root->PlayerData());
            // The detail popup may have been closed in the meantime, and then there is nothing to
            // refresh. Its refresh reads the selected hero from the player data, so it relies on
            // the new selection being there already.
            if (auto* detail = _root->OpenPopupOfKind<ChapterChallengeDetailPopup>(ChapterChallengeDetailPopup::Kind))
                detail->Refresh();
            // The cast gives null for a missing page as well as for one of another type, and the
            // refresh is skipped in both cases.
            if (auto* avatar = dynamic_cast<AvatarPage*>(_root->PageOf(LobbyPageType::AvatarPage)))
                avatar->Refresh();
            // Closing comes last because the steps above still read _root and _chapterChallenge.
            Close(false);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
