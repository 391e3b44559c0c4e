// The space hunter: two dashes, a lightning ball from his hand that turns on the hero off every wall, a stream of ten
// homing slashes sprayed round the aim, and a mace-bearer called in. His hard twin rains rocks instead of calling.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/foundation/Log.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Queues two runs one behind the other. At a steady 15 for 1.5 s, each covers 22.5. The clips and
// the warning come from the defaults of the dash record, so changing those defaults changes this
// skill too.
void SpaceHunterMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 2;
    Dashes(skill, {.Speed = 15, .Duration = 1.5f}, static_cast<int>(DashCount));
}

// Balls from the "ball" bone over a lopsided fan about the aim at the hero's feet.
void LaunchLightningBalls(BossSkill& skill, float speed, const FanShape& fan) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    // Built afresh on each call because the speed belongs to the caller, and copied with the fan
    // into the launch below. That step runs after this function has returned, so captures by
    // reference would dangle.
    const ReflectingHoming ball{.Type = AreaEffectType::SpaceHunterReflectionHomingObject,
                                .Radius = 1.8f,
                                .Speed = speed,
                                .LifeTime = 12,
                                .AttackPeriod = 0.5f};
    // The four clips queue behind one another. Only the attack's span is kept, since its hit is
    // the one moment the launch depends on.
    skill.Play("skill02_ready");
    skill.Play("skill02_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    // Bone and aim are read when the step runs, so the balls leave from where the hand is at the
    // hit and towards where the hero stands then, not where he stood as the skill began.
    skill.After(attack.Hit(), [ball, fan](Cast& cast) {
        const Vec2 hand = cast.Bone("ball");
        for (const Vec2 direction : LopsidedFan(cast.AimFrom(hand), fan))
            Fire(cast, ball, hand, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// One ball, straight at the hero.
void SpaceHunterReflectionHomingObjectAction(BossSkill& skill) {
    static constexpr float AreaEffectMoveSpeed = 6;
    // A lopsided fan starts half its sector to one side of the aim. With a sector of 0 that offset
    // vanishes, and the single ball flies along the aim itself.
    LaunchLightningBalls(skill, AreaEffectMoveSpeed, {.Count = 1, .Sector = 0});
}

// Three, at −15°, −5° and 5° off the aim.
void Spaceship_Boss_SpaceHunterHard3SectorReflectionHomingObjectAction(BossSkill& skill) {
    // The step between balls is the sector over the count, 30 / 3 = 10°. Counting from −15° this
    // stops at 5°, one step short of the far edge, so the fan leans to one side of the hero.
    static constexpr int HOMING_OBJECT_AMOUNT = 3;
    static constexpr float HOMING_OBJECT_MOVE_SPEED = 12, HOMING_OBJECT_FIRE_SECTOR_ANGLE = 30;
    LaunchLightningBalls(skill, HOMING_OBJECT_MOVE_SPEED,
                         {.Count = HOMING_OBJECT_AMOUNT, .Sector = HOMING_OBJECT_FIRE_SECTOR_ANGLE});
}

// Two dashes unwarned, each ending in a ring of slashes from −180° about the way to the hero's feet. He turns to the
// hero only as each run starts, not through the wind-up, and takes each run's way once: a hero standing on him then
// leaves him where he is for that run.
void DashThenSlashRing(BossSkill& skill, int slashes) {
    static constexpr float DASH_DURATION = 1, DASH_SPEED = 20, PROJECTILE_DAMAGE_COEFFICIENT = 1,
                           PROJECTILE_FIRE_SECTOR_ANGLE = 360;
    static constexpr int DASH_COUNT = 2;
    // The large number of hits keeps a slash from being used up by the first body it meets, so it
    // goes on to the end of its 30.
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius2_0",
                                    .Radius = 2,
                                    .Speed = 5,
                                    .AliveDistance = 30,
                                    .HitChances = 9999,
                                    .RemovableBySpinBlade = false};
    // Each turn queues a whole dash with its wind-up, move and landing clips, then ties a ring to
    // the end of that same run. The second run therefore queues up behind the first.
    for (int i = 0; i < DASH_COUNT; ++i) {
        const DashSpan run = skill.Dash({.Speed = DASH_SPEED,
                                         .Duration = DASH_DURATION,
                                         .Ready = "skill01_ready",
                                         .Move = "skill01_dash",
                                         .Landing = "skill01_end",
                                         .Aim = DashAim::FirstMoveOnce,
                                         .Warning = DashWarning::None,
                                         .TurnsAtWindUp = false});
        // The count is copied because it is a parameter of a function that has long returned by
        // then; the slash is static and needs no capture. Aim and centre are read at the end of
        // the run, after he has moved.
        skill.After(run.End, [slashes](Cast& cast) {
            // Over a full turn the lopsided fan matters: it stops one step short of 180°, which is
            // the same way as −180°, so no two slashes lie on top of each other. Nine slashes go
            // at −180°, −140° and so on up to 140°.
            for (const Vec2 direction :
                 LopsidedFan(cast.AimFrom(cast.Center()), {.Count = slashes, .Sector = PROJECTILE_FIRE_SECTOR_ANGLE}))
                Fire(cast, Slash, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
    }
}

// Nine slashes to a ring leave gaps of 360 / 9 = 40°.
void Spaceship_Boss_SpaceHunterHard2DashSlashAction(BossSkill& skill) {
    DashThenSlashRing(skill, 9);
}

// Twelve slashes narrow the gaps to 360 / 12 = 30°, the last one going at 150°.
void Spaceship_Boss_SpaceHunterHard3DashSlashAction(BossSkill& skill) {
    DashThenSlashRing(skill, 12);
}

// Waves of three slashes 0.1 s apart from the attack's start, each flying its own random way from his centre; the
// second hard twin notes each wave in the debug log.
void SprayRandomSlashes(BossSkill& skill, int waves, bool tracesWaves) {
    static constexpr int PROJECTILE_FIRE_AMOUNT = 3;
    static constexpr float PROJECTILE_FIRE_DELAY = 0.1f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlash2Radius0_9",
                                    .Radius = 0.9f,
                                    .Speed = 20,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    // A picture of the fight as the skill begins, used here just to face the hero. The slashes
    // read his centre afresh at each wave.
    const Cast now = skill.Present();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play("skill03_ready");
    const Span wait = skill.Play("skill03_ready_idle");
    // The loop lasts as long as the waves take, 36 × 0.1 = 3.6 s for the shorter spray. It is
    // queued straight behind the waiting clip, which is why that clip's end serves as the time of
    // the first wave.
    skill.Loop("skill03_attack", PROJECTILE_FIRE_DELAY * static_cast<float>(waves));
    skill.Play("skill03_end");
    // Counting from the first wave at 0, the last of 36 comes at 35 × 0.1 = 3.5 s, just before the
    // looped attack closes at 3.6 s.
    skill.Times({.First = wait.End, .Count = waves, .Period = PROJECTILE_FIRE_DELAY, .Strict = true},
                [tracesWaves](Cast& cast, int) {
                    if (tracesWaves)
                        Log::I().Debug("fired");
                    // One centre serves the whole wave, but each slash draws its own angle over
                    // the full turn. The aim is thus only a starting direction and gives the
                    // hero's side no preference.
                    const Vec2 centre = cast.Center();
                    for (int i = 0; i < PROJECTILE_FIRE_AMOUNT; ++i)
                        Fire(cast, Slash, centre, cast.AimFrom(centre).Rotated(cast.Dice().Range(0.0f, 360.0f)),
                             cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Makes 36 × 3 = 108 slashes in all, with a line in the debug log for each wave.
void Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionProjectileAction(BossSkill& skill) {
    SprayRandomSlashes(skill, 36, true);
}

// Makes 48 × 3 = 144 slashes over a loop of 4.8 s.
void Spaceship_Boss_SpaceHunterHard3MassiveRandomDirectionProjectileAction(BossSkill& skill) {
    SprayRandomSlashes(skill, 48, false);
}

// What the callers of the stream may vary; all else about it is fixed in the function below. The
// life time defaults to 0, so a caller has to set it for the slashes to fly at all.
struct RandomDirectionStream {
    bool StopsFirst = true;
    float LifeTime = 0;
};

// Ten slashes 0.1 s apart from the attack's start, each turned off the aim by its own angle within ±45°, drawn as
// the skill begins. The attack loops on through the stream, but the skill counts it once.
void FireRandomDirectionStream(BossSkill& skill, const RandomDirectionStream& stream) {
    static constexpr int ProjectileFireCount = 10;
    static constexpr float ProjectileFireDelay = 0.1f, PROJECTILE_DAMAGE_COEFFICIENT = 1, Spread = 45;
    const Homing slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                       .Radius = 0.5f,
                       .Speed = 15,
                       .HomingPower = 2,
                       .LifeTime = stream.LifeTime,
                       .HitChances = 1};
    // Dice and facing are used while the skill is being laid out, so they come from this picture
    // of its beginning. The throws get a cast of their own.
    const Cast now = skill.Present();
    // This happens at once, as the skill is laid out, and not as a timed step.
    if (stream.StopsFirst)
        skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    const Span ready = skill.Play("skill03_ready");
    const Span wait = skill.Play("skill03_ready_idle");
    const Span attack = skill.Loop("skill03_attack", ProjectileFireDelay * ProjectileFireCount);
    const Span end = skill.Play("skill03_end");
    // Replaces the length the clips add up to with one that holds a single play of the attack. If
    // that clip lasted 0.4 s, the skill would count as 0.6 s shorter than its clips, whose loop
    // takes 1 s. The last slash leaves 0.9 s after the attack's start, so one attack clip and the
    // end clip together must last that long to keep it within the length.
    skill.SetLength(ready.Length() + wait.Length() + skill.Measure("skill03_attack") + end.Length());
    for (int i = 0; i < ProjectileFireCount; ++i) {
        // The offset is drawn now, one for each throw, and copied into its step. The aim it turns
        // is read at the throw, so the stream still follows a hero who moves.
        const float angle = now.Dice().Range(-Spread, Spread);
        skill.After(attack.Start + ProjectileFireDelay * static_cast<float>(i), [slash, angle](Cast& cast) {
            Fire(cast, slash, cast.Center(), cast.AimFrom(cast.Center()).Rotated(angle),
                 cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
    }
}

// Stops him first. At a steady 15 for 3 s a slash covers 45.
void SpaceHunterRandomDirectionHomingObjectAction(BossSkill& skill) {
    FireRandomDirectionStream(skill, {.StopsFirst = true, .LifeTime = 3});
}

// Leaves his movement alone, and doubles the life to 6 s, which makes 90 at a steady 15. The
// second and third hard hunters both list this skill, so a change here reaches both.
void Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionHomingObjectAction(BossSkill& skill) {
    FireRandomDirectionStream(skill, {.StopsFirst = false, .LifeTime = 6});
}

// Plays no clip itself but hands the three names over with the record. The weights are given here
// outright, where SummonElitesAtRandomPoints has its summons inherit them.
void SpaceHunterSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 1;
    static constexpr SummonRecord MaceBearer{.Type = CharacterType::Spaceship_EliteMace,
                                             .HpWeight = 2989,
                                             .AttackPowerWeight = 310,
                                             .Strategy = MonsterAIType::EliteReflectionRangeAttackAndSummonerAI,
                                             .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, MaceBearer, SummonAmount, SummonTime,
                  {.Ready = "skill04_ready", .Repeat = "skill04_Summon", .End = "skill04_end"});
}

// Eight rocks round the hero as the summoning clip begins, each warned of for 3 s.
void SpaceHunterHardRandomAreaEffectAction(BossSkill& skill) {
    static constexpr RockRain Rocks{.Amount = 8, .Radius = 2.5f, .Reach = 15, .Warning = 3, .DamageCoefficient = 1};
    // Uses the same three clips as the summoning. The end of the first clip is the start of the
    // second, and all eight rocks are set going at that moment about the hero's place then.
    const Span ready = skill.Play("skill04_ready");
    skill.Play("skill04_Summon");
    skill.Play("skill04_end");
    skill.After(ready.End, [](Cast& cast) { RockVolley(cast, Rocks); });
}

}  // namespace

// A const object at namespace scope is private to its source file unless declared extern. Without
// that word the registration in SpaceshipBosses.cpp would not link. With no cool time given, the
// row keeps the default of its type.
extern const BossRow SpaceHunterBoss{
    .Name = "Spaceship_SpaceHunter",
    .AIType = MonsterAIType::Spaceship_SpaceHunterAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SpaceHunterMultiDashAction", SpaceHunterMultiDashAction},
               {"SpaceHunterReflectionHomingObjectAction", SpaceHunterReflectionHomingObjectAction},
               {"SpaceHunterRandomDirectionHomingObjectAction", SpaceHunterRandomDirectionHomingObjectAction},
               {"SpaceHunterSummonAction", SpaceHunterSummonAction}}};

// Differs from the plain hunter's skills in the last entry alone, rocks for the summons.
extern const BossRow SpaceHunterHardBoss{
    .Name = "Spaceship_SpaceHunterHard",
    .AIType = MonsterAIType::Spaceship_SpaceHunterHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SpaceHunterMultiDashAction", SpaceHunterMultiDashAction},
               {"SpaceHunterReflectionHomingObjectAction", SpaceHunterReflectionHomingObjectAction},
               {"SpaceHunterRandomDirectionHomingObjectAction", SpaceHunterRandomDirectionHomingObjectAction},
               {"SpaceHunterHardRandomAreaEffectAction", SpaceHunterHardRandomAreaEffectAction}}};

// Keeps the plain hunter's single slow lightning ball beside three skills of the harder kind, so
// tuning that ball touches this boss as well.
extern const BossRow SpaceHunterHard2Boss{
    .Name = "Spaceship_Boss_SpaceHunterHard2",
    .AIType = MonsterAIType::Spaceship_Boss_SpaceHunterHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Spaceship_Boss_SpaceHunterHard2DashSlashAction", Spaceship_Boss_SpaceHunterHard2DashSlashAction},
               {"Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionHomingObjectAction",
                Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionHomingObjectAction},
               {"Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionProjectileAction",
                Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionProjectileAction},
               {"SpaceHunterReflectionHomingObjectAction", SpaceHunterReflectionHomingObjectAction}}};

// Takes its homing stream from the second hard twin and has its own versions of the rest: twelve
// slashes to a ring, 48 waves and three lightning balls at speed 12.
extern const BossRow SpaceHunterHard3Boss{
    .Name = "Spaceship_Boss_SpaceHunterHard3",
    .AIType = MonsterAIType::Spaceship_Boss_SpaceHunterHard3AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Spaceship_Boss_SpaceHunterHard3DashSlashAction", Spaceship_Boss_SpaceHunterHard3DashSlashAction},
               {"Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionHomingObjectAction",
                Spaceship_Boss_SpaceHunterHard2MassiveRandomDirectionHomingObjectAction},
               {"Spaceship_Boss_SpaceHunterHard3MassiveRandomDirectionProjectileAction",
                Spaceship_Boss_SpaceHunterHard3MassiveRandomDirectionProjectileAction},
               {"Spaceship_Boss_SpaceHunterHard3SectorReflectionHomingObjectAction",
                Spaceship_Boss_SpaceHunterHard3SectorReflectionHomingObjectAction}}};

// The space hunter of the dungeon calls nobody in and rests less between the same skills.
extern const BossRow DungeonSpaceHunterBoss{
    .Name = "Dungeon_Boss_SpaceHunter",
    .AIType = MonsterAIType::Dungeon_Boss_SpaceHunterAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.75f,
    .Skills = {{"SpaceHunterMultiDashAction", SpaceHunterMultiDashAction},
               {"SpaceHunterReflectionHomingObjectAction", SpaceHunterReflectionHomingObjectAction},
               {"SpaceHunterRandomDirectionHomingObjectAction", SpaceHunterRandomDirectionHomingObjectAction}}};

}  // namespace Vexel
