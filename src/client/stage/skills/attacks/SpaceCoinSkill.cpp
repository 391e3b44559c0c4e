/*
 * Runs a two-step attack from Update: a roll picks targets and faces and turns them into a chip
 * count, and the volley built from that state leaves CHIP_DELAY later. ThrowDice writes the faces
 * and _fireAmount, AnimateRoll shows them on the rigs, and ThrowChips spends them; a _fireAmount
 * other than 0 means that a volley is waiting. Activate takes three dice rigs from the pool and
 * adds the attack-speed modifier, and Deactivate must undo both. Faces are kept for the single die
 * and for the pair at once, and _isDoubleDice decides which are shown and counted.
 */
#include "client/stage/skills/attacks/SpaceCoinSkill.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "client/stage/skills/SkillBuilders.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"

namespace Vexel {

using Shared::DisguiseKitId;
using P = CustomParameterType;

namespace {

constexpr const char* ChipFolder = "Stages/Projectiles/Dice_Projectile/";

std::array<std::string, 6> Chips(const char* stem, bool weak) {
    std::array<std::string, 6> paths;
    for (int face = 1; face <= 6; ++face)
        paths[static_cast<std::size_t>(face - 1)] =
            Format("{0}{1}_{2}{3}", ChipFolder, stem, face, weak ? "_EffectWeak" : "");
    return paths;
}

// Faces 1 to 5 share one chip and face 6 alone gets the glowing one, in slot 5. The layout must
// match that of Chips, because ThrowChips indexes both by face - 1.
std::array<std::string, 6> PrinceChips(bool weak) {
    const std::string suffix = weak ? "_EffectWeak" : "";
    std::array<std::string, 6> paths;
    paths.fill(ChipFolder + std::string("PrinceChipNormal") + suffix);
    paths[5] = ChipFolder + std::string("PrinceChipGlow") + suffix;
    return paths;
}

}  // namespace

// Most tuning is read once here and stays fixed for the life of the skill object. ThrowDice asks
// _customParameters again for the gym, the bulked-up state and the guaranteed jackpots, so changes
// to those count from the next roll.
SpaceCoinSkill::SpaceCoinSkill(const SkillInputs& inputs)
    : SkillBase(inputs.Row),
      _characterStats(inputs.Stats),
      _customParameters(inputs.Parameters),
      _attackPowerRate(inputs.Row.Parameter1),
      _attackSpeedIncreaser(MakeModifier(inputs.Row.Parameter2, StatModType::Flat, this)) {
    const CustomParameterManager& p = inputs.Parameters;
    // The sum is cut to whole chips after the floats are added: 2 + 0.5 + 0.5 gives 3, where
    // cutting the terms first would give 2.
    _fireMinValue = static_cast<int>(inputs.Row.Parameter3 + p.GetParameterValue(P::SpaceCoinAdditionalMinAmount) +
                                     p.GetParameterValue(P::SpaceCoinAdditionalMinMaxAmount));
    _fireMaxValue = static_cast<int>(inputs.Row.Parameter4 + p.GetParameterValue(P::SpaceCoinAdditionalMinMaxAmount));
    _attackRange = inputs.Row.Parameter5;
    // The multiplier works on the chance with both adjustments in it: (0.05 + 0.02 - 0.01) * 2 =
    // 0.12. The bulked-up bonus joins later, in ThrowDice, and is not multiplied.
    _jackpotRatio = (inputs.Row.Parameter6 + p.GetParameterValue(P::IncreaseSpaceCoinJackpotPercent) -
                     p.GetParameterValue(P::DecreaseSpaceCoinJackpotPercent)) *
                    p.GetParameterValue(P::DoubleTheJackpot_MultiplyJackpotPercent);
    _gradeEffect_Dice777_ActivePercent = p.GetParameterValue(P::Dice777_ActivePercent);
    _gradeEffect_Dice777_Duration = p.GetParameterValue(P::Dice777_Duration);
    _gradeEffect_Dice777_AddChipAmount = p.GetParameterValue(P::Dice777_AddChipAmount);
    _increaseHitChancePercent = p.GetParameterValue(P::PercentIncreaseHitChanceOnSpaceCoinJackpot_Rate);
    _additionalJackpotFireCount = static_cast<int>(p.GetParameterValue(P::AdditionalSpaceCoinJackpotFireCount));
    _isSingleTargetIntensiveAttackActivated = p.GetParameterValue(P::SpaceCoinSingleTargetIntensiveAttack) != 0;
    _isDoubleDice = p.GetParameterValue(P::IsDoubleDice) != 0;
    _isGuaranteedJackpotOnSameDoubleDice = p.GetParameterValue(P::IsGuaranteedJackpotOnSameDoubleDice) != 0;
}

// TakeDice uses the die and the height, and Activate takes the chips with the player's weak-effect
// setting. A kit without a case here makes the activation throw.
SpaceCoinSkill::KitLook SpaceCoinSkill::LookFor(DisguiseKitId kit, bool weakEffects) {
    switch (kit) {
        case DisguiseKitId::Dice_Default:
        case DisguiseKitId::Dice_Album_Pudlo:
        case DisguiseKitId::Dice_Explorer_Yu:
            return {"Stages/ETCEffects/Dice_Number", 1.7f, Chips("Chip", weakEffects)};
        case DisguiseKitId::Dice_Mirel: return {"Stages/ETCEffects/Dice_Number", 1.8f, Chips("Punch", weakEffects)};
        case DisguiseKitId::Dice_Queen:
        case DisguiseKitId::Dice_Brisel: return {"Stages/ETCEffects/Dice_Number", 1.9f, Chips("Chip", weakEffects)};
        case DisguiseKitId::Dice_Prince: return {"Stages/ETCEffects/Dice_Prince_Number", 2, PrinceChips(weakEffects)};
        default:
            throw InvalidOperationException(Format(
                "스페이스 코인을 사용하는 플레이어 캐릭터의 변장 키트는 다이스여야 합니다. 현재 변장 키트: [{0}]",
                kit));
    }
}

// One draw from 0 to 99 is compared with running totals, so the order of the tests matters: 75 is
// past 68 but under 76 and gives 4.
int SpaceCoinSkill::GetRandomNumberFromDice(Random& random) {
    const int n = random.Range(0, 100);
    if (n < 50)
        return 1;
    if (n < 60)
        return 2;
    if (n < 68)
        return 3;
    if (n < 76)
        return 4;
    if (n < 85)
        return 5;
    return 6;
}

// Goes from minValue at face 1 to maxValue at face 6 in integer steps. With 2 and 7, face 3 gives
// 2 + 5 * 2 / 5 = 4, and a pair of 3 and 6 gives 2 + 4 + 5 = 11.
int SpaceCoinSkill::ChipsFor(int minValue, int maxValue, bool isDoubleDice, int face, int firstFace, int secondFace) {
    // Tested before the pair, whose faces are 7 too on a jackpot. One die or two pay the same: 5 *
    // 7 = 35 for a maximum of 7.
    if (face == JACKPOT_FACE)
        return JACKPOT_FIRE_RATIO * maxValue;
    const int d = maxValue - minValue;
    if (isDoubleDice)
        return (firstFace - 1) * d / 5 + 2 * minValue + (secondFace - 1) * d / 5;
    return minValue + d * (face - 1) / 5;
}

// A null die is skipped, so callers may run while no dice are held.
void SpaceCoinSkill::Play(Engine::Rig* die, const char* clip) {
    if (die)
        die->SetAnimation(0, clip, false);
}

// Three rigs are taken whichever mode is on. The two arrays run in step: the centre die, then the
// left and right of the pair. The path is stored so that PutBackDice returns the rigs under the
// same one.
void SpaceCoinSkill::TakeDice(PlayerCharacter& owner) {
    const KitLook look = LookFor(owner.DisguiseKitId());
    _diceObjectPath = look.Die;
    const Vec2 places[] = {{0, look.Height}, {-0.4f, look.Height}, {0.4f, look.Height}};
    Engine::Rig** dice[] = {&_diceObject, &_firstDoubleDiceObject, &_secondDoubleDiceObject};
    for (std::size_t i = 0; i < 3; ++i) {
        Engine::Rig& die = ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(_diceObjectPath);
        die.GetNode().SetParent(&owner.GetNode(), Keep::Local);
        die.GetNode().SetLocalScale(0.3f);
        die.GetNode().SetLocalPosition(places[i]);
        die.GetNode().SetActive(true);
        *dice[i] = &die;
    }
}

// Clearing the pointers makes a second call do nothing and keeps the other methods off rigs that
// are back in the pool.
void SpaceCoinSkill::PutBackDice() {
    for (Engine::Rig** die : {&_diceObject, &_firstDoubleDiceObject, &_secondDoubleDiceObject}) {
        if (*die)
            ResourcePool::Instance().PutBackInstance(_diceObjectPath, **die);
        *die = nullptr;
    }
}

void SpaceCoinSkill::ShowIdleDice() {
    Play(_diceObject, _isDoubleDice ? "die" : "appear");
    Play(_firstDoubleDiceObject, _isDoubleDice ? "appear" : "die");
    Play(_secondDoubleDiceObject, _isDoubleDice ? "appear" : "die");
}

// Zeroing _fireAmount drops a volley left over from an earlier activation. _throwActionCount is
// left alone, so the two fixed rolls of level 1 come once per skill object, not once per
// activation.
void SpaceCoinSkill::Activate(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::Activate(owner, stage, now);
    _characterStats.CharacterAttackSpeed.AddModifier(_attackSpeedIncreaser);
    TakeDice(owner);
    _fireAmount = 0;
    _targets.clear();
    _targetItem.reset();
    ShowIdleDice();
    // Needs TakeDice to have run, since _diceObject is not tested for null. Below level 2 the
    // first roll waits for the appear clip, or for nothing if the rig lacks it.
    const Engine::RigClip* appear = _diceObject->FindAnimation("appear");
    _diceThrowAt = now + (Level() < 2 ? (appear ? appear->Duration : 0) : 0.2f);
    // The first draw for bonus chips therefore comes a full _gradeEffect_Dice777_Duration after
    // the activation.
    _gradeEffectDice777ActiveAt = now;
    _addChipAmount = 0;
    _projectilePaths = LookFor(owner.DisguiseKitId(), stage.IsPlayerEffectWeakActivated()).Chips;
}

void SpaceCoinSkill::Deactivate(PlayerCharacter& owner, Stage& stage, float now) {
    // Read before the base call, which may change it. A second deactivation then does not remove
    // the modifier again.
    const bool wasActivated = IsActivated;
    SkillBase::Deactivate(owner, stage, now);
    if (!wasActivated)
        return;
    _characterStats.CharacterAttackSpeed.RemoveModifier(_attackSpeedIncreaser);
    PutBackDice();
    _targets.clear();
    _targetItem.reset();
}

void SpaceCoinSkill::OnPlayerCharacterDead(PlayerCharacter& owner, Stage& stage, float now) {
    // The dice roll over while they are still the hero's; the deactivation then gives them back.
    for (Engine::Rig* die : {_diceObject, _firstDoubleDiceObject, _secondDoubleDiceObject})
        Play(die, "die");
    SkillBase::OnPlayerCharacterDead(owner, stage, now);
    _isPlayerDead = true;
}

void SpaceCoinSkill::OnPlayerCharacterResurrected(PlayerCharacter& owner, Stage& stage, float now) {
    SkillBase::OnPlayerCharacterResurrected(owner, stage, now);
    _isPlayerDead = false;
    ShowIdleDice();
}

void SpaceCoinSkill::Update(PlayerCharacter& owner, Stage& stage, float now) {
    // A hero lower on the screen gets a higher order: y = 2 gives -205, y = -1 gives 95. This
    // stands above the death test, so the dice stay sorted for a fallen hero too.
    const int order = static_cast<int>(-100 * owner.Pos().Y - 5);
    for (Engine::Rig* die : {_diceObject, _firstDoubleDiceObject, _secondDoubleDiceObject})
        if (die)
            if (auto* renderer = die->GetNode().FindComponent<Engine::RigRenderer>())
                renderer->SetSorting(renderer->Layer, order);
    if (_isPlayerDead)
        return;
    // With nothing in range the method returns before _diceThrowAt moves on, so the search repeats
    // at the next update and the roll comes once something is near.
    if (now >= _diceThrowAt) {
        const float radius = _characterStats.AttackRangeDistanceRatio.Value() * _attackRange;
        _targets.clear();
        _targetItem.reset();
        std::vector<Character*> found;
        stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()), CircularTargetArea(owner.Pos(), radius),
                                   IsHittable, found);
        _targets.assign(found.begin(), found.end());
        // A breakable item counts only when no enemy was found. Its position is stored rather than
        // the item, so the aim remains even if the item breaks before the chips fly.
        if (found.empty()) {
            IStageBreakableItem* item = owner.FindClosestBreakableItemObjectExceptFence(stage, radius);
            if (!item)
                return;
            _targetItem = item->Position();
        }
        EngineGlobal::Sounds().PlayBySoundTemplate(DICE_ROLL_SFX_PATH, owner.Pos());
        ThrowDice(owner, stage);
        _diceThrowAt = now + THROW_DICE_PERIOD / _characterStats.CharacterAttackSpeed.Value();
        _fireAt = now + CHIP_DELAY;
        // While the bonus time runs, rolls leave _addChipAmount as it is. After that a roll draws
        // again: a win sets the chips and restarts the time, a loss clears them and lets the next
        // roll draw too. With a duration of 5 s, a win at 10 s covers the rolls before 15 s. The
        // draw still counts for this roll's volley, because ThrowChips adds the chips.
        if (now >= _gradeEffectDice777ActiveAt + _gradeEffect_Dice777_Duration) {
            if (stage.GetRandom().Value() <= _gradeEffect_Dice777_ActivePercent) {
                _addChipAmount = _gradeEffect_Dice777_AddChipAmount;
                _gradeEffectDice777ActiveAt = now;
            } else {
                _addChipAmount = 0;
            }
        }
    }
    // ThrowChips zeroes _fireAmount, so a roll is paid out once. A roll worth 0 chips throws
    // nothing, not even its bonus chips.
    if (now > _fireAt && _fireAmount != 0) {
        ThrowChips(stage, owner);
        if (IHeroConditionalEffects* effects = owner.ConditionalEffects())
            effects->OnBasicSkillUsed(owner, stage);
    }
}

