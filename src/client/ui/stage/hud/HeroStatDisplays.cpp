/*
 * Builds the stage-start stat show as one chained tween, and keeps the HUD's stat row with its
 * resurrection flight. CalculateHeroStatSteps turns the hero's loadout and live stats into totals
 * per step, and DisplayPlayerCharacterStat chains tween parts from them that count up the base
 * group's two labels through one shared Running. A part takes its starting numbers while the chain
 * is built, so Running must hold the right totals before each MakeStepPart call and go back to
 * zero before play. StagePCStatGroup needs Initialize before a flight, because the icon flies in
 * the coordinates of the root given there.
 */
#include "client/ui/stage/hud/HeroStatDisplays.h"

#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace Engine::Theme;
using Shared::ElementType;

namespace {

// An element without a case here throws. CalculateHeroStatSteps makes this lookup even where the
// bonus rate is 0, so a new element needs its case for every stage type.
CustomParameterType ElementBonusMultiplierOf(ElementType element) {
    switch (element) {
        case ElementType::Water: return CustomParameterType::WaterElementBonusMultiplier;
        case ElementType::Wind: return CustomParameterType::WindElementBonusMultiplier;
        case ElementType::Earth: return CustomParameterType::EarthElementBonusMultiplier;
        case ElementType::Fire: return CustomParameterType::FireElementBonusMultiplier;
        default: break;
    }
    throw NotImplementedException(Format("원소 종류 {0}에 대한 처리가 구현되지 않았습니다.", element));
}

std::string Whole(float value) {
    return Format("{0:0}", value);
}

// Where a world point stands on the root's canvas, whose centre is the screen's.
Vec2 OnRoot(const Widget& uiRoot, Vec2 world) {
    // The viewport fraction is scaled to the root and shifted by half its size. On a root 1000
    // wide, a viewport X of 0.75 gives 750 - 500 = 250, right of the centre, and 0.5 gives 0.
    const Vec2 viewport = CameraController::Current().MainCamera().WorldToViewport(world);
    const Vec2 size = uiRoot.Size();
    return {viewport.X * size.X - size.X / 2, viewport.Y * size.Y - size.Y / 2};
}

// Gathers the widget itself and then its descendants, depth first, as raw pointers. The list is a
// snapshot: a graphic added to the tree later is not in it and would not fade with the rest. A
// child that is not a widget is skipped together with whatever lies below it.
void CollectGraphics(Widget& widget, std::vector<Graphic*>& graphics) {
    if (auto* graphic = dynamic_cast<Graphic*>(&widget))
        graphics.push_back(graphic);
    for (const auto& child : widget.Children())
        if (auto* childWidget = Widget::Of(child.get()))
            CollectGraphics(*childWidget, graphics);
}

// The fades are joined, so they run side by side and the whole lasts `duration` however many
// graphics there are. Each one starts from `from`, whatever opacity an earlier show left on it.
Tween FadeAll(const TweenOwner& owner, const std::vector<Graphic*>& graphics, float from, float to, float duration) {
    Tween fades = Tweens::Sequence(owner);
    for (Graphic* graphic : graphics)
        fades = fades.Join(Tweens::Fade(*graphic, to, duration).From(from).SetEase(Ease::Linear));
    return fades;
}

}  // namespace

// The sign is read from the rounded text and not from the number, so that it agrees with the
// digits shown: -15.2 becomes "-15" and keeps its own sign, while -0.3 becomes "-0" and ends as
// "+0".
std::string StepIncrementText(float increment) {
    const std::string whole = Whole(increment);
    // A loss too small to show reads as nothing lost.
    if (whole == "-0")
        return "+0";
    return whole.starts_with('-') ? whole : "+" + whole;
}

