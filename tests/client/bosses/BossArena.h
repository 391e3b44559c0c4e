// A headless stage with every boss registered, an invincible hero and a boss of any row.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "client/bosses/Bosses.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MakerMemory.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorObjects.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/animation/Rig.h"

namespace Vexel {

// Whether an area effect is of the kind.
template <class T>
bool IsAreaEffect(const IStageAreaEffect& effect) {
    return dynamic_cast<const T*>(&effect) != nullptr;
}

// Stands still and never acts, so that a test alone decides what the boss does.
class StillStrategy final : public MonsterAIStrategyBase {
public:
    void Begin(Stage&, Monster&) override {}
    StrategyPtr Update(Stage&, Monster&) override { return nullptr; }
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
};

// Degrees counter-clockwise from the axis to each point seen from the centre, in [-180, 180), sorted.
inline std::vector<float> SortedAnglesFrom(Vec2 axis, Vec2 centre, const std::vector<Vec2>& points) {
    std::vector<float> angles;
    for (const Vec2 point : points) {
        float angle = (point - centre).Angle() - axis.Angle();
        while (angle >= 180)
            angle -= 360;
        while (angle < -180)
            angle += 360;
        angles.push_back(angle);
    }
    std::ranges::sort(angles);
    return angles;
}

// The skill of that name that the row's boss may take up, from its enraged list too, or that it has without any
// strategy drawing it.
inline const SkillDefinition& SkillNamed(const BossRow& row, const std::string& name) {
    std::vector<const SkillDefinition*> skills = SkillsOf(row);
    std::ranges::copy(UncalledSkillsOf(row), std::back_inserter(skills));
    const auto found = std::ranges::find_if(skills, [&](const SkillDefinition* skill) { return skill->Name == name; });
    if (found == skills.end())
        throw std::out_of_range(row.Name + " has no skill " + name);
    return **found;
}

// The pool's stone-burst picture, given back at once so that the next skill to take one takes this very one; its rig
// shows which clip the skill tells it to play.
inline Engine::Node& LentBurst() {
    static constexpr const char* Path = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(Path);
    ResourcePool::Instance().PutBackInstance(Path, lent);
    return lent;
}

// The boss's own rig with one clip replaced, for this boss alone.
inline void ReplaceClip(Monster& boss, Engine::RigClip clip) {
    Engine::Rig& rig = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    auto definition = std::make_shared<Engine::RigDefinition>(rig.Definition());
    definition->AddClip(std::move(clip));
    rig.SetDefinition(std::move(definition));
}

// What plays on the boss's whole-body track.
inline const Engine::TrackEntry* BodyTrack(Monster& boss) {
    return static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body().GetCurrent(3);
}

// The name of what plays on the boss's whole-body track, or nothing.
inline std::string BodyClip(Monster& boss) {
    const Engine::TrackEntry* entry = BodyTrack(boss);
    return entry && entry->Clip ? entry->Clip->Name : "";
}

// The clip that the picture's rig plays on its first track, or nothing.
inline std::string FirstTrackClip(Engine::Node& picture) {
    const auto* rig = picture.FindComponent<Engine::Rig>();
    const Engine::RigClip* clip = rig ? rig->CurrentAnimation(0) : nullptr;
    return clip ? clip->Name : "";
}

// The hits a character takes while this lives: who dealt each and, for one dealt in nobody's name, whose it is known
// to be.
class HitsTaken {
public:
    struct Hit {
        Character* Attacker;
        std::optional<CharacterType> Maker;
    };
    // How many of the hits must be known as the maker's.
    enum class Known { BySome, ByEvery };

    explicit HitsTaken(Character& target)
        : _target(target),
          _handler(target.EventHandlers().AddOnHittedHandler(
              [this](Stage& stage, Character&, Character* attacker, float, Vec2) {
                  Hits.push_back({attacker, MakerOfHitInProgress(stage)});
              })) {}
    ~HitsTaken() { _target.EventHandlers().RemoveOnHittedHandler(_handler); }
    HitsTaken(const HitsTaken&) = delete;
    HitsTaken& operator=(const HitsTaken&) = delete;

