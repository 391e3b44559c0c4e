#include "client/stage/heroes/Hologram.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

namespace {

constexpr const char* SPEECH_KEYS[] = {
    "DEFENCE_HOLOGRAM_SPEECH_1", "DEFENCE_HOLOGRAM_SPEECH_2", "DEFENCE_HOLOGRAM_SPEECH_3", "DEFENCE_HOLOGRAM_SPEECH_4",
    "DEFENCE_HOLOGRAM_SPEECH_5", "DEFENCE_HOLOGRAM_SPEECH_6", "DEFENCE_HOLOGRAM_SPEECH_7", "DEFENCE_HOLOGRAM_SPEECH_8"};

}  // namespace

void Hologram::Initialize(const Setup& setup) {
    if (setup.StageType != Shared::StageType::Dungeon && setup.StageType != Shared::StageType::Defence)
        throw NotImplementedException(Format("{0} 구현 안 됨.", setup.StageType));
    _setup = setup;
    if (Rig* rig = GetNode().FindComponent<Rig>()) {
        const std::string kit = EnumName(setup.DisguiseKitId);
        const RigClip* clip = rig->FindAnimation(kit);
        if (!clip)
            Log::I().Warn(
                Format("홀로그램에서 {0} 이름을 가진 애니메이션이 없습니다. 일단 해당 캐릭터의 기본 키트 "
                       "애니메이션으로 대체합니다.",
                       kit));
        if (clip) {
            TrackEntry& entry = rig->SetAnimation(0, clip, true);
            if (Stage* stage = Stage::Current())
                entry.TrackTime = stage->GetRandom().Range(0.0f, clip->Duration);
        }
    }
    GetNode().SetPosition(setup.Position +
                          (setup.StageType == Shared::StageType::Dungeon ? DungeonOffset : SpaceDefenceOffset));
    GetNode().SetLocalScale(setup.LocalScale);
    if (!_speechBubble) {
        Node& bubble = GetNode().AddChild("SpeechBubble");
        bubble.SetLocalPosition({0, 2});
        _speechText = bubble.AddComponent<WorldText>(std::string(), 0.4f);
        _speechBubble = bubble;
    }
    _speechBubbleDisappearsAt = 0;
    _speechBubble->SetActive(false);
}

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

void Hologram::Update() {
    const float now = GameTime::Now();
    if (now < _speechBubbleDisappearsAt)
        return;
    if (now > _speechBubbleDisappearsAt && IsSpeaking()) {
        _speechBubble->SetActive(false);
        return;
    }
    if (now < _speechBubbleDisappearsAt + SPEECH_BUBBLE_COOL_TIME)
        return;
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
}

void ElitePortal::Update() {
    if (!_getUserPlayerCharacterPosition)
        return;
    const bool inside = SqrDistance(_getUserPlayerCharacterPosition(), GetNode().Position()) < 25;
    if (inside && !_isBeingExplored && _increaseElitePortalExplorationCount)
        _increaseElitePortalExplorationCount();
    _isBeingExplored = inside;
}

}  // namespace Vexel
