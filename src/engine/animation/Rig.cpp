#include "engine/animation/Rig.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace {

std::shared_ptr<TrackEntry> MakeEntry(const RigClip* clip, bool loop, float delay = 0) {
    auto entry = std::make_shared<TrackEntry>();
    entry->Clip = clip;
    entry->Loop = clip && loop;
    entry->Delay = delay;
    return entry;
}

bool Loops(const TrackEntry& entry) {
    return entry.Loop && entry.Duration() > 0;
}

// The track time at which the pass that is playing ends.
float EndOfPass(const TrackEntry& entry) {
    return entry.Duration() * (Loops(entry) ? std::floor(entry.TrackTime / entry.Duration()) + 1 : 1);
}

// By value, so that a callback may replace itself.
template <class Callback, class... Args>
void Call(Callback callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

}  // namespace

float TrackEntry::ClipTime() const {
    return Loops(*this) ? Repeat(TrackTime, Duration()) : std::min(TrackTime, Duration());
}

TrackEntry& TrackEntry::StretchTo(float seconds) {
    constexpr float Shortest = 1e-3f;
    TimeScale = Duration() / std::max(seconds, Shortest);
    return *this;
}

Vec2 RigBone::WorldPosition() const {
    return _rig.GetNode().TransformPoint(LocalPosition * Vec2{_rig.ScaleX, _rig.ScaleY});
}

void RigBone::SetWorldPosition(Vec2 position) {
    const Vec2 local = _rig.GetNode().InverseTransformPoint(position);
    LocalPosition = Transform2D::From({}, 0, {_rig.ScaleX, _rig.ScaleY}).Inverse().Apply(local);
}

void RigBone::SetToSetupPose() {
    LocalPosition = _setup;
    Rotation = 0;
}

Rig::Rig(std::shared_ptr<const RigDefinition> definition) {
    SetDefinition(std::move(definition));
}

Rig::~Rig() = default;

void Rig::SetDefinition(std::shared_ptr<const RigDefinition> definition) {
    _definition = definition ? std::move(definition) : std::make_shared<RigDefinition>();
    _tracks = {};
    _liveTracks = 0;
    _queuedTracks = 0;
    _current = {};
    _mixes.clear();
    _bones.clear();
    _slots.clear();
    _skins.clear();
}

Rig::Track& Rig::TrackAt(int track) {
    return _tracks.at(static_cast<std::size_t>(track));
}

void Rig::NoteTrack(int track) {
    const Track& entries = _tracks[static_cast<std::size_t>(track)];
    const auto bit = static_cast<std::uint16_t>(1u << track);
    _liveTracks = entries.empty() ? _liveTracks & ~bit : _liveTracks | bit;
    _queuedTracks = entries.size() > 1 ? _queuedTracks | bit : _queuedTracks & ~bit;
    _current[static_cast<std::size_t>(track)] =
        entries.empty() ? CurrentEntry{} : CurrentEntry{entries.front()->Clip, entries.front().get()};
}

const RigClip& Rig::GetClip(std::string_view name) const {
    if (const RigClip* clip = FindAnimation(name))
        return *clip;
    throw LogicErrorException("Rig '" + _definition->Address + "' has no clip '" + std::string(name) + "'.");
}

TrackEntry& Rig::SetAnimation(int track, const RigClip* clip, bool loop) {
    return Replace(track, MakeEntry(clip, loop));
}

TrackEntry& Rig::SetAnimation(int track, std::string_view name, bool loop) {
    return SetAnimation(track, &GetClip(name), loop);
}

TrackEntry& Rig::AddAnimation(int track, const RigClip* clip, bool loop, float delay) {
    return Enqueue(track, MakeEntry(clip, loop, delay));
}

TrackEntry& Rig::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    return AddAnimation(track, &GetClip(name), loop, delay);
}

TrackEntry& Rig::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry& entry = Replace(track, MakeEntry(nullptr, false));
    entry.MixDuration = mixDuration;
    return entry;
}

TrackEntry& Rig::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackEntry& entry = Enqueue(track, MakeEntry(nullptr, false, delay));
    entry.MixDuration = mixDuration;
    return entry;
}

