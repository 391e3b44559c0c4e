// The giant octopus stands at one side of the arena facing the other and glides only up and down. On its first
// idle it calls in its mirror image on the far side, chained to it so that the pair share one life. It strikes a
// circle in front of it, sweeps a water laser, shoots ink, and glides after the hero's height when the hero is
// close in front.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Clones.h"
#include "client/bosses/sea/SeaSkills.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

bool FacesRight(BossSkill& skill) {
    return skill.Animator().Body().IsFlippedX();
}

void GiantOctopusTentacleShockWaveAction(BossSkill& skill) {
    static constexpr float AttackRadius = 7;
    const float damage = skill.Owner().RangeAttackPower();
    skill.Play("attack01_ready");
    const float hit = skill.Play("attack01").Hit();
    const Vec2 offset{FacesRight(skill) ? 10.0f : -10.0f, 0};
    CreateCircularAttackRangeIndicator(skill.GetStage(), skill.Owner().Pos() + offset, AttackRadius,
                                       hit - skill.Start());
    skill.At(hit, [offset, damage](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Feet() + offset, AttackRadius),
                                      cast.Owner(), {.Damage = damage});
    });
}

}  // namespace

void FireGiantOctopusWaterLaser(BossSkill& skill, float delay, float damage) {
    FireWaterLaser(skill,
                   {.Ready = "attack02_03_ready",
                    .Hold = "attack02_03_idle",
                    .Attack = "attack02",
                    .Delay = delay,
                    .BeamScale = 0.8f,
                    .Distance = 17,
                    .Thickness = 1,
                    .Sweep = FacesRight(skill) ? -120.0f : 120.0f},
                   damage);
}

namespace {

void GiantOctopusWaterLaserAction(BossSkill& skill) {
    FireGiantOctopusWaterLaser(skill, 1, skill.Owner().RangeAttackPower());
}

void GiantOctopusInkShootAction(BossSkill& skill) {
    ShootInk(skill,
             {.Ready = "attack02_03_ready",
              .Hold = "attack02_03_idle",
              .Attack = "attack03",
              .Delay = 1,
              .FireBone = "head3"},
             0.5f * skill.Owner().RangeAttackPower(), 6, 5);
}

// Straight up or down along its own x to the height the aim gives, at its move speed, without walking.
void GlideTo(BossSkill& skill, std::function<Vec2(Cast&)> aim) {
    Monster& owner = skill.Owner();
    skill.OpenEnded();
    Cast now = skill.Present();
    const Vec2 first = aim(now);
    if (owner.Pos().Y < first.Y)
        skill.Show("move_u", true);
    else if (owner.Pos().Y > first.Y)
        skill.Show("move_d", true);
    skill.During({.Start = skill.Start(), .End = ActionBase::INFINITE}, [&skill, &owner, aim](Cast& cast) {
        const Vec2 to = aim(cast);
        const float distance = Distance(owner.Pos(), to);
        const Vec2 way = (to - owner.Pos()).Normalized();
        const Vec2 step = way * (cast.Delta * owner.Stats().MoveSpeedValue());
        // A goal too near to give a way (a push can leave the body a hair's breadth off it) is reached: else the
        // step would be nothing and the glide would never end.
        if (distance <= step.Magnitude() || way == Vec2{}) {
            owner.GetNode().SetPosition(to);
            skill.Finish();
            return;
        }
        owner.GetNode().Translate(step);
    });
}

}  // namespace

// After the hero's height, kept where the whole body stays within the stage's height.
void GiantOctopusMoveAction(BossSkill& skill) {
    const float limit = (skill.GetStage().StaticData().Height - 2 * skill.Owner().ColliderRadius()) / 2;
    GlideTo(skill, [limit](Cast& cast) { return Vec2{cast.Feet().X, Clamp(cast.TargetPos().Y, -limit, limit)}; });
}

namespace {

// As a fight begins: to a random height within 5 of the middle.
void GiantOctopusOpeningMoveAction(BossSkill& skill) {
    const Vec2 to{skill.Owner().Pos().X, skill.GetStage().GetRandom().Range(-5.0f, 5.0f)};
    GlideTo(skill, [to](Cast&) { return to; });
}
// Named as the other glide: both are its one move.
const SkillDefinition OpeningMove{"Move", GiantOctopusOpeningMoveAction};

enum class BodyDirectionType { Left, Right };

// The pair share one life: when this one falls, idle or fighting, so does its partner, unless it is gone already.
void KillPartner(Stage& stage, CharacterHandle& partner) {
    if (Character* alive = partner.Get(); alive && !alive->IsDead())
        alive->ForceKillSelf(stage);
    partner = {};
}
constexpr std::size_t Move = 3;
constexpr float MoveCoolTime = 1.5f;
constexpr float MoveActionPriorityRange = 5;

StrategyPtr CreateIdle(const BossRow& row, BodyDirectionType side, bool summonsPartner, CharacterHandle partner);

class BossVikingGiantOctopusCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    BossVikingGiantOctopusCombatAIStrategy(const BossRow& row, BodyDirectionType side, CharacterHandle partner)
        : _row(row), _bodyDirectionType(side), _partner(std::move(partner)) {}

