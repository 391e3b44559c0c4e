// Monsters a boss calls in: warning circles first, then the monsters on them with an appearing time of their own,
// on the boss's side, without drops, each under the strategy the skill gives them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/bosses/kit/BossSkill.h"
#include "shared/types/CharacterType.h"
#include "shared/types/MonsterAIType.h"

namespace Vexel {

class MonsterAIBlackboardBase;

struct SummonRecord {
    Shared::CharacterType Type{};
    // Fixed weights; with `InheritWeights` the boss's own.
    float HpWeight = 1;
    float AttackPowerWeight = 1;
    bool InheritWeights = false;
    // The warning circle's radius; 0 takes 1.5 times the summoned monster's collider, and a negative one shows none.
    float MarkerRadius = 0;
    // A pulsing circle in place of the plain one.
    bool BlinkingMarker = false;
    // A picture played at each point this long before its monster comes.
    const char* Herald = "";
    float HeraldLead = 0;
    // Seconds the summon appears for, untouchable.
    float AppearTime = 0.2f;
    // The strategy each summon is switched to once it has come; with none it stands where it came.
    std::optional<Shared::MonsterAIType> Strategy;
    // What that strategy is told, made anew for each summon from the summoning boss, such as a healer's reach.
    std::unique_ptr<MonsterAIBlackboardBase> (*Blackboard)(const Monster& boss) = nullptr;
    // Sent straight at the skill's target, as melee monsters, and back to a melee monster's idle once it is gone.
    bool ChasesTarget = false;
    // Starts in its strategy's combat against the skill's target instead of searching for one.
    bool FightsTarget = false;
    // Sorted into the drawing by its height as it comes, not only at its first update.
    bool SortsAtOnce = false;
    const char* Smoke = "";
    float SmokeScale = 1.5f;
};

// A monster of the call beside the boss: its circle of 2 shows until it comes, it appears for 0.2 s, and its smoke is
// twice the size.
SummonRecord BesideRecord(Shared::CharacterType type, float hpWeight, float attackPowerWeight, const char* smoke);

// Warning circles at the points now, lasting until the monsters arrive.
void MarkSummons(const Cast& cast, const SummonRecord& summon, const std::vector<Vec2>& points, float arriveIn);
// The monsters in the order of the points, each followed by the smoke at its point; they appear for the record's time
// unless told.
void Summon(const Cast& cast, const SummonRecord& summon, const std::vector<Vec2>& points,
            std::optional<float> appearTime = {});
// A pair called beside the boss: the left monster, then the right one, then the smoke at each.
void SummonPair(const Cast& cast, const SummonRecord& left, Vec2 leftPoint, const SummonRecord& right, Vec2 rightPoint);

// When the warning circles of a summon show: in the skill's first frame, as its other first steps do, or at once as
// it begins.
enum class SummonMarks { FromFirstFrame, AsItBegins };
// Marks the points and summons at the moment, all at one time; a skill cut short before then brings nobody.
void SummonAt(BossSkill& skill, float moment, const SummonRecord& summon, std::vector<Vec2> points,
              SummonMarks marks = SummonMarks::FromFirstFrame);

// The summoning chain: the call, the summoning clip and the close; the monsters come the seconds after the call ends,
// either at random points of the arena, the clip looped for the seconds, or beside the boss (`BesideInside`, 5 units),
// the clip played once while the skill counts the seconds for it. Scattered monsters appear for as long as the close,
// those beside him for the record's time; the circles show from the skill's first frame.
struct SummonChain {
    const char* Ready = "SummonExecutionBegin";
    const char* Repeat = "SummonExecutionRepeat";
    const char* End = "SummonExecutionEnd";
};
void SummonInArena(BossSkill& skill, SummonRecord summon, int amount, float summonTime, const SummonChain& chain = {});
void SummonBeside(BossSkill& skill, const SummonRecord& summon, float summonTime, const SummonChain& chain = {});
// The same with one monster on the left and another on the right, the left one first.
void SummonBeside(BossSkill& skill, const SummonRecord& left, const SummonRecord& right, float summonTime,
                  const SummonChain& chain = {});

// The goddess's summoning circle at the point on the low particle layer: it fades in, holds and fades out, then goes
// back to its pool by itself.
struct CircleFade {
    float In = 0.2f;
    float Hold = 0;
    float Out = 0.2f;
    int SortingOrder = 0;
};
void ShowSummonCircle(Vec2 at, const CircleFade& fade);

// A summoning ground at the point that plays its "summon" clip once over the seconds; the skill holds it until it is
// over, and it goes back to its pool at its own size with its clip cleared.
inline constexpr const char* ThreeKingdomsSummonGround = "Stages/ETCEffects/ThreeKingdom_Summon";
void MarkSummonGround(BossSkill& skill, Vec2 at, float scale, float seconds,
                      const char* ground = ThreeKingdomsSummonGround);

struct GroundSummon {
    const char* Ready = "";
    // Looped for the summoning time.
    const char* Repeat = "";
    const char* End = "";
    float SummonTime = 1;
    const char* Ground = ThreeKingdomsSummonGround;
    // Whether the boss is stopped as the call begins; otherwise his own movement is left as it is.
    bool StopsBoss = false;
};
// The boss calls: the ready clip, the repeat for the summoning time and the end clip. Grounds lie under
// `count` random points of the arena until the end is over, and a larger one under the boss for the whole call; as
// the end clip begins the monsters come on the points, appearing for as long as it lasts. The monster of point i is
// of record i mod the number of records.
void SummonUnderGrounds(BossSkill& skill, const GroundSummon& call, const std::vector<SummonRecord>& summons,
                        int count);

// Where the monster of that index comes, asked at its own moment (and at its herald's).
using SummonPlace = std::function<Vec2(const Cast& cast, int index)>;
// The points chosen beforehand, the monster of each index on the point of that index.
SummonPlace OnPoints(std::vector<Vec2> points);
// One monster at each moment of the repeat. With a waking moment every monster appears until then, so that all
// wake together, and none comes once it has passed.
void SummonOneByOne(BossSkill& skill, const BossSkill::Repeat& repeat, const SummonRecord& summon, SummonPlace place,
                    std::optional<float> wakeAt = {});

}  // namespace Vexel
