// The panels that tell the player what a stage asks: the side quests of a chapter challenge, the challenge's
// objective, the defence mode's assignments, and a small panel per ally with its portrait and hit points. The stage
// pushes values into them; the quest rows and the ally panels also follow the clock and their ally every frame.
#pragma once

#include <string>
#include <vector>

#include "client/stage/characters/Character.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"

namespace Shared {
struct DefenceAssignmentStaticData;
struct SpecialDefenceAssignmentStaticData;
class StaticDataRepository;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

// "<color=red>3</color> / 10": red until the target is reached.
std::string AssignmentAmountText(float achieved, float target);

// One quest: its reward, what to do, a countdown and, at the end, whether it worked.
class QuestDisplayer : public Image {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/HUDs/QuestDisplayerGroup/QuestDisplayer";
    static constexpr const char* SPECIAL_QUEST_BACKGROUND_PATH =
        "Stages/UIs/HUDs/QuestDisplayerGroup/SpecialQuestBackground.png";
    static constexpr const char* SPECIAL_QUEST_TIMER_BACKGROUND_PATH =
        "Stages/UIs/HUDs/QuestDisplayerGroup/SpecialQuestTimerBackground.png";
    static constexpr Color SPECIAL_QUEST_REWARD_BACKGROUND_COLOR = Color::FromBytes(66, 23, 103, 255);
    static constexpr const char* NORMAL_QUEST_BACKGROUND_PATH =
        "Stages/UIs/HUDs/QuestDisplayerGroup/NormalQuestBackground.png";
    static constexpr const char* NORMALL_QUEST_TIMER_BACKGROUND_PATH =
        "Stages/UIs/HUDs/QuestDisplayerGroup/NormalQuestTimerBackground.png";
    static constexpr Color NORMAL_QUEST_REWARD_BACKGROUND_COLOR = Color::FromBytes(21, 49, 70, 255);
    // The creation effect's clip.
    static constexpr float CREATION_EFFECT_LENGTH = 0.5f;
    static constexpr float Width = 520;
    static constexpr float Height = 120;

    QuestDisplayer();

    void Initialize(bool isSpecial);
    void UpdateTimer(float now);
    void DisplayCreateQuest(const std::string& rewardIconPath, bool showClock, const std::string& description,
                            float createdAt, float waitTime);
    void DisplayStartQuest(const std::string& description, float startedAt, float questTime);
    void DisplayFinishQuest(bool success);

    const Label& TimerText() const { return *_timerText; }
    const Label& ResultText() const { return *_resultText; }
    const Label& DescriptionText() const { return *_descriptionText; }

private:
    void Blink();

    Image* _questBackgroundImage;
    Image* _rewardBackgroundImage;
    Image* _rewardImage;
    Image* _clockImage;
    Label* _descriptionText;
    Label* _resultText;
    Image* _timerBackgroundImage;
    Label* _timerText;
    Image* _creationEffectImage;
    Image* _blinkEffectImage;
    Tween _creationSequence;
    Tween _blinkEffectSequence;
    Tween _finishSequence;
    float _timerFinishesAt = 0;
};

// The stack of a chapter challenge's quests, newest at the bottom; a heading once there is one.
class QuestDisplayerGroup : public Widget {
public:
    static constexpr float HeadingHeight = 80;

    QuestDisplayerGroup();

    void Initialize();
    QuestDisplayer& AddQuestDisplayer(bool isSpecial);
    void UpdateDisplayers(float now);
    int Count() const { return static_cast<int>(_questDisplayers.size()); }
    QuestDisplayer& Row(int index) const { return *_questDisplayers.at(index); }
    bool IsEmptyBackgroundShown() const { return _emptyQuestBackground->IsActive(); }

private:
    Image* _emptyQuestBackground;
    Label* _questTextImage;
    Widget* _rows;
    std::vector<QuestDisplayer*> _questDisplayers;
    float questYPosition = 0;
};

// What the shared appearing of the objective panels fades in besides the background.
struct AppearingPanel {
    Image* Background;
    std::vector<Graphic*> Texts;
};
// The background sweeps in from far wider than the screen while it fades in, then the texts fade in together.
Tween MakeAppearingSequence(Widget& owner, const AppearingPanel& panel);

class ChallengeObjectiveDisplayer : public Widget {
public:
    ChallengeObjectiveDisplayer();

