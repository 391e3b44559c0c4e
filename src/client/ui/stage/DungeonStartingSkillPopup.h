// The start of a dungeon run: the hero enters without its usual skills, the server draws its starting skills, a code
// breaker grades the draw by its transcendent skills, and each skill pops into its slot. The player may draw again,
// first for free and then for gems, and starts the fight when content. Play stays paused throughout.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
struct DungeonStaticData;
struct SkillStaticData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

class GradeStarDisplayer;
class PlayerCharacter;
class Stage;

// The hero fights the dungeon with the drawn skills alone, active ones first, as far as they are in the game.
void ReplaceSkillsWithDungeonStartingSkills(Stage& stage, PlayerCharacter& hero,
                                            const std::vector<Shared::SkillKey>& skills);

// The name of a monster the dungeon holds; the boss's pulses once the draw is shown.
class DungeonStartingSkillAppearingMonsterName : public Image {
public:
    static constexpr const char* MonsterBackgroundImagePath =
        "Stages/UIs/Popups/DungeonStartingSkillSelectionPopup/AppearingMonsterBackground.png";
    static constexpr const char* BossBackgroundImagePath =
        "Stages/UIs/Popups/DungeonStartingSkillSelectionPopup/AppearingBossBackground.png";

    DungeonStartingSkillAppearingMonsterName();

    void Initialize(const std::string& monsterName, bool isBoss);
    void Animate();
    void CleanUp();

private:
    Image* _bossIcon;
    Label* _monsterNameText;
    Tween _scalingSequence;
};

// The full-screen grade of a draw: D for no transcendent skill up to S for four.
class DungeonStartingSkillCodeBreakerDisplayer : public Image {
public:
    static constexpr const char* SkeletonPath = "Stages/UIs/Popups/DungeonStartingSkillSelectionPopup/CodeBreaker";
    static constexpr const char* AnimationSoundEffectPath = "Sounds/SoundEffects/UIs/CodeBreakerShow_SFX";
    static constexpr float SetupDuration = 0.15f;
    static constexpr float IdleDuration = 0.5f;
    static constexpr float CodeDisplayDuration = 1.5f;
    static constexpr float CleanupDuration = 0.15f;

    DungeonStartingSkillCodeBreakerDisplayer();

    void Initialize();
    void Show(int transcendentSkillCount, std::function<void()> onComplete);
    static const char* CodeOf(int transcendentSkillCount);
    const std::string& ShownCode() const { return _codeText->Text(); }

private:
    RigView* _codeBreakerSkeleton;
    Label* _codeText;
};

// One skill of the draw: its icon on the type's background, with its level stars.
class DungeonStartingSkillSlot : public Image {
public:
    static constexpr const char* NormalParticlePath = "Commons/UIEffects/IconEffects/fx_icon_wave";
    static constexpr const char* TranscendentParticlePath = "Commons/UIEffects/EquipmentCardEffects/fx_icon_start";
    static constexpr const char* NormalParticleSoundEffectPath = "Sounds/SoundEffects/UIs/SkillRerollSound_N_SFX";
    static constexpr const char* TranscendentParticleSoundEffectPath = "Sounds/SoundEffects/UIs/SkillRerollSound_S_SFX";
    static constexpr float ScaleUpDelay = 0.6f;
    static constexpr float ScaleUpValue = 1.3f;
    static constexpr float ScaleUpDuration = 0.12f;
    static constexpr float ScaleDownValue = 1.0f;
    static constexpr float ScaleDownDuration = 0.08f;

    DungeonStartingSkillSlot();

    void Initialize();
    Tween CreateSkillAcquisitionSequence(const Shared::SkillStaticData& row);
    int ShownLevel() const { return _shownLevel; }

private:
    void ShowIcon(const Shared::SkillStaticData& row);

    Image* _skillIcon;
    Image* _skillIconPicture;
    GradeStarDisplayer* _skillLevelDisplayer;
    RigView* _particle;
    int _shownLevel = 0;
};

