/*
 * Runs two stage markers that react to how near the player is. Both get the player's position
 * through a callback, so they hold no reference to the hero, and both compare squared distances to
 * spare a square root. The hologram turns nearness into a speech bubble timed on the game clock,
 * while the portal turns each step into its circle into one report. Both can be initialised again
 * on the same node: the bubble is reused and the running pulse is replaced.
 */
#include "client/stage/heroes/Hologram.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigDefinition.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

namespace {

// Keys of localized texts, each formatted with the seconds left as its argument. GetRandomSpeech
// takes its range from the array's size, so a new key needs no other change here.
constexpr const char* SPEECH_KEYS[] = {
    "DEFENCE_HOLOGRAM_SPEECH_1", "DEFENCE_HOLOGRAM_SPEECH_2", "DEFENCE_HOLOGRAM_SPEECH_3", "DEFENCE_HOLOGRAM_SPEECH_4",
    "DEFENCE_HOLOGRAM_SPEECH_5", "DEFENCE_HOLOGRAM_SPEECH_6", "DEFENCE_HOLOGRAM_SPEECH_7", "DEFENCE_HOLOGRAM_SPEECH_8"};

// The kit's own clip; else the clip of its hero's default kit; else whatever the rig has first.
const RigClip* FindLoopClip(const Rig& rig, Shared::DisguiseKitId kit) {
    if (const RigClip* clip = rig.FindAnimation(EnumName(kit)))
        return clip;
    Log::I().Warn(
        Format("홀로그램에서 {0} 이름을 가진 애니메이션이 없습니다. 일단 해당 캐릭터의 기본 키트 "
               "애니메이션으로 대체합니다.",
               kit));
    // Without a current stage or a row for the kit this stays the kit itself; the second search
    // then fails like the first and the rig's first clip is used.
    Shared::DisguiseKitId defaultKit = kit;
    if (const Stage* stage = Stage::Current())
        if (const Shared::DisguiseKitStaticData* row = stage->Data().Disguises().FindDisguiseKit(kit))
            defaultKit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(row->TargetHero);
    if (const RigClip* clip = rig.FindAnimation(EnumName(defaultKit)))
        return clip;
    Log::I().Error(
        Format("홀로그램에서 {0} 이름을 가진 애니메이션이 없습니다. 일단 아무거나로 대체합니다.", defaultKit));
    const std::vector<std::string> names = rig.Definition().ClipNames();
    // Null only when the rig offers no clip at all; the caller then leaves the rig without an
    // animation.
    return names.empty() ? nullptr : rig.FindAnimation(names.front());
}

}  // namespace

void Hologram::Initialize(const Setup& setup) {
    // Checked before anything is stored or moved, so an unsupported stage type leaves the marker
    // as it was.
    if (setup.StageType != Shared::StageType::Dungeon && setup.StageType != Shared::StageType::Defence)
        throw NotImplementedException(Format("{0} 구현 안 됨.", setup.StageType));
    _setup = setup;
    if (Rig* rig = GetNode().FindComponent<Rig>()) {
        if (const RigClip* clip = FindLoopClip(*rig, setup.DisguiseKitId)) {
            // Loops on track 0 from a random point of the clip, so that holograms placed together
            // need not move in step.
            TrackEntry& entry = rig->SetAnimation(0, clip, true);
            if (Stage* stage = Stage::Current())
                entry.TrackTime = stage->GetRandom().Range(0.0f, clip->Duration);
        }
    }
    GetNode().SetPosition(setup.Position +
                          (setup.StageType == Shared::StageType::Dungeon ? DungeonOffset : SpaceDefenceOffset));
    GetNode().SetLocalScale(setup.LocalScale);
    // Comes after the position is set, since the order is taken from it: y = 1.5 gives -150 and y
    // = -2 gives 200, so a marker lower in the arena gets the higher order.
    if (auto* renderer = GetNode().FindComponent<RigRenderer>())
        renderer->SetSorting(SortingLayer::Object, static_cast<int>(GetNode().Position().Y * -100));
    // Made at the first setup only; later ones find the handle filled and just reset the bubble.
    if (!_speechBubble) {
        Node& bubble = GetNode().AddChild("SpeechBubble");
        _speechText = bubble.AddComponent<WorldText>(std::string(), 0.4f);
        _speechBubble = bubble;
    }
    // The image takes the hero body's scale; its words stay as large as any other line over the arena, 2 units up.
    const float scale = setup.LocalScale > 0 ? setup.LocalScale : 1;
    // Undoes the parent's scale: at 0.5 the bubble gets scale 2 and height 4, which the parent
    // halves to 1 and 2. A scale of 0 or less counts as 1, which avoids dividing by zero.
    _speechBubble->SetLocalScale(1 / scale);
    _speechBubble->SetLocalPosition({0, 2 / scale});
    _speechBubbleDisappearsAt = 0;
    _speechBubble->SetActive(false);
}