    // Every hit named no attacker, and each one known as anyone's was known as the maker's.
    void ExpectInNobodysNameKnownAs(CharacterType maker, Known known) const {
        const auto named = std::ranges::count_if(Hits, [](const Hit& hit) { return hit.Maker.has_value(); });
        EXPECT_GT(named, 0);
        if (known == Known::ByEvery) {
            EXPECT_EQ(static_cast<std::size_t>(named), Hits.size());
        }
        for (const Hit& hit : Hits) {
            EXPECT_EQ(hit.Attacker, nullptr);
            if (hit.Maker) {
                EXPECT_EQ(*hit.Maker, maker);
            }
        }
    }

    std::vector<Hit> Hits;

private:
    Character& _target;
    std::int64_t _handler;
};

struct BossArena : MonsterStageFixture {
    BossArena() {
        RegisterMonsterAreaEffects(Families);
        RegisterBosses();
        Hero = &SpawnHero({0, -8});
    }

    ~BossArena() { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    // Done appearing; with a strategy of the test's when one is given.
    Monster& SpawnBoss(const BossRow& row, StrategyPtr strategy = std::make_unique<StillStrategy>(), Vec2 at = {0, 4}) {
        // A boss that stands still is driven by hand, so it is readied by hand too.
        const bool byHand = dynamic_cast<StillStrategy*>(strategy.get()) != nullptr;
        Monster& boss =
            CreateMonster(*TheStage, {.Type = BossBodyOf(*TheStage, row), .Data = {.SpawnPoint = at}, .IsBoss = true});
        if (strategy)
            boss.Controller()->InitializeWith(boss, *TheStage, std::move(strategy));
        while (boss.Action().IsAppearing())
            Frames(1);
        if (row.Ready && byHand)
            row.Ready(*TheStage, boss);
        return boss;
    }

    // Frames of the stage with the hero healed after each.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (!Hero->IsDead())
                Hero->RecoverHP(*TheStage, Hero->MaxHP());
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 50)); }

    int Things() {
        return TheStage->AliveProjectileCount() + TheStage->AliveAreaEffectCount() + TheStage->AliveIndicatorCount() +
               TheStage->Extension<AreaIndicatorManager>().AliveCount() +
               static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size());
    }

    // The lanes and strips on the ground, each counted from the moment it is laid: the stage's own count takes a
    // warning in only at its next update, so it cannot tell one laid as a skill begins from one laid in its first
    // frame.
    int LaidLanes() { return Laid({IndicatorType::DashAttackRange, IndicatorType::DirectionalSquareRange}); }
    // The plain and blinking circles on the ground, counted the same way.
    int LaidCircles() { return Laid({IndicatorType::CircularAttackRange, IndicatorType::BlinkCircularAttackRange}); }
    int Laid(std::initializer_list<IndicatorType> kinds) {
        int laid = 0;
        for (const auto& root : TheStage->RelatedScene().Roots())
            for (const IndicatorObjectBase* indicator : root->ComponentsInChildren<IndicatorObjectBase>()) {
                const bool counted = std::find(kinds.begin(), kinds.end(), indicator->PoolKey()) != kinds.end();
                laid += counted && !indicator->IsInPool() && indicator->GetNode().IsActive() ? 1 : 0;
            }
        return laid;
    }

    // Where the boss's projectiles and area effects are, within the circle.
    std::vector<Vec2> ShotsWithin(Vec2 centre, float radius) const {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea(centre, radius), found);
        std::vector<Vec2> positions;
        for (const IStageProjectile* projectile : found)
            positions.push_back(projectile->Position());
        return positions;
    }
    std::vector<Vec2> AreaEffectsWithin(Vec2 centre, float radius) const {
        std::vector<Vec2> positions;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (Distance(effect.Position(), centre) < radius)
                positions.push_back(effect.Position());
            return true;
        });
        return positions;
    }

    // The area effects of the kind that came while the boss's skill ran: each frame's living ones that the frame
    // before lacked.
    template <class T>
    std::size_t CameUntilIdle(Monster& boss) {
        std::set<const IStageAreaEffect*> before;
        std::size_t came = 0;
        while (!boss.Action().IsIdle()) {
            Frames(1);
            std::set<const IStageAreaEffect*> alive;
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (dynamic_cast<T*>(&effect))
                    alive.insert(&effect);
                return true;
            });
            for (const IStageAreaEffect* effect : alive)
                came += before.contains(effect) ? 0 : 1;
            before = std::move(alive);
        }
        return came;
    }

    // Where every living area effect of that kind is.
    template <class T>
    std::vector<Vec2> AreaEffectsOf() const {
        std::vector<Vec2> found;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<T*>(&effect))
                found.push_back(effect.Position());
            return true;
        });
        return found;
    }

    struct Came {
        std::size_t Projectiles = 0;
        std::size_t AreaEffects = 0;
    };

    // Each frame's living projectiles and area effects that the frame before lacked, from now until the boss is idle
    // again, for at most 30 s.
    Came CountUntilIdle(Monster& boss) {
        Came came;
        std::set<const void*> projectilesBefore, effectsBefore;
        for (int frame = 0; frame < 50 * 30 && !boss.Action().IsIdle(); ++frame) {
            Frames(1);
            std::set<const void*> projectiles, effects;
            std::vector<IStageProjectile*> found;
            TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
            for (const IStageProjectile* projectile : found)
                projectiles.insert(projectile);
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                effects.insert(&effect);
                return true;
            });
            for (const void* p : projectiles)
                came.Projectiles += projectilesBefore.contains(p) ? 0 : 1;
            for (const void* e : effects)
                came.AreaEffects += effectsBefore.contains(e) ? 0 : 1;
            projectilesBefore = std::move(projectiles);
            effectsBefore = std::move(effects);
        }
        return came;
    }

    AreaEffectFamilies Families;
    PlayerCharacter* Hero = nullptr;
};

