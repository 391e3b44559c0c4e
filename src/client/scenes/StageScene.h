// The scene of one run: it builds the stage, the player's hero, its controller and the stage's UI root, and drives
// them every frame until the run's result sends the player on.
#pragma once

#include <memory>

#include "client/foundation/scenes/SceneChanger.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/stage/StageProgressArchive.h"

namespace Vexel {

class PlayerCharacter;
class PlayerCharacterController;
class StageSceneUIRoot;

// What a run starts with. A scene started with none plays the tutorial chapter.
struct StageSceneInitialData final : ISceneInitialData {
    StageType Type = StageType::Chapter;
    // The chapter, or the chapter a challenge is set in.
    int ChapterNumber = 0;
    Shared::ChapterChallengeType ChallengeType{};
    // The raid, defence or dungeon.
    int ModeNumber = 0;
    Shared::RaidRewardType RaidRewardType{};
    bool IsSpawnUserStatue = false;
    // A challenge's side quests, which the server drew for the run.
    std::vector<Shared::QuestId> QuestIds;
    // The special assignment that the player chose for a defence run.
    Shared::SpecialDefenceAssignmentId SpecialDefenceAssignmentId{};
    // A defence's sub heroes, who guard the top, left and right sectors in that order.
    std::vector<Shared::HeroData> SectorHeroes;
    // A laboratory lends a prepared hero in place of the player's own, and a developer's test run a bare one.
    std::optional<HeroLoadout> LentHero;
};

// How many active and passive skills a run draws into its deck, where the mode's record does not say it to the
// hero itself: a challenge draws as its chapter does, a raid as the chapter that opens it.
std::optional<std::pair<int, int>> SkillCountsOf(const Shared::StaticDataRepository& data,
                                                 const StageSceneInitialData& setup);
// The skill that a challenge's objective asks the hero to take, which its deck then always holds.
std::optional<Shared::SkillId> ForcedSkillOf(const Shared::StaticDataRepository& data,
                                             const StageSceneInitialData& setup);
// The element of the run's chapter, challenge, defence or dungeon, which each hero's element is measured against.
std::optional<Shared::ElementType> StageElementOf(const Shared::StaticDataRepository& data,
                                                  const StageSceneInitialData& setup);

class StageScene final : public BaseScene {
public:
    StageScene();
    ~StageScene() override;

    void Initialize(const SceneInitialDataPtr& initialData) override;
    void Clear() override;

    Stage* CurrentStage() const { return _stage.get(); }
    StageSceneUIRoot& UIRootOfStage() const { return *_root; }
    PlayerCharacterController* Controller() const { return _controller.get(); }

protected:
    void UpdateScene() override;

private:
    void ComeInWhole(PlayerCharacter& hero);
    void OpenDungeonStartingSkillsOnEntry();
    // A minute of running time, and the hero's fall.
    void ReportToAnalytics();
    void RestoreResumedHeroOnEntry();
    void ShowHUDOnceEntered();

    StageSceneUIRoot* _root = nullptr;
    int _dungeonNumber = 0;
    bool _hasOpenedDungeonStartingSkills = false;
    float _lastRunningReportAt = 0;
    bool _wasHeroDead = false;
    std::optional<PlayerStageProgress> _resumed;
    // A run saved while its entry show was on plays the show again, which brings the hero in (a dungeon's waits for
    // its boss, so there the hero comes in at once as on any resume).
    bool _entryShowBringsHeroIn = true;
    // Whether the run may be played on auto-play; its button comes with the rest of the HUD once the hero has landed.
    bool _isAutoPlayOpen = false;
    bool _hasShownHUD = false;
    Random _random;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<PlayerCharacterController> _controller;
};

// The stage scene, the monsters it spawns and the templates of its popups.
void RegisterStageScene(SceneChanger& scenes);

}  // namespace Vexel
