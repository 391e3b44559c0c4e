// The hard Minglu fights from the middle of his formation, never walking: three lanes of fire pillars across the
// arena, three waves of pillar rays into a sector towards the hero, five shield soldiers called to a circle round the
// arena's centre, and two fast rings of bouncing blades; every ten seconds of a fight his archers loose a volley.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/bosses/three_kingdoms/MingluFormation.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// What the boss keeps across its strategies: whether the formation has been called in, and the formation itself.
struct BossMingluAIBlackboard final : MonsterAIBlackboardBase {
    bool HasSummoned = false;
    MingluFormation Formation;
};

// Two pillar diameters to a step; a side shorter than one diameter still has one step.
int GetHorizontalAmount(const Rect& arena, float radius) {
    return static_cast<int>(arena.Width / (2 * radius));
}
int GetVerticalAmount(const Rect& arena, float radius) {
    return static_cast<int>(arena.Height / (2 * radius));
}

// A column in each half of the arena, each down the middle of a random quarter of it, and a row along a random
// quarter of its height; all three are marked from the start until the fire clip's hit, when each fills with a lane
// two pillars wide, step after step 0.2 s apart, the columns from the top and the row from the left.
void EraHard_Boss_MingluFirePillarAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AREA_EFFECT_RADIUS = 2, AREA_EFFECT_DELAY = 0.2f,
                           INDICATOR_DURATION = 0, BURN_DAMAGE_COEFFICIENT = 0.5f, BURN_DURATION = 2;
    static constexpr float R = AREA_EFFECT_RADIUS;
    skill.Play("attack01_ready");
    const Span fire = skill.Play("attack01_fire");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float x0 = arena.XMin(), y0 = arena.YMin(), w = arena.Width, h = arena.Height;
    const float c = static_cast<float>(now.Dice().Range(0, 2));
    const float e = static_cast<float>(now.Dice().Range(2, 4));
    const float row = static_cast<float>(now.Dice().Range(0, 4));
    struct Lanes {
        Vec2 LeftSideVertical, RightSideVertical, Horizontal;
    };
    const Lanes lanes{.LeftSideVertical = {x0 + 0.25f * w * c + 0.125f * w, y0 + h - R},
                      .RightSideVertical = {x0 + 0.25f * w * e + 0.125f * w, y0 + h - R},
                      .Horizontal = {x0 + R, y0 + 0.25f * h * row + 0.125f * h}};
    skill.After(skill.Start(), [lanes, warning = fire.Hit() - skill.Start()](Cast& cast) {
        const Rect area = cast.Arena();
        const float down = 2 * R * static_cast<float>(GetHorizontalAmount(area, R) + 1);
        const float across = 2 * R * static_cast<float>(GetVerticalAmount(area, R) + 1);
        auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
        for (const Vec2 top : {lanes.LeftSideVertical, lanes.RightSideVertical})
            indicators.CreateSquareAttackRangeIndicator({top.X, top.Y + R - down / 2}, 4 * R, down, 0, warning);
        const Vec2 left = lanes.Horizontal;
        indicators.CreateSquareAttackRangeIndicator({left.X - R + across / 2, left.Y}, across, 4 * R, 0, warning);
    });
    skill.After(fire.Hit(), [lanes](Cast& cast) {
        const auto pillar = [&cast](Vec2 at, int step) {
            CreateFirePillarAreaEffectObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .Position = at,
                                              .Delay = AREA_EFFECT_DELAY * static_cast<float>(step),
                                              .IndicatorDuration = INDICATOR_DURATION,
                                              .Radius = AREA_EFFECT_RADIUS,
                                              .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .BurnDamage = cast.SpecialAttack() * BURN_DAMAGE_COEFFICIENT,
                                              .BurnDuration = BURN_DURATION});
        };
        const Rect area = cast.Arena();
        const Vec2 l = lanes.LeftSideVertical, r = lanes.RightSideVertical, o = lanes.Horizontal;
        for (int i = 0; i <= GetHorizontalAmount(area, R); ++i) {
            const float down = 2 * R * static_cast<float>(i);
            pillar({l.X - R, l.Y - down}, i);
            pillar({l.X + R, l.Y - down}, i);
            pillar({r.X - R, r.Y - down}, i);
            pillar({r.X + R, r.Y - down}, i);
        }
        for (int j = 0; j <= GetVerticalAmount(area, R); ++j) {
            const float along = 2 * R * static_cast<float>(j);
            pillar({o.X + along, o.Y - R}, j);
            pillar({o.X + along, o.Y + R}, j);
        }
    });
}