// The step totals. The grade-effect step takes whatever else changed the hero's stats, so that the last totals are
// the hero's own.
HeroStatSteps CalculateHeroStatSteps(const Stage& stage, PlayerCharacter& hero) {
    namespace Avatar = Shared::AvatarLogic;
    const HeroLoadout& loadout = hero.Loadout();
    const float bonusRate = stage.GetStageType() == StageType::Raid || stage.GetStageType() == StageType::Laboratory
                                ? 0
                                : loadout.ElementBonusRate;
    // Raid and Laboratory stages have a rate of 0, which makes this factor and the element
    // increment below 0 as well.
    const float element =
        hero.CustomParameters().GetParameterValue(ElementBonusMultiplierOf(hero.StaticData().ElementType)) * bonusRate;
    HeroStatSteps steps;
    auto& attack = steps.AttackPowers;
    auto& hp = steps.MaxHps;
    // Indices 0 to 2 are built up from the loadout alone, each adding to the one before it.
    // Indices 3 and 4 are worked back from the hero's live stats.
    attack[0] = Avatar::CalculateHeroBasicAttackPower(loadout.HeroData);
    hp[0] = Avatar::CalculateHeroBasicMaxHp(loadout.HeroData);
    float attackIncrement = 0;
    float hpIncrement = 0;
    for (const Shared::EquipmentData& equipment : loadout.EquippedEquipments) {
        const Shared::EquipmentStat stat = Avatar::CalculateEquipmentStat(equipment);
        // An equipment adds to just one of the two totals, chosen by its stat type; another type
        // throws rather than being left out of the sum.
        switch (stat.Type) {
            case Shared::StatType::MaxHP: hpIncrement += stat.Value; break;
            case Shared::StatType::AttackPower: attackIncrement += stat.Value; break;
            default: throw NotImplementedException(Format("{0} 구현 안 됨", stat.Type));
        }
    }
    attack[1] = attack[0] + attackIncrement;
    hp[1] = hp[0] + hpIncrement;
    attack[2] = attack[1] + Avatar::CalculateEvolutionAttackPowerIncrements(loadout.EvolutionData);
    hp[2] = hp[1] + Avatar::CalculateEvolutionMaxHpIncrements(loadout.EvolutionData);
    StatCalculator& attackPower = hero.Stats().AttackPower;
    // The increment is a share of ValueAfterSum(), then is taken out of Value() so that the last
    // step can add it back. With a factor of 0.1, ValueAfterSum() 160 and Value() 200, the
    // increment is 16, attack[3] is 184 and attack[4] is 200 again. If attack[2] was 150, the
    // grade-effect step shows +34.
    steps.ElementAttackIncrement = element * attackPower.ValueAfterSum();
    attack[3] = attackPower.Value() - steps.ElementAttackIncrement;
    hp[3] = hero.MaxHP();
    attack[4] = attack[3] + steps.ElementAttackIncrement;
    // The element changes attack power only, so hit points stay level in the last step.
    hp[4] = hp[3];
    return steps;
}

// The displayer

PlayerCharacterStatDisplayer::PlayerCharacterStatDisplayer() {
    // OnRoot measures from the root's centre, so the panel is anchored there for FollowHero to use
    // its result directly.
    SetAnchors(Anchor::Center, Anchor::Center);
    SetSize({0, 0});
    ReceivesInput = false;
    SetIgnoresLayout(true);
    _playerCharacterStat = AddStepGroup("_playerCharacterStat");
    // The running totals are written on the base group, which stays up while the other groups come
    // and go above it.
    _playerCharacterAttackPowerText = _playerCharacterStat.AttackPowerText;
    _playerCharacterMaxHpText = _playerCharacterStat.MaxHpText;
    _equipmentStat = AddStepGroup("_equipmentStat");
    _evolutionStat = AddStepGroup("_evolutionStat");
    _gradeEffectStat = AddStepGroup("_gradeEffectStat");

    Widget& element = AddChild<Image>("_elementBonusStat", PillShape(Colors::Inset));
    element.SetAnchors(Anchor::Center, Anchor::Center);
    element.SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 8, .Padding = Insets(16, 4), .Vertical = Align::Center});
    _elementIcon = &element.AddChild<Image>("_elementIcon");
    _elementIcon->SetSize({48, 48});
    _elementBonusStatText =
        &element.AddChild<Label>("_elementBonusStatText", "", BodyText().Tinted(Colors::Primary).OnOneLine());
    // This group has a single text of its own and no total labels. MakeStepPart can still play it
    // because it touches just Group and Graphics.
    _elementBonusStat = {&element, nullptr, nullptr, {}};
    CollectGraphics(element, _elementBonusStat.Graphics);
}

// The graphics are collected last, once the icons and labels exist; otherwise only the pill behind
// them would fade.
PlayerCharacterStatDisplayer::StepGroup PlayerCharacterStatDisplayer::AddStepGroup(const std::string& name) {
    Image& group = AddChild<Image>(name, PillShape(Colors::Inset));
    group.SetAnchors(Anchor::Center, Anchor::Center);
    group.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 18, .Padding = Insets(20, 4), .Vertical = Align::Center});
    group.AddChild<Label>("_attackIcon", "⚔️", BodyText().OnOneLine());
    Label& attack = group.AddChild<Label>(name + "AttackPowerText", "", NumberText().OnOneLine());
    group.AddChild<Label>("_hpIcon", "❤️", BodyText().OnOneLine());
    Label& hp = group.AddChild<Label>(name + "MaxHpText", "", NumberText().Tinted(Colors::Positive).OnOneLine());
    StepGroup step{&group, &attack, &hp, {}};
    CollectGraphics(group, step.Graphics);
    return step;
}

