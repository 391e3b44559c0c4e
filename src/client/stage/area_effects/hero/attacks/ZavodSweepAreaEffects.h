// Zavod's tentacles, each striking once at the "hit" event of its clip: the sweep, a strip reaching out from the hero's
// centre in one direction; the transcendent sweep, one wider body that strikes a strip in each of its directions; the
// vertical slam, an upright strip rising from a point, which may heal the hero by the enemies it hits; and the ominous
// strike, a circle that pushes enemies away from the hero. The two sweeps ride on the hero and take their strips from
// where the hero stands at the hit.
#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/area_effects/hero/AnimationStrike.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class PlayerCharacter;

// An attack direction of a sweep: its angle in degrees and its unit vector.
using SweepDirection = std::pair<float, Vec2>;

struct ZavodSweepHit {
    float Damage = 0;
    float AreaRatio = 1;
    float KnockBackPower = 0;
    // 0 or less: nobody is stunned.
    float NormalMonsterStunDuration = 0;
    std::string HitSoundPrefabPath;
};

class ZavodSweepAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr float BaseAttackAreaWidth = 5;
    static constexpr float BaseAttackAreaHeight = 0.75f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(AllianceType alliance, PlayerCharacter& owner, Vec2 attackDirection, const ZavodSweepHit& hit);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    void AttackToTargetArea(Stage& stage);

    Handle<Character> _owner;
    AnimationStrike _attackEffectBody;
    Vec2 _attackDirection;
    Vec2 _attackSize;
    ZavodSweepHit _use;
    CombatSystem::CharacterSet _hittedCharacters;
};

class ZavodSweepTranscandentObject final : public AreaEffectObjectBase {
public:
    static constexpr float BaseAttackAreaWidth = 7;
    static constexpr float BaseAttackAreaHeight = 1.4f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(AllianceType alliance, PlayerCharacter& owner, Vec2 imageDirection, const ZavodSweepHit& hit,
                    const std::vector<SweepDirection>& directions);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    void AttackToTargetArea(Stage& stage);

    Handle<Character> _owner;
    AnimationStrike _attackEffectBody;
    Vec2 _imageDirection;
    Vec2 _attackSize;
    ZavodSweepHit _use;
    // The skill's own list: it is rewritten by the skill's next attack only, which comes after this strike.
    const std::vector<SweepDirection>* _directions = nullptr;
};

struct ZavodSweepVerticalHit {
    Vec2 AttackPosition;
    float Damage = 0;
    float AreaRatio = 1;
    float KnockBackPower = 0;
    // A fraction of the hero's maximum HP per enemy hit; 0 or less heals nothing.
    float HpDrainPercent = 0;
    std::string HitSoundPrefabPath;
};

class ZavodSweepVerticalObject final : public AreaEffectObjectBase {
public:
    const Vec2 DEFAULT_ATTACK_AREA{1, 3.5f};

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, const ZavodSweepVerticalHit& hit);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    Vec2 AttackArea() const { return _attackArea; }

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    void AttackToTargetArea(Stage& stage);

    AnimationStrike _attackEffectBody;
    CombatSystem::CharacterSet _hittedMonsters;
    Handle<Character> _owner;
    ZavodSweepVerticalHit _use;
    Vec2 _attackArea;
    bool _isAlive = false;
};

class ZavodOminousAttackAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/ZavodOminousAttack/ZavodOminousAttack";
    static constexpr float BODY_RADIUS = 1;

    void AllocateSharedResources();
    void Initialize(Character& owner, Vec2 attackPosition, float radius, float damage, float knockBackPower);
    bool IsAlive() const override { return _isAlive; }
    void UpdateLogic(Stage& stage, float deltaTime) override;

private:
    AnimationStrike _attackEffectBody;
    Handle<Character> _owner;
    Vec2 _attackPosition;
    float _radius = 0;
    float _damage = 0;
    float _knockBackPower = 0;
    bool _isAlive = false;
};

ZavodSweepAreaEffectObject& CreateZavodSweepObject(Stage& stage, AllianceType alliance, PlayerCharacter& owner,
                                                   Vec2 attackDirection, const ZavodSweepHit& hit);
ZavodSweepTranscandentObject& CreateZavodSweepTranscendentObject(Stage& stage, AllianceType alliance,
                                                                 PlayerCharacter& owner, Vec2 imageDirection,
                                                                 const ZavodSweepHit& hit,
                                                                 const std::vector<SweepDirection>& directions);
ZavodSweepVerticalObject& CreateZavodSweepVerticalObject(Stage& stage, PlayerCharacter& owner,
                                                         const ZavodSweepVerticalHit& hit);
ZavodOminousAttackAreaEffectObject& CreateZavodOminousAttackAreaEffectObject(Stage& stage, Character& owner,
                                                                             Vec2 attackPosition, float radius,
                                                                             float damage, float knockBackPower);

}  // namespace Vexel
