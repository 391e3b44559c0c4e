/*
 * Plays a boss skill as a chain of clips on a timeline, with steps that run at planned moments.
 * Begin runs the script once, before the first frame: it lays clips at a moving cursor and queues
 * steps, and the chain's length becomes the duration unless the script set another. Update hands a
 * frame's Cast to the open windows first and then to the due steps. End runs the finish steps and
 * Cancel does not, but both run the guards that undo changes to the boss. Dash builds a whole
 * charge out of these same parts.
 */
#include "client/bosses/kit/BossSkill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/MovingMonsterBody.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {

// Null once the target is dead, while TargetCenter still answers then: it uses the target's centre
// as long as the object exists, and after that the position the handle keeps.
Character* Cast::Target() const {
    return _target.IsDead() ? nullptr : _target.Get();
}

Vec2 Cast::TargetCenter() const {
    const Character* target = _target.Get();
    return target ? target->CenterPos() : _target.Pos();
}

Vec2 Cast::Feet() const {
    return _owner.Pos();
}

Vec2 Cast::Center() const {
    return _owner.CenterPos();
}

Vec2 Cast::Bone(std::string_view name) const {
    const auto* animator = dynamic_cast<SkeletalMonsterAnimationController*>(&_owner.AnimationController());
    Engine::RigBone* bone = animator ? animator->Body().FindBone(name) : nullptr;
    if (!bone)
        throw DataErrorException(Format("{0} has no bone \"{1}\".", _owner.Type, std::string(name)));
    return bone->WorldPosition();
}

// The zero vector means the target stands on the origin, so there is no direction to take. Dash
// relies on this to tell an aim that is still to be taken.
Vec2 Cast::AimFrom(Vec2 origin) const {
    const Vec2 toTarget = _target.Pos() - origin;
    return toTarget.Magnitude() <= 0.00001f ? Vec2{} : toTarget.Normalized();
}

Rect Cast::Arena() const {
    return MonsterBodies::ArenaOf(_stage);
}

Random& Cast::Dice() const {
    return _stage.GetRandom();
}

float Cast::SpecialAttack() const {
    return _owner.SpecialAttackPower();
}

float Cast::RangeAttack() const {
    return _owner.RangeAttackPower();
}

float Cast::ContactAttack() const {
    return _owner.CollisionAttackPower();
}

// The hit time is in the clip's own seconds, so it is scaled to the length of a pass. A 2 s clip
// with its hit at 0.8 s, played in passes of 1 s from 10 s, hits in pass 1 at 10 + 1 + 0.8 * 0.5 =
// 11.4 s.
float Span::Hit(int loop) const {
    const float hit = SkeletalMonsterAnimationController::FindHitTime(Clip);
    const float scale = Clip && Clip->Duration > 0 ? Period / Clip->Duration : 1;
    return Start + Period * static_cast<float>(loop) + hit * scale;
}

float Span::Event(std::string_view name, int loop) const {
    const float time = SkeletalMonsterAnimationController::FindEventTime(Clip, std::string(name));
    const float scale = Clip && Clip->Duration > 0 ? Period / Clip->Duration : 1;
    return Start + Period * static_cast<float>(loop) + time * scale;
}

BossSkill::BossSkill(const SkillDefinition& definition, Monster& owner, Character* target)
    : _definition(definition),
      _owner(owner),
      _target(target),
      _animator(dynamic_cast<SkeletalMonsterAnimationController*>(&owner.AnimationController())) {
    // The other methods use _animator without a test, so a boss without a rig must fail here.
    if (!_animator)
        throw InvalidOperationException(
            Format("{0} cannot use {1}: its body has no rig.", owner.Type, definition.Name));
    InitializeBase(ActionType::Skill, 0, _animator);
}

// Callbacks made by WhileRunning may outlive the skill; they share this flag and do nothing once
// it is false.
BossSkill::~BossSkill() {
    *_alive = false;
}

const std::string& BossSkill::Name() const {
    return _definition.Name;
}

// A view of the current moment with no time passed, for work done outside a frame. It needs the
// stage that Begin stores.
Cast BossSkill::Present() const {
    return Cast(*_stage, _owner, _target, _now, 0);
}