// A boss of one row at a time, standing still, whose skills a test starts by name.
struct BossRowArena : BossArena {
    Monster& Spawn(MonsterAIType type, Vec2 at = {0, 4}) {
        Row = FindBoss(type);
        return SpawnBoss(*Row, std::make_unique<StillStrategy>(), at);
    }

    BossSkill& Start(Monster& boss, const std::string& name) {
        return StartBossSkill(*TheStage, boss, Hero, SkillNamed(*Row, name));
    }

    // Kills the boss and runs frames until his body has left the stage.
    void KillAndTakeAway(Monster& boss) {
        const CharacterHandle handle(boss);
        boss.ForceKillSelf(*TheStage);
        while (handle.Get())
            Frames(1);
    }

    // Whether anything new of the kind came over the seconds: its count rose from one frame to the next.
    bool AnyCame(const std::function<std::size_t()>& count, float seconds) {
        std::size_t last = count();
        for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
            Frames(1);
            const std::size_t now = count();
            if (now > last)
                return true;
            last = now;
        }
        return false;
    }

    // How many spots things of the kind have stood on so far. A trail laid at a steady pace keeps as many alive as
    // run out, so only a new spot tells that it goes on.
    template <class T>
    std::function<std::size_t()> SpotsOf() {
        auto seen = std::make_shared<std::set<std::pair<float, float>>>();
        return [this, seen] {
            for (const Vec2 at : AreaEffectsOf<T>())
                seen->insert({at.X, at.Y});
            return seen->size();
        };
    }

    // A skill whose bodies go on once their boss has gone.
    struct RiderCase {
        MonsterAIType Type;
        const char* Skill;
        std::function<std::size_t()> Count;
        // Seconds from the skill's start at which the boss falls, and seconds its bodies wait at most between two
        // runs after that.
        float FallsAt;
        float Within;
    };
    // Each case in turn with the hero aside: the boss falls, his body is taken away, and something new must still
    // come; then what he loosed has the seconds to run out.
    void ExpectRidersGoOn(const std::vector<RiderCase>& cases, float runOut) {
        for (const RiderCase& c : cases) {
            SCOPED_TRACE(c.Skill);
            Hero->GetNode().SetPosition({10, -10});
            Monster& boss = Spawn(c.Type);
            Start(boss, c.Skill);
            Seconds(c.FallsAt);
            KillAndTakeAway(boss);
            EXPECT_TRUE(AnyCame(c.Count, c.Within));
            Seconds(runOut);
        }
    }

    // A fresh boss of the type uses the skill once with the hero out of the way, and the count is taken over that use;
    // the boss is then taken away and what it loosed left to run out.
    std::size_t CountOverOneUse(MonsterAIType type, const std::string& skill,
                                const std::function<std::size_t(Monster&)>& count) {
        Monster& boss = Spawn(type);
        Hero->GetNode().SetPosition({12, -12});
        Start(boss, skill);
        const std::size_t counted = count(boss);
        boss.ForceKillSelf(*TheStage);
        Seconds(20);
        return counted;
    }

    // A skill of a boss type and how many bodies of one kind (`&CameUntilIdle<Kind>`) it looses in one use.
    struct BodiesOfOneUse {
        MonsterAIType Boss;
        const char* Skill;
        std::size_t (BossRowArena::*Came)(Monster&);
        std::size_t Expected;
    };
    void ExpectBodiesOverOneUse(std::initializer_list<BodiesOfOneUse> cases) {
        for (const BodiesOfOneUse& c : cases)
            EXPECT_EQ(CountOverOneUse(c.Boss, c.Skill, [&](Monster& boss) { return (this->*c.Came)(boss); }),
                      c.Expected)
                << c.Skill;
    }

    // The first body of a kind that a boss of the type throws at the hero lying fallen at the point, and then where
    // it is in each frame after, for as long as it lives; the hero stays down until the test raises him. None when
    // nothing of the kind comes within 5 s.
    struct ThrownBody {
        Monster* Boss = nullptr;
        std::function<std::optional<Vec2>()> Where;
        std::optional<Vec2> At;
    };
    ThrownBody ThrowAtFallenHero(MonsterAIType type, const std::string& skill,
                                 bool (*isOfKind)(const IStageAreaEffect&), Vec2 fallenAt) {
        Hero->GetNode().SetPosition(fallenAt);
        Hero->Action().ChangeTo(TheStage.get(),
                                std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
        ThrownBody thrown{.Boss = &Spawn(type)};
        Start(*thrown.Boss, skill);
        auto body = std::make_shared<const IStageAreaEffect*>(nullptr);
        thrown.Where = [this, body, isOfKind]() -> std::optional<Vec2> {
            std::optional<Vec2> at;
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (!isOfKind(effect) || (*body && &effect != *body))
                    return true;
                *body = &effect;
                at = effect.Position();
                return false;
            });
            return at;
        };
        for (int frame = 0; frame < 5 * 50 && !thrown.At; ++frame) {
            Frames(1);
            thrown.At = thrown.Where();
        }
        return thrown;
    }
    void RaiseHero(Vec2 at) {
        Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
        Hero->GetNode().SetPosition(at);
    }

    // The warnings of the kinds that a fresh boss of the type lays over one use of the skill at the hero below it,
    // standing or lying fallen, each counted as it is laid; -1 when the skill has not ended within 30 s.
    int LaidOverOneUse(MonsterAIType type, const std::string& skill, std::initializer_list<IndicatorType> kinds,
                       bool fallen) {
        Hero->GetNode().SetPosition({0, -8});
        if (fallen)
            Hero->Action().ChangeTo(TheStage.get(),
                                    std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
        Monster& boss = Spawn(type);
        Start(boss, skill);
        int laid = 0, before = Laid(kinds);
        for (int frame = 0; frame < 30 * 50 && !boss.Action().IsIdle(); ++frame) {
            Frames(1);
            const int now = Laid(kinds);
            laid += std::max(now - before, 0);
            before = now;
        }
        const bool ended = boss.Action().IsIdle();
        KillAndTakeAway(boss);
        if (fallen)
            RaiseHero({0, -8});
        Seconds(15);
        return ended ? laid : -1;
    }

    // A skill used while the hero lies fallen, and the kind of body it throws at him.
    struct AtAFallenHero {
        MonsterAIType Boss;
        const char* Skill;
        bool (*Is)(const IStageAreaEffect&);
        // Seconds the body is followed once the hero is up.
        float Seconds;
        // How near it must come: the slow balls run out of life just short of him.
        float Within = 2;
    };
    // Each case in turn: the hero falls below the boss and the skill throws at him; once the first body is out he is
    // up again off to the right of where he fell, and held there, so that only the body moves. The body must come
    // near him there, rather than stop dead at a wall or fly straight on.
    void ExpectGoForAFallenHeroOnceUp(std::initializer_list<AtAFallenHero> cases) {
        for (const AtAFallenHero& c : cases) {
            SCOPED_TRACE(c.Skill);
            ThrownBody thrown = ThrowAtFallenHero(c.Boss, c.Skill, c.Is, {0, -8});
            std::optional<Vec2> now = thrown.At;
            ASSERT_TRUE(now) << "threw at him while he lay fallen";
            RaiseHero({9, -2});
            const Vec2 up = Hero->Pos();
            float nearest = std::numeric_limits<float>::max();
            for (int frame = 0; frame < static_cast<int>(c.Seconds * 50) && now; ++frame) {
                nearest = std::min(nearest, Distance(*now, Hero->Pos()));
                Hero->GetNode().SetPosition(up);
                Frames(1);
                now = thrown.Where();
            }
            EXPECT_LT(nearest, c.Within) << "came at him where he stood up";
            KillAndTakeAway(*thrown.Boss);
            Seconds(15);
        }
    }

    const BossRow* Row = nullptr;

    // The ranges are volleys that come or not as the boss's clips fall: a last periodic volley on the span's end, or
    // what a body looses while the skill still runs.
    struct VolleyCase {
        MonsterAIType Type;
        const char* Skill;
        std::size_t Projectiles = 0;
        std::size_t AreaEffects = 0;
        std::size_t MoreProjectiles = 0;
        std::size_t MoreAreaEffects = 0;
    };

    // A fresh boss of the type uses the skill once with the hero well out of the way; once it is idle again it falls,
    // and what it loosed has the time to run out.
    void ExpectVolleys(const VolleyCase& c) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Type);
        Hero->GetNode().SetPosition({12, -12});
        Start(boss, c.Skill);
        const Came came = CountUntilIdle(boss);
        EXPECT_TRUE(boss.Action().IsIdle());
        EXPECT_GE(came.Projectiles, c.Projectiles);
        EXPECT_LE(came.Projectiles, c.Projectiles + c.MoreProjectiles);
        EXPECT_GE(came.AreaEffects, c.AreaEffects);
        EXPECT_LE(came.AreaEffects, c.AreaEffects + c.MoreAreaEffects);
        boss.ForceKillSelf(*TheStage);
        // The bouncing balls that outlive their boss ring out bolts for 20 s.
        Seconds(30);
    }
};

