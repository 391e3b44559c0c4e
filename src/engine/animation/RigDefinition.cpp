/*
 * Answers lookups of a rig's clips, bones, slots and skins by name. Each lookup tries the listed
 * data first and then falls back on `AnswersUnlisted`, so a listed name is found even if it is
 * also in `AbsentNames`. `FindClip` writes the clip it makes up into the mutable `_clips`, so even
 * a const definition changes when it is asked.
 */
#include "engine/animation/RigDefinition.h"

#include <algorithm>

namespace Engine {

const RigEvent* RigClip::FindEvent(std::string_view name) const {
    const auto found = std::ranges::find(Events, name, &RigEvent::Name);
    return found == Events.end() ? nullptr : &*found;
}

float RigClip::EventTime(std::string_view name) const {
    const RigEvent* event = FindEvent(name);
    return event ? event->Time : 0;
}

RigClip RigDefinition::StandInClip() {
    constexpr int NumberedHits = 8;
    constexpr float FirstHit = 0.3f, LastHit = 0.9f;
    RigClip clip;
    clip.Events.push_back({"hit", FirstHit});
    for (int i = 0; i < NumberedHits; ++i) {
        // Dividing by 7 puts "hit1" at 0.3 s, "hit2" near 0.386 s and "hit8" at 0.9 s. The times
        // must rise as they are pushed, because `FindClip` copies a default clip without sorting
        // it.
        const float time = Lerp(FirstHit, LastHit, static_cast<float>(i) / (NumberedHits - 1));
        clip.Events.push_back({"hit" + std::to_string(i + 1), time});
    }
    return clip;
}

void RigDefinition::AddClip(RigClip clip) {
    std::ranges::stable_sort(clip.Events, {}, &RigEvent::Time);
    std::ranges::stable_sort(clip.SlotKeys, {}, &RigSlotKey::Time);
    // Copied out first, so that the key does not refer into the clip that is being moved.
    const std::string name = clip.Name;
    _clips.insert_or_assign(name, std::move(clip));
}

bool RigDefinition::AnswersUnlisted(std::string_view name) const {
    return DefaultClip && !name.empty() && !AbsentNames.contains(name);
}

const RigClip* RigDefinition::FindClip(std::string_view name) const {
    if (const auto found = _clips.find(name); found != _clips.end())
        return &found->second;
    if (!AnswersUnlisted(name))
        return nullptr;
    // Stored so that the next call finds it above. Map nodes stay put, so the pointer holds while
    // other clips are added.
    RigClip& clip = _clips.emplace(name, *DefaultClip).first->second;
    clip.Name = name;
    return &clip;
}

std::vector<std::string> RigDefinition::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : _clips)
        names.push_back(name);
    for (const std::string& name : StandInClipNames())
        if (AnswersUnlisted(name) && !_clips.contains(name))
            names.push_back(name);
    return names;
}

const std::vector<std::string>& RigDefinition::StandInClipNames() {
    static const std::vector<std::string> names{"idle", "move", "attack01", "hitted", "die"};
    return names;
}

std::optional<Vec2> RigDefinition::FindBone(std::string_view name) const {
    if (const auto found = Bones.find(name); found != Bones.end())
        return found->second;
    return AnswersUnlisted(name) ? std::optional(DefaultBonePosition) : std::nullopt;
}

std::optional<std::string> RigDefinition::FindSlot(std::string_view name) const {
    if (const auto found = Slots.find(name); found != Slots.end())
        return found->second;
    return AnswersUnlisted(name) ? std::optional(std::string(name)) : std::nullopt;
}

bool RigDefinition::HasSkin(std::string_view name) const {
    return Skins.contains(name) || AnswersUnlisted(name);
}

}  // namespace Engine
