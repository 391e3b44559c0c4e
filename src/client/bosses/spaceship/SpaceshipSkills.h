// What the bosses of the spaceship share: their dashes, the three ways they call monsters in, the fans of bouncing
// bodies they throw, and the ice rocks and bombs they rain round the hero. The bosses differ in clips and numbers.
#pragma once

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"

namespace Vexel {

// A wind-up, a run straight at the hero for the run time and a recovery; the run's way is taken at its first frame.
// The lane and the turn to the hero are a step at the wind-up's start, so a dash that opens its skill winds up in the
// skill's first frame.
struct SpaceshipDash {
    const char* Ready = "skill01_ready";
    const char* Move = "skill01_dash";
    const char* End = "skill01_end";
    float Speed = 0;
    float Duration = 0;
    // A lane from the boss to the hero, as long as the run, through the wind-up.
    bool Warned = true;
};
DashSpan Dash(BossSkill& skill, const SpaceshipDash& dash);
// The same dash the times over, each aimed anew.
void Dashes(BossSkill& skill, const SpaceshipDash& dash, int count);

// Steps from the start at s = 0, S, 2S, ..., s summed as floats, while s stays within the duration, or below it.
struct OffsetSteps {
    float Period = 0;
    float Duration = 0;
    bool ToTheEnd = true;
};
void OffsetLoop(BossSkill& skill, float start, const OffsetSteps& steps, IndexedStep step);

// A boss in the air: untouchable, harmless and not solid from its take-off until it lands, which every exit of the
// skill also does.
class Airborne {
public:
    explicit Airborne(Monster& boss) : _boss(boss) {}
    void TakeOff();
    void Land();

private:
    Monster& _boss;
    bool _up = false;
};
std::shared_ptr<Airborne> TakeToTheAir(BossSkill& skill);

inline constexpr SummonChain Skill04Summon{.Ready = "skill04_ready", .Repeat = "skill04_summon", .End = "skill04_end"};
inline constexpr float SummonTime = 1;
// The summon clip stretched to the summoning time and circles shown at once; the elites take the boss's weights.
void SummonElitesAtRandomPoints(BossSkill& skill, const SummonChain& chain, SummonRecord summon, int amount);

struct VolleyClips {
    const char* Ready = "";
    const char* Wait = "";
    const char* Attack = "";
    const char* End = "";
};
// The chain ready, wait, the attack looped the times, end; the span of the attack.
Span RepeatedStrikes(BossSkill& skill, const VolleyClips& clips, int times);

// A fan of bouncing bodies from the boss's centre down the aim at the hero's feet.
struct SectorReflection {
    FanShape Fan;
    // From −S / 2 in steps of S / n, instead of centred on the aim.
    bool Lopsided = false;
    Reflecting Body;
    float DamageCoefficient = 1;
};
void FireSectorReflection(Cast& cast, const SectorReflection& volley, Vec2 from, Vec2 aim);

struct SpiralRingsRecord {
    const char* Ready = "";
    const char* Wait = "";
    const char* Attack = "";
    const char* End = "";
    int FireCount = 0;
    float AttackRadius = 0;
    float RadiusUpSpeed = 0;
    AreaEffectType Type{};
    // Whether the wait clip counts towards the skill's length.
    bool CountsTheWait = true;
};

// A ring of eight at the hit of each attack loop, a unit out from the boss's centre; the second ring is the mirror
// of the first and turns clockwise.
void SpiralRings(BossSkill& skill, const SpiralRingsRecord& rings);

// Thirteen poison balls lobbed 0.075 s apart from the swing's hit onto spots kept 3.75 apart within 15 of the boss;
// each spot blinks until its ball is thrown, and each ball leaves a puddle for 12 s.
void LobPoisonBalls(BossSkill& skill, const char* swing);

// Carrots up and to the right across the arena along lanes about where the boss stands, the shots spread evenly
// over the time.
struct CarrotRain {
    int FireCount = 0;
    float FireDuration = 0;
    float HorizontalWidth = 0;
    int FireLineCount = 0;
};
void RainCarrots(Cast& cast, const CarrotRain& rain);

struct RockRain {
    int Amount = 0;
    float Radius = 0;
    float Reach = 0;
    // Seconds each rock is warned of as it falls.
    float Warning = 0;
    float DamageCoefficient = 1;
};
// All rocks at once, each spot under a blinking circle.
void RockVolley(Cast& cast, const RockRain& rain);
// One rock at its spot under a plain circle.
void DropRock(Cast& cast, const RockRain& rain);
// The ready clip, the attack clip looping for the delay × the amount, and the end clip; rock i falls the delay × i
// after the attack's hit.
void RockStream(BossSkill& skill, const VolleyClips& clips, const RockRain& rain, float delay);

// The summoning clip held while three waves 1 s apart each mark their stripes for half a second and fill them with
// touching explosions 3 s later.
struct ExplosionWaves {
    static constexpr float AREA_EFFECT_DELAY = 3, INDICATOR_INTERVAL = 1, INDICATOR_DURATION = 0.5f,
                           AREA_EFFECT_DAMAGE_COEFFICIENT = 10;
    static constexpr int ATTACK_COUNT = 3;
    // The 1 is a second, not an interval.
    static constexpr float WAIT_ANIMATION_DURATION = AREA_EFFECT_DELAY + (INDICATOR_INTERVAL * ATTACK_COUNT - 1);
};
void CallWavesOfExplosions(BossSkill& skill, const SummonChain& clips, std::function<void(Cast& cast, int wave)> wave);
// One explosion of the radius at the point, the waves' delay after now.
void ExplodeAfterTheDelay(Cast& cast, Vec2 at, float radius);
// Five columns between margins of 2 bombarded from bottom to top; in each wave all but one safe column light up, the
// safe one moving a column or two from wave to wave, and never staying.
void VerticalGridOfExplosions(BossSkill& skill, const SummonChain& clips);

}  // namespace Vexel
