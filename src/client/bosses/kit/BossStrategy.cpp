/*
 * Decides, update by update, what a boss does between skills and which skill it starts next. An
 * idle strategy and a combat strategy take turns: Update returns the successor to hand over, or
 * null to stay. The hook and the enraged flag outlast a switch because both strategies share one
 * BossLife, while cool times, draws and the warning belong to one combat strategy and start afresh
 * with the next. Skills run as the boss's action, so combat waits for that action to go idle
 * before it counts cool times or chooses again. Rows are registered by address, and each supplies
 * the settings for one AI type.
 */
#include "client/bosses/kit/BossStrategy.h"

#include <algorithm>
#include <limits>

#include "client/foundation/ResourcePool.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// Families differ on whether the exact moment counts. With now and moment both 5, an instance-list
// boss is still cooling down while the others may act; in IsWaitOver the same tie ends the wait
// for a static-list boss alone. A hybrid row is therefore inclusive here and strict there, so the
// two tests can't be merged.
bool IsCoolTimeOver(const BossRow& row, float now, float moment) {
    return row.Family == BossFamily::InstanceList ? now > moment : now >= moment;
}

bool IsWaitOver(const BossRow& row, float now, float moment) {
    return row.Family == BossFamily::StaticList ? now >= moment : now > moment;
}

// The aura is a child of the boss's node under its own address, so that a boss never wears two.
void WearAura(Monster& owner, const BossAura& aura) {
    if (!aura.Path || owner.GetNode().FindChild(aura.Path))
        return;
    Engine::Node& effect = ResourcePool::Instance().InstantiateFromResource(aura.Path);
    // The lookups here and in TakeOffAura search for a child of this name, so it has to be the
    // path itself.
    effect.SetName(aura.Path);
    effect.SetParent(&owner.GetNode());
    effect.SetLocalPosition({});
    effect.SetLocalScale(1);
    effect.SetActive(true);
    auto& rig = effect.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, aura.Appear, false);
    rig.AddAnimation(0, aura.Loop, true);
}

void TakeOffAura(Monster& owner, const BossAura& aura) {
    Engine::Node* effect = aura.Path ? owner.GetNode().FindChild(aura.Path) : nullptr;
    if (!effect)
        return;
    effect->GetComponent<Engine::Rig>().SetEmptyAnimation(0);
    ResourcePool::Instance().PutBackInstance(aura.Path, *effect);
}

// What a boss carries through every switch of strategy, from its spawn to its death.
struct BossLife {
    // The hook is made once per life and stays null when the row has none, hence the null test
    // before each call to it.
    explicit BossLife(const BossRow& row) : Hook(row.Hook ? row.Hook() : nullptr) {}

    std::unique_ptr<BossHook> Hook;
    bool Enraged = false;
};
using LifePtr = std::shared_ptr<BossLife>;

// Declared ahead because the combat strategy falls back to idle, while the idle class, defined
// further down, creates combat strategies.
StrategyPtr CreateIdle(const BossRow& row, LifePtr life, bool opens);

// Hit points at or below the share.
bool IsAtOrBelow(const Monster& owner, float share) {
    return owner.CurrentHP() / owner.MaxHP() <= share;
}

class BossCombatStrategy final : public MonsterAIStrategyBase {
public:
    // The choice of list reads `life` before `_life` moves it away, which relies on `_fight` being
    // declared before `_life`. The list is a reference fixed here, so a boss that becomes enraged
    // needs a new strategy to fight with the other one.
    BossCombatStrategy(const BossRow& row, LifePtr life)
        : _row(row), _fight(life->Enraged && row.Enrage ? *row.Enrage->Row : row), _life(std::move(life)) {
        for (std::size_t i = 0; i < _fight.Skills.size(); ++i)
            _order.push_back(i);
        // Adding the cool time to this start value gives 0, so no skill is held back on its first
        // use.
        _endedAt.assign(_fight.Skills.size(), -_fight.SkillCoolTime);
        _readyAt.assign(_fight.Skills.size(), std::numeric_limits<float>::lowest());
    }