// A skill that opens with a dash, and what its wind-up does.
struct OpeningDash {
    MonsterAIType Type;
    const char* Skill;
    // It lays a lane or a strip. A rectangle with an arrow, drawn by the stage's second kind of warning, is not
    // counted as one.
    bool Lane = true;
    // It turns the boss to the hero; otherwise he turns only as the run begins.
    bool Turns = true;
};

// The wind-up of a dash that opens its skill comes in the skill's first frame, not as it begins: a step at the moment
// a skill begins runs in the frame after. The hero stands to the boss's right, where the art does not face.
inline void ExpectTheWindUpInItsFirstFrame(const OpeningDash& dash) {
    SCOPED_TRACE(dash.Skill);
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& boss = arena.Spawn(dash.Type);
    arena.Hero->GetNode().SetPosition(boss.Pos() + Vec2{10, 0});
    const Engine::Rig& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    ASSERT_FALSE(body.IsFlippedX());
    const int indicators = arena.LaidLanes();
    arena.Start(boss, dash.Skill);
    EXPECT_FALSE(body.IsFlippedX());
    EXPECT_EQ(arena.LaidLanes(), indicators);
    arena.Frames(1);
    EXPECT_EQ(body.IsFlippedX(), dash.Turns);
    EXPECT_EQ(arena.LaidLanes(), indicators + (dash.Lane ? 1 : 0));
    EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
}