TrackEntry& Rig::Replace(int track, Entry entry) {
    Track& entries = TrackAt(track);
    const Entry previous = entries.empty() ? nullptr : entries.front();
    entries.assign(1, entry);
    NoteTrack(track);
    if (previous)
        BeginMix(*previous, *entry);
    ApplySlotKeys(*entry);
    if (previous && previous->_hasStarted && previous->OnEnd) {
        // The callback may replace the new entry in turn, while the caller is yet to set it up.
        _retired.push_back(entry);
        _hasRetired = true;
        Call(previous->OnEnd);
    }
    return *entry;
}

TrackEntry& Rig::Enqueue(int track, Entry entry) {
    Track& entries = TrackAt(track);
    if (entries.empty()) {
        if (entry->Delay <= 0)
            return Replace(track, std::move(entry));
        // A free track counts the delay from now: an empty clip holds it until then, and the delay counts from the
        // start of that clip like any other.
        Replace(track, MakeEntry(nullptr, false));
    }
    if (entry->Delay <= 0)
        entry->Delay = EndOfPass(*entries.back());
    TrackEntry& queued = *entries.emplace_back(std::move(entry));
    NoteTrack(track);
    return queued;
}

void Rig::BeginMix(const TrackEntry& from, TrackEntry& to) const {
    to.MixingFrom = from.Clip;
    to.MixingFromTime = from.ClipTime();
    if (const auto mix = _mixes.find({from.Clip, to.Clip}); mix != _mixes.end())
        to.MixDuration = mix->second;
}

void Rig::ClearQueue(int track) {
    Track& entries = TrackAt(track);
    entries.resize(std::min<std::size_t>(entries.size(), 1));
    NoteTrack(track);
}

void Rig::ClearTrack(int track) {
    const Track entries = std::exchange(TrackAt(track), {});
    NoteTrack(track);
    if (!entries.empty() && entries.front()->_hasStarted)
        Call(entries.front()->OnEnd);
}

void Rig::ClearTracks() {
    for (int track = 0; track < TrackCount; ++track)
        ClearTrack(track);
}

void Rig::SetMix(const RigClip& from, const RigClip& to, float duration) {
    _mixes[{&from, &to}] = duration;
}

RigBone* Rig::FindBone(std::string_view name) {
    if (const auto found = _bones.find(name); found != _bones.end())
        return &found->second;
    const auto position = _definition->FindBone(name);
    return position ? &_bones.try_emplace(std::string(name), *this, *position).first->second : nullptr;
}

RigSlot* Rig::FindSlot(std::string_view name) {
    if (const auto found = _slots.find(name); found != _slots.end())
        return &found->second;
    const auto attachment = _definition->FindSlot(name);
    return attachment ? &_slots.emplace(name, RigSlot{*attachment}).first->second : nullptr;
}

void Rig::SetToSetupPose() {
    for (auto& [name, bone] : _bones)
        bone.SetToSetupPose();
    for (auto& [name, slot] : _slots)
        slot = {_definition->FindSlot(name).value_or("")};
}

void Rig::SetSkins(std::vector<std::string> names) {
    for (const std::string& name : names)
        if (!_definition->HasSkin(name))
            throw LogicErrorException("Rig '" + _definition->Address + "' has no skin '" + name + "'.");
    _skins = std::move(names);
}

void Rig::Animate() {
    if (const float seconds = UseUnscaledTime ? GameTime::UnscaledDelta() : GameTime::Delta(); seconds > 0)
        Advance(seconds);
}

void Rig::Advance(float seconds) {
    if (std::exchange(_hasRetired, false))
        _retired.clear();
    // A callback may fill a later track, which then moves on in this step too.
    for (int track = 0; track < TrackCount; ++track) {
        const unsigned later = static_cast<unsigned>(_liveTracks) >> track;
        if (later == 0)
            return;
        track += std::countr_zero(later);
        AdvanceTrack(track, seconds * TimeScale);
    }
}