    void Begin(Stage& stage, Monster& owner) override {
        // The other pickers index the list without checking its size, so it must hold at least one
        // skill.
        if (_fight.Picker != BossPicker::AnyReady)
            _next = Draw(stage, None);
        _coolEndsAt = -_fight.CoolTime;
        // A new strategy stands until its first cool time, and then walks at once.
        _moveAt = GameTime::Now();
        _stopAt = _moveAt + _fight.Steps.MoveTime;
        if (_life->Hook)
            _life->Hook->BeginCombat(stage, owner);
        if (_fight.Mover == BossMover::Bounce) {
            // The area is centred on the origin and shrunk by the collider's radius on each side:
            // a width of 20 and a radius of 1 let the boss's position run from -9 to 9.
            const float width = stage.StaticData().Width - 2 * owner.ColliderRadius();
            const float height = stage.StaticData().Height - 2 * owner.ColliderRadius();
            _bounds = {-width / 2, -height / 2, width, height};
        }
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        if (_life->Hook)
            _life->Hook->CombatFrame(stage, owner);
        if (!owner.Action().IsIdle())
            return nullptr;
        const float now = GameTime::Now();
        // The first idle update after a skill counts as its end, however the action came to stop.
        // Cool times run from here: a skill started at 10 and found over at 12, with a cool time
        // of 3, holds the next one back until 15.
        if (_pending != None) {
            _coolEndsAt = now + _fight.CoolTime;
            _endedAt[_pending] = now;
            if (_fight.Picker != BossPicker::AnyReady)
                _next = Draw(stage, _pending);
            _pending = None;
        }
        // Equal addresses mean the boss still fights with its ordinary list. The enraged row must
        // be a different object, or this would stay true and an enraged boss would get a new
        // strategy at each idle update.
        if (_row.Enrage && &_fight == &_row) {
            if (_enragesAsBannerCloses)
                _life->Enraged = true;
            if (_life->Enraged)
                return std::make_unique<BossCombatStrategy>(_row, _life);
            if (!_warned && IsAtOrBelow(owner, _row.Enrage->Threshold)) {
                Character* found = FindBossTarget(stage, owner, _row.Family);
                // Going idle before Warn leaves the phase unannounced, so the next fight checks
                // the threshold again.
                if (!found)
                    return Idle();
                Warn(stage);
                if (_row.Enrage->Skill) {
                    // `_pending` stays unset, so the end of this skill starts no cool time and
                    // draws nothing.
                    StartBossSkill(stage, owner, found, *_row.Enrage->Skill);
                    return nullptr;
                }
                // Without this flag the boss does nothing more in the warning's frame; with it,
                // the boss goes on below and may still start a skill from its ordinary list.
                if (!_row.Enrage->ActsOnWarningFrame)
                    return nullptr;
            }
        }
        Character* target = FindBossTarget(stage, owner, _row.Family);
        // Restarting makes a fresh combat strategy, which clears the cool times and draws again,
        // and skips idle and its wait.
        if (!target)
            return _row.RestartsCombatWithoutTarget ? std::make_unique<BossCombatStrategy>(_row, _life) : Idle();
        if (_fight.Picker == BossPicker::AnyReady) {
            StartAnyReady(stage, owner, *target, now);
            return nullptr;
        }
        // Distance is judged anew in each update, so the choice can change while the boss waits;
        // the other pickers keep the skill drawn earlier.
        const std::size_t due = _fight.Picker == BossPicker::ByDistance ? ByDistance(owner, *target) : _next;
        // Both cool times must be over, and a skill still cooling is waited for rather than
        // replaced. With a shared cool time of 2, a skill cool time of 5 and a skill that ended at
        // 10, another skill may come from 12, the same one from 15.
        if (!IsCoolTimeOver(_row, now, _coolEndsAt) || now < _endedAt[due] + _fight.SkillCoolTime) {
            MoveBetweenSkills(stage, owner, *target, now);
            return nullptr;
        }
        _pending = due;
        StartBossSkill(stage, owner, target, _fight.Skills[_pending]);
        return nullptr;
    }

