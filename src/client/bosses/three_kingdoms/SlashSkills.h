// The slashes of the Three Kingdoms generals, which later bosses also use: a wind-up, a strike round the boss and a
// ring of black slashes or bouncing blades from its centre; and a charge at the hero that sheds slashes on its way.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct SlashRing {
    const char* Ready = "";
    // Seconds the ready clip is stretched to; 0 plays it at its own speed.
    float ReadyTime = 0;
    const char* Attack = "";
    // Played after each strike; none plays nothing.
    const char* End = nullptr;
    int Volleys = 1;
    float AreaAttackRadius = 0;
    // The slash picture is drawn facing the boss's way, or against it.
    bool SlashAgainstFacing = false;
    // Eight blades that bounce round the arena in place of sixteen slashes.
    bool Blades = false;
    // The sixteen slashes, and how far each volley's ring is turned from the one before, in degrees.
    const char* SlashBody = "Stages/Projectiles/BlackSlash_Radius1";
    float SlashRadius = 1;
    float SlashSpeed = 12;
    float RingTurn = 11.25f;
};
// Per volley: the ready clip with a warning of the strike's circle, the attack clip and at its hit the strike and the
// ring, the second ring turned half a step from the first. Each clip is set by a step of its own, so the wind-up and
// its warning come in the skill's first frame.
void StrikeAndRing(BossSkill& skill, const SlashRing& ring);
// Tiehan's and Fengsha's two strikes with rings of seven, which their mixed-era selves keep.
void TiehanAreaEffectProjectileAction(BossSkill& skill);
void FengshaAreaEffectProjectileAction(BossSkill& skill);

enum class DashShed {
    // A ring of eight every half second.
    Ring,
    // One to each side of the charge every 0.3 s.
    Sides,
};
struct SlashDash {
    const char* Ready = "attack_ready";
    const char* Move = "dash";
    const char* Landing = "attack";
    float Speed = 20;
    float Duration = 1.5f;
    float ProjectileSpeed = 10;
    DashShed Shed = DashShed::Sides;
    // A pen stroke that follows the boss through the charge.
    bool PenEffect = false;
    // Tested against the clock each frame, from the run's first frame at or past its start, firing what has come due
    // before the boss moves on; otherwise the run and each volley are timeline steps, run in the frame past their
    // moment.
    bool Polled = false;
    // Every shot carries the range attack the boss had as the skill began; otherwise the one it has at the shot.
    bool DamageFixedAtStart = false;
};
// The charge, aimed and faced as it starts to run and warned of by nothing; the span of the run.
Span ChargeShedding(BossSkill& skill, const SlashDash& dash);

// Rongbao's charge, ended by a ring of slashes at the hit of the attack clip that follows it.
struct RongbaoCharge {
    float DashDuration = 1.5f;
    float DashSpeed = 20;
    float ProjectileSpeed = 10;
    int LastProjectileAmount = 8;
};
void RongbaoProjectileDashAction(BossSkill& skill, const RongbaoCharge& charge);

// Six great slashes from 2.5 units out round the boss's centre, the first straight up, each bursting into eight on a
// hit, at the arena's edge or after 21 units.
void FireCrossOfGreatSlashes(const Cast& cast);

// The slashes of the generals' charges, Rongbao's last ring among them: from the boss's centre and at their full
// size as they leave, where the slashes of the rings grow in.
void FireSlash(Cast& cast, Vec2 direction, float speed, float damage);

// Wuyan's rain of arrows, which his mixed-era self also shoots: twelve archers along the arena's right or top edge,
// each shooting once across it.
void WuyanRainOfArrowsAttackAction(BossSkill& skill);

}  // namespace Vexel
