/*
 * Brings monsters in for boss skills, with warning circles, smoke and summoning grounds around
 * them. The functions that take a skill lay its clips, work out the arrival from the returned
 * spans and schedule callbacks, which get a Cast of their own and end in SummonOne. Those
 * callbacks run after the scheduling function has returned, so they capture records and points by
 * value or shared ownership. Effects taken from a pool are put back to their resting look before
 * the next user gets them.
 */
#include "client/bosses/kit/Summons.h"

#include "client/bosses/kit/Points.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr const char* FreyaEffectPath =
    "Stages/Characters/SkeletalSkeletons/Viking/Viking_BossFreya/Viking_BossFreya_eff";

// Used both to dress a circle and to undo that before it goes back to the pool. The node must have
// a Rig, while a missing Renderer only skips the sorting.
void SetCircleLook(Engine::Node& circle, float alpha, SortingLayer layer, int order) {
    circle.GetComponent<Engine::Rig>().SetAlpha(alpha);
    if (auto* renderer = circle.FindComponent<Renderer>())
        renderer->SetSorting(layer, order);
}

}  // namespace

// Neither a strategy nor a chase is set here, so unless the caller adds one to the record,
// SummonOne sends the monster no strategy.
SummonRecord BesideRecord(Shared::CharacterType type, float hpWeight, float attackPowerWeight, const char* smoke) {
    static constexpr float SummonIndicatorRadius = 2, SummonDelay = 0.2f;
    return {.Type = type,
            .HpWeight = hpWeight,
            .AttackPowerWeight = attackPowerWeight,
            .MarkerRadius = SummonIndicatorRadius,
            .AppearTime = SummonDelay,
            .Smoke = smoke,
            .SmokeScale = 2};
}

void MarkSummons(const Cast& cast, const SummonRecord& summon, const std::vector<Vec2>& points, float arriveIn) {
    if (summon.MarkerRadius < 0)
        return;
    // A radius of 0 is worked out from the monster's static data: a collider of 0.8 gives a circle
    // of 1.2.
    const float radius = summon.MarkerRadius > 0
                             ? summon.MarkerRadius
                             : 1.5f * cast.GetStage().Data().Monsters().Get(summon.Type).ColliderRadius;
    for (const Vec2 point : points)
        if (summon.BlinkingMarker)
            CreateBlinkCircularAttackRangeIndicator(cast.GetStage(), point, radius, arriveIn);
        else
            CreateCircularAttackRangeIndicator(cast.GetStage(), point, radius, arriveIn);
}

namespace {

void SmokeAt(const SummonRecord& summon, Vec2 point) {
    // An empty path means no smoke. The test reads the first character, so the pointer itself must
    // not be null.
    if (*summon.Smoke)
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(summon.Smoke, point,
                                                                      {summon.SmokeScale, summon.SmokeScale});
}

// The strategy that a summon is handed once it has come; null leaves it standing under its summoner's command.
StrategyPtr StrategyFor(const Cast& cast, const SummonRecord& summon, Monster& monster) {
    // Serves two cases: the chase keeps it to make the idle strategy later, and a chaser that
    // finds no target gets its result at once. It holds the monster by reference, so it must not
    // be called once the monster is gone.
    const auto meleeIdle = [&monster] { return CreateAIStrategy(monster, MonsterAIType::MeleeAttackAI, nullptr); };
    Character* target = cast.Target();
    // The chase comes before `Strategy` when a record sets both, but only while there is a target;
    // without one, a set `Strategy` is used before the melee idle.
    if (summon.ChasesTarget && target)
        return std::make_unique<ChaseCombatAIStrategy>(*target, meleeIdle);
    if (summon.Strategy) {
        auto blackboard = summon.Blackboard ? summon.Blackboard(cast.Owner()) : nullptr;
        // A summon meant to fight the target starts the same strategy in its ordinary way when the
        // skill has no target.
        return summon.FightsTarget && target
                   ? CreateCombatAIStrategy(cast.GetStage(), monster, *summon.Strategy, *target, std::move(blackboard))
                   : CreateAIStrategy(monster, *summon.Strategy, std::move(blackboard));
    }
    // With nobody to chase it looks for somebody, as the chase does once its target is gone.
    return summon.ChasesTarget ? meleeIdle() : nullptr;
}

void SummonOne(const Cast& cast, const SummonRecord& summon, Vec2 point, std::optional<float> appearTime) {
    Stage& stage = cast.GetStage();
    const Monster& boss = cast.Owner();
    // With inherited weights the boss himself is the source and the record's two weights are not
    // read.
    const auto data = summon.InheritWeights ? MonsterInstanceInitialData::CreateForSummonMonster(point, boss)
                                            : MonsterInstanceInitialData::CreateForSummonedMonsterWithoutSummoner(
                                                  point, summon.HpWeight, summon.AttackPowerWeight);
    // SummonMonster hands back the strategy that controls the newcomer, and the commands below go
    // through it. The cast is to a reference, so any other strategy type would throw std::bad_cast
    // instead of giving null.
    auto& sender = dynamic_cast<SummonedMonsterAIStrategy&>(
        SummonMonster(stage, {.Alliance = boss.Alliance(), .Type = summon.Type, .Data = data},
                      appearTime.value_or(summon.AppearTime)));
    Monster& monster = *sender.Summoned();
    if (summon.SortsAtOnce)
        sender.SendUpdateDrawOrderCommand();
    // Told now, it stands out its appearance and takes the strategy up only once it has come.
    if (StrategyPtr strategy = StrategyFor(cast, summon, monster))
        sender.SendChangeMonsterAIStrategyCommand(stage, std::move(strategy));
}

}  // namespace

