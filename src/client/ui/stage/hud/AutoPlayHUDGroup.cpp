/*
 * Builds and drives the overlay shown during auto play: two damage figures, rows of acquired
 * skills and a description that fades in and out. The group's constructor creates the rows, then
 * the HUD's constructor moves them out to either side of the screen, while the group keeps its
 * slot pointers and goes on filling them. AutoPlayHUDGroup::Initialize has to run before the other
 * calls, since it stores the flag they check and builds the tweens that showing and hiding
 * restart. With the flag off, the whole overlay is hidden and later calls do nothing.
 */
#include "client/ui/stage/hud/AutoPlayHUDGroup.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

// Serves as both the side of a slot and the height of a row, so the two change together.
constexpr float SlotSize = 76;

// Null where no client runs, as in previews.
const GameClient* CurrentClient() {
    return ProcessWide<GameClient>::TryGet();
}

// Appends the new slots to `slots` in row order, so an index in the vector is also the place in
// the row. The index ends the widget's name: the first slot of "_activeSkills" is
// "_activeSkills0".
Widget& AddSlotRow(Widget& parent, const std::string& name, int count, std::vector<AcquiredSkillSlot*>& slots) {
    Widget& row = parent.AddChild<Widget>(name);
    row.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 6, .Vertical = Align::Center});
    row.SetWidthMode(Sizing::Fit);
    row.SetHeight(SlotSize);
    for (int i = 0; i < count; ++i)
        slots.push_back(&row.AddChild<AcquiredSkillSlot>(Format("{0}{1}", name, i)));
    return row;
}

}  // namespace

AcquiredSkillSlot::AcquiredSkillSlot() {
    SetSize({SlotSize, SlotSize});
    ReceivesInput = false;
    _backGround = &AddChild<Image>("_backGround", Shape{.Top = Color::White, .Radius = 16});
    _backGround->StretchOverParent();
    _skillIcon = &AddChild<Image>("_skillIcon");
    _skillIcon->StretchOverParent(Insets(6));
    // One round is four steps of 0.2 seconds, so two pulses take 0.8 seconds, and it repeats
    // without end. It starts paused and is kept from being killed, because PlayScalingAnimation
    // and StopScalingAnimation reuse this one sequence for the life of the slot.
    _scalingAnimationSequence = Tweens::Sequence(*this)
                                    .Append(Tweens::Scale(*this, 1.2f, 0.2f))
                                    .Append(Tweens::Scale(*this, 1.0f, 0.2f))
                                    .Append(Tweens::Scale(*this, 1.2f, 0.2f))
                                    .Append(Tweens::Scale(*this, 1.0f, 0.2f))
                                    .SetLoops(-1)
                                    .SetUnscaled()
                                    .SetAutoKill(false)
                                    .Pause();
}

// The sequence never ends by itself and it scales this widget, so it has to go when the slot does.
AcquiredSkillSlot::~AcquiredSkillSlot() {
    _scalingAnimationSequence.Kill();
}

// The id is stored even when it is Invalid, because the group reads it to find where a row's
// skills end. That case returns before the static data lookup, so no row is needed for Invalid.
void AcquiredSkillSlot::Initialize(Shared::SkillKey key) {
    _skillId = key.Id;
    if (key.Id == Shared::SkillId::Invalid) {
        _backGround->SetActive(false);
        _skillIcon->SetActive(false);
        return;
    }
    _backGround->SetActive(true);
    const Shared::SkillStaticData& row = Shared::StaticDataRepository::Instance().Skills().Get(key);
    // A row without an icon path clears the sprite, so a reused slot doesn't keep the icon of its
    // previous skill.
    _skillIcon->SetSprite(
        row.IconResourcePath.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(row.IconResourcePath));
    _skillIcon->SetActive(true);
    // The transcendent level itself already counts as transcended; only levels below it get the
    // normal colour.
    _backGround->SetColor(key.Level < Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL ? NormalColor : TranscendedColor);
}

void AcquiredSkillSlot::PlayScalingAnimation() {
    _scalingAnimationSequence.Restart();
}

// Pausing leaves the scale wherever the pulse had got to, say 1.1, so it is set back to 1 by hand.
void AcquiredSkillSlot::StopScalingAnimation() {
    _scalingAnimationSequence.Pause();
    SetLocalScale(1);
}

AcquiredSkillGroup::AcquiredSkillGroup() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Horizontal = Align::Start});
    AddSlotRow(*this, "_activeSkills", ActiveSlots, _activeSkills);
    AddSlotRow(*this, "_passiveSkills", PassiveSlots, _passiveSkills);
    // This is the watch row itself, not a picture behind it, so hiding it hides its slots too.
    _watchSkillsBackground = &AddSlotRow(*this, "_watchSkills", WatchSlots, _watchSkills);
}

