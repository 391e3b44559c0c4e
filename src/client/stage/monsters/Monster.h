// Every enemy on the arena: ordinary monsters, elites, bosses, goblins and summons. On top of the character it keeps
// its sheet row and the spawn's own values, its AI controller, the contact damage it deals to whoever touches it, a
// squash on every hit and what it drops on death. Monsters are pooled per type; `InitializeMonster` sets up each spawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Handle.h"
#include "base/Random.h"
#include "client/stage/characters/Character.h"
#include "client/stage/monsters/MonsterAI.h"
#include "engine/tween/ScaleSteps.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/types/DropItemType.h"

namespace Vexel {

class ActionBase;
class EmphasisCircle;
class ISummonedMonsterCommandSender;
class Monster;
class MonsterAnimationController;
class MonsterNameDisplayer;
class SpriteMonsterAnimationController;

using Shared::DropItemType;
using Shared::MonsterStaticData;

// What one spawn hands to its monster. Spawners build it only through the three factories.
struct MonsterInstanceInitialData {
    Vec2 SpawnPoint;
    float HpWeight = 1;
    float AttackPowerWeight = 1;
    float AttackRange = 0;
    std::int64_t DropExp = 0;
    std::int64_t DropGolds = 0;
    std::vector<DropItemType> DropItems;
    int ProjectileCount = 0;
    float ProjectileSpeed = 0;
    bool IsHitOnCollision = true;

    static MonsterInstanceInitialData CreateForStageMonster(Vec2 spawnPoint, float hpWeight, float attackPowerWeight,
                                                            std::int64_t dropExp, std::int64_t dropGolds,
                                                            std::vector<DropItemType> dropItems);
    // The summoner's own weights, and no drops.
    static MonsterInstanceInitialData CreateForSummonMonster(Vec2 spawnPoint, const Monster& summoner);
    static MonsterInstanceInitialData CreateForSummonedMonsterWithoutSummoner(Vec2 spawnPoint, float hpWeight,
                                                                              float attackPowerWeight);
};

class Monster : public Character {
public:
    Monster();
    ~Monster() override;

    void AllocateSharedResources(CharacterType characterType, const MonsterStaticData& row);
    void SetBodyPixelYOffset(float offsetPixel);

    // One stage spawn; the first strategy begins inside it, before the spawn's flags and drops are set.
    void InitializeMonster(AllianceType alliance, const MonsterStaticData& staticData,
                           const MonsterInstanceInitialData& initialData, Stage& stage, bool isBoss, bool isElite,
                           std::unique_ptr<MonsterAIBlackboardBase> aiBlackboard);

    // One summoned spawn: it stands being summoned for `summonTime`, then does as the returned sender tells it.
    ISummonedMonsterCommandSender& InitializeSummonMonster(AllianceType alliance, const MonsterStaticData& staticData,
                                                           const MonsterInstanceInitialData& initialData, Stage& stage,
                                                           float summonTime, bool isBoss);

    bool IsBigSizeMonster() const { return ColliderRadius() > 1; }
    float CollisionAttackDuration() const;
    float CollisionAttackPower() const;
    float SpecialAttackPower() const;
    float RangeAttackPower() const override { return SpecialAttackPower(); }
    float AttackRange() const { return _attackRange; }
    int ProjectileCount() const { return _projectileCount; }
    float ProjectileSpeed() const { return _projectileSpeed; }
    IMonsterAIEvent& AI() const;
    // Null before the first spawn.
    MonsterAIController* Controller() const { return _controller.IsInitialized() ? &_controller : nullptr; }

    void OnEnterredIntoStage(Stage& stage) override;
    void UpdateLogic(Stage& stage) override;
    void Move(Vec2 moveVector) override;
    void StopMovement() override;
    float Hitted(Stage& stage, Character* attacker, float inputDamage, bool isMinorHazardProjectile, Vec2 hitVector,
                 Vec2 hitPosition, const std::string& hitSoundPrefabPath) override;
    void CreateDamagePopup(Stage& stage, Character* attacker, Vec2 hitPosition, float finalDamage, Vec2 hitVector,
                           bool isAttack) override;
    void Dead(Stage& stage, Vec2 hitVector) override;
    void DisappearFromStage(Stage& stage) override { DisappearFromStage(stage, true); }
    void DisappearFromStage(Stage& stage, bool withDeadEffect);
    Shield& CreateShield() override;