void Summon(const Cast& cast, const SummonRecord& summon, const std::vector<Vec2>& points,
            std::optional<float> appearTime) {
    for (const Vec2 point : points) {
        SummonOne(cast, summon, point, appearTime);
        SmokeAt(summon, point);
    }
}

// Unlike Summon, which finishes each point before the next, both monsters are made before either
// smoke is played.
void SummonPair(const Cast& cast, const SummonRecord& left, Vec2 leftPoint, const SummonRecord& right,
                Vec2 rightPoint) {
    SummonOne(cast, left, leftPoint, {});
    SummonOne(cast, right, rightPoint, {});
    SmokeAt(left, leftPoint);
    SmokeAt(right, rightPoint);
}

void SummonAt(BossSkill& skill, float moment, const SummonRecord& summon, std::vector<Vec2> points, SummonMarks marks) {
    // Both callbacks read one constant list, so copying a callback does not copy the points.
    auto shared = std::make_shared<const std::vector<Vec2>>(std::move(points));
    // Moments are on the same clock as the skill's start: a start at 10 and an arrival at 12.5
    // keep the circles up for 2.5 seconds.
    const float warnFor = moment - skill.Start();
    if (marks == SummonMarks::AsItBegins)
        MarkSummons(skill.Present(), summon, *shared, warnFor);
    else
        skill.After(skill.Start(),
                    [summon, shared, warnFor](Cast& cast) { MarkSummons(cast, summon, *shared, warnFor); });
    skill.After(moment, [summon, shared](Cast& cast) { Summon(cast, summon, *shared); });
}

void SummonInArena(BossSkill& skill, SummonRecord summon, int amount, float summonTime, const SummonChain& chain) {
    // The record is taken by value so that this change stays local. Monsters arrive as the close
    // begins and appear for its length, so they are ready just as it ends.
    summon.AppearTime = skill.Measure(chain.End);
    const Span ready = skill.Play(chain.Ready);
    skill.Loop(chain.Repeat, summonTime);
    skill.Play(chain.End);
    // For a skill starting at 10 with a ready clip of 1 second and a summoning time of 2, the
    // arrival below is 11 + 2 = 13.
    const Cast now = skill.Present();
    // The points are drawn as the skill begins; their circles show from its first frame.
    SummonAt(skill, ready.End + summonTime, summon, PointsInRect(now.Arena(), amount, now.Dice()));
}

void SummonBeside(BossSkill& skill, const SummonRecord& summon, float summonTime, const SummonChain& chain) {
    SummonBeside(skill, summon, summon, summonTime, chain);
}

void SummonBeside(BossSkill& skill, const SummonRecord& left, const SummonRecord& right, float summonTime,
                  const SummonChain& chain) {
    // The summoning clip plays once at its own length while the skill counts the summoning time for it, so a clip
    // longer than that time cuts the close short.
    const Span ready = skill.Play(chain.Ready);
    skill.Play(chain.Repeat);
    const Span end = skill.Play(chain.End);
    // With clips of 0.5, 1.4 and 0.8 seconds and a summoning time of 1, the skill lasts 2.3
    // seconds. The close starts at 1.9 and loses its last 0.4.
    skill.SetLength(ready.Length() + summonTime + end.Length());
    const Cast now = skill.Present();
    const SidePoints sides = BesideInside(now.Feet(), 5, now.Arena());
    const float arrival = ready.End + summonTime;
    // The places are fixed as the skill begins; their circles show from its first frame.
    skill.After(skill.Start(), [left, right, sides, warnFor = arrival - skill.Start()](Cast& cast) {
        // Each side is marked with its own record, since the two may differ in radius or in
        // blinking.
        MarkSummons(cast, left, {sides.Left}, warnFor);
        MarkSummons(cast, right, {sides.Right}, warnFor);
    });
    skill.After(arrival, [left, right, sides](Cast& cast) { SummonPair(cast, left, sides.Left, right, sides.Right); });
}