namespace FirePillarWave {
constexpr float READY_ANIMATION_DURATION = 0.8f, ATTACK_ANIMATION_DURATION = 0.6f,
                FIRE_PILLAR_WAVE_ATTACK_DAMAGE_RATIO = 1.5f, FIRE_PILLAR_WAVE_ATTACK_BURN_DAMAGE_RATIO = 0.33f,
                FIRE_PILLAR_WAVE_ATTACK_BURN_DURATION = 2, INDICATOR_DURATION = 0.5f, INDICATOR_TIME_INTERVAL = 0.15f,
                INDICATOR_RADIUS = 1.5f, INDICATOR_INTERVAL_DISTANCE = 3, SECTOR_ANGLE = 120;
constexpr int FIRE_PILLAR_WAVE_ATTACK_AMOUNT = 4, FIRE_PILLAR_WAVE_ATTACK_CHAIN_COUNT = 20, ATTACK_REPEAT_COUNT = 3;
}  // namespace FirePillarWave

void CreateFirePillarObject(const Cast& cast, Vec2 createPosition, float delay) {
    using namespace FirePillarWave;
    CreateFirePillarAreaEffectObject(cast.GetStage(),
                                     {.Owner = &cast.Owner(),
                                      .Position = createPosition,
                                      .Delay = delay,
                                      .IndicatorDuration = INDICATOR_DURATION,
                                      .Radius = INDICATOR_RADIUS,
                                      .Damage = cast.SpecialAttack() * FIRE_PILLAR_WAVE_ATTACK_DAMAGE_RATIO,
                                      .BurnDamage = cast.SpecialAttack() * FIRE_PILLAR_WAVE_ATTACK_BURN_DAMAGE_RATIO,
                                      .BurnDuration = FIRE_PILLAR_WAVE_ATTACK_BURN_DURATION});
}

// One ray: a pillar every 3 from the start out to 60, each 0.15 s behind the one before.
void CreateFirePillarWaveAttack(const Cast& cast, Vec2 createPositon, Vec2 createDirection) {
    using namespace FirePillarWave;
    for (int i = 0; i < FIRE_PILLAR_WAVE_ATTACK_CHAIN_COUNT; ++i)
        CreateFirePillarObject(
            cast, createPositon + createDirection * (INDICATOR_INTERVAL_DISTANCE * static_cast<float>(i + 1)),
            INDICATOR_TIME_INTERVAL * static_cast<float>(i));
}

// Three times a wind-up of 0.8 s and a throw of 0.6 s; at each throw's hit four rays of twenty pillars leave the boss,
// one at random within each quarter of a 120-degree sector round the way from his middle to the hero's, each pillar
// blinking for half a second and the next one out 0.15 s behind it.
void EraHard_Boss_MingluFirePillarWaveAction(BossSkill& skill) {
    using namespace FirePillarWave;
    float hitAt = 0;
    for (int k = 0; k < ATTACK_REPEAT_COUNT; ++k) {
        skill.Stretch("attack01_ready", READY_ANIMATION_DURATION);
        const Span fire = skill.Stretch("attack01_fire", ATTACK_ANIMATION_DURATION);
        if (k == 0)
            hitAt = fire.Hit() - fire.Start;
    }
    for (int k = 0; k < ATTACK_REPEAT_COUNT; ++k) {
        const float wave = skill.Start() +
                           (READY_ANIMATION_DURATION + ATTACK_ANIMATION_DURATION) * static_cast<float>(k) +
                           READY_ANIMATION_DURATION + hitAt;
        skill.After(wave, [](Cast& cast) {
            const Vec2 aim = DirectionTo(cast.Center(), cast.TargetCenter());
            static_cast<MonsterAnimationController&>(cast.Owner().AnimationController())
                .UpdateBodyDirectionByMoveDirection(aim);
            const float slice = SECTOR_ANGLE / FIRE_PILLAR_WAVE_ATTACK_AMOUNT;
            for (int ray = 0; ray < FIRE_PILLAR_WAVE_ATTACK_AMOUNT; ++ray) {
                const float angle =
                    -SECTOR_ANGLE / 2 + slice * static_cast<float>(ray) + cast.Dice().Range(0.0f, slice);
                CreateFirePillarWaveAttack(cast, cast.Center(), aim.Rotated(angle));
            }
        });
    }
}