// The seconds are cut down and not rounded: arrival at 30 with 12.4 gone leaves 17.6, shown as 17.
// Once the time has passed it stays at 0. Without a clock the running time counts as 0, and
// without a stage the first speech is used.
std::string Hologram::GetRandomSpeech() const {
    const float runningTime = _setup.GetStageRunningTime ? _setup.GetStageRunningTime() : 0;
    const int seconds = std::max(static_cast<int>(_setup.ArriveInDefenceSectorAt - runningTime), 0);
    Stage* stage = Stage::Current();
    const std::size_t pick = stage ? stage->GetRandom().Index(std::size(SPEECH_KEYS)) : 0;
    return Format(Shared::Localizer::Instance().GetText(SPEECH_KEYS[pick]), seconds);
}

bool Hologram::IsSpeaking() const {
    return _speechBubble && _speechBubble->IsActive();
}

// One timestamp drives the whole cycle of speaking, hiding and waiting. A speech begun at 10 stays
// up until 13, is hidden on the first update after that, and the next can begin from 14.
void Hologram::Update() {
    const float now = GameTime::Now();
    if (now < _speechBubbleDisappearsAt)
        return;
    // Hiding takes an update of its own, so a new speech never begins in the same one.
    if (now > _speechBubbleDisappearsAt && IsSpeaking()) {
        _speechBubble->SetActive(false);
        return;
    }
    if (now < _speechBubbleDisappearsAt + SPEECH_BUBBLE_COOL_TIME)
        return;
    // Within 2 units, as 4 is the squared distance. The text is set once as the bubble opens, so
    // its seconds do not count down while it is shown.
    if (_setup.GetUserPlayerCharacterPosition &&
        SqrDistance(_setup.GetUserPlayerCharacterPosition(), GetNode().Position()) < 4) {
        _speechText->SetText(GetRandomSpeech());
        _speechBubble->SetActive(true);
        _speechBubbleDisappearsAt = now + SPEECH_BUBBLE_DURATION;
    }
}

void ElitePortal::Initialize(Vec2 position, std::function<Vec2()> getUserPlayerCharacterPosition,
                             std::function<void()> increaseElitePortalExplorationCount) {
    GetNode().SetPosition(position);
    _getUserPlayerCharacterPosition = std::move(getUserPlayerCharacterPosition);
    _increaseElitePortalExplorationCount = std::move(increaseElitePortalExplorationCount);
    _isBeingExplored = false;
    // It pulses, half-faded and back every second, as long as it stands.
    if (auto* sprite = GetNode().FindComponent<SpriteRenderer>()) {
        // Ends the pulse of an earlier setup before a new one begins; otherwise two endless
        // sequences would work on the same alpha. The alpha goes back to 1 because the old pulse
        // may have stopped halfway.
        Tweens::Kill(GetNode());
        sprite->SetAlpha(1);
        Tweens::Sequence(GetNode())
            .Append(Tweens::Fade(*sprite, 0.5f, 0.5f))
            .Append(Tweens::Fade(*sprite, 1, 0.5f))
            .SetLoops(Tween::Forever);
    }
}

void ElitePortal::Update() {
    // Updates may come before Initialize has supplied the position, and there is nothing to
    // measure until then.
    if (!_getUserPlayerCharacterPosition)
        return;
    // Within 5 units, as 25 is the squared distance.
    const bool inside = SqrDistance(_getUserPlayerCharacterPosition(), GetNode().Position()) < 25;
    // Counts only the step from outside to inside. Staying in the circle adds nothing, while
    // leaving and coming back counts again. A player already inside at the first update counts as
    // a visit, since the flag starts out false.
    if (inside && !_isBeingExplored && _increaseElitePortalExplorationCount)
        _increaseElitePortalExplorationCount();
    _isBeingExplored = inside;
}

}  // namespace Vexel