// A dash whose wind-up comes as its skill begins: the lane is there at once, and the boss either turns to the hero
// with it or keeps his facing through the wind-up and turns only as the run starts.
inline void ExpectTheWindUpAsTheSkillBegins(const OpeningDash& dash) {
    SCOPED_TRACE(dash.Skill);
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& boss = arena.Spawn(dash.Type);
    arena.Hero->GetNode().SetPosition(boss.Pos() + Vec2{10, 0});
    const Engine::Rig& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    ASSERT_FALSE(body.IsFlippedX());
    const int lanes = arena.LaidLanes();
    arena.Start(boss, dash.Skill);
    EXPECT_EQ(arena.LaidLanes(), lanes + (dash.Lane ? 1 : 0));
    EXPECT_EQ(body.IsFlippedX(), dash.Turns);
    arena.Frames(1);
    EXPECT_EQ(arena.LaidLanes(), lanes + (dash.Lane ? 1 : 0)) << "one lane, not a second in the first frame";
    EXPECT_EQ(body.IsFlippedX(), dash.Turns);
    int frames = 0;
    while (!body.IsFlippedX() && frames++ < 150)
        arena.Frames(1);
    EXPECT_TRUE(body.IsFlippedX()) << "he should turn to the hero as he starts to run";
    EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
}

