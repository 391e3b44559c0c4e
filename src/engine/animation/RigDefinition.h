// The data that all rigs of one kind share: clips with their lengths and events, bones, slots and skins.
#pragma once

#include "base/Color.h"
#include "base/Vec2.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// How a rig is drawn; only the renderer looks inside.
struct RigLook;

struct RigEvent {
    std::string Name;
    float Time = 0;
};

// From `Time` on the slot shows this attachment (empty for none) or has this colour.
struct RigSlotKey {
    std::string Slot;
    float Time = 0;
    std::optional<std::string> Attachment;
    std::optional<Color> Tint;
};

struct RigClip {
    std::string Name;
    float Duration = 1;
    std::vector<RigEvent> Events;      // in order of time
    std::vector<RigSlotKey> SlotKeys;  // in order of time

    const RigEvent* FindEvent(std::string_view name) const;
    // The time of the first event of that name, or 0.
    float EventTime(std::string_view name) const;
};

class RigDefinition {
public:
    std::string Address;
    std::shared_ptr<const RigLook> Look;

    // What a clip that was not added looks like. With it the rig answers to every clip, bone, slot and skin name
    // that is not in `AbsentNames`; without it, only to those that are listed.
    std::optional<RigClip> DefaultClip;
    std::set<std::string, std::less<>> AbsentNames;

    // Set-up positions in the rig's own space, facing left. A bone that is not listed is at `DefaultBonePosition`.
    std::map<std::string, Vec2, std::less<>> Bones;
    Vec2 DefaultBonePosition{0, 0};
    // The attachment each slot shows in the set-up pose. A slot that is not listed shows one of its own name.
    std::map<std::string, std::string, std::less<>> Slots;
    std::set<std::string, std::less<>> Skins;

    // One second, with "hit" at 0.3 s and "hit1" to "hit8" rising from 0.3 to 0.9 s.
    static RigClip StandInClip();

    // Adds or replaces a clip and puts its events and keys in order.
    void AddClip(RigClip clip);
    // Null for an empty or absent name. The same name always gives the same address, so clips compare by pointer.
    const RigClip* FindClip(std::string_view name) const;
    // The clips that were added or have been asked for; a rig that answers every name also lists the common clips
    // of `StandInClipNames` that it does not miss.
    std::vector<std::string> ClipNames() const;
    static const std::vector<std::string>& StandInClipNames();

    std::optional<Vec2> FindBone(std::string_view name) const;
    std::optional<std::string> FindSlot(std::string_view name) const;
    bool HasSkin(std::string_view name) const;

private:
    bool AnswersUnlisted(std::string_view name) const;

    mutable std::map<std::string, RigClip, std::less<>> _clips;
};

}  // namespace Engine