// Five shield soldiers at random points of the circle of 12 round the arena's centre, from the start of the wind clip
// and a fifth of it apart, each heralded 0.2 s ahead by a small circle and arriving in smoke; all stay appearing until
// the clip ends and then fight as melee soldiers. The summoning ground plays on the boss meanwhile.
void EraHard_Boss_MingluSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_TOTAL_AMOUNT = 5;
    static constexpr float SUMMON_RADIUS = 12, SUMMON_CIRCLE_LEAD_TIME = 0.2f;
    static const SummonRecord Shield{.Type = CharacterType::EraHard_MingluSummonShield,
                                     .InheritWeights = true,
                                     .MarkerRadius = -1,
                                     .Herald = "Stages/SkillEffects/SummonChapter4Circle",
                                     .HeraldLead = SUMMON_CIRCLE_LEAD_TIME,
                                     .Strategy = MonsterAIType::MeleeAttackAI,
                                     .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                     .SmokeScale = 1};
    skill.Play("attack02_ready");
    const Span wind = skill.Play("attack02_wind");
    ShowSummoningOnBoss(skill);
    Random& random = skill.GetStage().GetRandom();
    std::vector<Vec2> points;
    for (int i = 0; i < SUMMON_TOTAL_AMOUNT; ++i)
        points.push_back(random.InsideUnitCircle().Normalized() * SUMMON_RADIUS);
    SummonOneByOne(skill,
                   {.First = wind.Start,
                    .Count = SUMMON_TOTAL_AMOUNT,
                    .Period = wind.Length() / SUMMON_TOTAL_AMOUNT,
                    .Strict = true},
                   Shield, OnPoints(std::move(points)), wind.End);
}

// Two rings of eight blades, the second turned 22.5 degrees, fast and long-lived.
void EraHard_Boss_MingluReflectionObjectAction(BossSkill& skill) {
    MingluReflectionMultiProjectile(skill, {.ProjectileDamage = skill.Owner().RangeAttackPower(),
                                            .AttackCount = 2,
                                            .ProjectileAmount = 8,
                                            .ProjectileRotateToAttackCount = 22.5f,
                                            .ProjectileSpeed = 10,
                                            .ProjectileLifeTime = 12});
}

using SharedBlackboard = std::shared_ptr<BossMingluAIBlackboard>;

class EraHard_Boss_MingluIdleAIStrategy;

// What both strategies share: the row, the boss's blackboard, and the formation falling with the boss, whichever
// strategy it dies under; an idle boss's members would otherwise fight on for a boss that is gone.
class MingluAIStrategy : public MonsterAIStrategyBase {
public:
    MingluAIStrategy(const BossRow& row, SharedBlackboard blackboard) : _row(row), _blackboard(std::move(blackboard)) {}

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const override { return _blackboard; }
    StrategyPtr OnDead(Stage& stage, Monster&) override {
        _blackboard->Formation.Disband(stage);
        return nullptr;
    }

protected:
    const BossRow& _row;
    SharedBlackboard _blackboard;
};

// Skills at random, never the one just used, a second apart; between them the formation is sent home, and every
// ten seconds from the fight's start, counted on the schedule rather than from the late frame, the archers shoot.
class EraHard_Boss_MingluCombatAIStrategy final : public MingluAIStrategy {
public:
    static constexpr float GLOBAL_SKILL_COOL_TIME_DURATION = 1, FIRE_COMMEND_COOLDOWN = 10,
                           ArcherIndicatorDuration = 1.3f;

    EraHard_Boss_MingluCombatAIStrategy(const BossRow& row, SharedBlackboard blackboard)
        : MingluAIStrategy(row, std::move(blackboard)) {
        for (std::size_t skill = 0; skill < row.Skills.size(); ++skill)
            _skillCheckFlags.push_back(skill);
    }

