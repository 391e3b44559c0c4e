// The Kraken never walks, and its body and tentacles hurt whatever touches them: four tentacles slam down one after
// another throwing thorns, a water laser sweeps the left of the arena, ink balls rain on spread-out spots, and an
// ink shot narrows the hero's sight. In a fight its tentacles block the way as the fence does.
#include <array>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/sea/SeaSkills.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vexel {
namespace {

constexpr const char* ReadyClip = "attack02-03-04_ready";

// The slam callback gets the spot where a tentacle lands and does both parts there: a hit on a
// circle of radius 3, then three thorns flying out from its middle. Both damages are worked out
// once at the start, so with a range attack power of 100 every slam of this cast deals 120 and
// every thorn 50.
void KrakenTentacleShockWaveAction(BossSkill& skill) {
    static constexpr Straight Thorn{.Body = "Stages/Projectiles/BlackThorn_Radius0_4",
                                    .Radius = 0.4f,
                                    .Speed = 10,
                                    .Acceleration = 1,
                                    .KnockBack = 0,
                                    .AliveDistance = 10,
                                    .RemovableBySpinBlade = false};
    const float areaDamage = 1.2f * skill.Owner().RangeAttackPower();
    const float thornDamage = 0.5f * skill.Owner().RangeAttackPower();
    SlamTentaclesInTurn(skill, false, [areaDamage, thornDamage](Cast& cast, Vec2 at) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, 3), cast.Owner(), {.Damage = areaDamage});
        // Only the direction matters here, since the length is normalized away. It is drawn anew
        // for each slam, so the thorns of one tentacle don't line up with those of the next.
        const Vec2 base = CombatSystem::GetRandomInsideUnitCirclePos({}, 1, cast.Dice())
                              .Rotated(cast.Dice().Range(0.0f, 359.9f))
                              .Normalized();
        // The three thorns stay evenly spaced around the random base: a base at 10 degrees sends
        // them at 10, 130 and 250.
        for (const float turn : {0.0f, 120.0f, 240.0f})
            Fire(cast, Thorn, at, base.Rotated(turn), thornDamage);
    });
}

// The sweep is a fixed 115 with AlwaysLeft set, so unlike the octopus's laser it does not depend
// on which way the body faces.
void KrakenWaterLaserAction(BossSkill& skill) {
    FireWaterLaser(skill,
                   {.Ready = ReadyClip,
                    .Hold = "attack02-03-04_idle",
                    .Attack = "attack02",
                    .Delay = 1,
                    .BeamScale = 1,
                    .Distance = 15,
                    .Thickness = 0.5f,
                    .Sweep = 115,
                    .AlwaysLeft = true},
                   skill.Owner().RangeAttackPower());
}

// Two runs of six steps share one list of spots: blinking circles start as the ready clip ends,
// and the balls follow as the throwing loop ends. Both runs use the same 0.1 s period, so ball i
// comes exactly one throwing length after circle i. Changing the period or count of one run alone
// would part the warnings from the balls.
void KrakenInkBallThrowAction(BossSkill& skill) {
    static constexpr int ThrowCount = 6;
    static constexpr float AttackRadius = 4;
    const float damage = 1.5f * skill.Owner().RangeAttackPower();
    const Span ready = skill.Play(ReadyClip);
    // One pass of the clip by its measured length; this span times the effect, the warnings and
    // the balls below.
    const Span throwing = skill.Loop("attack03", skill.Measure("attack03"));
    skill.Play("attack03_idle");
    skill.Play("attack03_end");

    static constexpr const char* KrakenEffectPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossKraken/Viking_BossKraken_effct";
    Engine::Node& effect = skill.Hold(KrakenEffectPath);
    effect.SetParent(&skill.Owner().GetNode(), Engine::Keep::Local);
    effect.SetLocalPosition({});
    effect.SetLocalScale({1, 1});
    effect.SetActive(true);
    auto& rig = effect.GetComponent<Engine::Rig>();
    rig.SetEmptyAnimation(0, 0);
    // Queued behind the ready clip's length so that the effect starts with the throwing, then
    // emptied after the throwing's length, since a looping clip would not stop by itself.
    rig.AddAnimation(0, "attack03_eff", true, ready.Length());
    rig.AddEmptyAnimation(0, 0, throwing.Length());

    // Spread over a band of 0.8 of the arena's width, starting a fifth of the band left of its edge, in cells of
    // one and a half radii.
    const Rect arena = skill.Present().Arena();
    // In an arena 30 wide from -15 to 15 the band is 24 wide and starts 4.8 further left, so the
    // field runs from -19.8 to 4.2 and leaves the right side out.
    const float band = 0.8f * arena.Width;
    const Rect field{arena.XMin() - 0.2f * band, arena.YMin(), band, arena.Height};
    // Drawn once and copied into both callbacks, so each ball falls where its circle blinked. The
    // callbacks index it from 0 to 5, so it has to hold ThrowCount spots.
    const std::vector<Vec2> drops =
        ScatteredOnGrid(field, ThrowCount, AttackRadius, 1.5f * AttackRadius, skill.GetStage().GetRandom());
    // Each circle lasts as long as the gap between the two runs, and so ends as its ball is
    // created: with a 2 s throw, the circle begun at 0.3 s into its run gives way to its ball at
    // 2.3 s.
    const float warning = throwing.Length();
    // The balls are timed by the throwing loop and the skill's end by the clips after it: with a short wait and close
    // the last ones fall past the end and are never thrown.
    skill.Times({.First = ready.End, .Count = ThrowCount, .Period = 0.1f, .IfLate = LateStep::Dropped},
                [drops, warning](Cast& cast, int i) {
                    cast.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(
                        drops[static_cast<std::size_t>(i)], AttackRadius, warning);
                });
    skill.Times({.First = throwing.End, .Count = ThrowCount, .Period = 0.1f, .IfLate = LateStep::Dropped},
                [drops, damage](Cast& cast, int i) {
                    CreateKrakenInkBallAreaEffectObject(cast.GetStage(),
                                                        {.Owner = &cast.Owner(),
                                                         .Position = drops[static_cast<std::size_t>(i)],
                                                         .DropTime = 1,
                                                         .Damage = damage,
                                                         .Radius = AttackRadius});
                });
}

