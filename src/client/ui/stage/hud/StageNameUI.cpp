/*
 * Builds the stage title and the boss name as one column of widgets and animates their alpha with
 * pairs of tween sequences. In both shows a fade-out is built first and left paused, and the
 * fade-in restarts it on completion; the end of the fade-out deactivates the widget. The stage
 * title resets its parts through Initialize before it fades them in, whereas the boss name
 * prepares only its own label. The two share one background strip, so Initialize hides the boss
 * label.
 */
#include "client/ui/stage/hud/StageNameUI.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/common/DisplayTexts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/ElementLogic.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr Color ChallengeRed = Color::FromHex(0xc53434);

// Changes the alpha and keeps the tint, so a coloured part can be made transparent without being
// turned white or black.
void SetAlphaOf(Graphic& graphic, float alpha) {
    Color color = graphic.GetColor();
    color.A = alpha;
    graphic.SetColor(color);
}

}  // namespace

StageNameUI::StageNameUI() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 14});
    // Above the hero and the panel that counts up its stats as the stage starts, below the clock, and narrow enough to
    // pass between the stage buttons on the right and the quest rows on the left: the auto-play figures and its hint
    // take the band below the hero.
    SetAnchors({0.5f, 0.725f}, {0.5f, 0.725f});
    _challengeTypeLabel = &AddChild<Image>("_challengeTypeLabel", PillShape(ChallengeRed));
    _challengeTypeLabel->SetSize({300, 64});
    _challengeTypeText = &_challengeTypeLabel->AddChild<Label>("_challengeTypeText", "", HeadingText().OnOneLine());
    _challengeTypeText->StretchOverParent();
    _stageNameBackground = &AddChild<Image>(
        "_stageNameBackground",
        Shape{.Top = Colors::Inset.WithAlpha(0), .Bottom = Colors::Inset.WithAlpha(0.92f), .Radius = 18});
    _stageNameBackground->SetSize({740, 120});
    _stageNumberAndNameText =
        &_stageNameBackground->AddChild<Label>("_stageNumberAndNameText", "", TitleText().Sized(64).OnOneLine());
    _stageNumberAndNameText->StretchOverParent(Insets(30, 0, 30, 0));
    // Lies over the same strip as the stage number and name, so the two texts are not meant to be
    // visible together.
    _bossNameText = &_stageNameBackground->AddChild<Label>("_bossNameText", "",
                                                           TitleText().Sized(72).Tinted(Colors::Negative).OnOneLine());
    _bossNameText->StretchOverParent(Insets(30, 0, 30, 0));
    Widget& element = AddChild<Widget>("_element");
    element.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 12});
    _elementBackground = &element.AddChild<Image>(
        "_elementBackground",
        Shape{.Top = Colors::Panel, .Radius = 48, .Border = Colors::PanelBorder, .BorderWidth = 4});
    _elementBackground->SetSize({96, 96});
    _elementIcon = &_elementBackground->AddChild<Image>("_elementIcon");
    _elementIcon->StretchOverParent(Insets(14, 14, 14, 14));
    _playerStatDescriptionLabel =
        &element.AddChild<Image>("_playerStatDescriptionLabel", Shape{.Top = Color::White, .Radius = 20});
    _playerStatDescriptionLabel->SetSize({560, 72});
    _playerStatDescriptionText =
        &_playerStatDescriptionLabel->AddChild<Label>("_playerStatDescriptionText", "", BodyText().OnOneLine());
    _playerStatDescriptionText->StretchOverParent(Insets(20, 0, 20, 0));
}

// Runs at the start of ShowStageNameUI, so that the fade-ins there begin from zero. The widgets
// stay active and keep their place in the column; only the boss label is deactivated.
void StageNameUI::Initialize() {
    _transparentWhiteColor = {1, 1, 1, 0};
    _transparentBlackColor = {0, 0, 0, 0};
    SetAlphaOf(*_challengeTypeLabel, 0);
    SetAlphaOf(*_challengeTypeText, 0);
    SetAlphaOf(*_elementBackground, 0);
    _elementIcon->SetColor(_transparentWhiteColor);
    _stageNumberAndNameText->SetColor(_transparentWhiteColor);
    _stageNameBackground->SetColor(_transparentWhiteColor);
    _playerStatDescriptionText->SetColor(_transparentWhiteColor);
    // Black rather than white, because this plate is later faded to half alpha as a dark backing
    // for the text on it.
    _playerStatDescriptionLabel->SetColor(_transparentBlackColor);
    _bossNameText->SetActive(false);
}

// Turns a rate into a whole percentage: a rate of 0.25 would read (+25%). Same and equal elements
// share one rate, and the recessive one is written without the green colour tag.
std::string StageNameUI::ElementBonusText(Shared::ElementType heroElement, Shared::ElementType stageElement) {
    using Shared::ElementComparisonResult;
    const char* green = "<color=#7DFE25>(+{0:F0}%)</color>";
    switch (Shared::ElementLogic::Compare(heroElement, stageElement)) {
        case ElementComparisonResult::Same:
        case ElementComparisonResult::Equal: return Format(green, Shared::AvatarLogic::EQUAL_BONUS_RATE * 100);
        case ElementComparisonResult::Recessive:
            return Format("(+{0:F0}%)", Shared::AvatarLogic::RECESSIVE_BONUS_RATE * 100);
        case ElementComparisonResult::Dominant: return Format(green, Shared::AvatarLogic::DOMINANT_BONUS_RATE * 100);
    }
    // Reached only by a comparison result outside the four cases above; the text is then empty.
    return {};
}