void PlayerCharacterStatDisplayer::WriteTotals(const Running& running) {
    _playerCharacterAttackPowerText->SetText(Whole(running.AttackPower));
    _playerCharacterMaxHpText->SetText(Whole(running.MaxHp));
}

// Shows the group low, holds it, then lifts and fades it while the totals count up to the step's.
Tween PlayerCharacterStatDisplayer::MakeStepPart(StepGroup& group, std::shared_ptr<Running> running, float attackTo,
                                                 float hpTo) {
    // Both starting values are read now, while the chain is being built, and not when the part
    // plays. The caller must therefore set `running` to the totals this part should count from
    // before calling.
    const float attackFrom = running->AttackPower;
    const float hpFrom = running->MaxHp;
    // Makes a setter for one field of Running. Two of them run at once, one for each field, and
    // each writes both labels from the shared object, so neither overwrites the other's figure
    // with an old one. The captured pointer keeps Running alive after the building function has
    // returned.
    const auto count = [this, running](float Running::*field) {
        return [this, running, field](float value) {
            (*running).*field = value;
            WriteTotals(*running);
        };
    };
    // One part lasts 0.2 s to fade in, 0.4 s to hold and 0.2 s to lift, fade and count: 0.8 s in
    // all. The position is set again at the start because the previous play left the group at its
    // raised end. The group is captured by reference, so it must be one of the displayer's own
    // members, not a local copy.
    return Tweens::Sequence(*this)
        .AppendCallback([&group] {
            group.Group->SetActive(true);
            group.Group->SetAnchoredPosition(FAID_IN_POSITION);
        })
        .Append(FadeAll(*this, group.Graphics, 0, MAX_OPACITY, FAID_IN_TIME))
        .AppendInterval(WAITING_TIME)
        .Append(Tweens::AnchorMove(*group.Group, FAID_OUT_POSITION, FAID_OUT_TIME).SetEase(Ease::Linear))
        .Join(FadeAll(*this, group.Graphics, MAX_OPACITY, 0, FAID_OUT_TIME))
        .Join(Tweens::Value(*this, attackFrom, attackTo, FAID_OUT_TIME, count(&Running::AttackPower))
                  .SetEase(Ease::Linear))
        .Join(Tweens::Value(*this, hpFrom, hpTo, FAID_OUT_TIME, count(&Running::MaxHp)).SetEase(Ease::Linear))
        .AppendCallback([&group] { group.Group->SetActive(false); });
}