    void Initialize(const Shared::StaticDataRepository& data, Shared::ChallengeObjectiveType type, float targetAmount,
                    Shared::SkillId targetSkill);
    void SetChallengeObjectiveAmountText(int achieved, int target);
    const Label& DescriptionText() const { return *_challengeObjectiveDescriptionText; }
    const Label& AmountText() const { return *_challengeObjectiveAmountText; }

private:
    Image* _background;
    Label* _challengeObjectiveDescriptionText;
    Label* _challengeObjectiveAmountText;
    Tween _sequence;
};

class DefenceAssignmentDisplayer : public Widget {
public:
    DefenceAssignmentDisplayer();

    void Initialize(const Shared::DefenceAssignmentStaticData& assignment);
    void SetDefenceAssignmentAmountText(float achieved, float target);
    void SetRemainingTimeText(int secondsLeft);
    // Green or red for a moment, then the panel fades away.
    void Finalize(bool achieved);
    const Label& DescriptionText() const { return *_descriptionText; }
    const Label& AmountText() const { return *_amountText; }
    const Label& RemainingTimeText() const { return *_remainingTimeText; }
    const Image& ClockIcon() const { return *_clockIcon; }

private:
    Image* _background;
    Label* _descriptionText;
    Label* _amountText;
    Image* _clockIcon;
    Label* _remainingTimeText;
    Tween _sequence;
};

class SpecialDefenceAssignmentDisplayer : public Widget {
public:
    SpecialDefenceAssignmentDisplayer();

    void Initialize(const Shared::SpecialDefenceAssignmentStaticData& assignment);
    void SetSpecialDefenceAssignmentAmountText(float achieved, float target);
    const Label& DifficultyText() const { return *_difficultyText; }

private:
    Image* _background;
    Label* _descriptionText;
    Label* _amountText;
    Label* _difficultyText;
    Tween _sequence;
};

class AllyCharacterDisplayer : public Image {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/HUDs/AllyCharacterDisplayer/AllyCharacterDisplayer";

    AllyCharacterDisplayer();

    void Initialize(Character& ally, const std::string& portraitPath, Color hpBarColor);
    void UpdateLogic();
    const Image& Portrait() const { return *_profileImage; }

private:
    void SetDeadIcon(bool isDead);

    Image* _profileImage;
    Label* _deadIcon;
    HudBar* _hpBar;
    CharacterHandle _allyCharacter;
};

// The panels of the stage UI root: the objective panels in a column under the bars, the quest stack and the ally
// panels down the left. Rows and ally panels are named by their order of adding.
class StageObjectivePanels : public Widget {
public:
    static constexpr float SpecialAssignmentShift = 180;

    StageObjectivePanels();

    // The quest stack shows in a chapter challenge only; every panel is hidden until its first use.
    void Initialize(StageType stageType);
    // Every frame: the quest rows' countdowns, with the game time, and the allies' health.
    void UpdateLogic(float now);

    int AddQuestDisplayer(bool isSpecial);
    QuestDisplayer* FindQuestDisplayer(int row) const;
    ChallengeObjectiveDisplayer& InitializeChallengeObjectiveDisplayer();
    DefenceAssignmentDisplayer& InitializeDefenceAssignmentDisplayer();
    // Moves the defence panel and the allies down to make room above them.
    SpecialDefenceAssignmentDisplayer& InitializeSpecialDefenceAssignmentDisplayer();
    void AddAllyCharacterDisplayer(Character& ally, const std::string& portraitPath, Color hpBarColor);

    QuestDisplayerGroup& QuestGroup() const { return *_questDisplayerGroup; }
    ChallengeObjectiveDisplayer& ChallengeObjective() const { return *_challengeObjectiveDisplayer; }
    DefenceAssignmentDisplayer& DefenceAssignment() const { return *_defenceAssignmentDisplayer; }
    SpecialDefenceAssignmentDisplayer& SpecialDefenceAssignment() const { return *_specialDefenceAssignmentDisplayer; }

private:
    Widget* _objectiveColumn;
    ChallengeObjectiveDisplayer* _challengeObjectiveDisplayer;
    SpecialDefenceAssignmentDisplayer* _specialDefenceAssignmentDisplayer;
    DefenceAssignmentDisplayer* _defenceAssignmentDisplayer;
    Widget* _sideColumn;
    QuestDisplayerGroup* _questDisplayerGroup;
    Widget* _allyCharacterGroup;
    std::vector<Handle<AllyCharacterDisplayer>> _allyCharacterDisplayers;
};

}  // namespace Vexel
