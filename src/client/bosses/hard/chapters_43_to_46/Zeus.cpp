// The hard Zeus: a ring of six weaving lightning balls that leave strikes in their wake, seven portals above the
// arena that rain bolts for five seconds, a big ball that bounces about for 17 s and every two seconds sends out a
// star of running strikes, and his lightning round where the hero stood. He never walks.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/troy/TroySkills.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

// The clip is played over 1.5 s but the skill lasts its own length; the ring leaves at the stretched hit, so a clip
// whose own length is shorter than that hit ends the skill before the ring can leave.
void EraHard_Boss_ZeusCircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 1.5f, WaveProjectileSpeed = 8, WaveProjectileAliveDistance = 20;
    static constexpr Wave Ball{.Flight = {.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                          .Radius = 2,
                                          .Speed = WaveProjectileSpeed,
                                          .Acceleration = 1,
                                          .AliveDistance = WaveProjectileAliveDistance,
                                          .RemovableBySpinBlade = false},
                               .Frequency = 4,
                               .Amplitude = 1};
    const float natural = skill.Measure("attack01");
    const Span attack = skill.Stretch("attack01", AttackAnimationDuration);
    skill.SetLength(natural);
    skill.After(
        attack.Hit(),
        [](Cast& cast) {
            Fire(cast, {.Bullet = Ball, .Shape = {.Count = 6}}, cast.Center(), cast.RangeAttack(),
                 [&cast](ProjectileObject& ball) {
                     RideEveryRemembering(cast, ball,
                                          {.First = cast.Now,
                                           .Duration = WaveProjectileAliveDistance / WaveProjectileSpeed,
                                           .Period = 0.1f},
                                          LightningBehind({.Radius = 2}, 0.5f));
                 });
        },
        LateStep::Dropped);
}

// Every portal fires as the wind-up ends and then after random gaps of 0.1 to 0.5 s up to the end of its 5 s, each
// bolt within 45 degrees of straight down; all of it is drawn as he begins, portal by portal, angle before gap.
void EraHard_Boss_ZeusCreateFireProjectilePortalsAction(BossSkill& skill) {
    static constexpr const char* PortalBodyPath =
        "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossFreya/Viking_BossFreya_eff";
    static constexpr int PortalAmount = 7;
    static constexpr float FireAngleRange = 90, MinFireInterval = 0.1f, MaxFireInterval = 0.5f, PortalLifetime = 5,
                           PortalYPositionOffset = 2.2f;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                   .Radius = 0.4f,
                                   .Speed = 20,
                                   .KnockBack = 0.1f,
                                   .RemovableBySpinBlade = false};
    const Span ready = skill.Play("attack02_ready");
    skill.Loop("attack02_ing", PortalLifetime);
    skill.Play("attack02_end");
    const float fade = ready.Length();
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float slice = arena.Width / PortalAmount;
    std::vector<Handle<Engine::Node>> portals;
    for (int i = 0; i < PortalAmount; ++i) {
        Engine::Node& portal = skill.Hold(PortalBodyPath);
        skill.Guard([node = Handle<Engine::Node>(portal)] {
            if (Engine::Node* shown = node.Get()) {
                Tweens::Kill(*shown);
                shown->GetComponent<Engine::Rig>().SetColor(Color::White);
                if (auto* renderer = shown->FindComponent<Renderer>())
                    renderer->SetSorting(SortingLayer::HighParticle, 0);
            }
        });
        portal.SetParent(nullptr);
        portal.SetActive(true);
        portal.SetPosition(
            {arena.X + slice * 0.5f + slice * static_cast<float>(i), arena.Y + arena.Height + PortalYPositionOffset});
        portal.SetLocalScale({1, 1});
        auto& rig = portal.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "sumon", true);
        rig.SetAlpha(0);
        Tweens::Value(portal, 0, 1, fade, [&rig](float alpha) { rig.SetAlpha(alpha); });
        if (auto* renderer = portal.FindComponent<Renderer>())
            renderer->SetSorting(SortingLayer::LowParticle, 0);
        portals.emplace_back(portal);

        const Vec2 from = portal.Position();
        for (float t = ready.End; t <= ready.End + PortalLifetime;
             t += now.Dice().Range(MinFireInterval, MaxFireInterval)) {
            const Vec2 way = Vec2{0, -1}.Rotated(now.Dice().Range(-FireAngleRange / 2, FireAngleRange / 2));
            skill.After(t, [from, way](Cast& cast) { Fire(cast, Bolt, from, way, cast.RangeAttack() * 0.8f); });
        }
    }
    skill.After(ready.End + PortalLifetime, [portals, fade](Cast&) {
        for (const Handle<Engine::Node>& node : portals)
            if (Engine::Node* portal = node.Get()) {
                auto& rig = portal->GetComponent<Engine::Rig>();
                Tweens::Value(*portal, 1, 0, fade, [&rig](float alpha) { rig.SetAlpha(alpha); });
            }
    });
}

// Thrown from his centre at the hero's feet; the stars of eight lines of ten strikes come at 0, 2, ... 16 s while the
// ball lives.
void EraHard_Boss_ZeusFollowUpAttackReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectLifeTime = 17;
    const float hit = skill.Play("attack01").Hit();
    skill.After(hit, [](Cast& cast) {
        auto& ball = Fire(cast,
                          BouncingMultiHit{.Body = "Stages/Projectiles/LightningBall2Radius1_5",
                                           .Radius = 1.5f,
                                           .Speed = 6,
                                           .LifeTime = ReflectionObjectLifeTime,
                                           .HitChances = 999},
                          cast.Center(), cast.AimFromCenter(), cast.SpecialAttack());
        RideEveryRemembering(cast, ball, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = 2},
                             CreatLightningCircleShape(8, 10));
    });
}

}  // namespace

extern const BossRow HardZeusBoss{.Name = "EraHard_Boss_Zeus",
                                  .AIType = MonsterAIType::EraHard_Boss_ZeusAI,
                                  .Family = BossFamily::StaticList,
                                  .CoolTime = 0.4f,
                                  .Skills = {{"EraHard_Boss_ZeusFollowUpAttackReflectionObjectAction",
                                              EraHard_Boss_ZeusFollowUpAttackReflectionObjectAction},
                                             {"EraHard_Boss_ZeusCircleWaveFollowUpProjectileAction",
                                              EraHard_Boss_ZeusCircleWaveFollowUpProjectileAction},
                                             {"EraHard_Boss_ZeusCreateFireProjectilePortalsAction",
                                              EraHard_Boss_ZeusCreateFireProjectilePortalsAction},
                                             {"ZeusCircleLightningAction", ZeusCircleLightningAction}},
                                  .Mover = BossMover::Stand};

}  // namespace Vexel
