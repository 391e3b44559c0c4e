// The start of a dungeon run: the hero enters without its usual skills, the server draws its starting skills, a code
// breaker grades the draw by its transcendent skills, and each skill pops into its slot. The player may draw again,
// first for free and then for gems, and starts the fight when content. Play stays paused throughout.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/stage/popups/DungeonStartingSkillDisplayer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RigView.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
struct DungeonStaticData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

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

class DungeonStartingSkillSelectionPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Stages/UIs/Popups/DungeonStartingSkillSelectionPopup/DungeonStartingSkillSelectionPopup";
    static constexpr int NamesPerRow = 4;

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
