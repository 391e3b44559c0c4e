// The one action class of every boss skill. A skill is a short function that runs when the skill begins: it lays out
// the chain of clips, which fixes the skill's length, and schedules its steps at moments of the game clock taken from
// that chain. Steps receive a `Cast`, the skill's view of the present frame. Whatever a skill changes on its boss it
// takes through a guard, which gives it back on every exit, an interruption included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "base/Rect.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/actions/ActionBase.h"

namespace Engine {
class Node;
class RigBone;
struct RigClip;
}  // namespace Engine

namespace Vexel {

class BossSkill;
class Monster;
class SkeletalMonsterAnimationController;

// The present frame as a step sees it. It holds the boss and the stage for this call only.
class Cast {
public:
    Cast(Stage& stage, Monster& owner, const CharacterHandle& target, float now, float deltaTime)
        : Now(now), Delta(deltaTime), _stage(stage), _owner(owner), _target(target) {}

    Stage& GetStage() const { return _stage; }
    Monster& Owner() const { return _owner; }
    // Null once the target is dead or gone; its last position is still known.
    Character* Target() const;
    // The target, dead or alive, until it is gone: what bodies aim and home at, so that they take up the chase again
    // when a fallen hero gets back up.
    Character* LastTarget() const { return _target.Get(); }
    Vec2 TargetPos() const { return _target.Pos(); }
    Vec2 TargetCenter() const;
    const CharacterHandle& TargetHandle() const { return _target; }

    Vec2 Feet() const;
    Vec2 Center() const;
    // The world position of a bone of the boss's rig.
    Vec2 Bone(std::string_view name) const;
    // Unit vectors at the target's feet; zero when the two points coincide.
    Vec2 AimFromFeet() const { return AimFrom(Feet()); }
    Vec2 AimFromCenter() const { return AimFrom(Center()); }
    Vec2 AimFrom(Vec2 origin) const;

    // The fence while one is up, otherwise the stage's walkable area.
    Rect Arena() const;
    Random& Dice() const;
    float SpecialAttack() const;
    float RangeAttack() const;
    float ContactAttack() const;

    const float Now;
    const float Delta;

private:
    Stage& _stage;
    Monster& _owner;
    const CharacterHandle& _target;
};

using Step = std::function<void(Cast&)>;
using IndexedStep = std::function<void(Cast&, int index)>;

// A stretch of the chain on the game clock. A clip looped n times has n hits.
struct Span {
    float Start = 0;
    float End = 0;
    const Engine::RigClip* Clip = nullptr;
    int Loops = 1;

    // Seconds of one loop.
    float Period = 0;