void Rig::AdvanceTrack(int index, float seconds) {
    const auto slot = static_cast<std::size_t>(index);
    const auto queuedBit = static_cast<std::uint16_t>(1u << index);
    while (TrackEntry* const entry = _current[slot].Entry) {
        // The track keeps the entry; a count of its own is taken only before a callback or its removal may drop it,
        // so that a plain step does not write to the entry's count.
        Entry kept;
        if (!std::exchange(entry->_hasStarted, true) && entry->OnStart) {
            kept = _tracks[slot].front();
            Call(entry->OnStart);
        }

        const float speed = std::max(0.0f, entry->TimeScale);
        const float reach = entry->TrackTime + seconds * speed;
        // Only a track with a queue reads its list, for the entry that takes over.
        const TrackEntry* const next = _queuedTracks & queuedBit ? _tracks[slot][1].get() : nullptr;
        const bool handsOver = next && reach >= next->Delay;
        const float until = handsOver ? std::max(entry->TrackTime, next->Delay) : reach;
        entry->MixTime += seconds;
        if (!Play(index, *entry, until))
            return;
        const bool isQueued = (_queuedTracks & queuedBit) != 0;
        const bool freesTrack = !entry->Clip && entry->IsComplete() && !isQueued;
        if (!handsOver && !freesTrack)
            return;
        if (handsOver && !isQueued)
            return;  // a callback dropped the queue

        Track& track = _tracks[slot];
        if (!kept)
            kept = track.front();
        track.erase(track.begin());
        NoteTrack(index);
        if (!track.empty())
            BeginMix(*entry, *track.front());
        Call(entry->OnEnd);
        seconds = speed > 0 ? (reach - until) / speed : seconds;
    }
}

// Moves the track's current entry on to a track time. Returns false once a callback has taken it off its track.
bool Rig::Play(int track, TrackEntry& entry, float until) {
    const auto slot = static_cast<std::size_t>(track);
    const auto isCurrent = [&] { return _current[slot].Entry == &entry; };
    if (!isCurrent())
        return false;
    const float from = std::exchange(entry.TrackTime, until);
    const bool isFirstStep = !std::exchange(entry._hasPlayed, true);
    if (!entry.Clip)
        return true;
    ApplySlotKeys(entry);

    const auto isCrossed = [&](float time) { return time <= until && (time > from || (isFirstStep && time == from)); };
    // Keeps the clip, should a callback swap the definition; taken only once a callback is due, as most steps have
    // none and the count is shared by every rig of the definition.
    std::shared_ptr<const RigDefinition> kept;
    // The entry too, which the caller may hold without a count of its own; it is current whenever this runs.
    Entry keptEntry;
    const auto keep = [&] {
        if (!kept)
            kept = _definition;
        if (!keptEntry)
            keptEntry = _tracks[slot].front();
    };
    const RigClip& clip = *entry.Clip;
    const bool loops = Loops(entry);
    const int lastPass = loops ? FloorToInt(until / clip.Duration) : 0;
    for (int pass = loops ? FloorToInt(from / clip.Duration) : 0; pass <= lastPass; ++pass) {
        const float passStart = static_cast<float>(pass) * clip.Duration;
        // The events are in order of time, so a step looks only at those from where it starts to where it ends, and
        // at the callbacks only for an event it crosses, which most steps have none of.
        const auto firstEvent =
            std::partition_point(clip.Events.begin(), clip.Events.end(),
                                 [&](const RigEvent& event) { return passStart + event.Time < from; });
        for (auto i = static_cast<std::size_t>(firstEvent - clip.Events.begin()); i < clip.Events.size(); ++i) {
            const float time = passStart + clip.Events[i].Time;
            if (time > until)
                break;
            if (!isCrossed(time))
                continue;
            if (!entry.OnEvent && !OnEvent)
                break;
            keep();
            Call(entry.OnEvent, clip.Events[i]);
            Call(OnEvent, entry, clip.Events[i]);
            if (!isCurrent())
                return false;
        }
        if (isCrossed(static_cast<float>(pass + 1) * clip.Duration)) {
            keep();
            Call(entry.OnComplete);
            Call(OnComplete, entry);
            if (!isCurrent())
                return false;
        }
    }
    return true;
}

void Rig::ApplySlotKeys(TrackEntry& entry) {
    if (!entry.Clip)
        return;
    const auto& keys = entry.Clip->SlotKeys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const RigSlotKey& key = keys[i];
        if (key.Time > entry.ClipTime())
            break;
        // The keys are met in order, so those looked up so far are the first ones.
        if (i == entry._keyedSlots.size())
            entry._keyedSlots.push_back(FindSlot(key.Slot));
        if (RigSlot* slot = entry._keyedSlots[i]) {
            slot->Attachment = key.Attachment.value_or(slot->Attachment);
            slot->Tint = key.Tint.value_or(slot->Tint);
        }
    }
}

}  // namespace Engine
