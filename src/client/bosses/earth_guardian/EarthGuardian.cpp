// The Earth Guardian: a charge and a laser ball from its eye, in turn, with a pause between them in which it walks at
// the hero. The quest's guardian stands still until the camera shows it; the elite one starts with a short wait.
#include <limits>
#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/foundation/CameraController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// One charge along the way to the hero as the wind-up begins, unwarned.
void EarthGuardianDashAction(BossSkill& skill) {
    static constexpr float DashSpeed = 25;
    static constexpr float DashDuration = 0.6f;
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "DashBegin",
                .Move = "DashRepeat",
                .Landing = "DashEnd_3",
                .Aim = DashAim::WindUp,
                .Warning = DashWarning::None});
}

// One fast laser ball from the eye at where the hero stands as it fires.
void EarthGuardianFireLaserProjectileAction(BossSkill& skill) {
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                        .Radius = 0.7f,
                                        .Speed = 15,
                                        .Acceleration = 5,
                                        .KnockBack = 0,
                                        .AliveDistance = 20,
                                        .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    const Span fire = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    const float damage = skill.Present().SpecialAttack();
    skill.After(fire.Hit(), [damage](Cast& cast) {
        const Vec2 eye = cast.Bone("Laser_eye_attack02");
        Fire(cast, LaserBall, eye, cast.AimFrom(eye), damage);
    });
}

const SkillDefinition Dash{"EarthGuardianDashAction", EarthGuardianDashAction};
const SkillDefinition Laser{"EarthGuardianFireLaserProjectileAction", EarthGuardianFireLaserProjectileAction};

StrategyPtr CreateIdle();

// Alternates its two skills, each also waiting its own cool time, with the common pause after every skill.
class BossEarthGuardianCombatAIStrategy final : public MonsterAIStrategyBase {
public:
    enum class Skill { None, Dash, Laser };

    static constexpr float DASH_SKILL_COOL_TIME = 4;
    static constexpr float LASER_SKILL_COOL_TIME = 4;
    static constexpr float GLOBAL_SKILL_COOL_TIME = 2;

    void Begin(Stage& stage, Monster&) override {
        _dashSkillCoolTimeEndsAt = std::numeric_limits<float>::lowest();
        _laserSkillCoolTimeEndsAt = std::numeric_limits<float>::lowest();
        _globalSkillCoolTimeEndsAt = GameTime::Now() + GLOBAL_SKILL_COOL_TIME;
        _nextSkill = GetNextSkill(stage, _currentSkill);
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        if (!owner.Action().IsIdle())
            return nullptr;
        const float now = GameTime::Now();
        Character* target = FindBossTarget(stage, owner, BossFamily::InstanceList);
        if (!target)
            return CreateIdle();
        UpdateSkillCoolTime(now);
        if (now <= _globalSkillCoolTimeEndsAt) {
            owner.Move(target->Pos() - owner.Pos());
            return nullptr;
        }
        if (now > _dashSkillCoolTimeEndsAt && _nextSkill == Skill::Dash) {
            _currentSkill = Skill::Dash;
            StartBossSkill(stage, owner, target, Dash);
        } else if (now > _laserSkillCoolTimeEndsAt && _nextSkill == Skill::Laser) {
            _currentSkill = Skill::Laser;
            StartBossSkill(stage, owner, target, Laser);
        }
        _nextSkill = GetNextSkill(stage, _currentSkill);
        return nullptr;
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

private:
    // Either skill but the one just started.
    static Skill GetNextSkill(Stage& stage, Skill currentSkill) {
        std::vector<Skill> skills{Skill::Dash, Skill::Laser};
        std::erase(skills, currentSkill);
        return skills[stage.GetRandom().Index(skills.size())];
    }

    void UpdateSkillCoolTime(float now) {
        if (_currentSkill == Skill::None)
            return;
        if (_currentSkill == Skill::Laser)
            _laserSkillCoolTimeEndsAt = now + LASER_SKILL_COOL_TIME;
        else
            _dashSkillCoolTimeEndsAt = now + DASH_SKILL_COOL_TIME;
        _currentSkill = Skill::None;
        _globalSkillCoolTimeEndsAt = now + GLOBAL_SKILL_COOL_TIME;
    }

    float _dashSkillCoolTimeEndsAt = 0;
    float _laserSkillCoolTimeEndsAt = 0;
    float _globalSkillCoolTimeEndsAt = 0;
    Skill _currentSkill = Skill::None;
    Skill _nextSkill = Skill::None;
};

class BossEarthGuardianIdleAIStrategy final : public MonsterAIStrategyBase {
public:
    static constexpr float WAITING_DURATION = 2;

    void Begin(Stage&, Monster& owner) override {
        _aiBeganAt = GameTime::Now();
        owner.StopMovement();
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        Character* target = FindBossTarget(stage, owner, BossFamily::InstanceList);
        if (target && GameTime::Now() > _aiBeganAt + WAITING_DURATION && !target->IsDead())
            return std::make_unique<BossEarthGuardianCombatAIStrategy>();
        return nullptr;
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }

private:
    float _aiBeganAt = 0;
};

// Stands where it entered until the camera shows it, then fights at once.
class BossEarthGuardianAppearingAIStrategy final : public MonsterAIStrategyBase {
public:
    void Begin(Stage&, Monster& owner) override { owner.StopMovement(); }

    StrategyPtr Update(Stage&, Monster& owner) override {
        if (CameraController::Current().GetWorldRectInCamera(0, 0, 0, 0).Contains(owner.Pos()))
            return std::make_unique<BossEarthGuardianCombatAIStrategy>();
        return nullptr;
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
};

StrategyPtr CreateIdle() {
    return std::make_unique<BossEarthGuardianIdleAIStrategy>();
}

}  // namespace

extern const BossRow QuestEarthGuardianBoss{
    .Name = "QuestEarthGuardian",
    .AIType = MonsterAIType::QuestEarthGuardianAI,
    .Skills = {Dash, Laser},
    .OwnIdle = [](const BossRow&) -> StrategyPtr { return std::make_unique<BossEarthGuardianAppearingAIStrategy>(); }};

// The elite guardian of the chapters fights with the same two skills but begins idle; an elite, it is not listed
// among the bosses.
void RegisterEliteEarthGuardian() {
    RegisterMonsterAI(MonsterAIType::EarthGuardian_EliteAI,
                      [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) { return CreateIdle(); });
}

}  // namespace Vexel
