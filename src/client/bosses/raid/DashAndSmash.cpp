/*
 * Lays out two boss attacks, a dash along a lane and a smash on a circle, as timelines on a
 * BossSkill. Each queues its clips first, because the times read off them set how long the
 * warnings last and when the attack acts. The direction or landing spot is settled at that moment,
 * and the timed callbacks carry it as a copy, so the warning and the attack agree. Effects come
 * through HoldEffect, whose rig may be null, so rig calls are guarded while the node is used
 * either way.
 */
#include "client/bosses/raid/DashAndSmash.h"

#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

constexpr const char* BossEffectPath = "Stages/AttackActionEffects/Spaceship_Boss_eff";

// Held by the skill, with its clip emptied before it goes back. Some effects are plain clips without a rig.
Engine::Rig* HoldEffect(BossSkill& skill, Engine::Node*& node, const char* path, SortingLayer layer) {
    // The node is handed back through the reference even when the result is null, so a caller can
    // still place and show a plain clip.
    node = &skill.Hold(path);
    auto* rig = node->FindComponent<Engine::Rig>();
    if (rig)
        skill.Guard([rig] { rig->SetEmptyAnimation(0, 0); });
    if (auto* renderer = node->FindComponent<Renderer>())
        renderer->Layer = layer;
    return rig;
}

}  // namespace

void DashOnShownLine(BossSkill& skill, const DashAndSmashWarnings& warnings, float dashSpeed) {
    Monster& owner = skill.Owner();
    const Span ready = skill.Play("attack01_ready");
    const Span dash = skill.Play("attack01_dash");
    const float dashAt = dash.Hit();
    // From the dash clip's hit until 0.3 s before it ends, along the way to where the hero stood as it began.
    const float dashDuration = dash.End - dashAt - 0.3f;
    const Cast now = skill.Present();
    const Vec2 direction = now.AimFromFeet();
    // With the dash clip's hit at 1.0 s and its end at 2.0 s, the slide lasts 0.7 s; at speed 25
    // the lane is 17.5 long and centred 8.75 ahead of the boss. The clip has to run more than 0.3
    // s past its hit for the lane to have a length.
    const float length = dashDuration * dashSpeed;
    auto& indicators = skill.GetStage().Extension<AreaIndicatorManager>();
    indicators.CreateSquareAttackRangeIndicator(owner.Pos() + direction * (length * 0.5f), length, 6, direction.Angle(),
                                                dashAt - skill.Start());
    if (warnings.DashArrow)
        indicators.CreateDirectionalIndicator(owner.Pos(), direction, length, 6, ready.Length());

    Engine::Node* effect = nullptr;
    Engine::Rig* rig = HoldEffect(skill, effect, BossEffectPath, SortingLayer::LowParticle);
    effect->SetParent(&owner.GetNode(), Engine::Keep::Local);
    effect->SetLocalPosition({});
    effect->SetLocalScale({1, 1});
    effect->SetActive(true);
    if (rig) {
        rig->SetEmptyAnimation(0, 0);
        rig->AddAnimation(0, "attack01_dash_eff", false, ready.Length());
        // A dash straight up or down has an X of 0 and is drawn like a leftward one.
        rig->ScaleX = direction.X <= 0 ? 1 : -1;
    }
    skill.Face(direction);

    struct Window {
        bool Open = false;
        float Start = 0;
        float Stop = 0;
    };
    // Kept behind a pointer so that it outlives this function and the callback can change it from
    // frame to frame, though its own captures are const.
    auto window = std::make_shared<Window>();
    // The step itself has no end; the window bounds the slide. It opens on the first frame at or
    // past the hit and counts its stop from that frame, so a late frame shifts the slide instead
    // of shortening it.
    skill.During({.Start = skill.Start(), .End = ActionBase::INFINITE},
                 [window, dashAt, dashDuration, direction, dashSpeed, &owner](Cast& cast) {
                     if (!window->Open) {
                         if (cast.Now >= dashAt)
                             *window = {.Open = true, .Start = cast.Now, .Stop = cast.Now + dashDuration};
                         return;
                     }
                     // No edge of the arena stops the slide.
                     if (window->Start < cast.Now && cast.Now < window->Stop)
                         owner.GetNode().Translate(direction * (dashSpeed * cast.Delta));
                 });
}

void SmashBeside(BossSkill& skill, const DashAndSmashWarnings& warnings, float attackRadius, float attackDelay,
                 float attackDamage) {
    Monster& owner = skill.Owner();
    // The longer ready clip pushes the smash's hit back, and the warning grows with it: a 1.0 s
    // clip with a delay of 0.5 lasts 1.5 s.
    skill.Stretch("attack02_ready", skill.Measure("attack02_ready") + attackDelay);
    const float hit = skill.Play("attack02_smash").Hit();
    // Six units ahead of the way it last walked, three below its middle: fixed now, wherever it is when it lands.
    const bool walkedRight = owner.MoveDir.X > 0;
    // An X of exactly 0 counts as left. A boss centred at (2, 1) that last walked right smashes at
    // (8, -2).
    const Vec2 at = owner.CenterPos() + Vec2{walkedRight ? 6.0f : -6.0f, -3};
    if (warnings.BlinkingSmash)
        skill.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(at, attackRadius,
                                                                                                   hit - skill.Start());
    else
        CreateCircularAttackRangeIndicator(skill.GetStage(), at, attackRadius, hit - skill.Start());

    Engine::Node* particle = nullptr;
    Engine::Node* smash = nullptr;
    Engine::Rig* particleRig =
        HoldEffect(skill, particle, "Stages/AreaEffects/Egypt_BossAnubisMask_eff2", SortingLayer::LowParticle);
    Engine::Rig* smashRig = HoldEffect(skill, smash, BossEffectPath, SortingLayer::HighParticle);
    skill.Face(owner.MoveDir);
    skill.At(hit,
             [at, attackRadius, attackDamage, walkedRight, particle, smash, particleRig, smashRig, &owner](Cast& cast) {
                 CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, attackRadius), owner,
                                               {.Damage = attackDamage, .KnockBackPivot = at});
                 if (particleRig)
                     particleRig->SetAnimation(0, "attacK2_effu", false);
                 particle->SetPosition(at);
                 particle->SetLocalScale({0.8f, 0.8f});
                 particle->SetActive(true);
                 // Read as the smash lands, unlike the particle's spot, so this effect appears on
                 // the boss even if it has been moved since the skill began.
                 smash->SetPosition(owner.Pos());
                 if (smashRig) {
                     smashRig->SetAnimation(0, "attack02_smash_eff", false);
                     smashRig->ScaleX = walkedRight ? -1 : 1;
                 }
                 smash->SetActive(true);
             });
}

}  // namespace Vexel