    float Length() const { return End - Start; }
    float At(float fraction) const { return Start + Length() * fraction; }
    // The clip's "hit" of loop i; the clip's start when it has none.
    float Hit(int loop = 0) const;
    // The first event of that name, in loop i.
    float Event(std::string_view name, int loop = 0) const;
};

// The moving part of a dash: where it starts, and how it is warned of.
enum class DashAim {
    // Towards the target at the first frame of the move; while the boss stands on the target the aim is nothing, and
    // it is taken again each frame until there is one.
    FirstMove,
    // Taken at the first frame of the move and kept, even when it is nothing: a boss on its target stays put.
    FirstMoveOnce,
    // Towards the target as the wind-up begins, with the warning.
    WindUp,
    // As the wind-up begins; when that is nothing, taken again each frame of the move until there is one.
    WindUpThenFirstMove,
};
enum class DashWarning {
    None,
    // A lane from the boss to the target that follows both, as thick as the boss's touch and 2 more.
    Lane,
    // A strip along the locked direction, as thick as the boss's touch times the width.
    Strip,
    // A rectangle as long as the dash along the locked direction, twice the touch times the width across, with an
    // arrow; a warning length of its own moves the rectangle's centre and sets the arrow.
    RectangleAndArrow,
};
// How the move clip fills the run.
enum class DashMove {
    // Looped for the run's time.
    Loops,
    // One pass, slowed or quickened to last the run.
    OnePassOverTheRun,
    // One pass at its own speed, the landing straight after it, while the run goes on for its time; the skill then
    // waits out the rest of the run after the landing.
    PlaysOnce,
};
// Which frames of the run move the boss.
enum class DashFrames {
    // A timeline's step: the first frame past the start, even one already past the end, then each frame before the end.
    Timeline,
    // Tested against the clock each frame: every frame at or past the start and before the end.
    Polled,
    // Polled from the start by a skill that ends with the run: its last frame, at or past the end, moves too.
    PolledToItsLastFrame,
    // A state that moves in every frame past the start, a frame landing on the end included, and in the first frame
    // past the end a last time before it hands over to the landing.
    ThroughEnd,
};
struct DashRecord {
    float Speed = 0;
    // Seconds of movement; or the distance, when given, at the speed.
    float Duration = 0;
    float Distance = 0;
    const char* Ready = "DashBegin";
    // Seconds the wind-up clip is looped for, when it is not played once.
    float ReadyTime = 0;
    const char* Move = "DashRepeat";
    DashMove MoveClip = DashMove::Loops;
    DashFrames Frames = DashFrames::Timeline;
    // Queued as the move's time is up; none plays nothing after it.
    const char* Landing = "DashEnd";
    // Clips played once each, in order, in place of the looping move; the run then lasts as long as they do, and
    // the speed and these clips give its length.
    std::vector<const char*> RunClips;
    DashAim Aim = DashAim::FirstMove;
    // The aim runs from the boss's middle to the target's, not from feet to feet.
    bool AimsBetweenCentres = false;
    DashWarning Warning = DashWarning::Lane;
    // The body turns to the target as the wind-up begins; otherwise only on the run's first frame.
    bool TurnsAtWindUp = true;
    // A wind-up at the skill's start turns and warns as the skill begins; otherwise in the skill's first frame, as a
    // step at its start does. A later wind-up comes in the first frame past its moment on a timeline, and in the
    // frame that reaches it when the run is polled.
    bool WarnsAtFirstFrame = false;
    float WarningWidth = 1;
    // The lane's thickness, when it is not the boss's touch and 2 more.
    float LaneThickness = 0;
    // Seconds the warning outlasts the wind-up.
    float WarningOverlap = 0;
    // The warning's length, when it is not the dash's own.
    float WarningLength = 0;
    // A slow approach at its own speed before the run, in the same looping clip; the aim is then taken as the
    // approach begins.
    float ApproachSpeed = 0;
    float ApproachDuration = 0;
    // Seconds the run goes on into the landing clip, beyond its time.
    float Overrun = 0;
    // Shots along the run, every period from its start while before its end, or up to it when `ShotsToTheEnd`; each
    // gets the run's direction.
    float ShotPeriod = 0;
    bool ShotsToTheEnd = false;
    // Each shot in the first frame past its moment, or at it.
    bool ShotsStrict = true;
    // A charge: the run is polled, and each of its frames fires what has come due from where the boss stands before
    // it moves on.
    bool ShotsBeforeMove = false;
    std::function<void(Cast&, Vec2 direction)> Shot;
};

// The run of a dash, and the way it goes once taken: zero until then.
struct DashSpan : Span {
    std::shared_ptr<const Vec2> Direction;
};

// What a step that comes due after the skill's end says of the skill. Mostly that it was written wrong, which is
// reported. But some skills time a step by one clip and their end by others, so that with long enough clips the step
// falls past the end, where it is dropped like any step still pending; such a step says so, and goes quietly.
enum class LateStep { Reported, Dropped };

struct SkillDefinition;

class BossSkill final : public ActionBase {
public:
    BossSkill(const SkillDefinition& definition, Monster& owner, Character* target);
    ~BossSkill() override;

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;
    std::unique_ptr<ActionBase> End(Stage* stage) override;
    bool Cancel(Stage* stage) override;

    const std::string& Name() const;
    Monster& Owner() const { return _owner; }
    Character* Target() const { return _target.Get(); }
    Stage& GetStage() const { return *_stage; }
    SkeletalMonsterAnimationController& Animator() const { return *_animator; }
    // The moment the skill began, and a cast of that moment for the work that is done at once.
    float Start() const { return _start; }
    Cast Present() const;

