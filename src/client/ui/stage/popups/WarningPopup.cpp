/*
 * Builds the warning banner and its paused looping tweens, then plays, swaps and closes them as
 * the stage asks. Initialize must run before the first StartWarning, because it creates the
 * sequences that StartWarning restarts. EndWarning drops _isDisplaying and starts a short closing
 * delay, at the end of which OnCompleteEndSequence pauses the loops and hides the banner. The same
 * flag lets a warning that began meanwhile cancel that hiding. A boss warning also drives the top
 * strip, which the banner holds by reference and switches off when it closes.
 */
#include "client/ui/stage/popups/WarningPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr Color Grey = Color::FromBytes(38, 38, 44, 255);
constexpr Color Red = Color::FromBytes(133, 0, 0, 255);
constexpr Color DarkRed = Color::FromBytes(109, 19, 8, 255);
constexpr Color Black = Color::FromBytes(0, 0, 0, 255);
constexpr Color Hazard = Color::FromHex(0xffc43a);

// Takes just the height from `anchor`: the stripe hangs from the parent's left edge, at the top or
// the bottom.
Image& AddStripe(Widget& parent, const char* name, Vec2 anchor) {
    Image& stripe = parent.AddChild<Image>(name, Shape{.Top = Hazard, .Bottom = Colors::PrimaryLow});
    stripe.SetIgnoresLayout(true);
    // Long enough to cover the banner all the way along its scroll.
    stripe.SetAnchors({0, anchor.Y}, {0, anchor.Y});
    // With the pivot on the left as well, an anchored x of 0 puts the stripe's left end on the
    // banner's left edge, where the scroll starts.
    stripe.SetPivot({0, anchor.Y});
    stripe.SetSize({WarningPopup::StripeLength, 18});
    return stripe;
}

// The warning texts lie over one another in the same place; StartWarning leaves one of them
// active.
Label& AddWarningText(Widget& parent, const char* name) {
    Label& text = parent.AddChild<Label>(name, "", TitleText().Sized(72).Tinted(Colors::Negative).OnOneLine());
    text.SetIgnoresLayout(true);
    text.StretchOverParent({40, 20, 40, 20});
    return text;
}

// Looks up the stage and the hero at each call, so a delayed alarm sounds where the hero is by
// then, or at the origin if there is no stage or hero.
void PlayAlarm() {
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    EngineGlobal::Sounds().PlayBySoundPrefab(WarningPopup::ALARM_SOUND, hero ? hero->Pos() : Vec2{});
}

}  // namespace

// The first alarm sounds at once; i = 1 and i = 2 then give delays of 1.2 s and 2.4 s. Unscaled
// timers keep that spacing when game time is slowed or stopped.
void WarningPopup::SoundAlarm(const TweenOwner& owner) {
    PlayAlarm();
    for (int i = 1; i < 3; ++i)
        Tweens::Delay(owner, 1.2f * static_cast<float>(i), PlayAlarm).SetUnscaled();
}

TopSpace::TopSpace() {
    _bossHud = &AddChild<Image>("_bossHud", Shape{.Top = Color::White, .Radius = 0});
    _bossHud->StretchOverParent();
}

void TopSpace::Initialize() {
    _bossHud->SetColor(Grey);
    // Drops the sequence of an earlier Initialize, which would otherwise live on, since it does
    // not kill itself.
    _bossHudSequence.Kill();
    // One pulse takes 0.4 s and ends on the grey it began with, so the endless loop shows no jump.
    _bossHudSequence = Tweens::Sequence(*_bossHud)
                           .Append(Tweens::Tint(*_bossHud, Red, 0.2f))
                           .Append(Tweens::Tint(*_bossHud, Grey, 0.2f))
                           .SetLoops(-1)
                           .SetAutoKill(false)
                           .Pause();
    _bossHud->SetActive(false);
}

void TopSpace::OnBossWarning() {
    _bossHud->SetActive(true);
    _bossHudSequence.Restart();
}

// Pauses the pulse and keeps it, so that the next OnBossWarning can restart the same sequence.
void TopSpace::OffBossWarning() {
    _bossHud->SetActive(false);
    _bossHudSequence.Pause();
}