void SpaceCoinSkill::ThrowDice(PlayerCharacter& owner, Stage& stage) {
    Random& random = stage.GetRandom();
    int minValue = _fireMinValue;
    int maxValue = _fireMaxValue;
    float jackpotChance = _jackpotRatio;
    if (_customParameters.GetParameterValue(P::IsInGym) != 0) {
        const int more = static_cast<int>(_customParameters.GetParameterValue(P::IncreaseSpaceCoinMinMaxAmountInGym));
        minValue += more;
        maxValue += more;
    }
    if (_customParameters.GetParameterValue(P::IsBulkedUp) != 0)
        jackpotChance += _customParameters.GetParameterValue(P::IncreaseSpaceCoinBulkedUpJackpotRate);
    bool jackpot = false;
    const auto drawFaces = [&] {
        _randomIndex = GetRandomNumberFromDice(random);
        _firstDoubleDiceRandomIndex = GetRandomNumberFromDice(random);
        _secondDoubleDiceRandomIndex = GetRandomNumberFromDice(random);
    };
    if (IsTranscendent()) {
        // A guaranteed jackpot is spent before luck is tried, and it loads no new ones, so a run
        // of them ends.
        if (static_cast<int>(_customParameters.GetParameterValue(P::GuaranteedJackpotFireCount)) >= 1) {
            jackpot = true;
            _customParameters.DecreaseParameterValue(P::GuaranteedJackpotFireCount, 1);
        } else if (jackpotChance >= random.Value()) {
            // Luck loads the guaranteed count: with _additionalJackpotFireCount at 2, the next two
            // rolls are jackpots as well.
            jackpot = true;
            _customParameters.ChangeParameterValue(P::GuaranteedJackpotFireCount,
                                                   static_cast<float>(_additionalJackpotFireCount));
        } else {
            drawFaces();
            // A matching pair is paid as an ordinary pair now and loads one guaranteed jackpot
            // more than luck does, 3 where that gives 2.
            if (_isDoubleDice && _isGuaranteedJackpotOnSameDoubleDice &&
                _firstDoubleDiceRandomIndex == _secondDoubleDiceRandomIndex)
                _customParameters.ChangeParameterValue(P::GuaranteedJackpotFireCount,
                                                       static_cast<float>(_additionalJackpotFireCount + 1));
        }
    } else if (Level() == 1 && _throwActionCount < 2) {
        // The first two rolls at level 1 are fixed. With limits of 2 and 7 they give 2 chips, or 0
        // + 4 + 5 = 9 for the pair.
        _randomIndex = 1;
        _firstDoubleDiceRandomIndex = 1;
        _secondDoubleDiceRandomIndex = 6;
    } else {
        drawFaces();
    }
    // The jackpot branches draw no faces, so the old ones must be replaced. The pair needs the 7
    // as well, because ThrowChips picks chips by its faces while they are 6 or less.
    if (jackpot)
        _randomIndex = _firstDoubleDiceRandomIndex = _secondDoubleDiceRandomIndex = JACKPOT_FACE;
    _fireAmount = ChipsFor(minValue, maxValue, _isDoubleDice, _randomIndex, _firstDoubleDiceRandomIndex,
                           _secondDoubleDiceRandomIndex);
    ++_throwActionCount;
    AnimateRoll(jackpot);
    static_cast<void>(owner);
}

