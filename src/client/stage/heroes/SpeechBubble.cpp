/*
 * Builds a speech bubble under a hero's node and plays lines in it as a tween sequence: grow,
 * type, hold, shrink. The node's scale doubles as the visible state, with zero meaning hidden.
 * Create wires up the child nodes that all later calls rely on. Both DisplaySpeechBubble overloads
 * end in Show, which sizes the bubble with FitTo before it starts the sequence.
 */
#include "client/stage/heroes/SpeechBubble.h"

#include <algorithm>

#include "base/Random.h"
#include "client/foundation/ResourcePool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace Engine;

namespace {

constexpr Vec2 BubbleOffset{0, 3};
// Also the smallest size: FitTo widens the bubble for long lines but keeps this height.
constexpr Vec2 BackgroundSize{4.4f, 1.3f};
constexpr float MaxBackgroundWidth = 8.5f;
constexpr float PortraitSize = 1.1f;
// Room around the portrait and between the line and the bubble's right edge.
constexpr float PortraitMargin = 0.1f;
constexpr float TextMargin = 0.3f;
constexpr float FontSize = 0.38f;
constexpr Color SpeechColor = Color::FromHex(0x2a1300);

}  // namespace

SpeechBubble& SpeechBubble::Create(Node& hero) {
    Node& node = hero.AddChild("SpeechBubble");
    node.SetLocalPosition(BubbleOffset);
    node.SetLocalScale(1);
    Node& background = node.AddChild("Background");
    // Background, portrait and text share one layer with orders 20, 21 and 22, so that they stack
    // in that order.
    auto& backgroundRenderer = background.AddComponent<SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Sprite>(BACKGROUND_PATH), SortingLayer::HighParticle, 20);
    backgroundRenderer.SetSize(BackgroundSize);
    Node& portrait = node.AddChild("_profileImage");
    portrait.SetLocalPosition({-BackgroundSize.X / 2 + PortraitSize / 2 + 0.1f, 0});
    portrait.AddComponent<SpriteRenderer>(nullptr, SortingLayer::HighParticle, 21)
        .SetSize({PortraitSize, PortraitSize});
    Node& speech = node.AddChild("_speechText");
    speech.SetLocalPosition({PortraitSize / 2 + 0.1f, 0});
    auto& text = speech.AddComponent<WorldText>(std::string(), FontSize);
    text.SetSorting(SortingLayer::HighParticle, 22);
    // Dark on the light bubble.
    text.SetColor(SpeechColor);
    text.Outline.Width = 0;
    SpeechBubble& bubble = node.AddComponent<SpeechBubble>();
    bubble._background = &backgroundRenderer;
    bubble._profileImage = &portrait;
    bubble._speechText = speech.FindComponent<WorldText>();
    // Must follow SetLocalScale(1), because the scale found here is the one the bubble grows back
    // to.
    bubble.Initialize();
    return bubble;
}

// Records the full scale before hiding the node. A second call would record the hidden scale of
// zero, and the bubble could no longer open.
void SpeechBubble::Initialize() {
    _initialLocalScale = GetNode().LocalScale();
    _sequence = {};
    GetNode().SetLocalScale(0);
}

const Sprite* SpeechBubble::PortraitOf(const Shared::StaticDataRepository& data, Shared::DisguiseKitId disguiseKitId) {
    const std::string& portrait = data.Disguises().GetDisguiseKitImagePath(disguiseKitId).LD_WholeBodyImagePath;
    return portrait.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(portrait);
}

const std::string& SpeechBubble::SpeechText() const {
    return _speechText->Text();
}

// True also while the bubble is still growing or shrinking.
bool SpeechBubble::IsShown() const {
    return GetNode().LocalScale().X > 0;
}

void SpeechBubble::DisplaySpeechBubble(const Shared::StaticDataRepository& data, Random& random,
                                       Shared::DisguiseKitId disguiseKitId,
                                       Shared::HeroSpeechEventType heroSpeechEventType) {
    // The local vector keeps the chosen line alive while Show reads it by reference.
    const std::vector<Shared::HeroSpeechStaticData> lines =
        data.Heroes().GetHeroSpeechStaticData(disguiseKitId, heroSpeechEventType);
    // With nothing to say, a bubble already on display is left to finish.
    if (lines.empty())
        return;
    const std::string& line = lines[random.Range(0, static_cast<int>(lines.size()))].SpeechText;
    const bool isDeath = heroSpeechEventType == Shared::HeroSpeechEventType::HeroDie;
    // A death line has its own hold time and runs unscaled, so slowed or stopped game time does
    // not hold it up.
    Show(data, disguiseKitId, line, isDeath ? HERO_DIE_HOLD_SECONDS : HOLD_SECONDS, isDeath);
}

void SpeechBubble::DisplaySpeechBubble(const Shared::StaticDataRepository& data, Shared::DisguiseKitId disguiseKitId,
                                       const std::string& speech) {
    if (speech.empty())
        return;
    Show(data, disguiseKitId, speech, HOLD_SECONDS, false);
}

void SpeechBubble::Show(const Shared::StaticDataRepository& data, Shared::DisguiseKitId disguiseKitId,
                        const std::string& speech, float holdSeconds, bool isUnscaled) {
    _profileImage->GetComponent<SpriteRenderer>().SetSprite(PortraitOf(data, disguiseKitId));
    // FitTo needs the whole line in the text to measure it; the text is emptied afterwards so that
    // typing starts from nothing.
    FitTo(speech);
    _speechText->SetText(std::string());
    // The earlier sequence must stop first, or it would go on changing the same scale and text.
    _sequence.Kill();
    Node& node = GetNode();
    node.SetLocalScale(0);
    WorldText* text = _speechText;
    _sequence =
        Tweens::Sequence(node)
            .Append(Tweens::Scale(node, _initialLocalScale, 0.1f))
            .AppendInterval(0.2f)
            .Append(Tweens::TypeText(node, speech, 0.2f, [text](const std::string& shown) { text->SetText(shown); }))
            .AppendInterval(holdSeconds)
            .Append(Tweens::Scale(node, 0, 0.1f))
            .SetUnscaled(isUnscaled);
}

void SpeechBubble::FitTo(const std::string& speech) {
    // An earlier long line may have shrunk the font, so the full size is restored before
    // measuring.
    _speechText->SetFontSize(FontSize);
    _speechText->SetText(speech);
    const float fixed = PortraitMargin + PortraitSize + PortraitMargin + TextMargin;
    const float textWidth = _speechText->TextSize().X;
    const float width = std::clamp(fixed + textWidth, BackgroundSize.X, MaxBackgroundWidth);
    if (fixed + textWidth > width)
        _speechText->SetFontSize(FontSize * (width - fixed) / textWidth);
    _background->SetSize({width, BackgroundSize.Y});
    const float left = -width / 2;
    _profileImage->SetLocalPosition({left + PortraitMargin + PortraitSize / 2, 0});
    // The line stands in the middle of what is left right of the portrait.
    const float textLeft = left + PortraitMargin + PortraitSize + PortraitMargin;
    // At width 4.4 the free space runs from -0.9 to 1.9, which puts the text at 0.5.
    _speechText->GetNode().SetLocalPosition({(textLeft + width / 2 - TextMargin) / 2, 0});
}

}  // namespace Vexel
