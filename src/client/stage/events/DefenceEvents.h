// The defence mode's schedule: waves that come from the top, left and right sectors instead of from around the hero,
// timed gold boxes in a sector, and the finale in which every hero boards the rocket and the rocket leaves.
#pragma once

#include "base/Handle.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/heroes/HeroSetup.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

namespace Vexel {

class ElitePortal;
class GoldBoxObject;
class Monster;
class PlayerCharacter;

// The defence of a stage, or null for a stage that is none.
const Shared::DefenceStaticData* FindDefenceOfStage(const Shared::StaticDataRepository& data, int stageNumber);
// A random point of the sector, or its one fixed point.
Vec2 GetSpawnPositionInDefenceStage(Random& random, const Shared::DefenceStaticData& defence, DefenceSector sector,
                                    bool onlyOnePosition);

// The event for a defence row, or null for a kind that is none.
std::unique_ptr<StageEventBase> CreateDefenceStageEvent(const StageEventStaticData& row,
                                                        IStageTimerControllable& timer);

// Each monster of the wave at its own point of the sector; an elite wave stands them all on the sector's fixed point,
// each elite marked in red with an arrow that finds it off screen.
class DefenceMonsterSpawnStageEvent : public MonsterSpawnStageEvent {
public:
    static constexpr const char* ELITE_NAVIGATION_ARROW_PATH =
        "Stages/UIs/HUDs/QuestNavigationArrow/QuestNavigationArrow.prefab";

    DefenceMonsterSpawnStageEvent(const StageEventStaticData& row, DefenceSector sector, bool isElite)
        : MonsterSpawnStageEvent(row), _defenceSector(sector), _isElite(isElite) {}

    void SpawnMonsters(Stage& stage, int amount) override;

protected:
    bool IsElite() const override { return _isElite; }
    void OnMonsterSpawned(Stage& stage, Monster& monster) override;

private:
    DefenceSector _defenceSector;
    bool _isElite;
};

class DefenceAutoRespawnMonsterStageEvent final : public AutoRespawnMonsterStageEvent {
public:
    DefenceAutoRespawnMonsterStageEvent(const StageEventStaticData& row, DefenceSector sector)
        : AutoRespawnMonsterStageEvent(row), _defenceSector(sector) {}

protected:
    Vec2 RespawnPoint(Stage& stage) override;

private:
    DefenceSector _defenceSector;
};

class DefenceMonsterMassSpawnStageEvent final : public MonsterMassSpawnStageEvent {
public:
    DefenceMonsterMassSpawnStageEvent(const StageEventStaticData& row, DefenceSector sector)
        : MonsterMassSpawnStageEvent(row), _defenceSector(sector) {}

protected:
    Vec2 PackCenter(Stage& stage) override;

private:
    DefenceSector _defenceSector;
};

// A gold box on the sector's fixed point for the event's span; one left unopened vanishes at its end.
class DefenceGoldBoxDropStageEvent final : public StageEventBase {
public:
    DefenceGoldBoxDropStageEvent(const StageEventStaticData& row, DefenceSector sector)
        : StageEventBase(row), _defenceSector(sector), _defaultGoldAmount(row.Amount) {}

    void Begin(Stage& stage) override;
    void Update(Stage&, int) override {}
    void End(Stage& stage) override;

private:
    DefenceSector _defenceSector;
    std::int64_t _defaultGoldAmount;
    Handle<GoldBoxObject> _goldBoxObject;
};

// Holds the clock while the heroes walk into the rocket; once all have boarded or fallen, the rocket leaves. A hero
// still out after the boarding time (held in place, walled off, or steered away) is taken aboard where it stands, so
// that every defence comes to its end.
class DefenceFinishStageEvent final : public StageEventBase {
public:
    // Game seconds from the start of the walk; the farthest post is a few seconds' walk away.
    static constexpr float BOARDING_TIME_LIMIT = 10;

    DefenceFinishStageEvent(const StageEventStaticData& row, IStageTimerControllable& timer)
        : StageEventBase(row), _stageTimerController(timer) {}

    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage&) override {}

private:
    IStageTimerControllable& _stageTimerController;
    bool _holdsClock = false;
    float _boardingBeganAt = 0;
};

// The rocket on the heroes' side in the middle of the arena, at that weight of its hit points. It takes no part in the
// crowd's touch.
Monster& CreateRocket(Stage& stage, float hpWeight);
// Puts the rocket in the middle of the arena with the defence's hit points.
Monster& SetUpDefenceStage(Stage& stage);

// The guards of the top, left and right sectors: each waits off the arena, untouchable, until its row's arrival
// time, then flies in onto its post and holds the circle around it.
class DefenceGuardPosts final : public StageExtension {
public:
    // Of the sector's fixed point, the post stands halfway from the rocket; its circle is a fifth of the arena's
    // width across each way.
    static constexpr float PostDistanceRate = 0.5f;
    static constexpr float PostRadiusRate = 0.2f;

    explicit DefenceGuardPosts(Stage&) {}

    static CircularTargetArea PostOf(const Stage& stage, DefenceSector sector);
    PlayerCharacter& PostGuard(Stage& stage, const HeroLoadout& loadout, DefenceSector sector);
    void Update(Stage& stage, float stageRunningTime);

private:
    struct Guard {
        Handle<PlayerCharacter> Hero;
        DefenceSector Sector;
        float ArrivesAt;
        bool HasArrived = false;
    };
    std::vector<Guard> _guards;
};

// Posts the sub heroes of a defence run in the top, left and right sectors, in that order. Each brings its own data,
// kit, affinity, pieces and kit effects; the research, completed collections and guild are the account's, so they are
// the leader's for every guard.
void InitializeDefenceStage(Stage& stage, const HeroLoadout& leader, const std::vector<HeroLoadout>& sectorHeroes);

// The elite portals on the fixed points of the top, left and right sectors, where the elites come in. Each entry of the
// player's hero counts towards its sector's exploration.
class DefenceElitePortals final : public StageExtension {
public:
    explicit DefenceElitePortals(Stage&) {}

    void PlacePortals(Stage& stage);
    const std::vector<Handle<ElitePortal>>& Portals() const { return _portals; }
    void ClearBeforeChangingScene(Engine::Scene& scene) override;

private:
    std::vector<Handle<ElitePortal>> _portals;
};

// Every hero stops fighting, cannot be hit and walks into the rocket.
void ForcePlayerCharactersToMoveToRocket(Stage& stage);

}  // namespace Vexel