float PlayerCharacterStatDisplayer::DisplayPlayerCharacterStat(const Stage& stage, PlayerCharacter& hero,
                                                               const Widget& uiRoot) {
    // A pooled displayer can come back with groups still showing from a show that was cut short,
    // so each group starts hidden and its own part turns it on.
    for (StepGroup* group :
         {&_playerCharacterStat, &_equipmentStat, &_evolutionStat, &_gradeEffectStat, &_elementBonusStat})
        group->Group->SetActive(false);
    const HeroStatSteps steps = CalculateHeroStatSteps(stage, hero);
    // FollowHero reads these two on each update of the show, so the root must outlive it.
    _hero = CharacterHandle(hero);
    _uiRoot = &uiRoot;
    Tweens::Kill(*this);

    auto running = std::make_shared<Running>();
    auto writeAttack = [this, running](float value) {
        running->AttackPower = value;
        WriteTotals(*running);
    };
    auto writeHp = [this, running](float value) {
        running->MaxHp = value;
        WriteTotals(*running);
    };
    Tween main = Tweens::Sequence(*this);
    // The base part has no closing step: its group stays on screen to carry the counting totals
    // until the final part fades it out.
    main = main.Append(
        Tweens::Sequence(*this)
            .AppendCallback([this, running] {
                _playerCharacterStat.Group->SetActive(true);
                _playerCharacterStat.Group->SetAnchoredPosition({0, 0});
                WriteTotals(*running);
            })
            .Append(FadeAll(*this, _playerCharacterStat.Graphics, 0, MAX_OPACITY, FAID_IN_TIME))
            .Join(Tweens::Value(*this, 0, steps.AttackPowers[0], FAID_IN_TIME, writeAttack).SetEase(Ease::Linear))
            .Join(Tweens::Value(*this, 0, steps.MaxHps[0], FAID_IN_TIME, writeHp).SetEase(Ease::Linear))
            .AppendInterval(WAITING_TIME));
    // From here to the reset further down, Running serves as the starting point for the parts
    // being built, not as what is on screen.
    running->AttackPower = steps.AttackPowers[0];
    running->MaxHp = steps.MaxHps[0];
    // The counts start from the totals of the last part shown, which the build follows step by step.
    Running shown = *running;
    StepGroup* stepGroups[] = {&_equipmentStat, &_evolutionStat, &_gradeEffectStat};
    for (int step = 1; step <= 3; ++step) {
        const float attackIncrement = steps.AttackPowers[step] - steps.AttackPowers[step - 1];
        const float hpIncrement = steps.MaxHps[step] - steps.MaxHps[step - 1];
        // A step is skipped only if neither figure rises. One that gives +30 attack and takes 15
        // hit points is shown, with "+30" and "-15". A skipped step leaves `shown` alone, so the
        // next part counts from the last displayed total: if 150 falls to 140 unseen and the
        // element then adds 16, the count runs from 150 to 156.
        if (attackIncrement <= 0 && hpIncrement <= 0)
            continue;
        StepGroup& group = *stepGroups[step - 1];
        group.AttackPowerText->SetText(StepIncrementText(attackIncrement));
        group.MaxHpText->SetText(StepIncrementText(hpIncrement));
        running->AttackPower = shown.AttackPower;
        running->MaxHp = shown.MaxHp;
        main = main.Append(MakeStepPart(group, running, steps.AttackPowers[step], steps.MaxHps[step]));
        shown = {steps.AttackPowers[step], steps.MaxHps[step]};
    }
    running->AttackPower = shown.AttackPower;
    running->MaxHp = shown.MaxHp;
    _elementIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(hero.StaticData().ElementType)));
    _elementBonusStatText->SetText(Localize("UI_ELEMENT_BONUS_ATTACK_POWER", Whole(steps.ElementAttackIncrement)));
    // The element part is appended without the test above, so it plays even when its increment is
    // 0. The show thus lasts from 0.6 + 0.8 + 0.6 = 2.0 s with the three middle steps skipped to
    // 4.4 s with all of them.
    main = main.Append(MakeStepPart(_elementBonusStat, running, steps.AttackPowers[4], steps.MaxHps[4]));
    main = main.Append(Tweens::Sequence(*this)
                           .AppendInterval(WAITING_TIME)
                           .Append(FadeAll(*this, _playerCharacterStat.Graphics, MAX_OPACITY, 0, FAID_OUT_TIME))
                           .AppendCallback([this] { _playerCharacterStat.Group->SetActive(false); }));
    // The parts count from where the previous left off; they are played in order from the base's zero.
    running->AttackPower = 0;
    running->MaxHp = 0;
    // Returning to the pool hangs on the whole chain's completion, after the base group has faded,
    // so the displayer is not handed out again mid-show.
    main = main.OnUpdate([this] { FollowHero(); }).OnComplete([this] {
        ResourcePool::Instance().PutBackInstance(TEMPLATE_PATH, *this);
    });
    // Places the panel at once instead of leaving it at its old position until the first update.
    FollowHero();
    return main.Duration();
}

// A hero that has gone leaves the panel where it last stood.
void PlayerCharacterStatDisplayer::FollowHero() {
    if (_uiRoot)
        SetAnchoredPosition(OnRoot(*_uiRoot, _hero.Pos() + OFFSET));
}

// The HUD group

StagePCStatGroup::StagePCStatGroup() : Image(HudPanelShape()) {
    SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 10, .Padding = Insets(20, 6, 24, 6), .Vertical = Align::Center});
    ReceivesInput = false;
    AddChild<Label>("_attackPowerIcon", "⚔️", BodyText().OnOneLine());
    _attackPowerText = &AddChild<Label>("_attackPowerText", "0", NumberText().OnOneLine());
    AddChild<Label>("_hpIcon", "❤️", BodyText().OnOneLine());
    _hpText = &AddChild<Label>("_hpText", "0/0", NumberText().Tinted(Colors::Positive).OnOneLine());
    _resurrectCountIcon = &AddChild<Label>("_resurrectCountIcon", "💖", BodyText().OnOneLine());
    _resurrectCountText = &AddChild<Label>("_resurrectCountText", "0", NumberText().OnOneLine());
    _resurrectSequenceIcon = &AddChild<Label>("_resurrectSequenceIcon", "💖", BodyText().OnOneLine());
    _resurrectSequenceIcon->SetSize({60, 60});
    // The flight icon is a child of the row only until Initialize moves it; ignoring the layout
    // keeps it from taking a slot there.
    _resurrectSequenceIcon->SetIgnoresLayout(true);
    _resurrectSequenceIcon->SetActive(false);
}