// The slots of a draw and their cascade: each slot pops in turn, a transcendent skill once more right after the
// skill that is its condition.
class DungeonStartingSkillDisplayer : public Widget {
public:
    static constexpr int SlotsPerType = 4;

    DungeonStartingSkillDisplayer();

    void Initialize();
    // Every slot at once, without the cascade.
    void ShowAtOnce();
    void SetAcquiredSkillData(std::vector<Shared::SkillKey> activeSkills, std::vector<Shared::SkillKey> passiveSkills);
    int TranscendentSkillCount() const;
    void Show(std::function<void()> onComplete);
    // The reveals in their order, by skill and level, and when each begins.
    struct Reveal {
        Shared::SkillKey Skill;
        float StartsAt;
    };
    const std::vector<Reveal>& LastReveals() const { return _lastReveals; }
    const DungeonStartingSkillSlot& ActiveSlot(int index) const { return *_activeSkillSlots[index]; }

private:
    std::array<DungeonStartingSkillSlot*, SlotsPerType> _activeSkillSlots{};
    std::array<DungeonStartingSkillSlot*, SlotsPerType> _passiveSkillSlots{};
    std::vector<Shared::SkillKey> _activeSkills;
    std::vector<Shared::SkillKey> _passiveSkills;
    std::vector<Reveal> _lastReveals;
};

class DungeonStartingSkillSelectionPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Stages/UIs/Popups/DungeonStartingSkillSelectionPopup/DungeonStartingSkillSelectionPopup";
    static constexpr int NamesPerRow = 5;

    DungeonStartingSkillSelectionPopup();

    void Initialize(const Shared::DungeonStaticData& dungeonStaticData, CloseRequester closeRequester);
    void ReSelectSkills();
    void UpdateSkillReselectButtonStatus(int left, std::int64_t gems);
    void ActivateButtons(bool active);
    void StartDungeonPhase();

    // A draw shown at once, for previews: the slots filled, the buttons as after a reveal with `left` draws.
    void ShowDrawForPreview(const std::vector<Shared::SkillKey>& actives, const std::vector<Shared::SkillKey>& passives,
                            int left);

    // Read by scripts and tests.
    bool IsDrawing() const { return _isDrawing; }
    const DungeonStartingSkillDisplayer& Skills() const { return *_dungeonStartingSkillDisplayer; }
    const DungeonStartingSkillCodeBreakerDisplayer& CodeBreaker() const {
        return *_dungeonStartingSkillCodeBreakerDisplayer;
    }

private:
    void InitializeDescription();
    void InitializeAppearingMonsterDisplay(const Shared::DungeonStaticData& dungeonStaticData);
    void InitializeSkills();
    void InitializeButtons();
    void OnDrawn(const std::vector<Shared::SkillKey>& actives, const std::vector<Shared::SkillKey>& passives);

    Label* _popupDescription;
    Image* _appearingMonsterNamesBackground;
    std::array<Widget*, 2> _appearingMonsterNameRows{};
    std::vector<DungeonStartingSkillAppearingMonsterName*> _appearingMonsterNames;
    DungeonStartingSkillCodeBreakerDisplayer* _dungeonStartingSkillCodeBreakerDisplayer;
    DungeonStartingSkillDisplayer* _dungeonStartingSkillDisplayer;
    VexelButton* _skillRefreshButton;
    Label* _skillRefreshButtonText;
    Widget* _skillRefreshButtonGemCostDisplayer;
    Label* _skillRefreshButtonGemCostText;
    VexelButton* _skillRefreshDungeonStartButton;
    Label* _leftSkillRefreshCountText;
    const Shared::DungeonStaticData* _dungeonStaticData = nullptr;
    // From the request until the reveal has ended; start waits meanwhile, or the answer would replace the skills
    // in mid-fight.
    bool _isDrawing = false;
};

}  // namespace Vexel