    // Attacks. The action becomes the monster's current one; the `Try` forms start it only when the monster may.
    void Do(Stage& stage, std::unique_ptr<ActionBase> action);
    bool TryRangeAttack(Stage& stage, Character& target);
    bool TryPoisonousRangeAttack(Stage& stage, Character& target, float poisonousAreaEffectLifeTime,
                                 float poisonousAreaEffectRadius, float projectileLifeTime);
    void DoDashAction(Stage& stage, Character& target, float dashSpeed, float dashPreDaly, float dashDuration,
                      float dashPostDelay);
    // The row's projectile art, or the plain body when it names none.
    std::string ProjectileBodyPath() const;
    // The body's clips; null for a body without any, which cannot start the shared attack actions.
    MonsterAnimationController* Animator() const;
    // The frame-by-frame body that the dash, heal, drop-ship and forward-area attacks play on. Null, with an error
    // naming the attack, for a body of any other kind: such an attack does not start on it.
    SpriteMonsterAnimationController* SpriteAnimator(const char* attackName) const;

    void HitOnCollisionArea(Stage& stage, float now);
    void SetCheckHitOnCollisionArea(bool check) { _isCheckHitOnCollisionArea = check; }
    bool IsCheckHitOnCollisionArea() const { return _isCheckHitOnCollisionArea; }
    void CreateDropItem(DropItemType itemType, Stage& stage);

    // Markers: a circle under the monster and its name, in `Color::Red` or `Color::Blue`, and an arrow at the edge
    // of the screen while it is out of sight. Each is added once; death and leaving the stage remove all three.
    void AddEmphasisCircle(Color color);
    void RemoveEmphasisCircle();
    void AddMonsterNameDisplayer(Color color);
    void RemoveMonsterNameDisplayer();
    void AddNavigationArrow(Stage& stage, bool showAlways, const std::string& templatePath,
                            const std::string& iconText);
    void RemoveNavigationArrow();
    void RemoveMarkers();
    EmphasisCircle* Circle() const { return _emphasisCircle.Get(); }
    MonsterNameDisplayer* NameDisplayer() const { return _monsterNameDisplayer.Get(); }
    bool HasNavigationArrow() const { return static_cast<bool>(_removeNavigationArrow); }
    void PuttingBackToPool() override;

private:
    // What a frame reads, in the line where the character's last per-frame fields lie, ahead of the spawn's values
    // below. The controller is held in place, so that reaching the strategy costs no line of its own; each spawn starts
    // it afresh.
    mutable MonsterAIController _controller;
    float _lastCollisionAttackedAt = 0;
    // From the static data at the spawn, kept beside the last contact attack's time, so that the check of every frame
    // reads no line of the static data.
    float _collisionAttackDuration = 10;
    bool _isCheckHitOnCollisionArea = true;

public:
    MonsterStaticData StaticData;
    std::int64_t DropExp = 0;
    std::int64_t DropGolds = 0;
    std::vector<DropItemType> DropItems;
    float InitialHPWeight = 1;
    float InitialAttackPowerWeight = 1;

protected:
    std::unique_ptr<CharacterAnimationController> CreateCharacterAnimationController(
        Node& body, const std::string& skeletonDataPath) override;

private:
    void CopySpawnValues(const MonsterInstanceInitialData& initialData, bool isBoss, bool isElite, Random& random);
    Vec2 DropPoint(Stage& stage) const;
    void DropChapterBossEquipmentElements(Stage& stage);
    void StartHitSquash();

    // The body's bounce at the latest hit. A hit only starts a play of a constant row of steps, and a body at rest
    // leaves the frame's tweens nothing to look at.
    Engine::ScaleStepsHandle _hitSquash;
    float _attackRange = 0;
    int _projectileCount = 0;
    float _projectileSpeed = 0;
    Handle<EmphasisCircle> _emphasisCircle;
    Handle<MonsterNameDisplayer> _monsterNameDisplayer;
    std::function<void()> _removeNavigationArrow;
};

// Takes a monster of the type from the pool, initialises it for this spawn, places it and lets it enter the stage.
struct MonsterSpawn {
    AllianceType Alliance = AllianceType::Monsters;
    CharacterType Type = CharacterType::None;
    MonsterInstanceInitialData Data;
    bool IsBoss = false;
    bool IsElite = false;
    std::unique_ptr<MonsterAIBlackboardBase> Blackboard;
};
Monster& CreateMonster(Stage& stage, MonsterSpawn spawn);
// As `CreateMonster` for a monster that a summoner commands; it does not enter the stage by itself.
ISummonedMonsterCommandSender& SummonMonster(Stage& stage, const MonsterSpawn& spawn, float summonTime);

// Lets the character pool build monsters from their sheet rows.
void RegisterMonsters();

}  // namespace Vexel