void ShowSummonCircle(Vec2 at, const CircleFade& fade) {
    Engine::Node& circle = ResourcePool::Instance().InstantiateFromResource(FreyaEffectPath);
    circle.SetParent(nullptr);
    circle.SetPosition(at);
    circle.SetLocalScale({1, 1});
    circle.SetActive(true);
    // The circle is made invisible before its first frame, because the fade starts from 0 and a
    // pooled circle rests at full alpha.
    SetCircleLook(circle, 0, SortingLayer::LowParticle, fade.SortingOrder);
    circle.GetComponent<Engine::Rig>().SetAnimation(0, "sumon", true);
    // The tween holds a handle, not a reference, so a circle destroyed in the middle of its fade
    // is skipped.
    const auto alpha = [node = Handle<Engine::Node>(circle)](float value) {
        if (Engine::Node* shown = node.Get())
            shown->GetComponent<Engine::Rig>().SetAlpha(value);
    };
    // Fading in for 0.2, holding for 1 and fading out for 0.2 returns the circle after 1.4
    // seconds.
    Tweens::Sequence(circle)
        .Append(Tweens::Value(circle, 0, 1, fade.In, alpha))
        .AppendInterval(fade.Hold)
        .Append(Tweens::Value(circle, 1, 0, fade.Out, alpha))
        .OnComplete([node = Handle<Engine::Node>(circle)] {
            if (Engine::Node* shown = node.Get()) {
                // Undoes the alpha, layer and order set above; otherwise the next user of this
                // pooled effect would get an invisible circle on the low layer.
                SetCircleLook(*shown, 1, SortingLayer::HighParticle, 0);
                ResourcePool::Instance().PutBackInstance(FreyaEffectPath, *shown);
            }
        });
}

void MarkSummonGround(BossSkill& skill, Vec2 at, float scale, float seconds, const char* path) {
    Engine::Node& ground = skill.Hold(path);
    ground.SetPosition(at);
    ground.SetLocalScale(scale);
    ground.SetActive(true);
    // The clip does not loop; it is stretched so that a single play fills the given seconds.
    ground.GetComponent<Engine::Rig>().SetAnimation(0, "summon", false).StretchTo(seconds);
    // Taken after the hold, so given back before it: the next user finds it at its own size and still.
    skill.Guard([node = Handle<Engine::Node>(ground)] {
        if (Engine::Node* taken = node.Get()) {
            taken->SetLocalScale(1);
            taken->GetComponent<Engine::Rig>().SetEmptyAnimation(0);
        }
    });
}

void SummonUnderGrounds(BossSkill& skill, const GroundSummon& call, const std::vector<SummonRecord>& summons,
                        int count) {
    if (call.StopsBoss)
        skill.Owner().StopMovement();
    const Span ready = skill.Play(call.Ready);
    skill.Loop(call.Repeat, call.SummonTime);
    const Span end = skill.Play(call.End);
    const Cast now = skill.Present();
    // The spots are drawn once, and the grounds and the later monsters share them, so each monster
    // comes on its own ground.
    const std::vector<Vec2> spots = PointsInRect(now.Arena(), count, now.Dice());
    for (const Vec2 spot : spots)
        MarkSummonGround(skill, spot, 0.3f, call.SummonTime + end.Length(), call.Ground);
    // This ground covers all three parts of the call: 0.5 of ready, 1 of summoning and 0.8 of end
    // make 2.3 seconds.
    MarkSummonGround(skill, now.Feet(), 0.9f, call.SummonTime + ready.Length() + end.Length(), call.Ground);
    skill.After(ready.End + call.SummonTime, [summons, spots, appearFor = end.Length()](Cast& cast) {
        // Five spots and two records give records 0, 1, 0, 1, 0. The list must hold at least one
        // record whenever there are spots, since the remainder by zero is undefined.
        for (std::size_t i = 0; i < spots.size(); ++i)
            Summon(cast, summons[i % summons.size()], {spots[i]}, appearFor);
    });
}

SummonPlace OnPoints(std::vector<Vec2> points) {
    // The index is not checked, so there must be at least as many points as the repeat has
    // moments.
    return [points = std::move(points)](const Cast&, int index) { return points[static_cast<std::size_t>(index)]; };
}

void SummonOneByOne(BossSkill& skill, const BossSkill::Repeat& repeat, const SummonRecord& summon, SummonPlace place,
                    std::optional<float> wakeAt) {
    // The heralds run on a copy of the repeat moved earlier by the lead, so equal indices belong
    // together: a first monster at 4 with a lead of 0.5 is heralded at 3.5.
    if (*summon.Herald)
        skill.Times({.First = repeat.First - summon.HeraldLead,
                     .Count = repeat.Count,
                     .Period = repeat.Period,
                     .Strict = repeat.Strict},
                    [summon, place, wakeAt](Cast& cast, int index) {
                        if (wakeAt && cast.Now >= *wakeAt)
                            return;
                        // The place is asked here and again when the monster comes, so a function
                        // that answers differently over time can put the two apart.
                        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(summon.Herald, place(cast, index),
                                                                                      {1, 1});
                    });
    skill.Times(repeat, [summon, place, wakeAt](Cast& cast, int index) {
        // Equality counts as passed, so the appearing time worked out below is always above zero.
        if (wakeAt && cast.Now >= *wakeAt)
            return;
        // With waking at 6, a monster coming at 4 appears for 2 seconds and one coming at 5 for 1.
        // Without a waking moment, the empty value lets the record's own time apply.
        Summon(cast, summon, {place(cast, index)}, wakeAt ? std::optional<float>(*wakeAt - cast.Now) : std::nullopt);
    });
}

}  // namespace Vexel