void SpaceCoinSkill::AnimateRoll(bool jackpot) {
    if (!_diceObject)
        return;
    const auto rollTo = [](Engine::Rig* die, int face) {
        die->SetAnimation(0, Format("{0}_start", face), false);
        die->AddAnimation(0, Format("{0}_loop", face), false);
        die->AddAnimation(0, "appear", false, 1.35f);
    };
    if (_isDoubleDice) {
        if (jackpot) {
            // The pair returns after the centre die has played the clip twice. For a clip of 0.8 s
            // the delay is 2 * 0.8 + 1.35 = 2.95 s; a missing clip counts as 0.
            const Engine::RigClip* clip = _diceObject->FindAnimation("jackpot");
            const float jackpotLength = clip ? clip->Duration : 0;
            _diceObject->SetAnimation(0, "jackpot", false);
            _diceObject->AddAnimation(0, "jackpot", false);
            _diceObject->AddAnimation(0, "die", false, 1.35f);
            for (Engine::Rig* die : {_firstDoubleDiceObject, _secondDoubleDiceObject}) {
                die->SetAnimation(0, "die", false);
                die->AddAnimation(0, "appear", false, 2 * jackpotLength + 1.35f);
            }
        } else {
            Play(_diceObject, "die");
            rollTo(_firstDoubleDiceObject, _firstDoubleDiceRandomIndex);
            rollTo(_secondDoubleDiceObject, _secondDoubleDiceRandomIndex);
        }
        return;
    }
    Play(_firstDoubleDiceObject, "die");
    Play(_secondDoubleDiceObject, "die");
    if (jackpot) {
        _diceObject->SetAnimation(0, "jackpot", false);
        _diceObject->AddAnimation(0, "jackpot", false);
        _diceObject->AddAnimation(0, "appear", false, 1.35f);
    } else {
        rollTo(_diceObject, _randomIndex);
    }
}