// Keeps a reference to the strip, which must therefore outlive the popup.
WarningPopup::WarningPopup(TopSpace& topSpace) : _topSpace(topSpace) {
    SetHeight(300);
    _background = &AddChild<Image>("_background", Shape{.Top = Color::White});
    _background->StretchOverParent();
    _background->SetIgnoresLayout(true);
    _warningLineUpImage = &AddStripe(*this, "_warningLineUpImage", Anchor::Top);
    _warningLineDownImage = &AddStripe(*this, "_warningLineDownImage", Anchor::Bottom);
    _warningBoss = &AddChild<Label>("_warningBoss", "☠", TitleText().Sized(120).OnOneLine());
    _warningBoss->SetIgnoresLayout(true);
    _warningBoss->PinTo(Anchor::Left, {60, 0});
    _warningBossText = &AddWarningText(*this, "_warningBossText");
    _warningRushText = &AddWarningText(*this, "_warningRushText");
    _warningStageEffectText = &AddWarningText(*this, "_warningStageEffectText");
    _warningBossEnragedText = &AddWarningText(*this, "_warningBossEnragedText");
}

void WarningPopup::Initialize() {
    // These sequences outlast their own completion, so a repeated Initialize has to kill the old
    // ones before it builds others on the same widgets.
    for (Tween* tween : {&_beginSequence, &_repeatLineMoveSequence, &_repeatLineFadeSequence,
                         &_repeatBackgroundSequence, &_repeatTextScalingSequence, &_endSequence})
        tween->Kill();
    const float stripeAlpha = _warningLineDownImage->GetColor().A;
    _beginSequence = Tweens::Sequence(*this)
                         .Append(Tweens::Fade(*_warningLineUpImage, stripeAlpha, 0.3f))
                         .Join(Tweens::Fade(*_warningLineDownImage, stripeAlpha, 0.3f))
                         .SetAutoKill(false)
                         .Pause();
    // The scroll covers 3647 units in 30 s, about 122 a second. At its far end 4800 - 3647 = 1153
    // units of stripe still lie to the right of the banner's left edge; a wider banner would show
    // the stripe's end.
    _repeatLineMoveSequence =
        Tweens::Sequence(*this)
            .Append(Tweens::AnchorMove(*_warningLineUpImage, {StripeScrollEnd, 0}, 30).From(Vec2{0, 0}))
            .Join(Tweens::AnchorMove(*_warningLineDownImage, {StripeScrollEnd, 0}, 30).From(Vec2{0, 0}))
            .SetLoops(-1)
            .SetAutoKill(false)
            .Pause();
    _repeatLineFadeSequence = Tweens::Sequence(*this)
                                  .Append(Tweens::Fade(*_warningLineUpImage, 0.4f, 0.3f).From(1.0f))
                                  .Join(Tweens::Fade(*_warningLineDownImage, 0.4f, 0.3f).From(1.0f))
                                  .Append(Tweens::Fade(*_warningLineUpImage, 1, 0.3f))
                                  .Join(Tweens::Fade(*_warningLineDownImage, 1, 0.3f))
                                  .SetLoops(-1)
                                  .SetAutoKill(false)
                                  .Pause();
    _background->SetColor(DarkRed);
    // A cycle lasts 0.3 + 0.2 + 0.3 = 0.8 s and returns to the dark red set just above, so it
    // repeats without a jump.
    _repeatBackgroundSequence = Tweens::Sequence(*_background)
                                    .Append(Tweens::Tint(*_background, Black, 0.3f))
                                    .AppendInterval(0.2f)
                                    .Append(Tweens::Tint(*_background, DarkRed, 0.3f))
                                    .SetLoops(-1)
                                    .SetAutoKill(false)
                                    .Pause();
    // All four texts pulse side by side in one sequence, whichever of them is active, so
    // StartWarning restarts a single tween for any type. Each grows to 1.1 while it brightens from
    // 0.6 to full alpha, then goes back.
    Tween scaling = Tweens::Sequence(*this);
    for (Label* text : {_warningBossText, _warningRushText, _warningStageEffectText, _warningBossEnragedText})
        scaling.Join(Tweens::Sequence(*text)
                         .Append(Tweens::Scale(*text, Vec2{1.1f, 1.1f}, 0.3f))
                         .Join(Tweens::Fade(*text, 1, 0.3f).From(0.6f))
                         .Append(Tweens::Scale(*text, Vec2{1, 1}, 0.3f))
                         .Join(Tweens::Fade(*text, 0.6f, 0.3f)));
    _repeatTextScalingSequence = scaling.SetLoops(-1).SetAutoKill(false).Pause();
    _endSequence = Tweens::Sequence(*this).AppendInterval(EndSeconds).OnComplete([this] { OnCompleteEndSequence(); });
    _endSequence.SetAutoKill(false).Pause();
    // The stage effect's text is missing here because its key depends on the type; StartWarning
    // sets it.
    _warningBossText->SetText(Localize("UI_WARNING_BOSS"));
    _warningRushText->SetText(Localize("UI_WARNING_RUSH_MONSTER"));
    _warningBossEnragedText->SetText(Localize("UI_WARNING_BOSS_ENRAGED"));
    _isDisplaying = false;
}