// No hold clip or delay is given, so those two keep the defaults of the shared ink shot.
void KrakenInkShootAction(BossSkill& skill) {
    ShootInk(skill, {.Ready = ReadyClip, .Attack = "attack04", .FireBone = "target"},
             0.5f * skill.Owner().RangeAttackPower(), 6, 5);
}

// Each name serves twice in BeginCombat, as the bone to follow and as the name of its wall's node.
// The size is written out, so dropping a name without lowering it would leave a null pointer at
// the end of the list.
constexpr std::array<const char*, 34> TentacleBones{
    "arm_rb",   "arm_rb2",  "arm_rb3",  "arm_rb4",  "arm_rb5",  "arm_rb6",  "arm_rb7",  "arm_rb8",  "arm_rb9",
    "arm_ra",   "arm_ra2",  "arm_ra3",  "arm_ra4",  "arm_ra5",  "arm_ra6",  "hand_r",   "hand_ra",  "arm_ra7",
    "arm_ra8",  "arm_ra9",  "arm_ra10", "arm_ra11", "arm_ra12", "hand_r2",  "hand_ra2", "arm_rb10", "arm_rb11",
    "arm_rb12", "arm_rb13", "arm_rb14", "arm_rb15", "arm_rb16", "arm_rb17", "arm_rb18"};

// Its body hurts what touches it, with no push: idle every 0.2 s, and in a fight once a contact period along its
// tentacles too, each enemy once a check. The tentacles stand as walls only while it fights, and never outlive it.
class KrakenTouch final : public BossHook {
public:
    static constexpr float OwnerColliderHitPeriod = 0.2f, KrakenLegColliderRadius = 1.2f;

    // Covers a hook destroyed without its fight having been ended; the walls are nodes of the
    // scene and would otherwise stay behind.
    ~KrakenTouch() override { RemoveWalls(); }

