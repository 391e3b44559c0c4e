// Minglu: fights inside a formation of shield soldiers and two diamonds of archers that share its life and hold their
// places between skills. It never walks. Its skills: fire pillars over the arena, a volley in which every archer of
// the formation shoots straight away from it, five shield soldiers called to a circle round the arena's centre, and
// two rings of bouncing blades.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/bosses/three_kingdoms/MingluFormation.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The formation lives with the boss across its strategies; it is summoned once.
struct BossMingluAIBlackboard final : MonsterAIBlackboardBase {
    bool HasSummoned = false;
    MingluFormation Formation;
};

// Fifteen pillars on cells of 3 over the arena, warning from the start until the hit of the fire clip; where the cells
// run out the rest are placed anyway.
void MingluFireAreaSkillAction(BossSkill& skill) {
    static constexpr float AreaEffectRadius = 2;
    static constexpr int AreaEffectAmount = 15;
    const float damage = skill.Owner().RangeAttackPower();
    skill.Play("attack01_ready");
    const Span fire = skill.Play("attack01_fire");
    const Cast now = skill.Present();
    const FireField field{.Area = now.Arena(),
                          .CellSize = 1.5f * AreaEffectRadius,
                          .Radius = AreaEffectRadius,
                          .Count = AreaEffectAmount,
                          .Shortfall = GridShortfall::PlaceAnyway,
                          .Damage = damage,
                          .BurnDamage = 0.3f * damage};
    SetFirePillars(now, field, FirePillarPoints(field, now.Dice()), fire.Hit() - skill.Start());
}

// The living archers chained to the boss: its formation's, however the boss came by them.
std::vector<Monster*> FormationArchers(Stage& stage, const Monster& boss) {
    std::vector<Monster*> archers;
    for (Character* character : stage.CharactersOf(boss.Alliance()))
        if (character->Type == CharacterType::Threekingdoms_MingluArcher && !character->IsDead() &&
            character->ChainedTo() == &boss)
            if (auto* archer = dynamic_cast<Monster*>(character); archer && Commandable(CharacterHandle(*archer)))
                archers.push_back(archer);
    return archers;
}

// Every archer shoots together, at the hit of the boss's shooting clip plus its own attack's hit.
void MingluFireArrowSkillAction(BossSkill& skill) {
    const float ready = skill.Measure("attack03_ready");
    const Span shoot = skill.Play("attack03_statart");
    skill.SetLength(ready + shoot.Length());
    const float warning = ready + (shoot.Hit() - shoot.Start);
    Stage& stage = skill.GetStage();
    for (Monster* archer : FormationArchers(stage, skill.Owner()))
        MingluRangeAttack(stage, *archer, skill.Owner(), warning);
}

// Five shield soldiers on a circle of 12 round the arena's centre, from the start of the wind clip and a fifth of it
// apart, each announced 0.2 s before; they all wake as the clip ends and go for the hero.
void MingluSummonActionAction(BossSkill& skill) {
    static constexpr int SummonTotalAmount = 5;
    static constexpr float SummonRadius = 12, SummonHPWeight = 380, SummonAttackPowerWeight = 101;
    static const SummonRecord Shield =
        CircleSummoned(CharacterType::Threekingdoms_MingluSummonShield, SummonHPWeight, SummonAttackPowerWeight);
    skill.Play("attack02_ready");
    const Span wind = skill.Play("attack02_wind");
    ShowSummoningOnBoss(skill);
    Random& random = skill.GetStage().GetRandom();
    std::vector<Vec2> points;
    for (int i = 0; i < SummonTotalAmount; ++i)
        points.push_back(random.InsideUnitCircle().Normalized() * SummonRadius);
    SummonOneByOne(
        skill,
        {.First = wind.Start, .Count = SummonTotalAmount, .Period = wind.Length() / SummonTotalAmount, .Strict = true},
        Shield, OnPoints(std::move(points)), wind.End);
}

class BossMingluIdleAIStrategy;

class BossMingluCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    BossMingluCombatAIStrategy(const BossRow& row, std::shared_ptr<BossMingluAIBlackboard> formation)
        : _row(row), _formation(std::move(formation)) {
        for (std::size_t skill = 0; skill < row.Skills.size(); ++skill)
            _skillCheckFlags.push_back(skill);
    }

    void Begin(Stage& stage, Monster&) override {
        _nextSkillCheckFlag = DrawSkill(_skillCheckFlags, NoSkill, stage.GetRandom());
        _globalSkillCoolEndAt = -_row.CoolTime;
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override;
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const override { return _formation; }

    // The formation falls with its boss.
    StrategyPtr OnDead(Stage& stage, Monster&) override {
        _formation->Formation.Disband(stage);
        return nullptr;
    }

private:
    const BossRow& _row;
    std::shared_ptr<BossMingluAIBlackboard> _formation;
    std::vector<std::size_t> _skillCheckFlags;
    std::size_t _skillEndCheckFlag = NoSkill;
    std::size_t _nextSkillCheckFlag = NoSkill;
    float _globalSkillCoolEndAt = 0;
};

class BossMingluIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    BossMingluIdleAIStrategy(const BossRow& row, std::shared_ptr<BossMingluAIBlackboard> formation)
        : _row(row), _formation(std::move(formation)) {}

    void Begin(Stage&, Monster& owner) override {
        _aiBeginAt = GameTime::Now();
        owner.StopMovement();
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        // Summoned in the first update rather than as the strategy begins: by then the boss stands where it was
        // spawned and has its weights, which its members take on.
        if (!_formation->HasSummoned) {
            _formation->HasSummoned = true;
            _formation->Formation.Summon(stage, owner);
        }
        Character* target = FindBossTarget(stage, owner, _row.Family);
        if (target && GameTime::Now() > _aiBeginAt + _row.FirstWait)
            return std::make_unique<BossMingluCombatAIStrategy>(_row, _formation);
        return nullptr;
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    std::shared_ptr<MonsterAIBlackboardBase> Blackboard() const override { return _formation; }

private:
    const BossRow& _row;
    std::shared_ptr<BossMingluAIBlackboard> _formation;
    float _aiBeginAt = 0;
};

StrategyPtr BossMingluCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    if (!owner.Action().IsIdle())
        return nullptr;
    const float now = GameTime::Now();
    if (_skillEndCheckFlag != NoSkill) {
        _globalSkillCoolEndAt = now + _row.CoolTime;
        _skillEndCheckFlag = NoSkill;
    }
    Character* target = FindBossTarget(stage, owner, _row.Family);
    if (!target)
        return std::make_unique<BossMingluIdleAIStrategy>(_row, _formation);
    if (now > _globalSkillCoolEndAt) {
        _skillEndCheckFlag = _nextSkillCheckFlag;
        _nextSkillCheckFlag = DrawSkill(_skillCheckFlags, _skillEndCheckFlag, stage.GetRandom());
        StartBossSkill(stage, owner, target, _row.Skills[_skillEndCheckFlag]);
        return nullptr;
    }
    _formation->Formation.SendHome(stage);
    return nullptr;
}

}  // namespace

extern const BossRow MingluBoss{.Name = "Minglu",
                                .AIType = MonsterAIType::ThreekingdomsMingluAI,
                                .CoolTime = 1.5f,
                                .Skills = {{"FireAreaSkill", MingluFireAreaSkillAction},
                                           {"FireArrowSkill", MingluFireArrowSkillAction},
                                           {"SummonSkill", MingluSummonActionAction},
                                           {"ReflectionObjectSkill", MingluReflectionMultiProjectileAction}},
                                .Mover = BossMover::Stand,
                                .OwnIdle = [](const BossRow& row) -> StrategyPtr {
                                    return std::make_unique<BossMingluIdleAIStrategy>(
                                        row, std::make_shared<BossMingluAIBlackboard>());
                                },
                                .Ready =
                                    [](Stage& stage, Monster& owner) {
                                        MingluFormation formation;
                                        formation.Summon(stage, owner);
                                    }};

// Minglu of the dungeon: the same formation, no soldiers called in, and a second between skills.
extern const BossRow DungeonMingluBoss{.Name = "Dungeon_Boss_Minglu",
                                       .AIType = MonsterAIType::Dungeon_Boss_MingluAI,
                                       .CoolTime = 1,
                                       .Skills = {{"FireAreaSkill", MingluFireAreaSkillAction},
                                                  {"FireArrowSkill", MingluFireArrowSkillAction},
                                                  {"ReflectionObjectSkill", MingluReflectionMultiProjectileAction}},
                                       .Mover = BossMover::Stand,
                                       .OwnIdle = MingluBoss.OwnIdle,
                                       .Ready = MingluBoss.Ready};

}  // namespace Vexel