void WarningPopup::StartWarning(WarningType type) {
    static constexpr const char* stageEffectTexts[] = {"UI_WARNING_STAGE_EFFECT_METEOR", "UI_WARNING_STAGE_EFFECT_ICE",
                                                       "UI_WARNING_STAGE_EFFECT_SAND",
                                                       "UI_WARNING_STAGE_EFFECT_LIGHTNING"};
    // The checks below rely on the order of the enumeration: Rush is the lowest warning,
    // BossEnraged the highest, and the stage effects stand together between them. A type added
    // outside those bounds is refused until they are moved.
    const int number = ToNumber(type);
    if (number < ToNumber(WarningType::Rush) || number > ToNumber(WarningType::BossEnraged))
        throw ArgumentException(Format("There is no warning of type {0}.", type));
    const bool stageEffect =
        number >= ToNumber(WarningType::StageEffectMeteor) && number <= ToNumber(WarningType::StageEffectLightning);
    // A rush and an enraged boss get both stripes, a boss the lower one alone, and a stage effect
    // neither.
    _warningLineUpImage->SetActive(type == WarningType::Rush || type == WarningType::BossEnraged);
    _warningLineDownImage->SetActive(!stageEffect && type != WarningType::None);
    _warningBoss->SetActive(type == WarningType::Boss);
    _warningBossText->SetActive(type == WarningType::Boss);
    _warningRushText->SetActive(type == WarningType::Rush);
    _warningStageEffectText->SetActive(stageEffect);
    _warningBossEnragedText->SetActive(type == WarningType::BossEnraged);
    // In this class the strip is switched off again by OnCompleteEndSequence, whatever type the
    // banner shows by then.
    if (type == WarningType::Boss)
        _topSpace.OnBossWarning();
    // The keys must keep the order of the enumeration: StageEffectIceArea is 4, less 3 for the
    // meteor gives index 1, the ice text.
    if (stageEffect)
        _warningStageEffectText->SetText(Localize(stageEffectTexts[number - ToNumber(WarningType::StageEffectMeteor)]));
    if (type == WarningType::BossEnraged)
        SoundAlarm(*this);
    // A warning that begins while the last one is closing keeps the banner up.
    _endSequence.Pause();
    for (const Tween* tween : {&_beginSequence, &_repeatTextScalingSequence, &_repeatLineMoveSequence,
                               &_repeatLineFadeSequence, &_repeatBackgroundSequence})
        tween->Restart();
    SetActive(true);
    _isDisplaying = true;
}

// The flag falls at once, while the banner stays up and animated until the delay ends. A second
// call in that time returns early and so does not prolong the delay.
void WarningPopup::EndWarning() {
    if (!_isDisplaying)
        return;
    _isDisplaying = false;
    _endSequence.Restart();
}

// Does nothing if a warning has begun since EndWarning, since its banner must stay.
void WarningPopup::OnCompleteEndSequence() {
    if (_isDisplaying)
        return;
    _repeatLineMoveSequence.Pause();
    _repeatTextScalingSequence.Pause();
    _repeatBackgroundSequence.Pause();
    _repeatLineFadeSequence.Pause();
    _topSpace.OffBossWarning();
    SetActive(false);
}

}  // namespace Vexel
