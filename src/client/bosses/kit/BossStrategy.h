// The idle and combat strategy that every boss fights under, read from its row: the first wait, the cool time, the
// skills and how the next is picked, how the boss moves between skills, and the small flags in which the families of
// bosses differ. A boss file writes its skills and its row, and its era's list registers the row.
#pragma once

#include <string>
#include <vector>

#include "client/bosses/kit/BossSkill.h"
#include "client/stage/monsters/MonsterAI.h"
#include "shared/types/CharacterType.h"
#include "shared/types/MonsterAIType.h"

namespace Vexel {

using Shared::MonsterAIType;

// The families differ in whom they may aim at and in how they compare the clock with the end of a wait.
enum class BossFamily {
    // Any living enemy, a hit-immune one included; waits end strictly after their time.
    InstanceList,
    // Only enemies that can be hit; waits end at their time.
    StaticList,
    // Aims as the instance list and waits out its first wait strictly after it, but its cool time ends at its time.
    Hybrid,
};

enum class BossPicker {
    // Uniform; with three skills or more never the skill just used.
    RandomWithoutRepeat,
    // In the order of the row, round and round.
    Alternating,
    // As each skill is due: the row's last skill for a target nearer than `NearDistance`, else its first.
    ByDistance,
    // The first at random, then in the order of the row, round and round.
    RandomThenAlternating,
    // Uniform among the skills whose own cool time, counted from their last start, is over, the one just used
    // included; with none ready the boss moves on until one is.
    AnyReady,
};

enum class BossMover {
    WalkAtTarget,
    Stand,
    // Heads for a point on its own side of the target, as the row's `Keep` says.
    KeepDistance,
    // The row's own `MoveBetween`.
    Own,
    // Rolls on along its way and bounces off the edges of the stage drawn in by its radius, centred on the middle.
    Bounce,
    // Walks at its target and stands by turns, as the row's `Steps` says; the turn carries over from one cool time
    // to the next.
    StopAndGo,
};

// Each phase ends in the first update strictly past its length.
struct WalkAndStand {
    float MoveTime = 0.5f;
    float StopTime = 0.5f;
};

// An effect the boss wears from its first idle until its death, one at a time: its appearing clip, then its loop.
struct BossAura {
    const char* Path = nullptr;
    const char* Appear = "";
    const char* Loop = "";
};

// The point a distance-keeping boss heads for: `Distance` from the target towards the boss, scattered by up to
// `Scatter`, chosen anew every `Reaim` seconds.
struct KeepAway {
    float Distance = 8;
    float Scatter = 4;
    float Reaim = 1;
};

// A boss's own way of moving between skills, given the way from it to its target.
using BossMove = void (*)(Stage& stage, Monster& owner, Vec2 toTarget);

struct BossRow;

// A second, harder list of skills that the boss takes up for the rest of its life once its hit points fall to the
// threshold, on an idle frame with someone to fight. The change is announced by the stage's warning banner, which
// closes 2 s of unscaled time later; with `Delay` the boss changes only as the banner closes, and only if the fight
// that warned is still on: one that went idle meanwhile warns again when it next fights.
struct BossEnrage {
    // Its skills, cool time, picker and mover; the rest is the boss's own row.
    const BossRow* Row = nullptr;
    // Hit points over their maximum, at or below.
    float Threshold = 0;
    float Delay = 0;
    // The frame of the warning goes on to the common choice of a skill, which may still be from the first list.
    bool ActsOnWarningFrame = true;
    // A skill begun on the warning frame at the target found for it, in place of that choice; the harder list takes
    // over once it has ended.
    const SkillDefinition* Skill = nullptr;
    // Once enraged, the boss's idle hands over to the harder list at once, neither waiting nor looking for a target.
    bool IdleWaits = true;
};

// A boss's own work beside the common pair. One is made for each boss as it spawns and lasts as long as the boss,
// whichever strategy is current, so what it keeps survives the switches between idle and combat.
class BossHook {
public:
    virtual ~BossHook() = default;
    virtual void BeginIdle(Stage& /*stage*/, Monster& /*owner*/) {}
    // Every idle frame, before the wait and the search.
    virtual void IdleFrame(Stage& /*stage*/, Monster& /*owner*/) {}
    virtual void BeginCombat(Stage& /*stage*/, Monster& /*owner*/) {}
    // Every fighting frame, before the choice of a skill and also while one runs.
    virtual void CombatFrame(Stage& /*stage*/, Monster& /*owner*/) {}
    // The fight ends: the boss goes idle, or changes its list.
    virtual void EndCombat(Stage& /*stage*/, Monster& /*owner*/) {}
    virtual void OnDead(Stage& /*stage*/, Monster& /*owner*/) {}
};

struct BossRow {
    std::string Name;
    MonsterAIType AIType{};
    BossFamily Family = BossFamily::InstanceList;
    float FirstWait = 2;
    float CoolTime = 2;
    // Besides the cool time, each skill waits this long after its own last end, up to the moment and at it.
    float SkillCoolTime = 0;
    std::vector<SkillDefinition> Skills;
    BossPicker Picker = BossPicker::RandomWithoutRepeat;
    float NearDistance = 0;
    BossMover Mover = BossMover::WalkAtTarget;
    KeepAway Keep{};
    WalkAndStand Steps{};
    BossMove MoveBetween = nullptr;
    BossAura Aura{};
    // With no one to fight the boss starts over in combat, at once and with a fresh draw, instead of going idle.
    bool RestartsCombatWithoutTarget = false;
    // A skill the boss begins once in its life, with no target, on the first frame it stands free after it appears;
    // the first wait still counts from the idle's start, and the search waits for the skill's end.
    const SkillDefinition* Opening = nullptr;
    // The opening waits for someone to fight and is aimed at them; until then the boss stays idle and hands over to
    // no fight.
    bool OpeningAtTarget = false;
    // A second skill of the boss's first idle, begun with no target on the first free frame after the opening.
    const SkillDefinition* FollowingOpening = nullptr;
    // The idle goes on in the frame it begins the following opening and may hand over to the fight while that runs;
    // otherwise the frame ends with it, as with the first, and the idle goes on once the boss is free again.
    bool GoesOnAsFollowingOpeningBegins = true;
    // Turns the boss to another list below a share of its hit points.
    const BossEnrage* Enrage = nullptr;
    // Makes the boss's own hook as it spawns.
    std::unique_ptr<BossHook> (*Hook)() = nullptr;
    // A boss that stands and touches in a way of its own fights under its own pair, begun from this idle.
    StrategyPtr (*OwnIdle)(const BossRow& row) = nullptr;
    // What the boss must have about it before its skills mean anything, such as a formation that its own idle calls in;
    // a test that starts the skills by hand makes it with this.
    void (*Ready)(Stage& stage, Monster& owner) = nullptr;
};

// What a boss's own pair shares with the common one: whom its family may aim at within the search distance, and
// the next skill, uniform over `order` but, with three or more, never `justUsed` (none draws from all). The order's
// members stay; only their order changes.
Character* FindBossTarget(Stage& stage, const Monster& owner, BossFamily family);
inline constexpr std::size_t NoSkill = static_cast<std::size_t>(-1);
std::size_t DrawSkill(std::vector<std::size_t>& order, std::size_t justUsed, Random& random);

// The idle strategy of the row's boss; the combat strategy follows from it. The boss's first idle also begins the
// row's opening skill.
StrategyPtr CreateBossIdleStrategy(const BossRow& row, bool first = false);

// Every skill the row's boss may take up: its own, its opening, then its enrage's skill and those of its enraged list
// that it does not share.
std::vector<const SkillDefinition*> SkillsOf(const BossRow& row);

// Makes the row the boss's AI and lists it among the bosses. The row must outlive every stage.
void RegisterBoss(const BossRow& row);
const std::vector<const BossRow*>& RegisteredBosses();
const BossRow* FindBoss(MonsterAIType type);
// The first monster of the sheet that fights under the row, or none.
Shared::CharacterType BossBodyOf(const Stage& stage, const BossRow& row);

}  // namespace Vexel