void SpaceCoinSkill::ThrowChips(Stage& stage, PlayerCharacter& owner) {
    Random& random = stage.GetRandom();
    const bool jackpot = _randomIndex == JACKPOT_FACE;
    int hitChances = 1;
    if (jackpot) {
        EngineGlobal::Sounds().PlayBySoundTemplate(DICE_JACKPOT_SFX_PATH, owner.Pos());
        if (random.Value() <= _increaseHitChancePercent)
            hitChances = 3;
    }
    EngineGlobal::Sounds().PlayBySoundTemplate(DICE_CHIP_SFX_PATH, owner.Pos());
    const float damage = CombatSystem::CalculateCharacterBasicAttackDamage(_characterStats, _attackPowerRate);
    const float knockBack = CombatSystem::CalculateCharacterAttackKnockBackPower(_characterStats, KNOCKBACK_POWER);
    const float rangeRatio = _characterStats.AttackRangeDistanceRatio.Value();
    const float speed = _characterStats.ProjectileMoveSpeedIncreaseRate.Value() * PROJECTILE_MOVE_SPEED;
    // Targets whose handle no longer resolves drop out. If none remain there is no stored item
    // either, since an item is looked up only without enemies, and the chips fly in random
    // directions.
    std::vector<Character*> targets;
    for (const CharacterHandle& target : _targets)
        if (Character* alive = target.Get())
            targets.push_back(alive);
    // A pair chooses between its two faces anew for each chip. A jackpot mixes the six chips,
    // since its face 7 would point past the end of the array.
    const auto chipPath = [&] {
        if (_isDoubleDice && _firstDoubleDiceRandomIndex <= 6 && _secondDoubleDiceRandomIndex <= 6)
            return _projectilePaths[static_cast<std::size_t>(
                (random.Value() < 0.5f ? _firstDoubleDiceRandomIndex : _secondDoubleDiceRandomIndex) - 1)];
        return _projectilePaths[static_cast<std::size_t>(jackpot ? random.Range(0, 6) : _randomIndex - 1)];
    };
    const auto fire = [&](Vec2 direction, float collidingRadius, float chipDamage, float chipSpeed) {
        ProjectileObject& chip = CreateProjectile(stage, {chipPath(),
                                                          owner.Pos() + random.InsideUnitCircle() * 0.2f,
                                                          {.Alliance = owner.Alliance(),
                                                           .Owner = &owner,
                                                           .BaseDamage = chipDamage,
                                                           .KnockBackPower = knockBack,
                                                           .Direction = direction,
                                                           .Speed = chipSpeed,
                                                           .CollidingRadius = collidingRadius,
                                                           .AliveDistance = PROJECTILE_ALIVE_DISTANCE,
                                                           .HitChances = hitChances,
                                                           .HitSoundPrefabPath = StaticData().SkillHitSFXPath}});
        chip.GetNode().SetLocalScale(collidingRadius);
        chip.FadeBodyTo(stage.EffectAlpha());
    };
    const auto randomDirection = [&] {
        const Vec2 point = random.InsideUnitCircle();
        return point.SqrMagnitude() == 0 ? Vec2{0, 1} : point.Normalized();
    };
    if (!_isSingleTargetIntensiveAttackActivated) {
        // The bonus is a float, and a fraction adds a whole chip: 4 + 1.5 = 5.5 runs k from 0 to
        // 5, which makes 6 chips.
        for (int k = 0; _addChipAmount + static_cast<float>(_fireAmount) > static_cast<float>(k); ++k) {
            Vec2 direction;
            if (!targets.empty()) {
                Character* target =
                    targets[static_cast<std::size_t>(random.Range(0, static_cast<int>(targets.size())))];
                // The scatter grows with k: the first chip is aimed straight at its target, the
                // fifth up to 0.95 * 4 = 3.8 units off.
                direction = (target->Pos() + random.InsideUnitCircle() * 0.95f * static_cast<float>(k) - owner.Pos())
                                .Normalized();
            } else if (_targetItem) {
                direction = (*_targetItem - owner.Pos()).Normalized();
                // The rest of the volley flies anywhere.
                _targetItem.reset();
            } else {
                direction = randomDirection();
            }
            if (direction.SqrMagnitude() == 0)
                direction = randomDirection();
            fire(direction, rangeRatio * COLLIDING_RADIUS, damage, speed);
        }
    } else {
        Vec2 aim;
        if (!targets.empty())
            aim = (Stage::FindClosestCharacterFromPosition(owner.Pos(), targets)->Pos() - owner.Pos()).Normalized();
        else if (_targetItem) {
            aim = (*_targetItem - owner.Pos()).Normalized();
            _targetItem.reset();
        }
        if (aim.SqrMagnitude() == 0)
            aim = randomDirection();
        const float spread = jackpot ? 37.0f : 17.0f;
        for (int k = 0; _addChipAmount + static_cast<float>(_fireAmount) > static_cast<float>(k); ++k) {
            // Speeds from 19.2 to 35.2 at a rate of 1 stretch the volley along its path. These
            // chips are also smaller, 0.7 * 0.45 = 0.315 at a range ratio of 1, and deal three
            // quarters of the damage.
            const float speedFactor = random.Range(0.6f, 1.1f);
            fire(aim.Rotated(random.Range(-spread, spread)), rangeRatio * 0.7f * COLLIDING_RADIUS, 0.75f * damage,
                 speed * speedFactor);
        }
    }
    // Without this Update would throw the same volley again at its next call.
    _fireAmount = 0;
}

void AddSpaceCoinSkill(SkillBuilders& builders) {
    builders.Builders[Shared::SkillId::SpaceCoin] = Build<SpaceCoinSkill>;
}

}  // namespace Vexel
