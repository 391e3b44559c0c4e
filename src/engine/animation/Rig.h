// Plays the clips of a rig on layered tracks and holds its pose: bones, slots, skins, tint and facing.
// It is a timeline player; a renderer on the same node draws what it holds. An inactive rig stands still.
#pragma once

#include "base/PackedHeap.h"
#include "engine/animation/RigDefinition.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>

namespace Engine {

class Rig;

struct RigSlot;

// One playing or queued use of a clip. Keep it past the current call only in a `Handle`.
class TrackEntry : public Tracked {
public:
    // Null for the empty clip, which lasts as long as its mix and then frees the track.
    const RigClip* Clip = nullptr;
    bool Loop = false;

private:
    friend class Rig;

    // Beside what a step reads, ahead of the callbacks, so that a step reads one cache line of the entry.
    bool _hasStarted = false;
    bool _hasPlayed = false;

public:
    float TimeScale = 1;
    // Clip seconds played, loops included.
    float TrackTime = 0;
    // While queued: the track time of the entry before at which this one takes over.
    float Delay = 0;
    // Seconds into the blend below, which every step moves on.
    float MixTime = 0;

    // The blend from the clip that played before, which only affects the picture.
    const RigClip* MixingFrom = nullptr;
    float MixingFromTime = 0;
    float MixDuration = 0;

    std::function<void()> OnStart;
    std::function<void(const RigEvent&)> OnEvent;
    // At the end of the clip, and of every loop.
    std::function<void()> OnComplete;
    // When an entry that has started is replaced or cleared.
    std::function<void()> OnEnd;

    float Duration() const { return Clip ? Clip->Duration : MixDuration; }
    // The position within the clip.
    float ClipTime() const;
    bool IsComplete() const { return TrackTime >= Duration(); }
    // Sets the speed so that one pass of the clip takes this long.
    TrackEntry& StretchTo(float seconds);

private:
    // The slots of the clip's first slot keys, found once rather than by name at every step; null for a slot the rig
    // does not have.
    std::vector<RigSlot*> _keyedSlots;
};

class RigBone {
public:
    RigBone(const Rig& rig, Vec2 setupPosition) : LocalPosition(setupPosition), _rig(rig), _setup(setupPosition) {}

    // In the rig's own space, before the facing is applied.
    Vec2 LocalPosition;
    float Rotation = 0;

    Vec2 SetupPosition() const { return _setup; }
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    void SetToSetupPose();

private:
    const Rig& _rig;
    Vec2 _setup;
};

struct RigSlot {
    std::string Attachment;  // empty while the slot shows nothing
    Color Tint{1, 1, 1, 1};

    bool IsVisible() const { return !Attachment.empty(); }
};

// It starts a cache line, so that a frame's step reads two: the base with the flags and the facing, then the current
// entries of the first four tracks.
class alignas(64) Rig : public Component, public Base::PackedAllocation {
public:
    static constexpr int TrackCount = 11;

    // These lie next to the base, where a frame's step looks first: a rig with nothing to play costs that one look.
    // The flags come first, so that they fill the base's last bytes.
    bool UseUnscaledTime = false;

private:
    bool _hasRetired = false;

public:
    float TimeScale = 1;

private:
    // A bit for each track that holds an entry, so that a step looks only at those, and one for each track with
    // entries queued behind its current one, which alone need the track's list.
    std::uint16_t _liveTracks = 0;
    std::uint16_t _queuedTracks = 0;

public:
    // The art faces left; a negative x scale mirrors it and its bones. Beside what the tracks play, as a walking
    // character's frame sets its facing and asks what plays.
    float ScaleX = 1;

private:
    // The current entry of each track and its clip, kept as the tracks change, so that asking what plays, and the step
    // of a track with nothing queued, walk neither the tracks nor their lists.
    struct CurrentEntry {
        const RigClip* Clip = nullptr;
        TrackEntry* Entry = nullptr;
    };
    std::array<CurrentEntry, TrackCount> _current{};

public:
    // Without a definition the rig has no clips.
    explicit Rig(std::shared_ptr<const RigDefinition> definition = nullptr);
    ~Rig() override;