// Must run before PlayResurrectSequence, which does nothing without a root. The position and scale
// saved here are the icon's home, from which each flight starts and to which it returns.
void StagePCStatGroup::Initialize(Widget& uiRoot) {
    _uiRoot = &uiRoot;
    _resurrectSequenceIcon->SetParent(&uiRoot, Keep::Local);
    _resurrectSequenceIcon->SetAnchors(Anchor::Center, Anchor::Center);
    _resurrectSequenceIcon->SetAnchoredPosition({-300, 700});
    _savePrevPosition = _resurrectSequenceIcon->AnchoredPosition();
    _savePrevScale = _resurrectSequenceIcon->LocalScale();
    _resurrectSequenceIcon->SetActive(false);
}

void StagePCStatGroup::UpdateLogic(const PlayerCharacter* hero) {
    // Without a hero the row keeps its last figures.
    if (!hero)
        return;
    _attackPowerText->SetText(Shared::NumericText::ToShortNumericText(ToInt(hero->Stats().AttackPower.Value())));
    _hpText->SetText(Shared::NumericText::ToShortNumericText(ToInt(hero->CurrentHP())) + "/" +
                     Shared::NumericText::ToShortNumericText(ToInt(hero->MaxHP())));
    const int resurrections = hero->LeftResurrectCount();
    _resurrectCountText->SetText(Shared::NumericText::ToShortNumericText(resurrections));
    _resurrectCountText->SetActive(resurrections > 0);
    _resurrectCountIcon->SetActive(resurrections > 0);
}

// The icon leaves its place in the group, swings out to the left and lands on the hero, growing, then rises and
// fades there.
void StagePCStatGroup::PlayResurrectSequence(const PlayerCharacter& hero) {
    if (!_uiRoot)
        return;
    Label& icon = *_resurrectSequenceIcon;
    // The target is taken once, at the start; a hero who moves during the flight is not followed.
    const Vec2 centre = OnRoot(*_uiRoot, hero.CenterPos());
    // Corrects for the pivot so that the icon's middle lands on the hero. A centred pivot changes
    // nothing; a pivot of {0, 0} on a 60 by 60 icon moves the end by -30 on both axes.
    const Vec2 end = centre - (Vec2{0.5f, 0.5f} - icon.Pivot()) * icon.Size();
    const Vec2 home = _savePrevPosition;
    // A point 30% of the way to the hero, from which the bends of the path are offset. From home
    // (-300, 700) to an end of (100, -100) it is (-180, 460), so the first segment ends at (-680,
    // 460).
    const Vec2 third = home + (end - home) * 0.3f;
    // A second resurrection can come during a flight. The old sequence is stopped first so that
    // the two don't both drive the icon, and position, scale and colour are then reset because it
    // may have stopped anywhere.
    _sequence.Kill();
    icon.SetAnchoredPosition(home);
    icon.SetLocalScale(1);
    icon.SetColor(Color::White);
    icon.SetActive(true);
    const std::vector<Tweens::PathSegment> path = {{third + Vec2{-500, 0}, home, third + Vec2{-200, 300}},
                                                   {end, third + Vec2{-800, -300}, end}};
    // The icon grows to 4 during the first second and shrinks to 0 by 1.5 s, just as the path
    // ends. It then swells to 10 while rising 200, and is fully faded at 1.9 s, a little before
    // the end at 2.0 s.
    _sequence = Tweens::Sequence(*this)
                    .Append(Tweens::LocalPath(icon, path, 1.5f).SetEase(Ease::OutQuad))
                    .Insert(0, Tweens::Scale(icon, 4, 1))
                    .Insert(1.0f, Tweens::Scale(icon, 0, 0.5f))
                    .Append(Tweens::AnchorMove(icon, end + Vec2{0, 200}, 0.5f))
                    .Join(Tweens::Scale(icon, 10, 0.5f))
                    .Join(Tweens::Fade(icon, 0, 0.4f))
                    .OnComplete([this] {
                        // The flight ends with the icon at scale 10 and transparent, so its home
                        // state is put back before it is hidden.
                        _resurrectSequenceIcon->SetAnchoredPosition(_savePrevPosition);
                        _resurrectSequenceIcon->SetLocalScale(_savePrevScale);
                        _resurrectSequenceIcon->SetColor(Color::White);
                        _resurrectSequenceIcon->SetActive(false);
                    });
}

}  // namespace Vexel
