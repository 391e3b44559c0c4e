/*
 * Passes calls on a handle to the timeline behind it, and runs the list of timelines that the
 * handles point into. A handle holds only a weak reference: `Live` turns it into a usable pointer,
 * `With` checks the kind and applies a change, and on a dead handle nothing is changed. `Tweener`
 * holds the timelines until `Update` finds them ended or taken over by a sequence. Beside them it
 * keeps a packed array of scale step plays, reached by id and generation.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweener.h"

namespace Engine {

namespace {

// A killed timeline, or one whose owner is gone, can stay in the list until the end of an update,
// so locking alone is not enough.
std::shared_ptr<Timeline> Live(const std::weak_ptr<Timeline>& handle) {
    auto timeline = handle.lock();
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

// Runs `change` on the timeline of a live tween, which must be of that kind.
template <class Kind = Timeline, class Change>
Tween With(const std::weak_ptr<Timeline>& handle, Change change) {
    // The pointer held here keeps the timeline in being until `change` returns, even if a callback
    // drops the other references. A dead handle is skipped before the kind is checked, so it does
    // not throw.
    if (const auto timeline = Live(handle)) {
        auto* kind = dynamic_cast<Kind*>(timeline.get());
        if (!kind)
            throw LogicErrorException("The operation does not apply to this kind of tween.");
        change(*kind);
    }
    return Tween(handle);
}

template <class Field, class Value>
Tween Set(const std::weak_ptr<Timeline>& handle, Field field, Value value) {
    return With(handle, [&](Timeline& timeline) { timeline.*field = std::move(value); });
}

void Nest(SequenceTimeline& sequence, double time, const std::weak_ptr<Timeline>& handle) {
    auto timeline = Live(handle);
    if (!timeline)
        return;
    if (timeline->IsNested || timeline.get() == &sequence)
        throw LogicErrorException("A tween can be put into one sequence only.");
    sequence.Insert(time, std::move(timeline));
}

void NestCallback(SequenceTimeline& sequence, double time, Tween::Callback callback) {
    auto moment = std::make_shared<Timeline>(sequence.Owner, 0);
    moment->OnComplete = std::move(callback);
    sequence.Insert(time, std::move(moment));
}

// Appending starts at the present end and notes it for `Join`. In a sequence 2 s long, an appended
// tween starts at 2, and one joined next starts at 2 as well. The note is made even if the
// appended handle turns out to be dead.
double BeginAppend(SequenceTimeline& sequence) {
    return sequence.JoinTime = sequence.LoopDuration();
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Set(_timeline, &Timeline::Curve, ease);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Set(_timeline, &Timeline::Loops, count);
    return Set(_timeline, &Timeline::Looping, type);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(_timeline, &Timeline::Delay, std::max(0.0f, seconds));
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Set(_timeline, &Timeline::IsUnscaled, isUnscaled);
}

Tween Tween::SetSpeed(float speed) const {
    // Speed 0, which negative values become, holds the tween still while `IsPlaying` stays true,
    // as `Update` skips a step of no length.
    return Set(_timeline, &Timeline::Speed, std::max(0.0f, speed));
}

Tween Tween::SetAutoKill(bool isAutoKilled) const {
    return Set(_timeline, &Timeline::IsAutoKilled, isAutoKilled);
}

Tween Tween::From(TweenValue start) const {
    return With<ValueTimeline>(_timeline, [&](auto& timeline) { timeline.StartFrom(start); });
}

Tween Tween::OnStart(Callback callback) const {
    return Set(_timeline, &Timeline::OnStart, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const {
    return Set(_timeline, &Timeline::OnUpdate, std::move(callback));
}

Tween Tween::OnStepComplete(Callback callback) const {
    return Set(_timeline, &Timeline::OnStepComplete, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return Set(_timeline, &Timeline::OnComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
    return Set(_timeline, &Timeline::OnKill, std::move(callback));
}

Tween Tween::Append(const Tween& tween) const {
    return With<SequenceTimeline>(_timeline, [&](auto& s) { Nest(s, BeginAppend(s), tween._timeline); });
}

Tween Tween::Join(const Tween& tween) const {
    return With<SequenceTimeline>(_timeline, [&](auto& s) { Nest(s, s.JoinTime, tween._timeline); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return With<SequenceTimeline>(_timeline, [&](auto& s) { Nest(s, time, tween._timeline); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With<SequenceTimeline>(_timeline, [&](auto& sequence) {
        // The start is noted before the length grows, so a `Join` after an interval begins with
        // the interval: at a length of 2 it starts at 2, however long the interval.
        BeginAppend(sequence);
        sequence.Extend(std::max(0.0f, seconds));
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    return With<SequenceTimeline>(_timeline, [&](auto& s) { NestCallback(s, BeginAppend(s), std::move(callback)); });
}

Tween Tween::InsertCallback(float time, Callback callback) const {
    return With<SequenceTimeline>(_timeline, [&](auto& s) { NestCallback(s, time, std::move(callback)); });
}

Tween Tween::Play() const {
    // A completed tween stays stopped; it has to be rewound or moved back first.
    return Set(_timeline, &Timeline::IsPlaying, !IsComplete());
}

Tween Tween::Pause() const {
    return Set(_timeline, &Timeline::IsPlaying, false);
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Rewind() const {
    With(_timeline, [](Timeline& timeline) { timeline.Rewind(); }).Pause();
}

void Tween::Goto(float time, bool andPlay) const {
    With(_timeline, [&](Timeline& timeline) { timeline.Goto(time); });
    andPlay ? Play() : Pause();
}

void Tween::Complete(bool withCallbacks) const {
    With(_timeline, [&](Timeline& timeline) { timeline.Complete(withCallbacks); });
}

void Tween::Kill(bool complete) const {
    With(_timeline, [&](Timeline& timeline) {
        if (complete)
            timeline.Complete(false);
        timeline.Kill();
    });
}

bool Tween::IsActive() const {
    return Live(_timeline) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto timeline = Live(_timeline);
    return timeline && timeline->IsPlaying;
}

bool Tween::IsComplete() const {
    const auto timeline = Live(_timeline);
    return timeline && timeline->IsComplete();
}

float Tween::Duration(bool includeLoops) const {
    const auto timeline = Live(_timeline);
    return !timeline ? 0 : static_cast<float>(includeLoops ? timeline->TotalDuration() : timeline->LoopDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    const auto timeline = Live(_timeline);
    if (!timeline)
        return 0;
    // On completion `CompletedLoops` already counts the last loop, so one is taken off to show
    // that loop as full, not empty. With three loops of 2 s, the end gives 6 - 2 x 2 = 2, where 6
    // - 3 x 2 would give 0.
    const int loopsBefore = includeLoops ? 0 : CompletedLoops() - (IsComplete() ? 1 : 0);
    return static_cast<float>(timeline->Elapsed() - loopsBefore * timeline->LoopDuration());
}

int Tween::CompletedLoops() const {
    const auto timeline = Live(_timeline);
    return timeline ? static_cast<int>(timeline->CompletedLoops()) : 0;
}

Tween Tweener::Add(std::shared_ptr<Timeline> timeline) {
    return Tween(_timelines.emplace_back(std::move(timeline)));
}

ScaleStepsHandle Tweener::Play(const ScaleStepsPlay& play) {
    std::uint32_t id = 0;
    if (_freeIds.empty()) {
        id = static_cast<std::uint32_t>(_generationOfId.size());
        _generationOfId.push_back(0);
        _placeOfPlay.push_back(0);
    } else {
        // A reused id keeps the generation that `EndPlay` raised, so handles to its former play
        // still do not match.
        id = _freeIds.back();
        _freeIds.pop_back();
    }
    _placeOfPlay[id] = static_cast<std::uint32_t>(_plays.size());
    _plays.push_back(play);
    _idOfPlay.push_back(id);
    return {*this, id, _generationOfId[id]};
}

bool Tweener::IsPlaying(std::uint32_t playId, std::uint32_t generation) const {
    // The generation is tested before the place is used, because the place stored for a freed id
    // is out of date.
    return playId < _generationOfId.size() && _generationOfId[playId] == generation &&
           _plays[_placeOfPlay[playId]].IsAlive();
}

void Tweener::Kill(std::uint32_t playId, std::uint32_t generation) {
    if (playId < _generationOfId.size() && _generationOfId[playId] == generation)
        EndPlay(_placeOfPlay[playId]);
}

// The last play takes the ended one's place; plays never touch one another, so their order does not matter.
void Tweener::EndPlay(std::size_t index) {
    // The id is read before the last play overwrites this slot.
    const std::uint32_t id = _idOfPlay[index];
    ++_generationOfId[id];
    _freeIds.push_back(id);
    if (index + 1 != _plays.size()) {
        _plays[index] = _plays.back();
        _idOfPlay[index] = _idOfPlay.back();
        _placeOfPlay[_idOfPlay[index]] = static_cast<std::uint32_t>(index);
    }
    _plays.pop_back();
    _idOfPlay.pop_back();
}

void Tweener::UpdateScaleSteps(float delta) {
    if (delta <= 0)
        return;
    for (std::size_t i = 0; i < _plays.size();) {
        // After `EndPlay` the index stays, since the play moved into this slot has not been
        // advanced yet.
        if (_plays[i].Advance(delta))
            ++i;
        else
            EndPlay(i);
    }
}

void Tweener::Update(float delta, float unscaledDelta, ILogger& logger) {
    UpdateScaleSteps(delta);
    // The count is taken once, so timelines added by callbacks are left for the next update.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        Timeline& timeline = *_timelines[i];
        const float seconds = (timeline.IsUnscaled ? unscaledDelta : delta) * timeline.Speed;
        // A nested timeline is moved by its sequence and would move twice if advanced here too.
        if (timeline.IsNested || !timeline.IsPlaying || seconds <= 0 || !timeline.IsAlive())
            continue;
        try {
            timeline.Advance(seconds);
        } catch (const std::exception& error) {
            logger.Error("A tween failed.", error);
            timeline.Kill();
        }
    }

    // Freeing a tween frees what its callbacks hold, which may touch other tweens, so the list is settled first.
    std::vector<std::shared_ptr<Timeline>> ended;
    // Moving out leaves null entries, which are then erased with the order of the rest kept. A
    // nested timeline loses only the list's reference to it.
    for (auto& timeline : _timelines)
        if (timeline->IsNested || !timeline->IsAlive())
            ended.push_back(std::move(timeline));
    std::erase(_timelines, nullptr);
}

void Tweener::Clear() {
    // Plays are ended one by one so that their generations rise; emptying the arrays would start
    // them at 0 again, and old handles could match new plays.
    while (!_plays.empty())
        EndPlay(_plays.size() - 1);
    // The member is already empty when the timelines are freed. `Kill` is not called on them, so
    // `OnKill` does not fire.
    const auto ended = std::exchange(_timelines, {});
}

std::vector<std::shared_ptr<Timeline>> Tweener::TimelinesOf(const Tracked& owner) const {
    std::vector<std::shared_ptr<Timeline>> timelines;
    for (const auto& timeline : _timelines)
        if (timeline->Owner.Is(owner) && !timeline->IsNested && timeline->IsAlive())
            timelines.push_back(timeline);
    return timelines;
}

}  // namespace Engine