    void BeginIdle(Stage&, Monster& owner) override {
        // Off for the rest of its life: its touch is its own.
        if (auto* collider = owner.GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(false);
        // Due at once, so the first idle frame already checks for touches.
        _hitAt = GameTime::Now();
    }

    void IdleFrame(Stage& stage, Monster& owner) override {
        const float now = GameTime::Now();
        if (now < _hitAt)
            return;
        // A single circle needs no record of who was hit, hence the null.
        Hit(stage, owner, owner.Pos(), owner.ColliderRadius(), nullptr);
        // Counted from this frame and not from the time that was due, so a long frame brings one
        // check, not several to catch up.
        _hitAt = now + OwnerColliderHitPeriod;
    }

    void BeginCombat(Stage& stage, Monster& owner) override {
        const float speed = owner.StaticData.CollisionAttackSpeed;
        // The speed is in contacts per second: 2 gives a check every 0.5 s. Zero or less falls
        // back to 10 s, which also avoids dividing by zero.
        _hitPeriod = speed > 0 ? 1 / speed : 10;
        // An unchecked cast: this hook can only serve a boss whose animation controller is the
        // skeletal one, since the walls need its bones.
        auto& body = static_cast<SkeletalMonsterAnimationController&>(owner.AnimationController()).Body();
        for (const char* name : TentacleBones) {
            Engine::Node& wall = stage.RelatedScene().CreateNode(name);
            wall.AddComponent<Engine::CircleCollider>(Engine::PhysicsLayer::LowWall, KrakenLegColliderRadius);
            // The wall is kept by handle, because the scene holds the node and may destroy it
            // before this hook lets go.
            _walls.push_back({body.FindBone(name), Handle<Engine::Node>(wall)});
        }
        _hitAt = GameTime::Now();
    }

    void CombatFrame(Stage& stage, Monster& owner) override {
        const float now = GameTime::Now();
        // Done on every frame, ahead of the contact timer, so the walls keep up with the moving
        // tentacles between checks. It also puts them in place before their positions are used for
        // hits below.
        for (const Wall& wall : _walls)
            if (Engine::Node* node = wall.Node.Get(); node && wall.Bone)
                node->SetPosition(wall.Bone->WorldPosition());
        if (now < _hitAt)
            return;
        // Shared by the body's circle and all the tentacle circles of this check, then thrown
        // away. A hero touching the body and three tentacles at once is hit once, and can be hit
        // again at the next check.
        CombatSystem::CharacterSet once;
        Hit(stage, owner, owner.Pos(), owner.ColliderRadius(), &once);
        for (const Wall& wall : _walls)
            if (Engine::Node* node = wall.Node.Get())
                Hit(stage, owner, node->Position(), KrakenLegColliderRadius, &once);
        _hitAt = now + _hitPeriod;
    }

    void EndCombat(Stage&, Monster&) override { RemoveWalls(); }
    void OnDead(Stage&, Monster&) override { RemoveWalls(); }

private:
    // The bone is only borrowed from the boss's body, while the node is the one this hook created
    // and must remove.
    struct Wall {
        Engine::RigBone* Bone;
        Handle<Engine::Node> Node;
    };

    // The same set both collects those hit and excludes them, which is what carries the once-only
    // rule from one circle to the next. With null there is neither.
    static void Hit(Stage& stage, Monster& owner, Vec2 at, float radius, CombatSystem::CharacterSet* once) {
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(at, radius), owner,
                                      {.Damage = owner.CollisionAttackPower(),
                                       .KnockBack = CombatSystem::KnockBackType::Direction,
                                       .HittedCharacterCollector = once,
                                       .ExceptedCharacters = once});
    }

    // Reached from the end of a fight, from death and from the destructor, in some cases one after
    // another. Emptying the list makes a repeated call do nothing and lets the next fight start
    // without old walls; nodes already gone are skipped.
    void RemoveWalls() {
        for (const Wall& wall : _walls)
            if (Engine::Node* node = wall.Node.Get()) {
                node->SetActive(false);
                node->Destroy();
            }
        _walls.clear();
    }

    // Replaced as each fight begins; idle checks use their own fixed period.
    float _hitPeriod = 10;
    // The earliest time of the next contact check, shared by idle and combat and reset at the
    // start of either.
    float _hitAt = 0;
    std::vector<Wall> _walls;
};

}  // namespace

// Makes a new hook on each call, so the timer and walls are never shared between two krakens.
std::unique_ptr<BossHook> MakeKrakenTouch() {
    return std::make_unique<KrakenTouch>();
}

// This row and the dungeon's point to the same four actions and the same hook, so a change to any
// of them alters both bosses. It sets no CoolTime and takes the row's default, where the dungeon's
// sets its own.
extern const BossRow KrakenBoss{.Name = "Kraken",
                                .AIType = MonsterAIType::VikingKrakenAI,
                                .Skills = {{"TentacleShockWave", KrakenTentacleShockWaveAction},
                                           {"WaterLaser", KrakenWaterLaserAction},
                                           {"InkBallThrow", KrakenInkBallThrowAction},
                                           {"InkShoot", KrakenInkShootAction}},
                                .Mover = BossMover::Stand,
                                .Hook = MakeKrakenTouch};

// The kraken of the dungeon: the same tentacles and walls, a second between its attacks.
extern const BossRow DungeonKrakenBoss{.Name = "Dungeon_Boss_Kraken",
                                       .AIType = MonsterAIType::Dungeon_Boss_KrakenAI,
                                       .Family = BossFamily::StaticList,
                                       .CoolTime = 1,
                                       .Skills = {{"DoKrakenTentacleShockWave", KrakenTentacleShockWaveAction},
                                                  {"DoKrakenWaterLaser", KrakenWaterLaserAction},
                                                  {"DoKrakenInkBallThrow", KrakenInkBallThrowAction},
                                                  {"DoKrakenInkShoot", KrakenInkShootAction}},
                                       .Mover = BossMover::Stand,
                                       .Hook = MakeKrakenTouch};

}  // namespace Vexel