    void Begin(Stage& stage, Monster&) override {
        _nextSkillCheckFlag = DrawSkill(_skillCheckFlags, _skillEndCheckFlag, stage.GetRandom());
        _globalSkillCoolEndAt = -GLOBAL_SKILL_COOL_TIME_DURATION;
        _nextFireCommendAt = GameTime::Now() + FIRE_COMMEND_COOLDOWN;
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override;

private:
    std::vector<std::size_t> _skillCheckFlags;
    std::size_t _skillEndCheckFlag = NoSkill;
    std::size_t _nextSkillCheckFlag = NoSkill;
    float _globalSkillCoolEndAt = 0;
    float _nextFireCommendAt = 0;
};

// Stands still; the first idle of the boss's life calls the formation in, and the fight starts two seconds after the
// idle began once an enemy is within reach.
class EraHard_Boss_MingluIdleAIStrategy final : public MingluAIStrategy {
public:
    static constexpr float WaitingDuration = 2;

    EraHard_Boss_MingluIdleAIStrategy(const BossRow& row, SharedBlackboard blackboard)
        : MingluAIStrategy(row, std::move(blackboard)) {}

    void Begin(Stage&, Monster& owner) override {
        _aiBeginAt = GameTime::Now();
        owner.StopMovement();
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        // In the first update rather than as the strategy begins: by then the boss stands where it was spawned and
        // has its weights, which the members take on.
        if (!_blackboard->HasSummoned) {
            _blackboard->HasSummoned = true;
            _blackboard->Formation.Summon(stage, owner);
        }
        if (FindBossTarget(stage, owner, _row.Family) && GameTime::Now() > _aiBeginAt + WaitingDuration)
            return std::make_unique<EraHard_Boss_MingluCombatAIStrategy>(_row, _blackboard);
        return nullptr;
    }

private:
    float _aiBeginAt = 0;
};

StrategyPtr EraHard_Boss_MingluCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    if (now > _nextFireCommendAt) {
        _nextFireCommendAt += FIRE_COMMEND_COOLDOWN;
        _blackboard->Formation.Volley(stage, owner, ArcherIndicatorDuration);
    }
    if (!owner.Action().IsIdle())
        return nullptr;
    Character* target = FindBossTarget(stage, owner, _row.Family);
    if (!target)
        return std::make_unique<EraHard_Boss_MingluIdleAIStrategy>(_row, _blackboard);
    if (_skillEndCheckFlag != NoSkill) {
        _skillEndCheckFlag = NoSkill;
        _globalSkillCoolEndAt = now + GLOBAL_SKILL_COOL_TIME_DURATION;
    }
    if (now > _globalSkillCoolEndAt) {
        const std::size_t skill = _nextSkillCheckFlag;
        StartBossSkill(stage, owner, target, _row.Skills[skill]);
        _skillEndCheckFlag = skill;
        _nextSkillCheckFlag = DrawSkill(_skillCheckFlags, skill, stage.GetRandom());
        return nullptr;
    }
    _blackboard->Formation.SendHome(stage);
    return nullptr;
}

}  // namespace

extern const BossRow HardMingluBoss{
    .Name = "EraHard_Boss_Minglu",
    .AIType = MonsterAIType::EraHard_Boss_MingluAI,
    .Family = BossFamily::InstanceList,
    .FirstWait = EraHard_Boss_MingluIdleAIStrategy::WaitingDuration,
    .CoolTime = EraHard_Boss_MingluCombatAIStrategy::GLOBAL_SKILL_COOL_TIME_DURATION,
    .Skills = {{"FirePillarWaveSkill", EraHard_Boss_MingluFirePillarWaveAction},
               {"FirePillarSkill", EraHard_Boss_MingluFirePillarAction},
               {"SummonSkill", EraHard_Boss_MingluSummonAction},
               {"ReflectionObjectSkill", EraHard_Boss_MingluReflectionObjectAction}},
    .Mover = BossMover::Stand,
    .OwnIdle = [](const BossRow& row) -> StrategyPtr {
        return std::make_unique<EraHard_Boss_MingluIdleAIStrategy>(row, std::make_shared<BossMingluAIBlackboard>());
    },
    .Ready = [](Stage& stage, Monster& owner) { MingluFormation().Summon(stage, owner); }};

}  // namespace Vexel
