// The chapter challenges: three harder replays of every chapter, Hard, Nightmare and Hell, each opened by clearing the
// one before it. A bar per chapter shows their objectives, rewards and states, and its button opens the next one.
#pragma once

#include "client/ui/common/DisplayTexts.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

class ChapterChallengeBar final : public Widget {
public:
    enum class DifficultyState { Locked, Open, Cleared };
    struct Difficulty {
        Widget* Group = nullptr;
        Widget* ClearStamp = nullptr;
        Widget* LockStamp = nullptr;
        Label* ObjectiveText = nullptr;
        Widget* RewardGroup = nullptr;
        DifficultyState State = DifficultyState::Locked;
    };

    void Initialize(LobbySceneUIRoot& root, const Shared::ChapterStaticData& chapter,
                    std::optional<Shared::ChapterChallengeType> clearedChallenge, bool isMainChapterCleared);
    const Shared::ChapterStaticData& ChapterStaticData() const { return *_chapterStaticData; }
    const Difficulty& DifficultyOf(Shared::ChapterChallengeType type) const;
    // The difficulty the button opens, or none while the chapter is uncleared or Hell is cleared.
    std::optional<Shared::ChapterChallengeType> NextChallenge() const { return _nextChallenge; }

    Label* _titleText = nullptr;
    VexelButton* _challengeButton = nullptr;
    Widget* _challengeCompleted = nullptr;
    Widget* _challengeDimmed = nullptr;

private:
    void SetState(Shared::ChapterChallengeType type, DifficultyState state);

    LobbySceneUIRoot* _root = nullptr;
    const Shared::ChapterStaticData* _chapterStaticData = nullptr;
    Difficulty _difficulties[3];
    std::optional<Shared::ChapterChallengeType> _nextChallenge;
};

class ChapterChallengeGroup final : public Widget {
public:
    void Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToSelectChallengeGroup);
    void SetActiveChapterChallengeBar(bool active);
    void ScrollTargetChapter(int targetChapterNumber);
    // The bars, built from the player's data as it stood when the lobby began.
    const std::vector<ChapterChallengeBar*>& ChallengeBars();
    int FirstAvailableChapter() const { return _firstAvailableChapter; }

    VexelButton* _backButton = nullptr;
    Label* _titleText = nullptr;
    ScrollView* _pageScroll = nullptr;

private:
    // A bar for every chapter in service is some forty widgets and six cards, nearly eighty bars in all, which the
    // lobby's first frame would build behind the main page; they are built when they are first shown or asked for.
    void BuildChallengeBars();

    LobbySceneUIRoot* _root = nullptr;
    OrderedMap<int, Shared::ChapterChallengeType> _clearedChapterChallenges;
    int _clearedHighestChapter = 0;
    int _finalChapter = 0;
    bool _areBarsBuilt = false;
    std::vector<ChapterChallengeBar*> _challengeBars;
    int _firstAvailableChapter = 1;
};

// The first chapter up to the highest cleared one whose Hell challenge is not cleared, else the next chapter.
int FindFirstAvailableChapter(const OrderedMap<int, Shared::ChapterChallengeType>& clearedChapterChallenges,
                              int clearedHighestChapter);

// A challenge's objectives, difficulty effects, required hero and rewards, and its start.
class CharacterCardButton;

class ChapterChallengeDetailPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ChapterChallengePages/ChapterChallengeDetailPopup";
    static constexpr LobbySceneUIRoot::PopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .PlaySound = false, .BackKeyOrder = BackKeyOrder::ChapterChallengeDetail};

    ChapterChallengeDetailPopup();
    void Initialize(LobbySceneUIRoot& root, const Shared::ChapterChallengeStaticData& chapterChallenge,
                    CloseRequester closeRequester);
    void RequestToEnterChallenge(int chapterNumber, Shared::ChapterChallengeType challengeType);
    // Fills it again from the cached player data, as after a quick change of the hero.
    void Refresh();

    Label* _titleText = nullptr;
    Widget* _challengeObjectivesGroup = nullptr;
    Widget* _difficultyEffectsGroup = nullptr;
    Widget* _entryConditionGroup = nullptr;
    CharacterCardButton* _entryConditionCharacterCard = nullptr;
    Label* _entryConditionHeroText = nullptr;
    VexelButton* _characterQuickSelectButton = nullptr;
    Widget* _rewardsGroup = nullptr;
    VexelButton* _startButton = nullptr;
    VexelButton* _closeButton = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    const Shared::ChapterChallengeStaticData* _chapterChallenge = nullptr;
    CloseRequester _closeRequester;
    std::vector<RewardItemCard*> _cards;
};

// Offers to make the hero that a challenge requires the main hero, from the detail popup.
class ChapterChallengeCharacterQuickSelectPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Lobbys/UIs/ChapterChallengePages/ChapterChallengeCharacterQuickSelectPopup";
    static constexpr LobbySceneUIRoot::PopupKind Kind{
        .TemplatePath = TEMPLATE_PATH,
        .SkipOpenAnimation = true,
        .PlaySound = false,
        .BackKeyOrder = BackKeyOrder::ChapterChallengeCharacterQuickSelect};

    ChapterChallengeCharacterQuickSelectPopup();
    void Initialize(LobbySceneUIRoot& root, const Shared::ChapterChallengeStaticData& chapterChallenge,
                    CloseRequester closeRequester, bool isCloseOnOutsideClick);
    void SelectHero();

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    CharacterCardButton* _currentSelectedCharacterCardButton = nullptr;
    CharacterCardButton* _entryConditionCharacterCardButton = nullptr;
    VexelButton* _yesButton = nullptr;
    VexelButton* _noButton = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    const Shared::ChapterChallengeStaticData* _chapterChallenge = nullptr;
};

}  // namespace Vexel