    const RigDefinition& Definition() const { return *_definition; }
    // Drops the tracks, mixes and skins and makes the bones and slots found so far invalid.
    void SetDefinition(std::shared_ptr<const RigDefinition> definition);
    const RigClip* FindAnimation(std::string_view name) const { return _definition->FindClip(name); }

    // Tracks. A null clip plays as the empty clip; an absent name throws. A finished clip stays current.

    // Replaces what plays and what is queued on the track.
    TrackEntry& SetAnimation(int track, const RigClip* clip, bool loop);
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    // Queues. A delay of 0 means after the previous entry's end (of its current loop); a positive one counts from
    // that entry's start, in its clip seconds. On a free track it plays at once, or after a positive delay from now,
    // with the track empty until then.
    TrackEntry& AddAnimation(int track, const RigClip* clip, bool loop, float delay = 0);
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    TrackEntry& SetEmptyAnimation(int track, float mixDuration = 0);
    TrackEntry& AddEmptyAnimation(int track, float mixDuration = 0, float delay = 0);
    // Drops what is queued behind the current entry.
    void ClearQueue(int track);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const { return _current.at(static_cast<std::size_t>(track)).Entry; }
    const RigClip* CurrentAnimation(int track) const { return _current.at(static_cast<std::size_t>(track)).Clip; }
    // How long the picture blends from one clip to the other.
    void SetMix(const RigClip& from, const RigClip& to, float duration);

    // For the entries of every track.
    std::function<void(TrackEntry&, const RigEvent&)> OnEvent;
    std::function<void(TrackEntry&)> OnComplete;

    // Pose. Bones and slots keep their addresses.

    RigBone* FindBone(std::string_view name);
    RigSlot* FindSlot(std::string_view name);
    // Those that have been asked for or keyed.
    const std::map<std::string, RigBone, std::less<>>& Bones() const { return _bones; }
    const std::map<std::string, RigSlot, std::less<>>& Slots() const { return _slots; }
    void SetToSetupPose();

    // Wears these skins together. An absent name throws.
    void SetSkins(std::vector<std::string> names);
    const std::vector<std::string>& Skins() const { return _skins; }

    float ScaleY = 1;
    bool IsFlippedX() const { return ScaleX < 0; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    // Paints the body over with a flat colour: 0 not at all, 1 fully.
    float FillPhase = 0;
    Color FillColor{1, 1, 1, 1};

    // Moves every track on by that many seconds, firing callbacks in order. The frame does this for a running rig.
    void Advance(float seconds);
    void Animate() override;

private:
    using Entry = std::shared_ptr<TrackEntry>;
    using Track = std::vector<Entry>;  // the current entry, then its queue

    Track& TrackAt(int track);
    const RigClip& GetClip(std::string_view name) const;
    TrackEntry& Replace(int track, Entry entry);
    TrackEntry& Enqueue(int track, Entry entry);
    void BeginMix(const TrackEntry& from, TrackEntry& to) const;
    void AdvanceTrack(int track, float seconds);
    // Keeps the masks of live and queued tracks and the current entry true to the track after it has changed.
    void NoteTrack(int track);
    bool Play(int track, TrackEntry& entry, float until);
    void ApplySlotKeys(TrackEntry& entry);

    std::shared_ptr<const RigDefinition> _definition;
    std::array<Track, TrackCount> _tracks;
    std::vector<Entry> _retired;
    std::map<std::pair<const RigClip*, const RigClip*>, float> _mixes;
    std::map<std::string, RigBone, std::less<>> _bones;
    std::map<std::string, RigSlot, std::less<>> _slots;
    std::vector<std::string> _skins;
    Color _color{1, 1, 1, 1};
};

}  // namespace Engine
