// The dice of a dice board game: after a roll the server decided, the die appears, shakes and shows each rolled
// number in turn, then fades out and calls back, so that the page walks the token only once the numbers are seen.
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "base/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"

namespace Vexel {

class DiceDisplayer final : public Widget {
public:
    static constexpr const char* ROLL_SOUND = "Sounds/SoundEffects/PCs/11-SpaceCoin_normal_dice_roll_SFX";
    static constexpr const char* NUMBER_SOUND = "Sounds/SoundEffects/PCs/12-SpaceCoin_ultimate_SFX";
    static constexpr const char* ORIGINAL_DICE_PATH = "Lobbys/UIs/Events/DiceBoardGames/OriginalDice";
    static constexpr const char* NEW_DICE_PATH = "Lobbys/UIs/Events/DiceBoardGames/NewDice";
    static constexpr float FADE_DURATION = 0.15f;
    static constexpr float SHAKE_DURATION = 1.5f;
    static constexpr float NUMBER_INTERVAL = 0.4f;
    static constexpr float LAST_NUMBER_HOLD = 0.5f;

    DiceDisplayer();
    // "DiceA" is the green new die, "DiceB" the red one, any other name the original die.
    void Initialize(const std::string& diceName);
    // Returns at once; `onComplete` runs once the overlay has closed.
    void Show(std::vector<int> diceNumbers, std::function<void()> onComplete);
    // The start and loop clips of a face; a number outside 1 to 6 throws.
    std::pair<const RigClip*, const RigClip*> SelectAnimation(int diceNumber) const;

    RigView& ActivatedDice() const { return *_activatedDice; }

    Image* _blockingBackground = nullptr;
    Image* _background = nullptr;
    Label* _countText = nullptr;
    RigView* _originalDiceSkeleton = nullptr;
    RigView* _newDiceSkeleton = nullptr;

private:
    Task<> Roll(std::vector<int> diceNumbers, std::function<void()> onComplete);
    void FadeIn();
    void FadeOut();
    void ShowParts(bool show);

    RigView* _activatedDice = nullptr;
    const RigClip* _appear = nullptr;
    const RigClip* _die = nullptr;
    std::vector<std::pair<const RigClip*, const RigClip*>> _faces;
};

}  // namespace Vexel
