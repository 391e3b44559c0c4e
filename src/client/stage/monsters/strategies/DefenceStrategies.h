// The defence mode's monsters and its rocket. The monsters never look for heroes: they wait until the rocket can be
// fought and then fight it, whoever hits them. The rocket stands still and runs the mode's own loop: it charges as
// the time runs out, gathers the star cores that the heroes bring it and drops an experience magnet every minute.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "base/Math.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StarCoreDisplayer.h"
#include "client/stage/monsters/MonsterAI.h"

namespace Vexel {

class PlayerCharacter;

// Looks for the rocket every period and fights it as soon as it can.
class DefenceIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float TARGET_SEARCHING_PERIOD = 0.66f;

    using Combat = std::function<StrategyPtr(Stage& stage, Monster& owner, Character& rocket)>;

    // One that turns on its attackers keeps moving as it begins, looks once a second and fights whoever hits it.
    DefenceIdleAIStrategy(Combat combat, bool raisesShield = false, bool turnsOnAttackers = false)
        : _combat(std::move(combat)), _raisesShield(raisesShield), _turnsOnAttackers(turnsOnAttackers) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override;

private:
    Combat _combat;
    bool _raisesShield;
    bool _turnsOnAttackers;
    float _searchTargetAt = 0;
};

// Walks at the rocket; its touch does the damage.
class DefenceMeleeCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    DefenceMeleeCombatAIStrategy(Character& targetBuilding, std::function<StrategyPtr()> idle)
        : _targetBuilding(targetBuilding), _idle(std::move(idle)) {}

    void Begin(Stage&, Monster&) override {}
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    const Character* Target() const override { return _targetBuilding.Get(); }

private:
    CharacterHandle _targetBuilding;
    std::function<StrategyPtr()> _idle;
};

// Stands and fires a turret volley every three seconds while the rocket stands.
class DefenceTurretCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float FIRE_PERIOD = 3.0f;
    static constexpr float ROTATE_ANGLE = 60.0f;

    DefenceTurretCombatAIStrategy(Character& targetBuilding, std::function<StrategyPtr()> idle)
        : _targetBuilding(targetBuilding), _idle(std::move(idle)) {}

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    const Character* Target() const override { return _targetBuilding.Get(); }

private:
    CharacterHandle _targetBuilding;
    std::function<StrategyPtr()> _idle;
    float _fireAt = 0;
    float _startAngle = 0;
};

// Waits ten seconds, fades out and hatches one monster of its row's spawn type with its own weights and drops.
class IncubatorIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float WAITING_DURATION = 10.0f;

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

private:
    static void SpawnMonster(Stage& stage, Monster& owner);

    float _disappearAt = 0;
    float _spawnAt = 0;
};

// The rocket's loop. It never moves and never hands over.
class DefenceBuildingIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr const char* NAVIGATION_ARROW_TEMPLATE_PATH =
        "Stages/UIs/HUDs/RocketNavigationArrow/RocketNavigationArrow.prefab";
    static constexpr const char* STAR_CORE_BODY_TEMPLATE_PATH = "Stages/Items/StarCoreBody.prefab";
    static constexpr const char* BRING_STAR_CORE_SOUND_PATH = "Sounds/SoundEffects/CommonSkills/BringStarCore.prefab";
    static constexpr int CHARGE_ANIMATION_COUNT = 9;
    static constexpr float STAR_CORE_CREATION_MIN_DISTANCE = 13.0f;
    static constexpr float STAR_CORE_CREATION_MAX_DISTANCE = 23.0f;
    static constexpr float STAR_CORE_ABSORPTION_RANGE_RADIUS = 6.0f;
    static constexpr int STAR_CORE_MIN_TARGET_AMOUNT = 2;
    static constexpr int STAR_CORE_MAX_TARGET_AMOUNT = 10;
    static constexpr float EXP_MAGNET_CREATION_PERIOD = 60.0f;
    static constexpr float EXP_MAGNET_CREATION_RADIUS = 15.0f;

    void Begin(Stage& stage, Monster& owner) override;
    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage& stage, Monster& owner, Character* attacker) override;
    StrategyPtr OnDead(Stage& stage, Monster& owner) override;

    int AbsorbedStarCores() const { return _absorbedStarCores; }
    int TargetStarCores() const { return _targetStarCores; }
    const StarCoreDisplayer* GetStarCoreDisplayer() const { return _starCoreDisplayer.Get(); }
    int ChargeAnimationIndex() const { return _nextChargeAnimationIndex - 1; }
    bool IsNavigationArrowShown() const;

private:
    void InitializeChargeAnimation(Stage& stage, Monster& owner);
    void UpdateChargeAnimation(Monster& owner, float stageRunningTime);
    void SetChargeAnimation(Monster& owner, int chargeAnimationIndex);
    void UpdateStarCoreLogic(Stage& stage, Monster& owner, float now);
    void CreateStarCore(Stage& stage, const Monster& owner);
    void AbsorbStarCores(Stage& stage, PlayerCharacter& hero, Vec2 startPos, Vec2 endPos, float now);
    static void FlyStarCoreBody(Vec2 from, Vec2 to, float jumpPower, float flight);
    void LandStarCores(float now);
    void GiveStarCoreReward(Stage& stage);
    // The rocket's counter: cores taken in of those the next reward needs.
    void UpdateStarCoreCounter();
    void UpdateExpMagnetLogic(Stage& stage, const Monster& owner, float now);
    void UpdateNavigationArrow(Stage& stage, float now);

    std::optional<int> _navigationArrow;
    float _navigationArrowDisappearsAt = -MaxFloat;
    std::vector<float> _changeChargeAnimationsAts;
    int _nextChargeAnimationIndex = 0;
    Handle<StarCoreDisplayer> _starCoreDisplayer;
    float _createStarCoreAt = -MaxFloat;
    float _checkAbsorbedStarCoresAt = -MaxFloat;
    int _absorbedStarCores = 0;
    int _targetStarCores = STAR_CORE_MIN_TARGET_AMOUNT;
    float _createExpMagnetAt = -MaxFloat;

    struct FlyingStarCore {
        float LandsAt;
        Handle<PlayerCharacter> Bringer;
    };
    std::vector<FlyingStarCore> _flyingStarCores;
};

void RegisterDefenceMonsterAIs();

}  // namespace Vexel
