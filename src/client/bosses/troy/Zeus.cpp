// Zeus: lightning on random spots round the hero, lightning on a ring round where the hero stood, and a lightning
// ball that bounces off the arena's edges and aims at the hero off each. Every strike warns for ten seconds, so he
// lays a field of marked spots and fights on while they wait. He never walks.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/attacks/Lightning.h"
#include "client/bosses/troy/TroySkills.h"

namespace Vexel {
namespace {

void ZeusReflectionHomingAction(BossSkill& skill) {
    LaunchLightningBall(skill, {.Attack = "attack01",
                                .FromBone = "ball",
                                .Type = AreaEffectType::ZeusReflectionHomingObject,
                                .DamageFixedAtStart = true});
}

}  // namespace

void ZeusCircleLightningAction(BossSkill& skill) {
    RingLightning(skill, {.Ready = "attack02_ready",
                          .Repeat = "attack02_ing",
                          .End = "attack02_end",
                          .Count = 8,
                          .Delay = 0.1f,
                          .Radius = 1.5f,
                          .Spread = 5});
}

void ZeusRandomLightningAction(BossSkill& skill) {
    RainLightning(skill, {.Ready = "attack02_ready",
                          .Repeat = "attack02_ing",
                          .End = "attack02_end",
                          .Count = 10,
                          .Delay = 0.2f,
                          .Radius = 1.5f,
                          .Spread = 6,
                          .DamageFixedAtStart = true});
}

extern const BossRow ZeusBoss{.Name = "Zeus",
                              .AIType = MonsterAIType::TroyZeusAI,
                              .Skills = {{"CircleLightningSkill", ZeusCircleLightningAction},
                                         {"RandomLightningSkill", ZeusRandomLightningAction},
                                         {"ReflectionHomingSkill", ZeusReflectionHomingAction}},
                              .Mover = BossMover::Stand};

// Zeus of the dungeon, a second between the same three skills.
extern const BossRow DungeonZeusBoss{.Name = "Dungeon_Boss_Zeus",
                                     .AIType = MonsterAIType::Dungeon_Boss_ZeusAI,
                                     .Family = BossFamily::StaticList,
                                     .CoolTime = 1,
                                     .Skills = {{"DoZeusCircleLightningAction", ZeusCircleLightningAction},
                                                {"DoZeusRandomLightningAction", ZeusRandomLightningAction},
                                                {"DoZeusReflectionHomingAction", ZeusReflectionHomingAction}},
                                     .Mover = BossMover::Stand};

}  // namespace Vexel