// Refills all three rows from the start, giving each key the next free slot of its type. Active,
// passive, active fills active slot 0, passive slot 0 and active slot 1. Keys beyond a row's
// capacity are logged and left out.
void AcquiredSkillGroup::Initialize(const std::vector<Shared::SkillKey>& acquiredSkills) {
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    struct Kind {
        std::vector<AcquiredSkillSlot*>& Slots;
        const char* TooMany;
        std::size_t Filled = 0;
    };
    // The order has to match the numbers of SkillType, because ToNumber(type) picks the entry
    // below.
    Kind kinds[] = {{_activeSkills, "획득한 액티브 스킬이 너무 많아 표기할 수 없습니다. 확인이 필요합니다."},
                    {_passiveSkills, "획득한 패시브 스킬이 너무 많아 표기할 수 없습니다. 확인이 필요합니다."},
                    {_watchSkills, "획득한 시계 스킬이 너무 많아 표기할 수 없습니다. 확인이 필요합니다."}};
    for (const Shared::SkillKey& key : acquiredSkills) {
        const Shared::SkillType type = skills.GetSkillType(key.Id);
        // Checked before the type is used as an index, since another type could reach outside the
        // three entries.
        if (type != Shared::SkillType::Active && type != Shared::SkillType::Passive && type != Shared::SkillType::Watch)
            throw NotImplementedException(Format("스킬 타입 [{0}]에 대한 처리가 구현되지 않았습니다.", EnumName(type)));
        Kind& kind = kinds[ToNumber(type)];
        if (kind.Filled < kind.Slots.size())
            kind.Slots[kind.Filled++]->Initialize(key);
        else
            Log::I().Error(kind.TooMany);
    }
    for (Kind& kind : kinds) {
        // Slots past the last filled one may still hold a skill from an earlier call, so they are
        // reset to Invalid. With two skills in a row, that starts at index 2.
        for (std::size_t i = kind.Filled; i < kind.Slots.size(); ++i)
            kind.Slots[i]->Initialize({Shared::SkillId::Invalid, 0});
        // Empty slots take no room, so each row reads from its own edge of the screen.
        for (std::size_t i = 0; i < kind.Slots.size(); ++i)
            kind.Slots[i]->SetActive(i < kind.Filled);
    }
    // Decided after the slots are filled: without a client, or while the watch slot is locked, the
    // row stays hidden whatever it holds.
    const GameClient* client = CurrentClient();
    _watchSkillsBackground->SetActive(client && client->IsWatchSlotUnlocked());
}

// Pulses the acquired active and passive skills that the offered candidates name as transcend
// targets. If a candidate lists A and B and the slots hold A and C, A pulses and C stops. An empty
// list ends the pulsing; watch slots take no part.
void AcquiredSkillGroup::PlayAcquiredAnimationRelatedToSkillCandidates(
    const std::vector<Shared::SkillKey>& skillCandidates) {
    if (skillCandidates.empty()) {
        for (auto* slots : {&_activeSkills, &_passiveSkills})
            for (AcquiredSkillSlot* slot : *slots)
                slot->StopScalingAnimation();
        return;
    }
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    std::vector<Shared::SkillId> partners;
    for (const Shared::SkillKey& key : skillCandidates) {
        // A candidate the hero already has at some level adds no partners. Without a stage or hero
        // this can't be checked, so every candidate counts.
        if (hero && hero->Skills() && hero->Skills()->GetSkillLevel(key.Id) != 0)
            continue;
        for (Shared::SkillId id : skills.Get(key).TranscendTargets)
            partners.push_back(id);
    }
    for (auto* slots : {&_activeSkills, &_passiveSkills})
        for (AcquiredSkillSlot* slot : *slots) {
            // Rows are filled from the front, so the first Invalid slot ends the row. The break
            // leaves only this row; the other one is still gone through.
            if (slot->SkillId() == Shared::SkillId::Invalid)
                break;
            if (std::ranges::find(partners, slot->SkillId()) != partners.end())
                slot->PlayScalingAnimation();
            else
                slot->StopScalingAnimation();
        }
}

