// The title that fades in as a stage starts: its number and name, the stage's element with the hero's bonus there,
// and a challenge's difficulty; and the name of a boss that enters without its own entrance. All of it runs on the
// game's scaled time, and each show ends by hiding the widget.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/types/ElementType.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

using namespace Engine;

class StageNameUI : public Widget {
public:
    StageNameUI();

    // Everything transparent, the boss's name hidden.
    void Initialize();
    // Fades in over 1.9 s (2.0 s with a difficulty), holds `_duration` and fades out in 0.5 s.
    void ShowStageNameUI(const std::string& stageNumberAndName, Shared::ElementType stageElement,
                         std::optional<Shared::ChapterChallengeType> challengeType, bool hideElementBonus);
    void ShowBossNameUI(const std::string& bossName);

    // What the hero's element gains in the stage's, as the title shows it.
    static std::string ElementBonusText(Shared::ElementType heroElement, Shared::ElementType stageElement);

    const Label& StageNumberAndNameText() const { return *_stageNumberAndNameText; }
    const Label& ChallengeTypeText() const { return *_challengeTypeText; }
    const Label& PlayerStatDescriptionText() const { return *_playerStatDescriptionText; }
    const Label& BossNameText() const { return *_bossNameText; }

private:
    Image* _challengeTypeLabel;
    Label* _challengeTypeText;
    Image* _elementBackground;
    Image* _elementIcon;
    Image* _stageNameBackground;
    Label* _stageNumberAndNameText;
    Image* _playerStatDescriptionLabel;
    Label* _playerStatDescriptionText;
    Label* _bossNameText;
    float _duration = 2.5f;
    Color _transparentWhiteColor{1, 1, 1, 0};
    Color _transparentBlackColor{0, 0, 0, 0};
};

}  // namespace Vexel
