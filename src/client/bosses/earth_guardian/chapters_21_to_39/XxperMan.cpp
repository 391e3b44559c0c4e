// XxperMan: two rings of sixteen laser balls from his eye, a charge that sheds laser balls to either side, two
// charges that each end where the hero stood and strike the ground round him, and three heavy soldiers called in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SpriteClip.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Supplies four boss skills and the two rows that list them. Three of the skills hand their
// numbers to shared helpers, while the multi-dash is a state machine whose step works on a Charge
// record kept between frames. A charge goes through wind-up, run, landing and strike, and the
// count of strikes done then chooses between another wind-up and the finish. The moments in the
// record are absolute, reckoned from cast.Now on the way into the state that waits for them, so a
// new path into a state has to set them too.
void XxperManMultiProjectileAction(BossSkill& skill) {
    static constexpr float ProjectileSizeUpDuration = 0.15f;
    EyeLaserRings(skill, ProjectileSizeUpDuration);
}

void XxperManProjectileDashAction(BossSkill& skill) {
    static constexpr float ProjectileSpeed = 10;
    SideFiringCharges(skill, 1, ProjectileSpeed);
}

// Each charge runs as far as the hero stood when it began, so its length is known only then: a state machine. The
// strike effect is one picture, placed anew and replayed for the second strike.
void XxperManMultiDashAction(BossSkill& skill) {
    static constexpr float DashSpeed = 15;
    static constexpr int DashCount = 2;
    static constexpr float AreaAttackRadius = 5;
    static constexpr const char* AttackParticlePath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    // Dash covers the wait for the wind-up to end as well as the run itself. Randing lasts a
    // single frame: it times the strike and passes on to AreaAttack.
    enum class ActionState { BeginReady, Dash, Randing, AreaAttack, Finished };
    struct Charge {
        ActionState State = ActionState::BeginReady;
        int Done = 0;
        // Zero means that this charge has not taken its aim yet.
        Vec2 Direction;
        float DashAt = 0;
        float DashDuration = 0;
        float AreaAttackAt = 0;
        float AreaAttackEndAt = 0;
        float FinishEndAt = 0;
    };
    // Read once while the skill is being set up, so both strikes carry the same damage.
    const float areaEffectDamage = skill.Present().ContactAttack();
    const float ready = skill.Measure("DashBegin"), end = skill.Measure("DashEnd");
    const float hit = SkeletalMonsterAnimationController::FindHitTime(skill.Animator().FindAnimation("DashEnd"));
    Engine::Node& particle = skill.Hold(AttackParticlePath);
    if (auto* renderer = particle.FindComponent<Renderer>())
        renderer->Layer = SortingLayer::HighParticle;
    if (auto* rig = particle.FindComponent<Engine::Rig>())
        skill.Guard([rig] { rig->SetEmptyAnimation(0, 0); });

    // Serves the first charge and the second alike. The step below keeps a copy of it, so the
    // local ready is captured by value.
    const auto windUp = [&skill, ready](Cast& cast, Charge& charge) {
        skill.Show("DashBegin");
        skill.ShowNext("DashRepeat", true);
        // With no target only the warning is left out; the charge still follows. The strip is as
        // wide as the body, twice its radius, and half as long again as the way to the hero: 9
        // units for a hero 6 away.
        if (Character* target = cast.LastTarget())
            CreateDashAttackRangeIndicator(cast.GetStage(), cast.Owner(), *target,
                                           {.Thickness = 2 * cast.Owner().CollisionAttackRadius(),
                                            .Distance = 1.5f * Distance(cast.Feet(), cast.TargetPos()),
                                            .Duration = ready});
        // Clears the last charge's aim. Left in place, it would send the second charge along the
        // first one's line for the first one's time.
        charge.Direction = {};
        charge.DashAt = cast.Now + ready;
        charge.State = ActionState::Dash;
    };
    // The length of the run depends on where the hero will be, so no end can be given here; the
    // Finished state closes the skill.
    skill.OpenEnded();
    // Shared ownership keeps the record alive for the step, which goes on running after this
    // function has returned.
    auto charge = std::make_shared<Charge>();
    skill.During({.Start = skill.Start(), .End = ActionBase::INFINITE},
                 [&skill, &particle, charge, windUp, areaEffectDamage, end, hit](Cast& cast) {
                     switch (charge->State) {
                         case ActionState::BeginReady:
                             // A zero direction leaves the body unflipped.
                             skill.Face({});
                             windUp(cast, *charge);
                             break;
                         case ActionState::Dash:
                             if (!(cast.Now > charge->DashAt))
                                 break;
                             // Runs in the first frame past the wind-up, so the hero can still
                             // shift the aim until then. Once the direction is set, later frames
                             // skip this block and the charge no longer follows him.
                             if (charge->Direction.SqrMagnitude() < 1e-10f) {
                                 skill.Face(cast.TargetPos() - cast.Feet());
                                 // Distance over speed: a hero 6 units away gives 6 / 15 = 0.4 s.
                                 charge->DashDuration = Distance(cast.Feet(), cast.TargetPos()) / DashSpeed;
                                 charge->Direction = cast.AimFromFeet();
                             }
                             // Scaled by the frame's length, so the pace does not hang on the
                             // frame rate: a 0.02 s frame moves him 0.3 units.
                             cast.Owner().GetNode().Translate(charge->Direction * (DashSpeed * cast.Delta));
                             // Tested after the move, so even a run of no length takes its one
                             // frame here before landing.
                             if (cast.Now > charge->DashAt + charge->DashDuration)
                                 charge->State = ActionState::Randing;
                             break;
                         case ActionState::Randing:
                             skill.Show("DashEnd");
                             charge->AreaAttackAt = cast.Now + hit;
                             charge->AreaAttackEndAt = cast.Now + end;
                             // The circle is given the same hit time as the strike, so the warning
                             // lasts until the blow. The boss is not moved here between the two,
                             // which keeps the circle and the struck area in one place.
                             CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Feet(), AreaAttackRadius, hit);
                             charge->State = ActionState::AreaAttack;
                             break;
                         case ActionState::AreaAttack:
                             // The strike is handled before the end of the clip. If one long frame
                             // passes both moments, the blow still lands and is counted before
                             // Done is compared below.
                             if (cast.Now >= charge->AreaAttackAt) {
                                 ++charge->Done;
                                 CombatSystem::HitOnTargetArea(
                                     cast.GetStage(), CircularTargetArea(cast.Feet(), AreaAttackRadius), cast.Owner(),
                                     {.Damage = areaEffectDamage,
                                      .KnockBack = CombatSystem::KnockBackType::Pivot,
                                      .KnockBackPivot = {},
                                      .KnockBackPower = 0});
                                 if (auto* rig = particle.FindComponent<Engine::Rig>())
                                     rig->SetAnimation(0, "attacK2_effu", false);
                                 particle.SetPosition(cast.Feet());
                                 particle.SetLocalScale({0.8f, 0.8f});
                                 // Nothing here hides the effect after the first strike, so at the
                                 // second it is already active and SetActive alone would change
                                 // nothing; its sprite clip has to be played again by hand.
                                 if (particle.IsActive())
                                     if (auto* clip = particle.FindComponent<Engine::SpriteClip>())
                                         clip->Play();
                                 particle.SetActive(true);
                                 // Puts the strike out of reach, so the frames left in the landing
                                 // clip do not hit again. The next Randing sets a real time.
                                 charge->AreaAttackAt = std::numeric_limits<float>::max();
                             }
                             if (cast.Now >= charge->AreaAttackEndAt) {
                                 // Done is 1 after the first strike, so 1 < 2 winds up again;
                                 // after the second, 2 < 2 fails and the skill goes on to its
                                 // finish.
                                 if (charge->Done < DashCount) {
                                     skill.Face(cast.TargetPos() - cast.Feet());
                                     windUp(cast, *charge);
                                 } else {
                                     // Set to the present moment, so the skill finishes at the
                                     // step's next run, with no added wait.
                                     charge->FinishEndAt = cast.Now;
                                     charge->State = ActionState::Finished;
                                 }
                             }
                             break;
                         case ActionState::Finished:
                             if (cast.Now >= charge->FinishEndAt)
                                 skill.Finish();
                             break;
                     }
                 });
}

void XxperManSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Common_HeavySoldier,
                         .Count = 3,
                         .HpWeight = 24,
                         .AttackPowerWeight = 23,
                         .Stops = true});
}

}  // namespace

// Both rows point at the same functions, so a change to a shared skill changes the dungeon boss as
// well. The word extern is needed: a const at namespace scope is otherwise private to its source
// file, and other files could not link to the row.
extern const BossRow XxperManBoss{.Name = "XxperMan",
                                  .AIType = MonsterAIType::EarthGuardianXxperManAI,
                                  .Skills = {{"MultiProjectileSkill", XxperManMultiProjectileAction},
                                             {"ProjectileDashSkill", XxperManProjectileDashAction},
                                             {"MultiDashSkill", XxperManMultiDashAction},
                                             {"SummonSkill", XxperManSummonAction}}};

// XxperMan of the dungeon calls nobody in.
extern const BossRow DungeonXxperManBoss{.Name = "Dungeon_Boss_XxperMan",
                                         .AIType = MonsterAIType::Dungeon_Boss_XxperManAI,
                                         .Family = BossFamily::StaticList,
                                         .CoolTime = 1.2f,
                                         .Skills = {{"DoXxperManMultiProjectileAction", XxperManMultiProjectileAction},
                                                    {"DoXxperManProjectileDashAction", XxperManProjectileDashAction},
                                                    {"DoXxperManMultiDashAction", XxperManMultiDashAction}}};

}  // namespace Vexel