AutoPlayHUDGroup::AutoPlayHUDGroup() {
    ReceivesInput = false;
    // The label pointers are taken by reference, so the call fills the member fields that later
    // updates write to.
    const auto addFigure = [this](const std::string& name, Label*& caption, Label*& value) -> Widget& {
        Image& piece = AddChild<Image>(name, HudPanelShape());
        piece.SetIgnoresLayout(true);
        piece.SetSize({330, 56});
        piece.SetChildLayout(
            {.Kind = LayoutKind::Row, .Spacing = 10, .Padding = Insets(20, 0), .Vertical = Align::Center});
        caption = &piece.AddChild<Label>(name + "LabelText", "", CaptionText().Aligned(TextAlign::Left).OnOneLine());
        caption->SetWidthMode(Sizing::Fill);
        value = &piece.AddChild<Label>(name + "Text", "0", NumberText().Sized(30).OnOneLine());
        return piece;
    };
    Widget& dps = addFigure("_dps", _dpsLabelText, _dpsText);
    Widget& maxDps = addFigure("_maxDps", _maxDpsLabelText, _maxDpsText);
    _acquiredSkillGroup = &AddChild<AcquiredSkillGroup>("_acquiredSkillGroup");
    // The group stays inactive as the holder of the slot pointers; its rows become visible by
    // being moved under this widget.
    _acquiredSkillGroup->SetActive(false);
    // Finds the row through its first slot, so the slot list must not be empty. Moving the row
    // takes its slots along, and the group's pointers to them stay good.
    const auto movePiece = [this](const std::string& name, const std::vector<AcquiredSkillSlot*>& slots) -> Widget& {
        Widget& piece = *slots.front()->ParentWidget();
        piece.SetName(name);
        piece.SetParent(this, Keep::Local);
        piece.SetIgnoresLayout(true);
        return piece;
    };
    Widget& active = movePiece("_activeSkillPiece", _acquiredSkillGroup->ActiveSkills());
    Widget& passive = movePiece("_passiveSkillPiece", _acquiredSkillGroup->PassiveSkills());
    // Looked up by name, which has to stay the one AcquiredSkillGroup's constructor gives the row,
    // and before the row leaves the group.
    Widget& watch = *_acquiredSkillGroup->FindDescendant("_watchSkills")->FindComponent<Widget>();
    watch.SetParent(this, Keep::Local);
    watch.SetIgnoresLayout(true);
    // Active skills and the figures down the left side, passive and watch skills down the right, all below the middle
    // of the screen: above it stand the quest rows and the ally panels on the left and the stage buttons on the right.
    const struct {
        Widget* Piece;
        Vec2 Anchor;
        Vec2 Position;
    } places[] = {{&dps, {0, 0.5f}, {20, -60}},
                  {&maxDps, {0, 0.5f}, {20, -124}},
                  {&active, {0, 0.5f}, {20, -200}},
                  {&passive, {1, 0.5f}, {-20, -200}},
                  {&watch, {1, 0.5f}, {-20, -284}}};
    for (const auto& place : places) {
        // Anchor and pivot are the same point, so a position is the gap from the screen side to
        // the piece's own edge: x of -20 on the right leaves 20 units free. Vertically it places
        // the centre: the 56-high figures at -60 and -124 cover -32 to -88 and -96 to -152,
        // leaving 8 between them.
        place.Piece->SetAnchors(place.Anchor, place.Anchor);
        place.Piece->SetPivot(place.Anchor);
        place.Piece->SetAnchoredPosition(place.Position);
        // The order of `places` matters later: Initialize slides indices 0 to 2 out to the left
        // and the rest to the right.
        _pieces.push_back(place.Piece);
    }
    _descriptionBackground = &AddChild<Image>("_descriptionBackground", PillShape(Colors::Inset.WithAlpha(0.8f)));
    _descriptionBackground->SetIgnoresLayout(true);
    _descriptionBackground->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Narrow enough to pass between the skill rows at either side.
    _descriptionBackground->SetSize({840, 80});
    _descriptionBackground->SetAnchoredPosition({0, -310});
    _descriptionText = &_descriptionBackground->AddChild<Label>("_descriptionText", "", CaptionText());
    _descriptionText->StretchOverParent(Insets(24, 6));
}