    void End(Stage& stage, Monster& owner) override {
        // The delayed call captures `this`, so it must be dropped before the strategy goes away.
        _banner.InvalidateHandles();
        if (_life->Hook)
            _life->Hook->EndCombat(stage, owner);
    }
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnDead(Stage& stage, Monster& owner) override {
        TakeOffAura(owner, _row.Aura);
        if (_life->Hook)
            _life->Hook->OnDead(stage, owner);
        return nullptr;
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // A row's own idle receives the row alone, so the shared life is not passed on to it.
    StrategyPtr Idle() const { return _row.OwnIdle ? _row.OwnIdle(_row) : CreateIdle(_row, _life, false); }

    // The banner is the stage's and closes with it. A boss that changes at once does so for the rest of its life; one
    // that waits for the banner changes only if this fight is still going on then. Gone idle meanwhile, it comes back
    // unchanged and warns again.
    void Warn(Stage& stage) {
        // Both delays use the unscaled clock, so slowed game time does not stretch them. The
        // banner closes after this constant but the change follows the row's own Delay, so they
        // coincide only if the row says 2.
        static constexpr float BannerTime = 2;
        _warned = true;
        stage.Host().View.BeginBossEnragedWarning();
        const float closesAt = GameTime::UnscaledNow() + BannerTime;
        stage.UnscaledDelays().At(closesAt, stage, [&stage] { stage.Host().View.EndWarning(); });
        if (_row.Enrage->Delay <= 0) {
            _life->Enraged = true;
            return;
        }
        stage.UnscaledDelays().At(GameTime::UnscaledNow() + _row.Enrage->Delay, _banner,
                                  [this] { _enragesAsBannerCloses = true; });
    }

    // The global cool time first, then any skill past its own.
    void StartAnyReady(Stage& stage, Monster& owner, Character& target, float now) {
        // An empty list stands for both cases, the shared cool time still running or no skill
        // ready, and either way the boss moves instead.
        _ready.clear();
        if (IsCoolTimeOver(_row, now, _coolEndsAt))
            for (std::size_t i = 0; i < _readyAt.size(); ++i)
                if (IsCoolTimeOver(_row, now, _readyAt[i]))
                    _ready.push_back(i);
        if (_ready.empty()) {
            MoveBetweenSkills(stage, owner, target, now);
            return;
        }
        _pending = _ready[stage.GetRandom().Index(_ready.size())];
        // A skill's own cool time runs from its start, the shared one from its end. Started at 10
        // and over at 13, with 8 of its own and 2 shared, it lets others come at 15 and returns at
        // 18.
        _readyAt[_pending] = now + _fight.Skills[_pending].CoolTime;
        StartBossSkill(stage, owner, &target, _fight.Skills[_pending]);
    }

    void MoveBetweenSkills(Stage& stage, Monster& owner, const Character& target, float now) {
        switch (_fight.Mover) {
            case BossMover::WalkAtTarget: owner.Move(target.Pos() - owner.Pos()); break;
            case BossMover::Stand: break;
            case BossMover::KeepDistance:
                if (now > _reaimAt) {
                    _reaimAt = now + _fight.Keep.Reaim;
                    // The goal lies on the boss's side of the target at the kept distance, plus
                    // scatter. With the target at 0, the boss at 10 and a distance of 4, the
                    // heading is -6; from 1 it is +3, backing away. The heading holds until the
                    // next aim, even once the goal is passed.
                    const Vec2 goal = target.Pos() + (owner.Pos() - target.Pos()).Normalized() * _fight.Keep.Distance +
                                      stage.GetRandom().InsideUnitCircle() * _fight.Keep.Scatter;
                    _heading = goal - owner.Pos();
                }
                owner.Move(_heading);
                break;
            case BossMover::Own:
                if (_fight.MoveBetween)
                    _fight.MoveBetween(stage, owner, target.Pos() - owner.Pos());
                break;
            case BossMover::Bounce: Bounce(stage, owner); break;
            case BossMover::StopAndGo:
                // StopMovement runs once, at the change from moving to standing. While moving, the
                // direction is taken again each frame and so follows the target.
                if (_isMoving && now > _stopAt) {
                    owner.StopMovement();
                    _isMoving = false;
                    _moveAt = now + _fight.Steps.StopTime;
                } else if (!_isMoving && now > _moveAt) {
                    _isMoving = true;
                    _stopAt = now + _fight.Steps.MoveTime;
                }
                if (_isMoving)
                    owner.Move(target.Pos() - owner.Pos());
                break;
        }
    }

    // Off the first edge it is past, in the order left, right, top, bottom: a corner takes two updates.
    void Bounce(Stage& stage, Monster& owner) const {
        Vec2 way = owner.MoveDir;
        // With no direction yet, a random number of quarter turns plus 40 degrees gives a slanted
        // course, which meets both pairs of walls instead of running along one axis. A draw of 2,
        // for example, turns Up by 220.
        if (way.SqrMagnitude() < 1e-10f)
            way = Vec2::Up.Rotated(static_cast<float>(stage.GetRandom().Range(1, 5)) * 90 + 40).Normalized();
        Vec2 at = owner.Pos();
        if (at.X < _bounds.XMin()) {
            way.X = -way.X;
            // Setting the boss on the edge matters as much as the flip: the tests are strict, so
            // it is no longer past the edge next time. Otherwise a boss still outside would flip
            // back again and stick there.
            at.X = _bounds.XMin();
        } else if (at.X > _bounds.XMax()) {
            way.X = -way.X;
            at.X = _bounds.XMax();
        } else if (at.Y > _bounds.YMax()) {
            way.Y = -way.Y;
            at.Y = _bounds.YMax();
        } else if (at.Y < _bounds.YMin()) {
            way.Y = -way.Y;
            at.Y = _bounds.YMin();
        }
        owner.GetNode().SetPosition(at);
        owner.Move(way.Normalized());
    }

    std::size_t ByDistance(const Monster& owner, const Character& target) const {
        // Near takes the last skill, far the first, and a distance of exactly NearDistance counts
        // as far. Skills between those two are not chosen by this picker.
        return Distance(owner.Pos(), target.Pos()) < _fight.NearDistance ? _fight.Skills.size() - 1 : 0;
    }

    std::size_t Draw(Stage& stage, std::size_t justUsed) {
        // Alternating walks the list in order and wraps: with three skills, 2 is followed by 0.
        // The next picker differs only in its random start.
        if (_fight.Picker == BossPicker::Alternating)
            return justUsed == None ? 0 : (justUsed + 1) % _order.size();
        if (_fight.Picker == BossPicker::RandomThenAlternating)
            return justUsed == None ? stage.GetRandom().Index(_order.size()) : (justUsed + 1) % _order.size();
        return DrawSkill(_order, justUsed, stage.GetRandom());
    }

    const BossRow& _row;
    // The list it fights with: its own, or its enraged one.
    const BossRow& _fight;
    LifePtr _life;
    std::vector<std::size_t> _order;
    // Index of the skill under way, or None; the enrage skill is not recorded here.
    std::size_t _pending = None;
    std::size_t _next = None;
    float _coolEndsAt = 0;
    std::vector<float> _endedAt;
    std::vector<float> _readyAt;
    std::vector<std::size_t> _ready;
    // Lies before any clock value, so the first move aims at once.
    float _reaimAt = -std::numeric_limits<float>::max();
    Vec2 _heading;
    Rect _bounds;
    float _moveAt = 0;
    float _stopAt = 0;
    bool _isMoving = false;
    // This fight has warned of the enraged phase.
    bool _warned = false;
    // The banner of this fight has closed with the fight still on, for a boss whose change waits for it.
    bool _enragesAsBannerCloses = false;
    // The owner of the wait for the banner: it ends with this fight.
    Tracked _banner;
};

class BossIdleStrategy final : public MonsterAIStrategyBase {
public:
    // The opening skills belong to the first idle after the spawn; coming back from combat passes
    // false and skips them.
    BossIdleStrategy(const BossRow& row, LifePtr life, bool opens)
        : _row(row), _life(std::move(life)), _opens(opens && row.Opening), _follows(opens && row.FollowingOpening) {}

