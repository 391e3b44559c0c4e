/*
 * Plays the reveal of the skills a player starts a dungeon with, and a separate window that grades
 * them with a letter. `DungeonStartingSkillDisplayer` is given the skills by
 * `SetAcquiredSkillData`, and its `Show` asks each slot for a paused sequence and strings these
 * into one overlapping cascade. A transcendent active skill other than a watch is revealed twice
 * in its slot, first at the maximum level and later in its final form. All sequences run on
 * unscaled time, and so do the rigs, which keeps the two in step.
 */
#include "client/ui/stage/popups/DungeonStartingSkillDisplayer.h"

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/popups/SkillLevelDisplayer.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GameConstants::SKILL_MAX_LEVEL;
using Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;

namespace {

constexpr float SlotSize = 170;
constexpr const char* ActiveSkillBackground = "Stages/UIs/Popups/PauseMenuPopup/ActiveSkillBackground.png";
constexpr const char* PassiveSkillBackground = "Stages/UIs/Popups/PauseMenuPopup/PasiveSkillBackground.png";
constexpr const char* TranscendentSkillBackground = "Stages/UIs/Popups/PauseMenuPopup/TranscendentSkillBackground.png";
constexpr const char* WatchSkillBackground = "Stages/UIs/Popups/PauseMenuPopup/WatchSkillBackground.png";
constexpr const char* WatchTranscendentSkillBackground =
    "Stages/UIs/Popups/PauseMenuPopup/WatchTranscendentSkillBackground.png";

// Returns a reference into the static data, which the slots' sequences hold on to until they play.
const Shared::SkillStaticData& RowOf(Shared::SkillId id, int level) {
    return Shared::StaticDataRepository::Instance().Skills().Get({id, level});
}

// Only active and watch skills have a transcendent frame. A kind outside the three cases falls
// through to the throw.
const char* SkillBackgroundOf(const Shared::SkillStaticData& row) {
    const bool transcendent = row.Level == SKILL_TRANSCENDENT_LEVEL;
    switch (row.skillType) {
        case Shared::SkillType::Active: return transcendent ? TranscendentSkillBackground : ActiveSkillBackground;
        case Shared::SkillType::Passive: return PassiveSkillBackground;
        case Shared::SkillType::Watch: return transcendent ? WatchTranscendentSkillBackground : WatchSkillBackground;
    }
    throw NotImplementedException(Format("스킬 타입 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(row.skillType)));
}

}  // namespace

// Code breaker

DungeonStartingSkillCodeBreakerDisplayer::DungeonStartingSkillCodeBreakerDisplayer()
    : Image(Shape{.Top = Color{0.02f, 0.01f, 0.08f, 0.92f}}) {
    BlocksPointer = true;
    _codeBreakerSkeleton = &AddChild<RigView>("_codeBreakerSkeleton", SkeletonPath);
    _codeBreakerSkeleton->PinTo(Anchor::Center, {0, 120});
    _codeBreakerSkeleton->SetSize({700, 700});
    // `Show` times its steps by the lengths of the rig's clips, so the rig must run on the same
    // unscaled clock as the sequence.
    _codeBreakerSkeleton->GetRig().UseUnscaledTime = true;
    _codeText = &AddChild<Label>("_codeText", "", TitleText().Sized(260).Tinted(Colors::Primary).OnOneLine());
    _codeText->PinTo(Anchor::Center, {0, -360});
}

// From 0, which gives "D", to 4, which gives "S"; other counts throw. The letter is also the name
// of the clip that `Show` plays, so it must match an animation of the rig.
const char* DungeonStartingSkillCodeBreakerDisplayer::CodeOf(int transcendentSkillCount) {
    static constexpr const char* codes[] = {"D", "C", "B", "A", "S"};
    if (transcendentSkillCount < 0 || transcendentSkillCount > 4)
        throw NotImplementedException(Format("{0} 구현 필요.", transcendentSkillCount));
    return codes[transcendentSkillCount];
}

void DungeonStartingSkillCodeBreakerDisplayer::Initialize() {
    SetActive(false);
    _codeBreakerSkeleton->SetActive(false);
}

// Lays the whole show out on one timeline: the window opens, the rig idles, the disk goes in, the
// letter appears, and the window closes.
void DungeonStartingSkillCodeBreakerDisplayer::Show(int transcendentSkillCount, std::function<void()> onComplete) {
    // Looked up first, so a count out of range throws before anything is visible.
    const char* code = CodeOf(transcendentSkillCount);
    Rig& rig = _codeBreakerSkeleton->GetRig();
    // A clip the rig does not have counts as 0 long, so the next step follows at once.
    const auto length = [&rig](const char* clip) {
        const RigClip* found = rig.FindAnimation(clip);
        return found ? found->Duration : 0;
    };
    SetActive(true);
    _codeBreakerSkeleton->SetActive(true);
    _codeText->SetText("");
    // The window starts transparent and with no width, the values from which the tweens below open
    // it.
    SetAlpha(0);
    SetLocalScale({0, 1});
    const auto setSkeletonAlpha = [this](float alpha) {
        _codeBreakerSkeleton->SetColor(Color::White.WithAlpha(alpha));
    };
    // "begin" plays from the first moment, while the window opens over it.
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    sequence.Insert(0, Tweens::Fade(*this, 1, SetupDuration));
    sequence.Insert(0, Tweens::Value(*this, 0, 1, SetupDuration, setSkeletonAlpha));
    sequence.Insert(0, Tweens::ScaleX(*this, 1, SetupDuration).SetEase(Ease::OutQuad));
    sequence.InsertCallback(0, [&rig] {
        rig.SetAnimation(0, "begin", false);
        EngineGlobal::Sounds().PlayBySoundPrefab(AnimationSoundEffectPath);
    });
    // `time` is the running start of the next step. If "begin" lasts 2 s and "disk_in" 1 s, the
    // idle clip starts at 2, "disk_in" at 2 + `IdleDuration`, the letter at 3 + `IdleDuration`,
    // and the closing `CodeDisplayDuration` after that.
    float time = length("begin");
    sequence.InsertCallback(time, [&rig] { rig.SetAnimation(0, "idle", true); });
    time += IdleDuration;
    sequence.InsertCallback(time, [&rig] { rig.SetAnimation(0, "disk_in", false); });
    time += length("disk_in");
    sequence.InsertCallback(time, [this, &rig, code] {
        rig.SetAnimation(0, code, true);
        _codeText->SetText(code);
    });
    time += CodeDisplayDuration;
    sequence.Insert(time, Tweens::Fade(*this, 0, CleanupDuration));
    sequence.Insert(time, Tweens::Value(*this, 1, 0, CleanupDuration, setSkeletonAlpha));
    sequence.Insert(time, Tweens::ScaleX(*this, 0, CleanupDuration).SetEase(Ease::OutQuad));
    time += CleanupDuration;
    // The window is hidden before the callback runs, so a callback that shows it again does not
    // see it switched off afterwards.
    sequence.InsertCallback(time, [this, onComplete = std::move(onComplete)] {
        SetActive(false);
        _codeBreakerSkeleton->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

// Slots

DungeonStartingSkillSlot::DungeonStartingSkillSlot() : Image(Shape{.Top = Colors::Inset, .Radius = 28}) {
    SetSize({SlotSize, SlotSize});
    _particle = &AddChild<RigView>("_particle");
    // A negative inset lets the effect reach 30 beyond the slot on every side, 230 across for a
    // slot of 170.
    _particle->StretchOverParent(Insets(-30));
    _particle->ReceivesInput = false;
    _particle->GetRig().UseUnscaledTime = true;
    _skillIcon = &AddChild<Image>("_skillIcon");
    _skillIcon->StretchOverParent(Insets(8));
    _skillIconPicture = &_skillIcon->AddChild<Image>("_skillIconPicture");
    _skillIconPicture->StretchOverParent(Insets(22, 16, 22, 36));
    _skillLevelDisplayer = &_skillIcon->AddChild<SkillLevelDisplayer>("_skillLevelDisplayer");
    _skillLevelDisplayer->SetSize({120, 20});
    _skillLevelDisplayer->PinTo(Anchor::Bottom, {0, 8});
}

// Empties the slot but does not hide the slot itself, so its frame stays visible until a skill
// arrives.
void DungeonStartingSkillSlot::Initialize() {
    _particle->SetActive(false);
    _skillIcon->SetActive(false);
    _shownLevel = 0;
}

// Fills the icon at scale 0, from where the acquisition sequence lets it pop up. As a slot may be
// revealed twice, this also replaces the skill already in it. `_shownLevel` changes here and not
// when the sequence is built, so it tells what is on screen.
void DungeonStartingSkillSlot::ShowIcon(const Shared::SkillStaticData& row) {
    _skillIcon->SetLocalScale(0);
    _skillIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(SkillBackgroundOf(row)));
    _skillIconPicture->SetSprite(
        row.IconResourcePath.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(row.IconResourcePath));
    _skillLevelDisplayer->Initialize(row.Level, true);
    _skillIcon->SetActive(true);
    _shownLevel = row.Level;
}

// Builds the reveal without starting it. The contents are set in a callback at its start, not now,
// because a slot can have two sequences waiting and the later one must not show early. `row` is
// captured by reference and must live until then.
Tween DungeonStartingSkillSlot::CreateSkillAcquisitionSequence(const Shared::SkillStaticData& row) {
    const bool transcendent = row.Level == SKILL_TRANSCENDENT_LEVEL;
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    sequence.AppendCallback([this, &row, transcendent] {
        ShowIcon(row);
        _particle->SetActive(true);
        _particle->Load(transcendent ? TranscendentParticlePath : NormalParticlePath);
        _particle->Play(transcendent ? "Legendary_fx" : "Gem_fx2", !transcendent);
        // The wave of an earlier reveal may still be running on this particle and would go on
        // changing its scale and colour, so it is stopped before both are reset.
        Tweens::Kill(*_particle);
        _particle->SetLocalScale(1);
        _particle->SetColor(Color::White);
        if (!transcendent) {
            _particle->GetRig().AddAnimation(0, "Gem_fx", false, ScaleUpDuration);
            // The wave swells in faintly with the icon, then spreads at full strength.
            RigView* particle = _particle;
            // The wave is a sequence of its own on the particle, so it does not lengthen the
            // slot's sequence, whose duration sets the pace of the cascade.
            Tweens::Sequence(*_particle)
                .Append(Tweens::Scale(*_particle, ScaleUpValue, ScaleUpDuration))
                .Join(Tweens::Fade(*_particle, ParticleFadeInValue, ScaleUpDuration).From(ParticleFadeInFrom))
                .AppendCallback([particle] { particle->SetColor(Color::White); })
                .Append(Tweens::Scale(*_particle, ParticleScaleUpValue, ParticleScaleUpDuration))
                .SetUnscaled();
        }
        EngineGlobal::Sounds().PlayBySoundPrefab(transcendent ? TranscendentParticleSoundEffectPath
                                                              : NormalParticleSoundEffectPath);
    });
    // The icon is still at scale 0 during this wait, so the transcendent effect is seen before the
    // skill itself.
    if (transcendent)
        sequence.AppendInterval(ScaleUpDelay);
    // The icon grows from 0 to `ScaleUpValue` and then settles at `ScaleDownValue`.
    sequence.Append(Tweens::Scale(*_skillIcon, ScaleUpValue, ScaleUpDuration));
    sequence.Append(Tweens::Scale(*_skillIcon, ScaleDownValue, ScaleDownDuration));
    // Paused so that `Show` can first read its length and choose its place in the cascade.
    return sequence.Pause();
}

// Displayer

DungeonStartingSkillDisplayer::DungeonStartingSkillDisplayer() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = Spacing, .Horizontal = Align::Center});
    Widget& actives = AddRow(*this, "_activeSkillSlots");
    Widget& passives = AddRow(*this, "_passiveSkillSlots");
    for (int i = 0; i < SlotsPerType; ++i) {
        _activeSkillSlots[i] = &actives.AddChild<DungeonStartingSkillSlot>(Format("_activeSkillSlot{0}", i));
        _passiveSkillSlots[i] = &passives.AddChild<DungeonStartingSkillSlot>(Format("_passiveSkillSlot{0}", i));
    }
}

void DungeonStartingSkillDisplayer::Initialize() {
    _activeSkills.clear();
    _passiveSkills.clear();
}

// Stores the skills and hides the slots until `Show` brings them back. The position in each list
// is also the index of the slot.
void DungeonStartingSkillDisplayer::SetAcquiredSkillData(std::vector<Shared::SkillKey> activeSkills,
                                                         std::vector<Shared::SkillKey> passiveSkills) {
    for (DungeonStartingSkillSlot* slot : _activeSkillSlots)
        slot->SetActive(false);
    for (DungeonStartingSkillSlot* slot : _passiveSkillSlots)
        slot->SetActive(false);
    _activeSkills = std::move(activeSkills);
    _passiveSkills = std::move(passiveSkills);
}

// Starts the normal reveal and jumps to its end. The cascade belongs to this widget and the
// reveals to their slots, so both are completed.
void DungeonStartingSkillDisplayer::ShowAtOnce() {
    Show(nullptr);
    Tweens::Complete(*this, true);
    for (auto* slots : {&_activeSkillSlots, &_passiveSkillSlots})
        for (DungeonStartingSkillSlot* slot : *slots)
            Tweens::Complete(*slot, true);
}

// Counts over the active list as it was given, a transcendent watch included: one skill at the
// maximum level and two transcendent ones give 2.
int DungeonStartingSkillDisplayer::TranscendentSkillCount() const {
    return static_cast<int>(std::ranges::count(_activeSkills, SKILL_TRANSCENDENT_LEVEL, &Shared::SkillKey::Level));
}

// Builds the reveals in the order they will play: active skills, passive skills, and then each
// transcendent form put in right behind the skill it depends on. The cascade is laid out only once
// that order is final.
void DungeonStartingSkillDisplayer::Show(std::function<void()> onComplete) {
    for (auto* slots : {&_activeSkillSlots, &_passiveSkillSlots})
        for (DungeonStartingSkillSlot* slot : *slots) {
            // Every slot is emptied and shown, so places without a skill appear as empty frames.
            slot->Initialize();
            slot->SetActive(true);
        }
    struct Pair {
        Shared::SkillId Id;
        Shared::SkillKey Shown;
        Tween Sequence;
    };
    std::vector<Pair> pairs;
    const auto wrongLevel = [](int level) {
        Log::I().Error(
            Format("지하 은신처에서 사용할 스킬은 항상 최대 레벨이어야 합니다. 획득한 스킬 레벨: {0}", level));
    };
    // Skills beyond the number of slots are ignored.
    const int activeCount = std::min<int>(static_cast<int>(_activeSkills.size()), SlotsPerType);
    const int passiveCount = std::min<int>(static_cast<int>(_passiveSkills.size()), SlotsPerType);
    for (int i = 0; i < activeCount; ++i) {
        const Shared::SkillKey key = _activeSkills[i];
        // A skill at another level is logged and gets no reveal, but its slot stays reserved and
        // the following skills do not move up.
        if (key.Level != SKILL_MAX_LEVEL && key.Level != SKILL_TRANSCENDENT_LEVEL) {
            wrongLevel(key.Level);
            continue;
        }
        const bool isWatch =
            Shared::StaticDataRepository::Instance().Skills().GetSkillType(key.Id) == Shared::SkillType::Watch;
        // A transcendent skill first appears at the maximum level, and its final form is added
        // further down. A watch has no such second step and appears at its real level straight
        // away.
        const int level = key.Level == SKILL_TRANSCENDENT_LEVEL && !isWatch ? SKILL_MAX_LEVEL : key.Level;
        pairs.push_back(
            {key.Id, {key.Id, level}, _activeSkillSlots[i]->CreateSkillAcquisitionSequence(RowOf(key.Id, level))});
    }
    for (int i = 0; i < passiveCount; ++i) {
        const Shared::SkillKey key = _passiveSkills[i];
        if (key.Level != SKILL_MAX_LEVEL) {
            wrongLevel(key.Level);
            continue;
        }
        pairs.push_back({key.Id, key, _passiveSkillSlots[i]->CreateSkillAcquisitionSequence(RowOf(key.Id, key.Level))});
    }
    // Runs backwards because each form goes directly behind its condition: of two that share one,
    // the later is inserted first and then pushed back, which keeps the slot order. For example,
    // with A1, A2, P1, P2, where A1 depends on P2 and A2 on P1, the result is A1, A2, P1, A2
    // transcendent, P2, A1 transcendent.
    for (int i = activeCount - 1; i >= 0; --i) {
        const Shared::SkillKey key = _activeSkills[i];
        if (key.Level != SKILL_TRANSCENDENT_LEVEL ||
            Shared::StaticDataRepository::Instance().Skills().GetSkillType(key.Id) == Shared::SkillType::Watch)
            continue;
        // The condition is read from the row of the maximum level, not from the transcendent one.
        const Shared::SkillId condition = RowOf(key.Id, SKILL_MAX_LEVEL).TranscendCondition;
        const auto found = std::ranges::find(pairs, condition, &Pair::Id);
        const auto at = found == pairs.end() ? pairs.begin() : found + 1;
        pairs.insert(at, {key.Id, key, _activeSkillSlots[i]->CreateSkillAcquisitionSequence(RowOf(key.Id, key.Level))});
    }
    _lastReveals.clear();
    Tween cascade = Tweens::Sequence(*this).SetUnscaled();
    float t = 0;
    for (Pair& pair : pairs) {
        _lastReveals.push_back({pair.Shown, t});
        const float length = pair.Sequence.Duration();
        cascade.Insert(t, pair.Sequence.Play());
        // Each reveal starts when the one before is 80 % through. Three reveals of 0.5 s start at
        // 0, 0.4 and 0.8, and the cascade ends at 1.3. `_lastReveals` keeps these start times.
        t += 0.8f * length;
    }
    cascade.OnComplete([this, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

}  // namespace Vexel
