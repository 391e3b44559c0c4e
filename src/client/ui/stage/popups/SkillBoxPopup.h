// The skill box a hero picked up: a vending machine takes coins and drops one capsule per reward, each capsule flies
// to its result card, and continue then applies everything at once. The rewards are skills the hero learns or
// raises, or, when nothing is left to learn, a mix of meat and gold. Nothing is applied before continue.
#pragma once

#include <array>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/stage/popups/SkillSelectorButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "shared/types/SkillTypes.h"

namespace Base {
class Random;
}

namespace Vexel {

using namespace Engine;

class HudBar;
class PlayerCharacter;

// One capsule on its way from the machine to a result card.
class SkillBoxSkillCapsule : public Widget {
public:
    SkillBoxSkillCapsule();

    Image& Background() const { return *_background; }
    Image& Icon() const { return *_icon; }

private:
    Image* _background;
    Image* _icon;
};

class SkillBoxPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/SkillBoxPopup/SkillBoxPopup";
    static constexpr const char* VENDING_MACHINE_PATH = "Stages/UIs/Popups/SkillBoxPopup/VendingMachine";
    static constexpr const char* FULL_FIREWORK_PATH = "Stages/UIs/Popups/SkillBoxPopup/FullCoinFirework";
    static constexpr const char* MEDIUM_FIREWORK_PATH = "Stages/UIs/Popups/SkillBoxPopup/MediumCoinFirework";
    static constexpr const char* _goldIconPath = "Commons/SkillIcon/MaxLevel_Gold.png";
    static constexpr const char* _recoveryIconPath = "Commons/SkillIcon/MaxLevel_Heart.png";
    static constexpr int MaxRewards = 5;
    static constexpr float AutoContinueSeconds = 3;
    static constexpr float SkipTimeScale = 100;

    struct Reward {
        SkillSelectorRewardType Type;
        std::int64_t Amount = 0;
    };

    SkillBoxPopup();

    // `random` draws the rewards of a box with no skill to give.
    void Initialize(Handle<PlayerCharacter> owner, std::vector<Shared::SkillKey> acquiredSkills,
                    const std::vector<Shared::SkillKey>& candidateSkills, bool isAutoPlay, Random& random,
                    CloseRequester closeRequester);
    void OnPopupOpenAnimationFinished() override;
    void Close(bool skipAnimation) override;

    // The machine's slots, in the order they are used.
    static std::vector<int> CalculateCoinIndices(int rewardCount);

    // Read by scripts and tests.
    const std::vector<Shared::SkillKey>& AcquiredSkills() const { return _acquiredSkills; }
    const std::vector<Reward>& Rewards() const { return _rewardTypes; }
    const std::vector<int>& CoinIndices() const { return _availableCoinIndices; }
    bool IsRevealStarted() const { return _vendingMachineAniamtion.IsActive(); }
    bool IsRevealFinished() const { return _isRevealFinished; }
    bool IsFullFireworkPlaying() const { return _fullCoinFireworkParticle->IsActive(); }
    bool IsMediumFireworkPlaying() const { return _mediumCoinFireworkParticle->IsActive(); }

private:
    void InitializeForAcquiredSkills(const std::vector<Shared::SkillKey>& candidateSkills);
    void InitializeForEmptyAcquiredSkill(Random& random);
    void ShowInnerBall(int index, const Sprite* icon, const char* attachment);
    void Apply();
    Tween VendingMachineAppear();
    Tween VendingMachineCoinAppear();
    Tween VendingMachineCoinIn();
    Tween PlayResultList();
    void PrepareOutBall(int index);
    void PlayFirework(RigView* firework);
    void OnRevealFinished();
    float ClipLength(const char* clip) const;
    void PlayMachine(int track, const std::string& clip, bool loop, float speed = 1);

    VexelButton* _continueButton;
    VexelButton* _skipButton;
    std::array<SkillSelectorButton*, MaxRewards> _skillSlots{};
    Widget* _resultCardGroup;
    Image* _resultScreen;
    RigView* _vendingMachine;
    Image* _outBallBackground;
    Image* _outBallSkill;
    std::array<Image*, MaxRewards> _inBallBackgrounds{};
    std::array<Image*, MaxRewards> _inBallSkills{};
    std::array<SkillBoxSkillCapsule*, MaxRewards> _resultCapsules{};
    Image* _coverImage;
    RigView* _fullCoinFireworkParticle;
    RigView* _mediumCoinFireworkParticle;
    Label* _titleText;
    Label* _autoSkipText;
    HudBar* _autoSkipTimeSlider;
    std::vector<Shared::SkillKey> _acquiredSkills;
    std::vector<Reward> _rewardTypes;
    std::vector<int> _availableCoinIndices;
    Tween _vendingMachineAniamtion;
    Handle<PlayerCharacter> _owner;
    bool _isAutoPlay = false;
    bool _isRevealFinished = false;
    bool _isApplied = false;
};

}  // namespace Vexel