    void Begin(Stage& stage, Monster& owner) override {
        // FirstWait counts from here, the opening included. With a wait of 5 and an opening of 3
        // seconds, combat can begin 2 seconds after the opening; a wait of 2 is already over by
        // then.
        _begunAt = GameTime::Now();
        owner.StopMovement();
        WearAura(owner, _row.Aura);
        if (_life->Hook)
            _life->Hook->BeginIdle(stage, owner);
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        if (_life->Hook)
            _life->Hook->IdleFrame(stage, owner);
        if (_row.Opening && !owner.Action().IsIdle())
            return nullptr;
        if (_opens) {
            Character* target = _row.OpeningAtTarget ? FindBossTarget(stage, owner, _row.Family) : nullptr;
            // `_opens` stays set, so the opening is put off until there is a target, not lost.
            if (_row.OpeningAtTarget && !target)
                return nullptr;
            _opens = false;
            StartBossSkill(stage, owner, target, *_row.Opening);
            return nullptr;
        }
        if (_follows) {
            _follows = false;
            StartBossSkill(stage, owner, nullptr, *_row.FollowingOpening);
            // Going on in this frame may hand over to combat while the skill still plays; combat
            // then waits for the action to go idle.
            if (!_row.GoesOnAsFollowingOpeningBegins)
                return nullptr;
        }
        // An enraged boss skips both the wait and the search for a target here; the combat
        // strategy looks for one itself.
        if (_life->Enraged && _row.Enrage && !_row.Enrage->IdleWaits)
            return std::make_unique<BossCombatStrategy>(_row, _life);
        if (!IsWaitOver(_row, GameTime::Now(), _begunAt + _row.FirstWait))
            return nullptr;
        if (!FindBossTarget(stage, owner, _row.Family))
            return nullptr;
        return std::make_unique<BossCombatStrategy>(_row, _life);
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnDead(Stage& stage, Monster& owner) override {
        TakeOffAura(owner, _row.Aura);
        if (_life->Hook)
            _life->Hook->OnDead(stage, owner);
        return nullptr;
    }

private:
    const BossRow& _row;
    LifePtr _life;
    bool _opens;
    bool _follows;
    float _begunAt = 0;
};

StrategyPtr CreateIdle(const BossRow& row, LifePtr life, bool opens) {
    return std::make_unique<BossIdleStrategy>(row, std::move(life), opens);
}

std::vector<const BossRow*>& Rows() {
    // Built on the first call, so rows can be registered even while other files' statics are still
    // being set up.
    static std::vector<const BossRow*> rows;
    return rows;
}

}  // namespace

StrategyPtr CreateBossIdleStrategy(const BossRow& row, bool first) {
    // Each call makes a new life, so two bosses of one row share neither hook nor enraged flag. An
    // OwnIdle gets neither the life nor `first`.
    return row.OwnIdle ? row.OwnIdle(row) : CreateIdle(row, std::make_shared<BossLife>(row), first);
}

Character* FindBossTarget(Stage& stage, const Monster& owner, BossFamily family) {
    // The instance-list and hybrid bosses take the nearest living enemy, hit-immune or not.
    return FindTarget(stage, owner,
                      family == BossFamily::StaticList ? SearchFilter::Hittable : SearchFilter::NearestMustBeHittable);
}

// With three or more skills the one just used sits out a single draw; with two it may repeat. From
// {0, 1, 2} after 1, the draw is from {0, 2} and the order becomes {0, 2, 1}. A `justUsed` other
// than NoSkill must be in the list, since the result of find is erased unchecked.
std::size_t DrawSkill(std::vector<std::size_t>& order, std::size_t justUsed, Random& random) {
    const bool excludes = justUsed != NoSkill && order.size() >= 3;
    if (excludes)
        order.erase(std::find(order.begin(), order.end(), justUsed));
    const std::size_t drawn = order[random.Index(order.size())];
    if (excludes)
        order.push_back(justUsed);
    return drawn;
}

std::vector<const SkillDefinition*> SkillsOf(const BossRow& row) {
    std::vector<const SkillDefinition*> skills;
    for (const SkillDefinition& skill : row.Skills)
        skills.push_back(&skill);
    if (row.Opening)
        skills.push_back(row.Opening);
    if (row.FollowingOpening)
        skills.push_back(row.FollowingOpening);
    if (!row.Enrage)
        return skills;
    // Compared by name, not address, because an enraged list may hold its own copy of an ordinary
    // skill. The pointers returned lead into the rows and last as long as those do.
    const auto add = [&](const SkillDefinition& skill) {
        if (std::ranges::none_of(skills, [&](const SkillDefinition* known) { return known->Name == skill.Name; }))
            skills.push_back(&skill);
    };
    if (row.Enrage->Skill)
        add(*row.Enrage->Skill);
    for (const SkillDefinition& skill : row.Enrage->Row->Skills)
        add(skill);
    return skills;
}

void RegisterBoss(const BossRow& row) {
    // The factory keeps a reference, so the row must outlive every later spawn. Registering it
    // again adds no second entry to Rows.
    RegisterMonsterAI(row.AIType, [&row](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return CreateBossIdleStrategy(row, true);
    });
    if (std::ranges::find(Rows(), &row) == Rows().end())
        Rows().push_back(&row);
}

const std::vector<const BossRow*>& RegisteredBosses() {
    return Rows();
}

const BossRow* FindBoss(MonsterAIType type) {
    // If two rows share a type, the one registered first is found.
    const auto found = std::ranges::find_if(Rows(), [type](const BossRow* row) { return row->AIType == type; });
    return found == Rows().end() ? nullptr : *found;
}

Shared::CharacterType BossBodyOf(const Stage& stage, const BossRow& row) {
    // Takes the first monster in the table's order with this AI type, and None if there is none.
    for (const auto& [type, monster] : stage.Data().Monsters().Monsters())
        if (monster.AIType == row.AIType)
            return type;
    return Shared::CharacterType::None;
}

}  // namespace Vexel
