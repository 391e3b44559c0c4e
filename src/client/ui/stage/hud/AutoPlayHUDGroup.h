// The panel that slides in while auto-play runs: the hero's acquired skills by kind, and the damage it deals per
// second. It is set up once per stage and only slides afterwards, so its figures stay current while out of sight.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/SkillTypes.h"

namespace Vexel {

using namespace Engine;

// One acquired skill's icon, dark for a normal skill and purple for a transcended one. It pulses while an offered
// skill could transcend it.
class AcquiredSkillSlot : public Image {
public:
    static constexpr Color NormalColor = Color::FromBytes(0, 0, 0, 130);
    static constexpr Color TranscendedColor = Color::FromBytes(147, 21, 107, 200);

    AcquiredSkillSlot();
    ~AcquiredSkillSlot() override;

    // An id of -1 empties the slot.
    void Initialize(Shared::SkillKey key);
    void PlayScalingAnimation();
    void StopScalingAnimation();
    Shared::SkillId SkillId() const { return _skillId; }
    bool IsScaling() const { return _scalingAnimationSequence.IsPlaying(); }

private:
    Image* _backGround;
    Image* _skillIcon;
    Shared::SkillId _skillId = Shared::SkillId::Invalid;
    Tween _scalingAnimationSequence;
};

class AcquiredSkillGroup : public Widget {
public:
    static constexpr int ActiveSlots = 5;
    static constexpr int PassiveSlots = 5;
    static constexpr int WatchSlots = 1;

    AcquiredSkillGroup();

    void Initialize(const std::vector<Shared::SkillKey>& acquiredSkills);
    // Marks the held skills that one of the offered ones, new to the hero, would transcend.
    void PlayAcquiredAnimationRelatedToSkillCandidates(const std::vector<Shared::SkillKey>& skillCandidates);
    const std::vector<AcquiredSkillSlot*>& ActiveSkills() const { return _activeSkills; }
    const std::vector<AcquiredSkillSlot*>& PassiveSkills() const { return _passiveSkills; }

private:
    std::vector<AcquiredSkillSlot*> _activeSkills;
    std::vector<AcquiredSkillSlot*> _passiveSkills;
    std::vector<AcquiredSkillSlot*> _watchSkills;
    Widget* _watchSkillsBackground;
};

class AutoPlayHUDGroup : public Widget {
public:
    static constexpr float ExitDistance = 700;

    AutoPlayHUDGroup();

    // Without auto-play the panel stays hidden for the whole stage.
    void Initialize(bool isAutoPlayActivated, const std::vector<Shared::SkillKey>& acquiredSkills);
    void ShowAutoPlayUI();
    void HideAutoPlayUI();
    void UpdateDPSText(float dps);
    void UpdateMaxDps(float maxDps);
    void UpdateAcquiredSkillGroup(const std::vector<Shared::SkillKey>& acquiredSkills);

    float EnterSequenceDuration = 0.5f;
    float ExitSequenceDuration = 0.5f;
    float FadeInWaitingDuration = 0;
    float FadeInDuration = 1;
    float FadeOutWaitingDuration = 15;
    float FadeOutDuration = 1;

private:
    AcquiredSkillGroup* _acquiredSkillGroup;
    Label* _dpsLabelText;
    Label* _dpsText;
    Label* _maxDpsLabelText;
    Label* _maxDpsText;
    // DPS, highest DPS, active skills, passive skills, watch skill; the first three leave to the left.
    std::vector<Widget*> _pieces;
    Image* _descriptionBackground;
    Label* _descriptionText;
    bool _isAutoPlayActivated = false;
    Tween _exitSequence;
    Tween _enterSequence;
    Tween _descriptionFadeSequence;
    Tween _descriptionFadeOutSequence;
    std::vector<Vec2> _enterPositions;
    std::vector<Vec2> _exitPositions;
};

}  // namespace Vexel