void BossSkill::Begin(Stage* stage, float now) {
    _stage = stage;
    // The cursor must stand at the start before the script runs, since each clip or wait is laid
    // from it.
    _start = _now = _cursor = _lastClipStart = now;
    _definition.Script(*this);
    // The duration is known only after the script has laid its chain: clips of 1 s and 2 s with a
    // wait of 0.5 s between them give 3.5 s.
    SetDuration(_length ? *_length : _cursor - _start);
    ActionBase::Begin(stage, now);
}

void BossSkill::Update(Stage* stage, float deltaTime, float now) {
    _now = now;
    // The clock goes on while steps are held. If the target is up again before the end, everything
    // that fell due meanwhile runs in that one frame.
    if (_holdsWhileTargetDown && _target.IsDead()) {
        _heldBack = true;
        return;
    }
    RunDue(*stage, deltaTime, now);
}

// Open windows run before due steps. A window makes its first run inside the step that opens it,
// so with the other order it would run twice in its first frame.
void BossSkill::RunDue(Stage& stage, float deltaTime, float now) {
    Cast cast(stage, _owner, _target, now, deltaTime);
    // A step may open windows or end the skill, which empties the list, so the loop goes by index
    // and tests _isOver before it reads on.
    for (std::size_t i = 0; i < _running.size() && !_isOver;) {
        Running& running = _running[i];
        const bool closing = running.Frames.ClosesPastEnd ? now > running.Frames.End : now >= running.Frames.End;
        // Without a closing frame, the window is dropped in the frame that reaches its end and
        // does not run in it.
        if (closing && !running.Frames.ClosingFrame) {
            _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Copied out because the call can change or empty _running, which would destroy the
        // function while it runs.
        const Step step = running.Run;
        if (closing)
            _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
        step(cast);
    }
    // The list is sorted by moment and then by order, so the first step that lies ahead ends the
    // search.
    for (std::size_t i = 0; i < _steps.size() && _steps[i].At <= now && !_isOver;) {
        // A strict step due exactly now waits for a later frame, but it must not block others
        // behind it that may run at this same moment.
        if (_steps[i].Strict && !(now > _steps[i].At)) {
            ++i;
            continue;
        }
        const Step step = std::move(_steps[i].Run);
        _steps.erase(_steps.begin() + static_cast<std::ptrdiff_t>(i));
        step(cast);
        // The step may have added others anywhere in the list, even ones already due, so the
        // search starts over. This is how a repeat catches up on several runs in one long frame.
        i = 0;
    }
}

std::unique_ptr<ActionBase> BossSkill::End(Stage* stage) {
    // Steps held back while the target was down are lost at the end, as they should be; so is a step due at the
    // very end, which runs only when the last frame comes strictly after it, and one that said it may come too late.
    // Anything else later was written wrong.
    static constexpr float SameMoment = 1e-4f;
    const auto late = std::ranges::find_if(_steps, [this](const Pending& step) {
        return step.IfLate == LateStep::Reported && step.At > EndAt() + SameMoment;
    });
    // A skill that was held back has leftover steps for a good reason, so it reports nothing.
    if (late != _steps.end() && !_heldBack)
        Log::I().Error(Format("{0}: a step at {1} s comes after the skill's end at {2} s.", _definition.Name,
                              late->At - _start, EndAt() - _start));
    _steps.clear();
    Cast cast(*stage, _owner, _target, _now, 0);
    // After Finish this list is already empty, so the finish steps do not run a second time.
    for (const Step& step : _onFinish)
        step(cast);
    GiveBack();
    return nullptr;
}

// When the base refuses the cancel, the skill goes on and keeps its guards. When it agrees, the
// finish steps are dropped without being run.
bool BossSkill::Cancel(Stage* stage) {
    if (!ActionBase::Cancel(stage))
        return false;
    GiveBack();
    return true;
}

// Ends the skill ahead of its time, from one of its own steps for example. The finish steps run
// first, while the skill still holds its guards, and the list is emptied before the boss changes
// to idle.
void BossSkill::Finish() {
    if (_isOver)
        return;
    Cast cast(*_stage, _owner, _target, _now, 0);
    for (const Step& step : _onFinish)
        step(cast);
    _onFinish.clear();
    _owner.Action().ChangeTo(_stage, std::make_unique<IdleAction>(*_animator));
}

// Guards run in reverse, so that a change made on top of another is undone before it. A second
// call finds the list empty and undoes nothing twice. Setting _isOver stops the loops of RunDue if
// this happens inside a step.
void BossSkill::GiveBack() {
    _isOver = true;
    *_alive = false;
    _steps.clear();
    _running.clear();
    _onFinish.clear();
    for (auto guard = _guards.rbegin(); guard != _guards.rend(); ++guard)
        (*guard)();
    _guards.clear();
}

// The chain

const Engine::RigClip* BossSkill::Find(std::string_view clip) const {
    const Engine::RigClip* found = _animator->FindAnimation(std::string(clip));
    if (!found)
        throw DataErrorException(
            Format("{0} has no clip \"{1}\" for {2}.", _owner.Type, std::string(clip), _definition.Name));
    return found;
}

float BossSkill::Measure(std::string_view clip) const {
    return Find(clip)->Duration;
}

float BossSkill::MeasureHit(std::string_view clip) const {
    return SkeletalMonsterAnimationController::FindHitTime(Find(clip));
}

// Lays a clip at the cursor and moves the cursor to its end. The first clip starts at once if
// nothing comes before it, and later ones are queued behind the clip already playing, unless
// _clipsBySteps has each clip begun by a step. A playFor of 0 keeps the clip's own speed.
Span BossSkill::Append(const Engine::RigClip* clip, bool loop, float seconds, int loops, float period, float playFor) {
    const Span span{.Start = _cursor, .End = _cursor + seconds, .Clip = clip, .Loops = loops, .Period = period};
    if (_clipsBySteps) {
        After(span.Start, [this, clip, loop, playFor](Cast&) { _animator->SetAnimation(clip, loop, playFor); });
    } else if (!_hasChain && _cursor == _start) {
        _animator->SetAnimation(clip, loop, playFor);
    } else if (_hasChain) {
        // The delay is counted in the previous clip's own time. If a 2 s clip was squeezed into 1
        // s, its speed is 2, and a clip that follows 1 s later is queued at 1 * 2 = 2 s.
        _animator->ContinueAnimation(clip, loop, (span.Start - _lastClipStart) * _lastClipSpeed, playFor);
    } else {
        // A chain that opens with a wait begins its first clip by a step.
        At(span.Start, [this, clip, loop, playFor](Cast&) { _animator->SetAnimation(clip, loop, playFor); });
    }
    _hasChain = true;
    _lastClipStart = span.Start;
    _lastClipSpeed = clip && playFor > 0 && clip->Duration > 0 ? clip->Duration / playFor : 1;
    _cursor = span.End;
    return span;
}

Span BossSkill::Play(std::string_view clip) {
    const Engine::RigClip* found = Find(clip);
    return Append(found, false, found->Duration, 1, found->Duration, 0);
}

Span BossSkill::Loop(std::string_view clip, float seconds) {
    const Engine::RigClip* found = Find(clip);
    // A pass that is cut short still counts: 2.5 s of a 1 s clip gives 3 loops. The hit of that
    // last pass can therefore lie past the span's end.
    const int loops = found->Duration > 0 ? static_cast<int>(std::ceil(seconds / found->Duration)) : 1;
    return Append(found, true, seconds, std::max(loops, 1), found->Duration, 0);
}

// Only the span takes the given length. The clip keeps its own speed, so its hit times are not
// scaled, unlike those of Stretch.
Span BossSkill::PlayFor(std::string_view clip, float seconds) {
    const Engine::RigClip* found = Find(clip);
    return Append(found, false, seconds, 1, found->Duration, 0);
}

Span BossSkill::LoopTimes(std::string_view clip, int times) {
    const Engine::RigClip* found = Find(clip);
    return Append(found, true, found->Duration * static_cast<float>(times), times, found->Duration, 0);
}

// Here the clip itself is sped up or slowed down to fill the seconds, and the period equals them,
// so Hit and Event scale with it.
Span BossSkill::Stretch(std::string_view clip, float seconds) {
    return Append(Find(clip), false, seconds, 1, seconds, seconds);
}

Span BossSkill::LoopStretched(std::string_view clip, float pass, int times) {
    return Append(Find(clip), true, pass * static_cast<float>(times), times, pass, pass);
}

// Lays no clip, but the next one is placed by its distance from the last clip's start, so the gap
// is kept.
Span BossSkill::Wait(float seconds) {
    const Span span{.Start = _cursor, .End = _cursor + seconds, .Period = seconds};
    _cursor = span.End;
    return span;
}

// Steps

void BossSkill::Add(float moment, bool strict, Step step, LateStep late) {
    AddInOrder(moment, strict, _nextOrder++, late, std::move(step));
}

void BossSkill::AddInOrder(float moment, bool strict, std::uint64_t order, LateStep late, Step step) {
    // Keeps _steps sorted as RunDue needs it. Steps with the same moment stay in the order they
    // were planned, whenever they are inserted.
    const auto after = std::upper_bound(_steps.begin(), _steps.end(), std::pair{moment, order},
                                        [](const std::pair<float, std::uint64_t>& key, const Pending& p) {
                                            return key.first < p.At || (key.first == p.At && key.second < p.Order);
                                        });
    _steps.insert(after, Pending{moment, strict, order, late, std::move(step)});
}

// Runs in the first frame at or past the moment, while After needs a frame strictly past it.
void BossSkill::At(float moment, Step step, LateStep late) {
    Add(moment, false, std::move(step), late);
}

void BossSkill::After(float moment, Step step, LateStep late) {
    Add(moment, true, std::move(step), late);
}

int PeriodicCount(float duration, float period) {
    if (duration < 0 || period <= 0)
        return 0;
    // Counted by index: summing the periods as floats drifts, and at many start times would drop the run that lands
    // on the end. A run within a ten-thousandth of a period past the end still counts as landing on it.
    static constexpr double SameMoment = 1e-4;
    // Both ends count: 1 s with a period of 0.25 s gives 4 + 1 = 5 runs, at 0, 0.25, 0.5, 0.75 and
    // 1. A duration of zero still gives one.
    const double runs = std::floor(static_cast<double>(duration) / static_cast<double>(period) + SameMoment);
    // A tiny period can give more runs than an int holds, so the count is capped before the cast
    // and the added one can overflow.
    return runs >= std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() : static_cast<int>(runs) + 1;
}

// A repeat keeps one pending step, which adds the next as it runs: a skill may plan tens of thousands of shots. Each
// step keeps the place in the order that its repeat took when it was planned, so ties run as if all had been added
// at once.
void BossSkill::Times(const Repeat& repeat, IndexedStep step) {
    if (repeat.Count <= 0)
        return;
    struct Next {
        BossSkill* Skill;
        Repeat Plan;
        std::uint64_t Order;
        std::shared_ptr<IndexedStep> Run;
        // `now` is the frame that ran the run before, if any.
        void Schedule(int index, float now) const {
            if (index >= Plan.Count)
                return;
            // Taken from the first moment and the index, so a late frame does not push back the
            // runs after it.
            float moment = Plan.First + Plan.Period * static_cast<float>(index);
            bool strict = Plan.Strict;
            // A run that is already overdue would otherwise follow in this same frame. Moved to
            // now and made strict, it waits for the next one: with a period of 0.01 s and frames
            // of 0.05 s, one run comes per frame instead of about five.
            if (Plan.OnePerFrame && moment <= now) {
                moment = now;
                strict = true;
            }
            Skill->AddInOrder(moment, strict, Order, Plan.IfLate, [next = *this, index](Cast& cast) {
                (*next.Run)(cast, index);
                next.Schedule(index + 1, cast.Now);
            });
        }
    };
    // No run came before the first, so its frame is set infinitely far back and OnePerFrame leaves
    // its moment alone.
    Next{this, repeat, _nextOrder++, std::make_shared<IndexedStep>(std::move(step))}.Schedule(
        0, -std::numeric_limits<float>::infinity());
}

void BossSkill::Every(const Periodic& periodic, IndexedStep step) {
    if (periodic.Period <= 0)
        throw ArgumentException("Period must be greater than zero");
    Times({.First = periodic.First,
           .Count = PeriodicCount(periodic.Duration, periodic.Period),
           .Period = periodic.Period,
           .Strict = periodic.Strict,
           .IfLate = periodic.IfLate},
          std::move(step));
}

// For periods worked out from data: a bad one is logged and the caller gets nothing to plan with,
// where Every would throw.
std::optional<float> BossSkill::PositivePeriod(float period, std::string_view what) const {
    if (period > 0)
        return period;
    Log::I().Error(Format("{0}: {1} leaves a period of {2} s, so it is skipped.", _definition.Name, what, period));
    return std::nullopt;
}

void BossSkill::During(const Window& window, Step step) {
    // The window opens as an ordinary step and joins _running only after its first run, from where
    // RunDue carries it on.
    Add(window.Start, !window.FromStart, [this, window, step = std::move(step)](Cast& cast) {
        // The first run comes even when the frame is already past the end.
        step(cast);
        const bool open = window.ClosesPastEnd ? cast.Now <= window.End : cast.Now < window.End;
        // The step may have ended the skill, and a window added after that would refill a list
        // GiveBack has emptied.
        if (open && !_isOver)
            _running.push_back({window, step});
    });
}

void BossSkill::AtEachHit(const Span& span, IndexedStep step, LateStep late) {
    // The passes share one callable, so anything it keeps between calls carries over from hit to
    // hit.
    auto shared = std::make_shared<IndexedStep>(std::move(step));
    for (int i = 0; i < span.Loops; ++i)
        After(
            span.Hit(i), [shared, i](Cast& cast) { (*shared)(cast, i); }, late);
}

// Runs at End or Finish but not on Cancel. What must be undone in either case belongs in Guard.
void BossSkill::OnFinish(Step step) {
    _onFinish.push_back(std::move(step));
}

// Guards

void BossSkill::Guard(std::function<void()> giveBack) {
    _guards.push_back(std::move(giveBack));
}

void BossSkill::Immune() {
    // If the boss is immune already, someone else set it, and the skill must not take it away at
    // its end. The three methods below follow the same rule.
    if (_owner.IsImmuneToHit())
        return;
    _owner.SetImmuneToHit();
    Guard([owner = &_owner] { owner->UnsetImmuneToHit(); });
}

void BossSkill::SkipHitAnimation() {
    if (_animator->IsSkipHitAnimation())
        return;
    _animator->SkipHitAnimation(true);
    Guard([animator = _animator] { animator->SkipHitAnimation(false); });
}

void BossSkill::SwitchOffCollider() {
    auto* collider = _owner.GetNode().FindComponent<Engine::CircleCollider>();
    if (!collider || !collider->IsEnabled())
        return;
    collider->SetEnabled(false);
    // Held by a handle, as the collider may be gone by the time the guard runs.
    Guard([collider = Handle<Engine::CircleCollider>(*collider)] {
        if (Engine::CircleCollider* taken = collider.Get())
            taken->SetEnabled(true);
    });
}

void BossSkill::NoContactDamage() {
    if (!_owner.IsCheckHitOnCollisionArea())
        return;
    _owner.SetCheckHitOnCollisionArea(false);
    Guard([owner = &_owner] { owner->SetCheckHitOnCollisionArea(true); });
}

void BossSkill::HoldShield(int amount) {
    if (!_owner.GetShield())
        _owner.CreateShield();
    _owner.GetShield()->ChangeShieldAmount(amount);
    // Emptying the shield is a finish step and not a guard, and the shield is looked up again
    // because it may no longer exist.
    OnFinish([](Cast& cast) {
        if (Shield* shield = cast.Owner().GetShield())
            shield->ChangeShieldAmount(0);
    });
}

// Puts the boss back in the arena when the skill is given back, since a dash may have carried it
// out. The arena is shrunk by the boss's radius: with an edge at 10 and a radius of 1, a boss at
// 12 returns to 9.
void BossSkill::ComeBackInside() {
    Guard([owner = CharacterHandle(_owner), stage = _stage] {
        Character* boss = owner.Get();
        if (!boss)
            return;
        const Rect inside = MonsterBodies::ArenaOf(*stage).Expanded(-boss->ColliderRadius());
        const Vec2 at = boss->Pos();
        const Vec2 back{Clamp(at.X, inside.XMin(), inside.XMax()), Clamp(at.Y, inside.YMin(), inside.YMax())};
        if (back != at)
            boss->GetNode().SetPosition(back);
    });
}

Engine::RigBone& BossSkill::MoveBone(std::string_view name) {
    Engine::RigBone* bone = _animator->Body().FindBone(name);
    if (!bone)
        throw DataErrorException(Format("{0} has no bone \"{1}\".", _owner.Type, std::string(name)));
    // The caller may move the bone freely, as the guard resets it to the setup pose.
    Guard([bone] { bone->SetToSetupPose(); });
    return *bone;
}

// Motion

namespace {

// The moments of a dash's shots in a run of that many seconds of movement.
std::vector<float> ShotMoments(const DashRecord& dash, const Span& run, float duration) {
    std::vector<float> moments;
    if (!dash.Shot || dash.ShotPeriod <= 0)
        return moments;
    if (dash.ShotsBeforeMove) {
        // A charge sums its moments as floats from its start and keeps those before its end.
        for (float t = run.Start; t < run.End; t += dash.ShotPeriod)
            moments.push_back(t);
        return moments;
    }
    // Counted by index against the run's own length, so that no drift of summed moments adds or drops one.
    const float runLength = duration + dash.Overrun;
    for (int i = 0;; ++i) {
        const float offset = dash.ShotPeriod * static_cast<float>(i);
        // With a shot every 0.5 s in a run of 1 s, shots come at 0 and 0.5, and also at 1 when
        // they go to the end.
        if (dash.ShotsToTheEnd ? offset > runLength : offset >= runLength)
            return moments;
        moments.push_back(run.Start + offset);
    }
}

// Where a dash's warning points and how long it stands: its length is the warned reach, its run length how far the
// boss goes at its speed.
struct DashWarningPlace {
    Vec2 Aim;
    float Length = 0;
    float RunLength = 0;
    float For = 0;
};

// Lays the dash's warning as it winds up.
void WarnOfDash(Cast& cast, Monster& owner, const DashRecord& dash, const DashWarningPlace& place) {
    const float radius = owner.CollisionAttackRadius();
    switch (dash.Warning) {
        case DashWarning::None: break;
        case DashWarning::Lane:
            if (Character* target = cast.LastTarget())
                CreateDashAttackRangeIndicator(cast.GetStage(), owner, *target,
                                               {.Thickness = dash.LaneThickness > 0 ? dash.LaneThickness : radius + 2,
                                                .Distance = place.Length,
                                                .Duration = place.For});
            break;
        case DashWarning::Strip:
            CreateDirectionalSquareRangeIndicator(
                cast.GetStage(), cast.Feet(), place.Aim,
                {.Thickness = radius * dash.WarningWidth, .Distance = place.Length, .Duration = place.For});
            break;
        case DashWarning::RectangleAndArrow: {
            auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
            indicators.CreateSquareAttackRangeIndicator(cast.Feet() + place.Aim * (0.5f * place.Length),
                                                        place.RunLength, 2 * radius * dash.WarningWidth,
                                                        place.Aim.Angle(), place.For);
            indicators.CreateDirectionalIndicator(cast.Feet(), place.Aim, place.Length, 2 * radius * dash.WarningWidth,
                                                  place.For);
            break;
        }
    }
}

}  // namespace

// Lays the clips for wind-up, run and landing first, then plans the aim, the movement and the
// shots against their spans. It moves the cursor like any clip, so what the script lays next
// follows the landing.
DashSpan BossSkill::Dash(const DashRecord& dash) {
    // A distance takes precedence over a duration: 12 units at speed 8 take 1.5 s. Run clips
    // override both with their summed length.
    float duration = dash.Distance > 0 ? dash.Distance / dash.Speed : dash.Duration;
    if (!dash.RunClips.empty()) {
        duration = 0;
        for (const char* clip : dash.RunClips)
            duration += Measure(clip);
    }
    const float length = dash.WarningLength > 0 ? dash.WarningLength : dash.Speed * duration;
    const Span ready = dash.ReadyTime > 0 ? Loop(dash.Ready, dash.ReadyTime) : Play(dash.Ready);
    const float moveTime = dash.ApproachDuration + duration;
    Span moving;
    if (!dash.RunClips.empty()) {
        moving = Play(dash.RunClips.front());
        for (std::size_t i = 1; i < dash.RunClips.size(); ++i)
            moving.End = Play(dash.RunClips[i]).End;
    } else if (dash.MoveClip == DashMove::OnePassOverTheRun) {
        moving = LoopStretched(dash.Move, moveTime, 1);
    } else if (dash.MoveClip == DashMove::PlaysOnce) {
        moving = Play(dash.Move);
        // The span lasts as long as the movement, however long the clip is.
        moving.End = moving.Start + moveTime;
    } else {
        moving = Loop(dash.Move, moveTime);
    }
    const float landing = dash.Landing && *dash.Landing ? Play(dash.Landing).Length() : 0;
    // Fills the chain up when the clip is shorter than the movement. With a clip of 0.4 s, a
    // movement of 1 s and a landing of 0.3 s, the cursor stands at 0.7 and waits 0.6 s more.
    if (dash.RunClips.empty() && dash.MoveClip == DashMove::PlaysOnce && _cursor < moving.End + landing)
        Wait(moving.End + landing - _cursor);
    // Wind-up, movement, shots and the returned span share this one direction. It stays zero until
    // an aim is taken, so a script should read it in a step and not right after the call.
    auto direction = std::make_shared<Vec2>();
    DashSpan run;
    // The run leaves out the approach, and the overrun keeps the boss moving past the clip without
    // making the chain longer.
    run.Start = moving.Start + dash.ApproachDuration;
    run.End = moving.End + dash.Overrun;
    run.Clip = moving.Clip;
    run.Direction = direction;

    const auto windUp = [this, dash, duration, length, direction,
                         warnFor = ready.Length() + dash.WarningOverlap](Cast& cast) {
        const Vec2 aim = cast.AimFromFeet();
        if (dash.TurnsAtWindUp)
            _animator->UpdateBodyDirectionByMoveDirection(cast.TargetPos() - cast.Feet());
        if (dash.Aim == DashAim::WindUp || dash.Aim == DashAim::WindUpThenFirstMove)
            *direction = aim;
        WarnOfDash(cast, _owner, dash,
                   {.Aim = aim, .Length = length, .RunLength = dash.Speed * duration, .For = warnFor});
    };
    // A wind-up that opens the skill is done right away, while the script runs, so the warning
    // does not wait for a frame.
    if (ready.Start == _start && !dash.WarnsAtFirstFrame) {
        Cast now = Present();
        windUp(now);
    } else {
        // A timeline's wind-up is one of its steps, which run in the first frame past their moment; a polled skill
        // winds up in the frame that reaches it.
        Add(ready.Start, dash.Frames == DashFrames::Timeline && !dash.ShotsBeforeMove, windUp);
    }
    std::vector<float> shotMoments = ShotMoments(dash, run, duration);
    // Takes the run's aim when it is still to be taken.
    const auto takeAim = [this, aim = dash.Aim, centres = dash.AimsBetweenCentres, direction,
                          taken = std::make_shared<bool>(false)](Cast& cast) {
        // Two of the aims try again as long as the direction is zero, as when the target stands on
        // the boss. FirstMoveOnce tries a single time and keeps even a zero. The flag is shared
        // because this function is copied into the movers and shots.
        const bool open = aim == DashAim::FirstMove || aim == DashAim::WindUpThenFirstMove
                              ? direction->SqrMagnitude() < 1e-10f
                              : aim == DashAim::FirstMoveOnce && !*taken;
        if (!open)
            return;
        *taken = true;
        *direction = centres ? (cast.TargetCenter() - cast.Center()).Normalized() : cast.AimFromFeet();
        _animator->UpdateBodyDirectionByMoveDirection(*direction);
    };
    // Makes the step that moves the boss each frame: aim first, then the shots that must leave
    // from the old position, then the move. At speed 10, a frame of 0.02 s moves it 0.2.
    const auto mover = [this, takeAim, direction](float speed, std::function<void(Cast&)> beforeMove) {
        return [this, takeAim, direction, speed, beforeMove](Cast& cast) {
            takeAim(cast);
            if (beforeMove)
                beforeMove(cast);
            // No wall or fence stops a dash: it runs its time out wherever that takes the boss.
            _owner.GetNode().Translate(*direction * (speed * cast.Delta));
        };
    };
    // A charge's approach is tested against the clock as its run is, so it moves from the frame that lands on its
    // start.
    if (dash.ApproachDuration > 0)
        During({.Start = moving.Start, .End = run.Start, .FromStart = dash.ShotsBeforeMove},
               mover(dash.ApproachSpeed, nullptr));
    if (dash.ShotsBeforeMove) {
        // Shared, because the step is copied each time it runs and a plain counter would start
        // again from zero.
        const auto fired = std::make_shared<std::size_t>(0);
        const auto fireDue = [shot = dash.Shot, strict = dash.ShotsStrict, moments = std::move(shotMoments), fired,
                              direction](Cast& cast) {
            // A long frame fires every shot it has passed, all from the place where the boss stood
            // before the move.
            while (*fired < moments.size() && (strict ? cast.Now > moments[*fired] : cast.Now >= moments[*fired])) {
                ++*fired;
                shot(cast, *direction);
            }
        };
        During({.Start = run.Start, .End = run.End, .FromStart = true}, mover(dash.Speed, fireDue));
        return run;
    }
    const DashFrames frames = dash.Frames;
    // With an end at 2 s and frames at 2.00 and 2.02, ThroughEnd moves in both,
    // PolledToItsLastFrame only in the first, and the others in neither. The two polled kinds also
    // move in a frame that lands exactly on the start.
    During({.Start = run.Start,
            .End = run.End,
            .ClosingFrame = frames == DashFrames::ThroughEnd || frames == DashFrames::PolledToItsLastFrame,
            .FromStart = frames == DashFrames::Polled || frames == DashFrames::PolledToItsLastFrame,
            .ClosesPastEnd = frames == DashFrames::ThroughEnd},
           mover(dash.Speed, nullptr));
    // These shots are steps of their own, so once the run is open they leave after the boss has
    // moved in that frame. If the wind-up found no direction, the first of them aims anew.
    for (const float t : shotMoments)
        Add(t, dash.ShotsStrict, [this, shot = dash.Shot, direction, takeAim, aim = dash.Aim](Cast& cast) {
            // A shot due in the frame the run begins, before the boss has moved, takes the run's aim itself.
            if (aim != DashAim::WindUp)
                takeAim(cast);
            else if (direction->SqrMagnitude() < 1e-10f) {
                *direction = cast.AimFromFeet();
                _animator->UpdateBodyDirectionByMoveDirection(*direction);
            }
            shot(cast, *direction);
        });
    return run;
}

void BossSkill::Face(Vec2 direction) {
    _animator->UpdateBodyDirectionByMoveDirection(direction);
}

// Changes the animation at once and leaves the cursor alone, so it adds nothing to the skill's
// length.
void BossSkill::Show(std::string_view clip, bool loop) {
    _animator->SetAnimation(Find(clip), loop);
}

void BossSkill::ShowNext(std::string_view clip, bool loop) {
    _animator->ContinueAnimation(Find(clip), loop);
}

Engine::Node& BossSkill::Hold(const std::string& path) {
    Engine::Node& held = ResourcePool::Instance().InstantiateFromResource(path);
    // The object comes inactive and the caller switches it on when it is needed. The guard returns
    // it to the pool under the same path, unless it no longer exists by then.
    held.SetActive(false);
    Guard([path, node = Handle<Engine::Node>(held)] {
        if (Engine::Node* taken = node.Get())
            ResourcePool::Instance().PutBackInstance(path, *taken);
    });
    return held;
}

Engine::Node& BossSkill::HoldOnBoss(const std::string& path) {
    Engine::Node& held = Hold(path);
    held.SetParent(&_owner.GetNode());
    // Position and scale are set after the parent, so that they count from the boss, whatever the
    // pooled object had before.
    held.SetLocalPosition({});
    held.SetLocalScale(1);
    return held;
}

// Wraps a call for use outside the skill's own steps. It holds the flag and not just the skill, so
// a late call can test it even after the skill is destroyed.
std::function<void()> BossSkill::WhileRunning(std::function<void(BossSkill&)> call) {
    return [running = _alive, this, call = std::move(call)] {
        if (*running)
            call(*this);
    };
}

BossSkill& StartBossSkill(Stage& stage, Monster& owner, Character* target, const SkillDefinition& skill) {
    auto action = std::make_unique<BossSkill>(skill, owner, target);
    // Taken before the boss receives ownership. The reference holds only as long as the action
    // itself exists.
    BossSkill& started = *action;
    owner.Do(stage, std::move(action));
    return started;
}

// Returns the span of the action clip alone, so that callers can time hits on it without counting
// the preparation.
Span SingleExecution(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span action = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    return action;
}

Span SingleExecution(BossSkill& skill, int times) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    // The span covers all the passes, so AtEachHit runs its step once for each.
    const Span action = skill.LoopTimes("SingleExecutionAction", times);
    skill.Play("SingleExecutionEnd");
    return action;
}

}  // namespace Vexel