void StageNameUI::ShowStageNameUI(const std::string& stageNumberAndName, Shared::ElementType stageElement,
                                  std::optional<Shared::ChapterChallengeType> challengeType, bool hideElementBonus) {
    SetActive(true);
    Initialize();
    // Without a challenge the label keeps its earlier text, but it stays invisible, because
    // neither sequence below fades it in.
    if (challengeType)
        _challengeTypeText->SetText(GetDisplayText(*challengeType));
    _stageNumberAndNameText->SetText(stageNumberAndName);
    _elementIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(stageElement)));
    // Either the stage or its hero may be absent. The stage's own element then takes the hero's
    // part, so the bonus compares that element with itself.
    const Stage* stage = Stage::Current();
    const PlayerCharacter* hero = stage ? stage->PC() : nullptr;
    const Shared::ElementType heroElement = hero ? hero->StaticData().ElementType : stageElement;

    // Built before the fade-in, whose completion needs it. Joined fades start together with the
    // one appended before them, so everything shown goes out in the same half second after the
    // hold.
    Tween disappear = Tweens::Sequence(*this)
                          .AppendInterval(_duration)
                          .Append(Tweens::Fade(*_stageNumberAndNameText, 0, 0.5f))
                          .Join(Tweens::Fade(*_stageNameBackground, 0, 0.5f));
    // The element parts join the fade-out under the same condition that later adds them to the
    // fade-in. With the bonus hidden they stay at the zero alpha set by Initialize.
    if (!hideElementBonus) {
        _playerStatDescriptionText->SetText(Localize("UI_CHAPTER_CHALLENGE_RECOMMENDED_ELEMENT_DESCRIPTION",
                                                     GetDisplayText(heroElement),
                                                     ElementBonusText(heroElement, stageElement)));
        disappear.Join(Tweens::Fade(*_elementBackground, 0, 0.5f))
            .Join(Tweens::Fade(*_elementIcon, 0, 0.5f))
            .Join(Tweens::Fade(*_playerStatDescriptionLabel, 0, 0.5f))
            .Join(Tweens::Fade(*_playerStatDescriptionText, 0, 0.5f));
    }
    if (challengeType)
        disappear.Join(Tweens::Fade(*_challengeTypeLabel, 0, 0.5f)).Join(Tweens::Fade(*_challengeTypeText, 0, 0.5f));
    // Paused so that the hold does not start counting while the title is still fading in.
    disappear.OnComplete([this] { SetActive(false); }).Pause();

    // The strip and the name are in at 0.5 + 0.4 = 0.9 s. With a challenge the joined 0.5 s fades
    // end at 1.0 s, which moves the appended element steps back by 0.1 s. Those steps add 0.2 +
    // 0.3 + 0.2 + 0.3 = 1.0 s: first the icon, then the description. When the bonus is hidden, the
    // fade-in ends at 0.9 or 1.0 s.
    Tween appear = Tweens::Sequence(*this)
                       .AppendInterval(0.5f)
                       .Append(Tweens::Fade(*_stageNumberAndNameText, 1, 0.4f))
                       .Join(Tweens::Fade(*_stageNameBackground, 1, 0.4f));
    if (challengeType)
        appear.Join(Tweens::Fade(*_challengeTypeLabel, 1, 0.5f)).Join(Tweens::Fade(*_challengeTypeText, 1, 0.5f));
    if (!hideElementBonus)
        appear.AppendInterval(0.2f)
            .Append(Tweens::Fade(*_elementBackground, 1, 0.3f))
            .Join(Tweens::Fade(*_elementIcon, 1, 0.3f))
            .AppendInterval(0.2f)
            .Append(Tweens::Fade(*_playerStatDescriptionLabel, 0.5f, 0.3f))
            .Join(Tweens::Fade(*_playerStatDescriptionText, 1, 0.3f));
    // The handle is captured by value, because the local variable is gone by the time the fade-in
    // completes.
    appear.OnComplete([disappear] { disappear.Restart(); });
}

// Does not go through Initialize: only the boss label is made transparent here, and the strip
// fades on from whatever alpha it has. The name is fully in after 1.0 s, holds for `_duration`,
// 2.5 s, and the widget is hidden 4.0 s after the call.
void StageNameUI::ShowBossNameUI(const std::string& bossName) {
    SetActive(true);
    _bossNameText->SetActive(true);
    _bossNameText->SetText(bossName);
    _bossNameText->SetColor(_transparentWhiteColor);
    // Follows the same pattern as the stage title: paused here, and started by the completion of
    // the fade-in below.
    const Tween disappear = Tweens::Sequence(*this)
                                .AppendInterval(_duration)
                                .Append(Tweens::Fade(*_bossNameText, 0, 0.5f))
                                .Join(Tweens::Fade(*_stageNameBackground, 0, 0.5f))
                                .OnComplete([this] { SetActive(false); })
                                .Pause();
    Tweens::Sequence(*this)
        .AppendInterval(0.5f)
        .Append(Tweens::Fade(*_bossNameText, 1, 0.5f))
        .Join(Tweens::Fade(*_stageNameBackground, 1, 0.5f))
        .OnComplete([disappear] { disappear.Restart(); });
}

}  // namespace Vexel