    void Begin(Stage& stage, Monster& owner) override {
        _nextSkillCheckFlag = DrawSkill(_skillCheckFlags, NoSkill, stage.GetRandom());
        _globalSkillCoolEndAt = -_row.CoolTime;
        StartBossSkill(stage, owner, FindBossTarget(stage, owner, _row.Family), OpeningMove);
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        if (!owner.Action().IsIdle())
            return nullptr;
        Character* target = FindBossTarget(stage, owner, _row.Family);
        if (!target)
            return CreateIdle(_row, _bodyDirectionType, false, _partner);
        const float now = GameTime::Now();
        if (_skillEndCheckFlag != NoSkill) {
            if (_skillEndCheckFlag == Move)
                _moveEndAt = now;
            else
                _globalSkillCoolEndAt = now + _row.CoolTime;
            _skillEndCheckFlag = NoSkill;
        }
        const bool mayMove = now >= _moveEndAt + MoveCoolTime;
        if (std::abs(target->Pos().X - owner.Pos().X) < MoveActionPriorityRange && mayMove)
            _nextSkillCheckFlag = Move;
        if ((now > _globalSkillCoolEndAt && _nextSkillCheckFlag != Move) || (mayMove && _nextSkillCheckFlag == Move))
            Start(stage, owner, *target);
        return nullptr;
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

    StrategyPtr OnDead(Stage& stage, Monster&) override {
        KillPartner(stage, _partner);
        return nullptr;
    }

private:
    // The next is drawn once this one has begun, since a skill may draw from the same random as it begins; after a
    // glide any of the three may come.
    void Start(Stage& stage, Monster& owner, Character& target) {
        _skillEndCheckFlag = _nextSkillCheckFlag;
        StartBossSkill(stage, owner, &target, _row.Skills[_nextSkillCheckFlag]);
        _nextSkillCheckFlag =
            DrawSkill(_skillCheckFlags, _skillEndCheckFlag == Move ? NoSkill : _skillEndCheckFlag, stage.GetRandom());
    }

    const BossRow& _row;
    BodyDirectionType _bodyDirectionType;
    CharacterHandle _partner;
    std::vector<std::size_t> _skillCheckFlags{0, 1, 2};
    std::size_t _skillEndCheckFlag = NoSkill;
    std::size_t _nextSkillCheckFlag = NoSkill;
    float _globalSkillCoolEndAt = 0;
    float _moveEndAt = 0;
};

class BossVikingGiantOctopusIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    BossVikingGiantOctopusIdleAIStrategy(const BossRow& row, BodyDirectionType side, bool summonsPartner,
                                         CharacterHandle partner)
        : _row(row),
          _bodyDirectionType(side),
          _isNeedSummonLeftDirectionOctopus(summonsPartner),
          _partner(std::move(partner)) {}

    void Begin(Stage& stage, Monster& owner) override {
        _aiBeginAt = GameTime::Now();
        owner.StopMovement();
        owner.AnimationController().UpdateBodyDirectionByMoveDirection(
            _bodyDirectionType == BodyDirectionType::Right ? Vec2{1, 0} : Vec2{-1, 0});
        _waitingDuration = stage.GetRandom().Range(1.0f, 3.0f);
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        if (_isNeedSummonLeftDirectionOctopus && !_isSummon)
            SummonPartner(stage, owner);
        Character* target = FindBossTarget(stage, owner, _row.Family);
        if (target && GameTime::Now() > _aiBeginAt + _waitingDuration)
            return std::make_unique<BossVikingGiantOctopusCombatAIStrategy>(_row, _bodyDirectionType, _partner);
        return nullptr;
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnDead(Stage& stage, Monster&) override {
        KillPartner(stage, _partner);
        return nullptr;
    }

private:
    // Its mirror image at the other side, facing back, whose hits fall on this one.
    void SummonPartner(Stage& stage, Monster& owner) {
        _isSummon = true;
        _partner = SummonChainedTwin(stage, owner, {-owner.Pos().X, owner.Pos().Y},
                                     CreateIdle(_row, BodyDirectionType::Left, false, {}));
    }

    const BossRow& _row;
    BodyDirectionType _bodyDirectionType;
    bool _isNeedSummonLeftDirectionOctopus;
    CharacterHandle _partner;
    bool _isSummon = false;
    float _aiBeginAt = 0;
    float _waitingDuration = 0;
};

StrategyPtr CreateIdle(const BossRow& row, BodyDirectionType side, bool summonsPartner, CharacterHandle partner) {
    return std::make_unique<BossVikingGiantOctopusIdleAIStrategy>(row, side, summonsPartner, std::move(partner));
}

}  // namespace

StrategyPtr CreateGiantOctopusIdle(const BossRow& row) {
    return CreateIdle(row, BodyDirectionType::Right, true, {});
}

extern const BossRow GiantOctopusBoss{.Name = "GiantOctopus",
                                      .AIType = MonsterAIType::VikingGiantOctopusAI,
                                      .Skills = {{"TentacleShockWave", GiantOctopusTentacleShockWaveAction},
                                                 {"WaterLaser", GiantOctopusWaterLaserAction},
                                                 {"InkShoot", GiantOctopusInkShootAction},
                                                 {"Move", GiantOctopusMoveAction}},
                                      .Mover = BossMover::Stand,
                                      .OwnIdle = CreateGiantOctopusIdle};

}  // namespace Vexel
