// What several bosses of the Viking chapter share: the fan of spinning bouncers that grow in, the charge that sheds
// shots to both sides, the spear that hunts its target in legs, the runs through portals, and the thunder warrior's
// hammer thrown out and back.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "base/Handle.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/stage/characters/CombatSystem.h"

namespace Engine {
class Node;
}

namespace Vexel {

// n bouncers along the direction turned by i × S / 2n for i = 1 − n, 3 − n, …, n − 1, each growing from nothing to
// its size over the seconds.
struct ReflectingFan {
    Reflecting Body;
    int Count = 0;
    float Sector = 0;
    float SizeUp = 0.15f;
};
void FireReflectingFan(const Cast& cast, const ReflectingFan& fan, Vec2 from, Vec2 direction, float damage);

// "DashBegin" with a lane to the target, laid as the skill begins, then 1.5 s of "DashRepeat" at 15 along the aim
// taken (and faced) in its first frame, a shot to the left and one to the right every 0.4 s from its start. The caller
// plays the landing.
Span SideProjectileDash(BossSkill& skill, const Straight& shot, float damage);

// The stones of the viking leader's hexagonal walls.
inline constexpr Straight HexagonStone{.Body = "Stages/Projectiles/EgyptStoneStatueStoneRadius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 12,
                                       .Acceleration = 0.1f,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 70,
                                       .RemovableBySpinBlade = false};

// The viking leader's charge: stones to both sides from his centre every period of the run, its end included; each
// bursts into six thorns on a hit, at the arena's edge or after 48 units.
struct StoneShedding {
    float Speed = 0;
    float Period = 0;
    DashWarning Warning = DashWarning::Lane;
};
void ChargeSheddingSplitStones(BossSkill& skill, const StoneShedding& charge);

// A spear thrown from the right hand at the throw's hit: it flies at its target for a leg, waits turning to it, and
// hunts it so for its legs, long after the throw.
struct HuntingSpear {
    bool IsLokis = true;
    float Speed = 0;
    float MoveDuration = 0;
    float WaitDuration = 0;
    int MoveCount = 0;
};
void ThrowHuntingSpear(BossSkill& skill, const HuntingSpear& spear, float damage);

// The two portals of Loki's runs across the arena, their shadows and the speed line he carries, held by the skill and
// given back however it ends. The portals stand at plus and minus half of 0.9 of the stage's width, and scale in and
// out in half the 0.25 s between two runs.
struct LokiPortals {
    static constexpr float DashDelay = 0.25f;
    Engine::Node* Left = nullptr;
    Engine::Node* Right = nullptr;
    Engine::Node* LeftShadow = nullptr;
    Engine::Node* RightShadow = nullptr;
    Engine::Node* SpeedLine = nullptr;
    float Distance = 0;

    static LokiPortals Hold(BossSkill& skill);
    std::array<Engine::Node*, 4> Gates() const { return {Left, Right, LeftShadow, RightShadow}; }
    void Scale(float from, float to) const;
    // He steps into the left portal where he stands, facing left, out of touch until the skill is over.
    void StepIn(BossSkill& skill) const;
    // A run's start: 7 right of the right portal, half a unit below the hero, the portals 2.5 above him.
    void Open(BossSkill& skill, const Cast& cast) const;
    // A frame of a run: he moves left at the speed and hurts each hero once a run with his own hit box, where it is
    // drawn round his feet; he can be hurt only between the portals.
    void Run(Cast& cast, float speed, float damage, CombatSystem::CharacterSet& hitted) const;
    // Out of the left portal, moved to the right edge of the runs.
    void StepOut(BossSkill& skill, const Cast& cast) const;
};
// The pair of fire pillars that a run leaves 4 units to either side of his way, each warned of for 2 s.
void LokiFirePillars(Cast& cast, Vec2 at, Vec2 way);

// Runs from right to left across the whole arena through two portals at the hero's height, open-ended: each starts
// once the last has left the arena. The boss can be hurt only between the portals, hurts each hero once a run with
// its body, and comes back onto the arena however the skill ends. While a run lasts, `Shed` comes every interval
// from where the boss stands, the first as it starts to move.
struct PortalRuns {
    int DashCount = 0;
    float DashSpeed = 0;
    float Damage = 0;
    std::function<void(Cast& cast, Vec2 at, Vec2 way)> Shed;
    float ShedInterval = 0;
};
void RunThroughPortals(BossSkill& skill, const PortalRuns& runs);

// The thunder warrior's charge, which his mixed-era self keeps.
void ThunderWarriorDashProjectileAttackAction(BossSkill& skill);

// The hammer thrown 20 units at the hero from the attack clip's hit, along a strip warned of until then, and back
// while the thrower waits 1.8 s; it drops strikes that each shed a ring of six sparks on its way out.
struct HammerThrow {
    // The throw strictly after the hit, rather than at it.
    bool AfterTheHit = false;
    // The hammer and its strikes hurt by the power he has as he throws, rather than by what he had as he began.
    bool PowerAtTheThrow = false;
};
struct ThrownHammer {
    float ThrownAt = 0;
    float Flight = 0;
    // The hammer once it is thrown.
    std::shared_ptr<Handle<Engine::Node>> Hammer;
};
ThrownHammer ThrowLightningHammer(BossSkill& skill, const HammerThrow& how);

// The trick warrior's slow hunting spear, which his mixed-era self throws too.
void TrickWarriorSlowHomingSpearThrowAction(BossSkill& skill);

// Thor's hammer thrown at where the hero stands and back; open-ended, Thor waits with empty hands until it is back,
// then catches it. Thor of the mixed era throws it with his special attack power.
void ThrowMjolnir(BossSkill& skill, float damage);

}  // namespace Vexel
