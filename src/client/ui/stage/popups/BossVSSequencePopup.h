// The entrance of a stage's great boss: the boss and the hero slide in from the sides as silhouettes, turn to colour
// with their names, and the popup closes itself after 3.5 s. In a dungeon whose fight has begun it holds at 3 s
// until the player touches the screen. It runs on unscaled time, as play is paused meanwhile.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "shared/types/CharacterType.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

using namespace Engine;

class BossVSSequencePopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/BossVSSequencePopup/BossVSSequencePopup";
    static constexpr const char* VS_ANIMATION_PATH = "Stages/UIs/Popups/BossVSSequencePopup/VSAnimation";

    BossVSSequencePopup();

    void Initialize(Shared::CharacterType bossType, Shared::HeroType heroType, Shared::DisguiseKitId disguiseKitId,
                    bool isDungeonStarted, CloseRequester closeRequester);
    void OnPopupOpenAnimationFinished() override;
    // The entrance as it stands that far in, for previews.
    void ShowAtForPreview(float seconds);

    // Read by scripts and tests.
    bool IsWaitingForTouch() const { return _dungeonTouchToStartButton->IsActive(); }
    float Elapsed() const { return _bossVSAnimationSequence.IsActive() ? _bossVSAnimationSequence.Elapsed() : 0; }

private:
    void ShowFighters();

    Image* _backgroundImage;
    Image* _bossImage;
    Image* _playerImage;
    RigView* _vsAnimation;
    Image* _backgroundPattern1;
    Image* _backgroundPattern2;
    Label* _bossDescription;
    Label* _bossName;
    Label* _bossLabelText;
    Label* _playerName;
    VexelButton* _dungeonTouchToStartButton;
    Label* _touchToStartText;
    Color _transparentColor{1, 1, 1, 0};
    bool _isDungeonStarted = false;
    Tween _bossVSAnimationSequence;
    Vec2 _bossPlace;
    Vec2 _playerPlace;
};

}  // namespace Vexel