void AutoPlayHUDGroup::Initialize(bool isAutoPlayActivated, const std::vector<Shared::SkillKey>& acquiredSkills) {
    _isAutoPlayActivated = isAutoPlayActivated;
    if (!_isAutoPlayActivated) {
        SetActive(false);
        return;
    }
    _acquiredSkillGroup->Initialize(acquiredSkills);
    _dpsLabelText->SetText(Localize("UI_AUTOPLAY_DPS"));
    _maxDpsLabelText->SetText(Localize("UI_AUTOPLAY_MAXDPS"));
    _dpsText->SetText("0");
    _maxDpsText->SetText("0");
    SetActive(true);

    _enterPositions.clear();
    _exitPositions.clear();
    // The current position is taken as the resting place, so the pieces must be at rest when this
    // runs. Each is then parked outward: one resting at x 20 on the left goes to 20 -
    // ExitDistance, one at -20 on the right to -20 + ExitDistance.
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const Vec2 enter = _pieces[i]->AnchoredPosition();
        const float side = i < 3 ? -ExitDistance : ExitDistance;
        _enterPositions.push_back(enter);
        _exitPositions.push_back({enter.X + side, enter.Y});
        _pieces[i]->SetAnchoredPosition(_exitPositions.back());
    }
    // Join makes all pieces move at the same time. Auto-kill is off because ShowAutoPlayUI and
    // HideAutoPlayUI restart the finished slides.
    const auto slide = [this](const std::vector<Vec2>& to, float duration) {
        Tween sequence = Tweens::Sequence(*this);
        for (std::size_t i = 0; i < _pieces.size(); ++i)
            sequence.Join(Tweens::AnchorMove(*_pieces[i], to[i], duration));
        return sequence.SetAutoKill(false);
    };
    _exitSequence = slide(_exitPositions, ExitSequenceDuration).Pause();
    _enterSequence = slide(_enterPositions, EnterSequenceDuration).Play();

    const GameClient* client = CurrentClient();
    const Shared::UserGameData* data = client ? client->CS().UserGameData() : nullptr;
    // Players who have cleared a chapter challenge don't get the description. Without a client or
    // user data it is shown.
    if (data && !data->ClearedChapterChallenges.empty()) {
        _descriptionBackground->SetActive(false);
        _descriptionText->SetActive(false);
        return;
    }
    _descriptionBackground->SetActive(true);
    _descriptionText->SetActive(true);
    // Both start fully transparent, so nothing is seen until the first wait is over and the
    // fade-in begins.
    _descriptionBackground->SetColor(Color::White.WithAlpha(0));
    _descriptionText->SetColor(Color::White.WithAlpha(0));
    _descriptionBackground->SetShape(PillShape(Colors::Inset.WithAlpha(0.8f)));
    _descriptionText->SetText(Localize("UI_AUTOPLAY_DESCRIPTION"));
    _descriptionFadeSequence = Tweens::Sequence(*this)
                                   .AppendInterval(FadeInWaitingDuration)
                                   .Append(Tweens::Fade(*_descriptionBackground, 1, FadeInDuration))
                                   .Join(Tweens::Fade(*_descriptionText, 1, FadeInDuration))
                                   .AppendInterval(FadeOutWaitingDuration)
                                   .Append(Tweens::Fade(*_descriptionBackground, 0, FadeOutDuration))
                                   .Join(Tweens::Fade(*_descriptionText, 0, FadeOutDuration));
    // A separate fade-out, kept paused, lets HideAutoPlayUI cut the description short at any point
    // of the longer sequence.
    _descriptionFadeOutSequence = Tweens::Sequence(*this)
                                      .Append(Tweens::Fade(*_descriptionBackground, 0, FadeOutDuration))
                                      .Join(Tweens::Fade(*_descriptionText, 0, FadeOutDuration))
                                      .SetAutoKill(false)
                                      .Pause();
}

void AutoPlayHUDGroup::ShowAutoPlayUI() {
    if (!_isAutoPlayActivated)
        return;
    // The opposite slide is paused first, as both move the same pieces and would pull against each
    // other.
    _exitSequence.Pause();
    _enterSequence.Restart();
}

void AutoPlayHUDGroup::HideAutoPlayUI() {
    if (!_isAutoPlayActivated)
        return;
    _enterSequence.Pause();
    _exitSequence.Restart();
    // Applies only while the description is still running its course. Pausing that sequence also
    // means a second hide doesn't fade it again, and showing the UI later doesn't bring it back.
    if (_descriptionFadeOutSequence.IsActive() && _descriptionFadeSequence.IsPlaying()) {
        _descriptionFadeSequence.Pause();
        _descriptionFadeOutSequence.Restart();
    }
}

void AutoPlayHUDGroup::UpdateDPSText(float dps) {
    if (_isAutoPlayActivated)
        _dpsText->SetText(ToText(dps, "N1"));
}

void AutoPlayHUDGroup::UpdateMaxDps(float maxDps) {
    if (_isAutoPlayActivated)
        _maxDpsText->SetText(ToText(maxDps, "N1"));
}

// Expects the full list of acquired skills, not just the new one, because the rows are refilled
// from their first slot.
void AutoPlayHUDGroup::UpdateAcquiredSkillGroup(const std::vector<Shared::SkillKey>& acquiredSkills) {
    if (_isAutoPlayActivated)
        _acquiredSkillGroup->Initialize(acquiredSkills);
}

}  // namespace Vexel
