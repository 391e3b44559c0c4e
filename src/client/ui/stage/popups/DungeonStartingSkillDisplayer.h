// The show of a dungeon's drawn starting skills: the slots that each skill pops into, in a cascade, and the code
// breaker's full-screen grade of the draw.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
struct SkillStaticData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

class SkillLevelDisplayer;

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
    static constexpr float ParticleFadeInValue = 0.5f;
    static constexpr float ParticleFadeInFrom = 0;
    static constexpr float ParticleScaleUpValue = 1.5f;
    static constexpr float ParticleScaleUpDuration = 0.1f;

    DungeonStartingSkillSlot();

    void Initialize();
    Tween CreateSkillAcquisitionSequence(const Shared::SkillStaticData& row);

private:
    void ShowIcon(const Shared::SkillStaticData& row);

    Image* _skillIcon;
    Image* _skillIconPicture;
    SkillLevelDisplayer* _skillLevelDisplayer;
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

private:
    std::array<DungeonStartingSkillSlot*, SlotsPerType> _activeSkillSlots{};
    std::array<DungeonStartingSkillSlot*, SlotsPerType> _passiveSkillSlots{};
    std::vector<Shared::SkillKey> _activeSkills;
    std::vector<Shared::SkillKey> _passiveSkills;
    std::vector<Reveal> _lastReveals;
};

}  // namespace Vexel