    // The chain. Each call appends to the body's whole-body track and to the skill's length.
    float Measure(std::string_view clip) const;
    // Seconds into the clip of its "hit", also without playing it; 0 when it has none.
    float MeasureHit(std::string_view clip) const;
    Span Play(std::string_view clip);
    Span Loop(std::string_view clip, float seconds);
    // Played once at its own speed, the next clip taking over after the seconds: it is cut short, or, when shorter,
    // rests on its last frame until then.
    Span PlayFor(std::string_view clip, float seconds);
    Span LoopTimes(std::string_view clip, int times);
    // Played once at the speed that makes it last the seconds.
    Span Stretch(std::string_view clip, float seconds);
    // Looped the times, each pass played at the speed that makes it last the seconds.
    Span LoopStretched(std::string_view clip, float pass, int times);
    // Time that belongs to the skill without a clip of its own.
    Span Wait(float seconds);
    // From here on each clip of the chain is set by a step of its own in the first frame past its start, in place of
    // what plays, rather than queued behind the clip before: a chain that starts with the skill shows its first clip
    // from the skill's first frame, and each later clip comes in the frame past its moment.
    void SetsClipsBySteps() { _clipsBySteps = true; }
    // Where the chain stands now.
    float Cursor() const { return _cursor; }
    // The skill's length, when it is not its chain's.
    void SetLength(float seconds) { _length = seconds; }
    // The skill ends itself by `Finish`, at the latest when its boss is interrupted.
    void OpenEnded() { _length = -1; }
    void Finish();

    // Steps. `At` runs in the first frame at or past the moment, as the actions that poll their moments do; `After`
    // in the first frame past it, as a timeline's one-off steps do. Steps with equal moments run in the order they
    // were added, and may add steps.
    void At(float moment, Step step, LateStep late = LateStep::Reported);
    void After(float moment, Step step, LateStep late = LateStep::Reported);
    struct Repeat {
        float First = 0;
        int Count = 1;
        float Period = 0;
        bool Strict = false;
        // At most one run a frame: a run that a long frame passed over comes in the next frame, and none is dropped.
        bool OnePerFrame = false;
        LateStep IfLate = LateStep::Reported;
    };
    void Times(const Repeat& repeat, IndexedStep step);
    // From the first moment every period up to the duration, the end included: the runs are counted by index, as
    // `PeriodicCount` gives them, and run at First + Period x index.
    struct Periodic {
        float First = 0;
        float Duration = 0;
        float Period = 0;
        bool Strict = true;
        LateStep IfLate = LateStep::Reported;
    };
    void Every(const Periodic& periodic, IndexedStep step);
    // A period worked out from clip lengths, such as the rest of a clip shared among its volleys: the period while it
    // is positive, else none and an error logged, and the caller schedules nothing.
    std::optional<float> PositivePeriod(float period, std::string_view what) const;
    // Every frame past the start and before the end, the first such frame even when it is past the end; with
    // `ClosingFrame` also the first frame at or past the end, and with `FromStart` also a frame landing on the start.
    // With `ClosesPastEnd` a frame landing on the end runs without closing, and the first frame past it closes.
    struct Window {
        float Start = 0;
        float End = 0;
        bool ClosingFrame = false;
        bool FromStart = false;
        bool ClosesPastEnd = false;
    };
    void During(const Window& window, Step step);
    // At the hit of each loop of the span.
    void AtEachHit(const Span& span, IndexedStep step, LateStep late = LateStep::Reported);
    // Only when the skill runs its whole length: never on an interruption.
    void OnFinish(Step step);