// A skill whose clips are each set by a step of their own, and what comes with the first.
struct OpeningClip {
    MonsterAIType Type;
    const char* Skill;
    const char* Clip;
    // Seconds the clip is stretched to; 0 when it plays at its own speed.
    float PlaysFor = 0;
    // The circles on the ground that warn of the strike with it.
    int Circles = 0;
};

// The first clip of such a skill, and its warning, come in the skill's first frame, not as it begins: a step at the
// moment a skill begins runs in the frame after.
inline void ExpectTheFirstClipInTheSkillsFirstFrame(const OpeningClip& opening) {
    SCOPED_TRACE(opening.Skill);
    BossRowArena arena;
    arena.Hero->SetImmuneToHit();
    Monster& boss = arena.Spawn(opening.Type);
    const std::string before = BodyClip(boss);
    ASSERT_NE(before, opening.Clip);
    const int circles = arena.LaidCircles();
    arena.Start(boss, opening.Skill);
    EXPECT_EQ(BodyClip(boss), before);
    EXPECT_EQ(arena.LaidCircles(), circles);
    arena.Frames(1);
    ASSERT_EQ(BodyClip(boss), opening.Clip);
    const Engine::TrackEntry& entry = *BodyTrack(boss);
    EXPECT_FLOAT_EQ(entry.TimeScale, opening.PlaysFor > 0 ? entry.Clip->Duration / opening.PlaysFor : 1);
    EXPECT_EQ(arena.LaidCircles(), circles + opening.Circles);
    EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
}

}  // namespace Vexel
