// Minglu's formation: 24 shield soldiers on a diamond round the boss and 28 archers on two smaller diamonds inside it,
// all chained to the boss so that their wounds are the boss's, sent back to their places again and again, and killed
// with it. Both of Minglu's eras fight inside it.
#pragma once

#include <vector>

#include "client/bosses/kit/BossSkill.h"
#include "client/stage/characters/Character.h"

namespace Vexel {

class ISummonedMonsterCommandSender;
class Monster;
class Stage;

// The member's commands, while it is the same monster, alive and still taking orders: a member that died, or whose
// body went back to the pool and came out as another monster, is left alone.
ISummonedMonsterCommandSender* Commandable(const CharacterHandle& member);

// A member of the formation and the place it holds, fixed round where the boss stood as it was summoned.
struct FormationMember {
    CharacterHandle Member;
    Vec2 Point;
};

struct MingluFormation {
    std::vector<FormationMember> Soldiers;
    // The outer diamond's sixteen, then the inner one's twelve.
    std::vector<FormationMember> Archers;

    void Summon(Stage& stage, Monster& owner);
    // Every living archer looses its burning arrow straight away from the boss once the warning is over.
    void Volley(Stage& stage, const Monster& boss, float indicatorDuration) const;
    // Each living member back to its place, soldiers first.
    void SendHome(Stage& stage) const;
    // Members that died, or whose bodies now serve another monster, are left alone.
    void Disband(Stage& stage) const;
};

// One archer's shot: it shows its lane straight away from the summoner for the indicator's time and looses one
// burning arrow along it as the warning ends, at its own attack's hit.
void MingluRangeAttack(Stage& stage, Monster& archer, const Monster& summoner, float indicatorDuration);

// Rings of bouncing blades from the wind clip's hit, half a second apart, each turned further than the last; a ring
// that would come after the clip is over is not thrown.
struct MingluBlades {
    float ProjectileDamage = 0;
    int AttackCount = 0;
    int ProjectileAmount = 0;
    // Degrees.
    float ProjectileRotateToAttackCount = 0;
    float ProjectileSpeed = 0;
    float ProjectileLifeTime = 0;
};
void MingluReflectionMultiProjectile(BossSkill& skill, const MingluBlades& blades);
// Minglu's two rings of eight bouncing blades, which both of his early eras throw.
void MingluReflectionMultiProjectileAction(BossSkill& skill);

}  // namespace Vexel