    // Guards: each is given back on every exit, in the reverse order of taking.
    void Guard(std::function<void()> giveBack);
    void Immune();
    void SkipHitAnimation();
    // Others walk through the boss. Its touch still hurts: that is found by distance, not by the collider.
    void SwitchOffCollider();
    void NoContactDamage();
    // A shield of that many hits on the boss, made when it has none. Its amount goes to 0 when the skill runs its whole
    // length; a skill cut short leaves the boss whatever is left of it, for hits to use up.
    void HoldShield(int amount);
    // A boss that leaves the arena comes back inside it, its collider's radius from the edge, however the skill ends.
    void ComeBackInside();
    // The bone, to be moved; it goes back to its setup pose on exit.
    Engine::RigBone& MoveBone(std::string_view name);

    // Motion. The span of the run.
    DashSpan Dash(const DashRecord& dash);

    // Turns the body to the side the direction points to.
    void Face(Vec2 direction);
    // For skills written as state machines: a clip now, replacing what plays, or queued behind it.
    void Show(std::string_view clip, bool loop = false);
    void ShowNext(std::string_view clip, bool loop = false);
    // A pooled picture held by the skill and put back on every exit.
    Engine::Node& Hold(const std::string& path);
    // The same carried by the boss: at its feet, at its own size, hidden until shown.
    Engine::Node& HoldOnBoss(const std::string& path);
    // While the target is down or gone the skill stands still: no step runs, and those that fell due meanwhile run,
    // late and in their order, once it is back. The skill still ends at its time.
    void HoldWhileTargetDown() { _holdsWhileTargetDown = true; }

    // A call for a body that outlives the skill: it reaches the skill only while the skill runs, and does nothing
    // once the skill is over, cut short or not.
    std::function<void()> WhileRunning(std::function<void(BossSkill&)> call);

private:
    struct Pending {
        float At;
        bool Strict;
        // Ties run by this: the order in which the step, or the repeat it belongs to, was planned.
        std::uint64_t Order;
        LateStep IfLate;
        Step Run;
    };
    struct Running {
        Window Frames;
        Step Run;
    };

    void Add(float moment, bool strict, Step step, LateStep late = LateStep::Reported);
    void AddInOrder(float moment, bool strict, std::uint64_t order, LateStep late, Step step);
    const Engine::RigClip* Find(std::string_view clip) const;
    Span Append(const Engine::RigClip* clip, bool loop, float seconds, int loops, float period, float playFor);
    void RunDue(Stage& stage, float deltaTime, float now);
    void GiveBack();

    const SkillDefinition& _definition;
    Monster& _owner;
    CharacterHandle _target;
    SkeletalMonsterAnimationController* _animator;
    Stage* _stage = nullptr;
    float _start = 0;
    float _now = 0;
    float _cursor = 0;
    std::optional<float> _length;
    bool _hasChain = false;
    bool _clipsBySteps = false;
    // Where the clip queued last begins: the next is queued that long after it.
    float _lastClipStart = 0;
    // The speed of the clip last put in the chain: the next one takes over by its clip time, not by seconds.
    float _lastClipSpeed = 1;
    std::vector<Pending> _steps;
    std::uint64_t _nextOrder = 0;
    std::vector<Running> _running;
    std::vector<Step> _onFinish;
    std::vector<std::function<void()>> _guards;
    bool _isOver = false;
    bool _holdsWhileTargetDown = false;
    bool _heldBack = false;
    // Shared with the calls handed out by `WhileRunning`.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// How many runs a periodic repeat makes: one at its start and one at each whole period within the duration, the
// end included; none for a negative duration.
int PeriodicCount(float duration, float period);

// The single execution that most bosses attack with: the prepare clips once each, then the action played once, or
// looped the times, and the end clip; the span of the action.
Span SingleExecution(BossSkill& skill);
Span SingleExecution(BossSkill& skill, int times);

// A skill's script, run once as it begins.
using SkillScript = void (*)(BossSkill& skill);
struct SkillDefinition {
    std::string Name;
    SkillScript Script = nullptr;
    // Under the picker of ready skills, seconds from this skill's start before it may be drawn again.
    float CoolTime = 0;
};

// Starts the skill as the boss's action.
BossSkill& StartBossSkill(Stage& stage, Monster& owner, Character* target, const SkillDefinition& skill);

}  // namespace Vexel
