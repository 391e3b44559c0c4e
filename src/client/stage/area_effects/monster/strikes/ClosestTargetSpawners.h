// Invisible spawners that keep striking the hero nearest their boss: every interval one warned strike where that
// hero stands (a bolt, a rock, a tentacle), until the boss dies. And the tentacles themselves, which rise after their
// warning and hit each hero in their circle once while their animation plays.
#pragma once

#include <optional>

#include "client/stage/area_effects/monster/MovingMonsterBody.h"

namespace Engine {
class Rig;
}

namespace Vexel {

struct ClosestTargetSpawnerParameters {
    Character* Owner = nullptr;
    float Damage = 0;
    float AttackRadius = 0;
    float IndicatorDuration = 0;
    // The first strike comes one interval after the start.
    float CreateInterval = 0;
};

// Finds the closest hero that is alive and may be hit within the search distance and strikes there; with nobody
// there it tries again an interval later.
class ClosestTargetSpawner : public MovingMonsterBody {
public:
    void Initialize(const ClosestTargetSpawnerParameters& parameters);
    bool IsAlive() const override { return !IsOwnerDead(); }
    void UpdateLogic(Stage& stage, float deltaTime) override;

protected:
    virtual void Strike(Stage& stage, Vec2 position) = 0;

    ClosestTargetSpawnerParameters _use;

private:
    float _createAt = 0;
};

class LightningCreateObject : public ClosestTargetSpawner {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::LightningCreateObject);
    }

private:
    void Strike(Stage& stage, Vec2 position) override;
};

class DropStoneCreateObject : public ClosestTargetSpawner {
public:
    static constexpr float DropTime = 1;

    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::DropStoneCreateObject);
    }

private:
    void Strike(Stage& stage, Vec2 position) override;
};

class IntiTentacleCreateObject : public ClosestTargetSpawner {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::IntiTentacleCreateObject);
    }

private:
    void Strike(Stage& stage, Vec2 position) override;
};

class WoodTentacleCreateObject : public ClosestTargetSpawner {
public:
    void AllocateSharedResources() {
        MovingMonsterBody::AllocateSharedResources(AreaEffectType::WoodTentacleCreateObject);
    }

private:
    void Strike(Stage& stage, Vec2 position) override;
};

struct TentacleParameters {
    Character* Owner = nullptr;
    // The side of a tentacle with no owner, such as one a fallen boss's fireball still lays, and what made it.
    AllianceType Alliance = AllianceType::Monsters;
    std::optional<Shared::CharacterType> MadeBy;
    Vec2 Position;
    float Radius = 0;
    // Before the spot blinks; the Inca tentacle has none.
    float Delay = 0;
    float IndicatorDuration = 0;
    float Damage = 0;
};

// Rises when its warning is over and hits each hero once who is in its circle while it plays.
class Tentacle : public MovingMonsterBody {
public:
    static constexpr const char* AttackAnimationName = "tentacle";

    bool IsAlive() const override { return Now() <= _createdAt + _lifeTime; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

protected:
    void AllocateTentacle(AreaEffectType type, const char* bodyPath);
    void InitializeTentacle(const TentacleParameters& parameters);

    float _indicatorAt = MonsterBodies::Disarmed;
    float _indicatorDuration = 0;

private:
    Engine::Rig* _rig = nullptr;
    float _hitAt = 0;
};

class IntiTentacleObject : public Tentacle {
public:
    static constexpr const char* BodyPath = "Stages/Characters/SkeletalSkeletons/Inca/Inca_BossInti/IntiTentacle";

    void AllocateSharedResources() { AllocateTentacle(AreaEffectType::IntiTentacleObject, BodyPath); }
    // Its spot blinks at once.
    void Initialize(Stage& stage, const TentacleParameters& parameters);
};

class WoodTentacleObject : public Tentacle {
public:
    static constexpr const char* BodyPath = "Stages/AreaEffects/Public_tentacle";

    void AllocateSharedResources() { AllocateTentacle(AreaEffectType::WoodTentacleObject, BodyPath); }
    void Initialize(const TentacleParameters& parameters);
};

LightningCreateObject& CreateLightningCreateObject(Stage& stage, const ClosestTargetSpawnerParameters& parameters);
DropStoneCreateObject& CreateDropStoneCreateObject(Stage& stage, const ClosestTargetSpawnerParameters& parameters);
IntiTentacleCreateObject& CreateIntiTentacleCreateObject(Stage& stage,
                                                         const ClosestTargetSpawnerParameters& parameters);
WoodTentacleCreateObject& CreateWoodTentacleCreateObject(Stage& stage,
                                                         const ClosestTargetSpawnerParameters& parameters);
IntiTentacleObject& CreateIntiTentacleObject(Stage& stage, const TentacleParameters& parameters);
WoodTentacleObject& CreateWoodTentacleObject(Stage& stage, const TentacleParameters& parameters);

}  // namespace Vexel
