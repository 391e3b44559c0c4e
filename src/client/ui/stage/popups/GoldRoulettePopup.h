// The wheel of a gold box: eight sectors of small, medium and large gold spin to a random one, and the hero gains
// the box's amount times that sector's coefficient. The gold is paid once, when the wheel has come to rest.
#pragma once

#include <array>
#include <cstdint>

#include "base/Enum.h"
#include "base/Random.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"

namespace Vexel {

using namespace Engine;

class PlayerCharacter;
class RewardItemCard;

VEXEL_ENUM(GoldRouletteSize, Small = 0, Medium, Large);

class GoldRoulettePopup : public BasePopup {
public:
    using Size = GoldRouletteSize;

    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/GoldRoulettePopup/GoldRoulettePopup";
    static constexpr int SectorCount = 8;
    static constexpr std::array<Size, SectorCount> SIZE_ORDER = {Size::Large, Size::Small, Size::Small, Size::Medium,
                                                                 Size::Small, Size::Small, Size::Small, Size::Medium};

    GoldRoulettePopup();

    // `random` draws the sector; it must outlive the popup.
    void Initialize(CloseRequester closeRequester, Handle<PlayerCharacter> playerCharacter,
                    std::int64_t defaultGoldAmount, Random& random);
    void SpinRoulette(Handle<PlayerCharacter> playerCharacter, std::int64_t defaultGoldAmount);

    static std::int64_t GetGoldCoefficient(Size size);
    static const char* GetIconPath(Size size);

    // Read by scripts and tests.
    int SectorIndex() const { return _sectorIndex; }
    float FinalAngle() const { return _finalAngle; }
    bool HasResult() const { return _hasResult; }
    float WheelRotation() const { return _rouletteBack->LocalRotation(); }

private:
    void ShowResult(Handle<PlayerCharacter> playerCharacter, std::int64_t defaultGoldAmount);

    Label* _goldRouletteText;
    Image* _rouletteBack;
    Image* _rouletteCenter;
    std::array<RewardItemCard*, SectorCount> _rewardItemCards{};
    Image* _dimmedScreen;
    RigView* _resultEffectAnimation;
    Image* _resultGoldBackground;
    Label* _resultGoldText;
    Label* _resultGoldDescriptionText;
    Image* _resultGoldIcon;
    VexelButton* _spinButton;
    VexelButton* _skipButton;
    VexelButton* _continueButton;
    Tween _spinRouletteSequence;
    Random* _random = nullptr;
    int _sectorIndex = -1;
    float _finalAngle = 0;
    bool _hasResult = false;
};

}  // namespace Vexel
