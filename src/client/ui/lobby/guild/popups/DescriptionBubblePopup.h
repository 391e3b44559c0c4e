// A small speech bubble that pops out of a tapped spot with one or two texts, slides inwards near the screen's edges,
// and closes itself on the next touch anywhere.
#pragma once

#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class BaseSceneUIRoot;

class DescriptionBubblePopup final : public BasePopup {
public:
    // One text: the help bubbles of the guild screens.
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/DescriptionBubblePopup";
    // A title and a description: the effect icons.
    static constexpr const char* EFFECT_TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildEffectBriefPopup";

    explicit DescriptionBubblePopup(int textCount = 1);
    void Initialize(CloseRequester closeRequester, const Widget& uiRoot, Vec2 pivotWorldPosition);
    void SetText(int textIndex, const std::string& text);
    void Update() override;

    // How far the body may slide away from its pivot towards the middle of the screen.
    int _backgroundMaxOffsetX = 260;
    Widget* _pivot = nullptr;
    Image* _background = nullptr;
    std::vector<Label*> _texts;

private:
    Tween _scaleSequence;
    bool _canClosePopup = false;
    // The tap that opened the bubble is not the touch that closes it.
    std::int64_t _pressesWhenOpened = 0;
};

// A bubble pops out of `pivotWorldPosition`: its pivot swells from nothing a little past its size and settles.
void PopBubbleOpen(Tween& sequence, BasePopup& bubble, Widget& pivot, Vec2 pivotWorldPosition);
// It swells once more and shrinks to nothing, and then asks to be closed.
void PopBubbleClosed(Tween& sequence, BasePopup& bubble, Widget& pivot);

// The body's horizontal shift for a pivot at `x` in the root's space, with R the root's right edge and W the body's
// width: none near the middle, up to the full offset towards the middle near an edge.
float BubbleBodyOffsetX(float x, float rootRight, float bodyWidth, int maxOffsetX);

// Opens a bubble of that template over the centre of `target`, without a blocker, from the root that holds it.
DescriptionBubblePopup* AddDescriptionBubbleOver(Widget& target, const char* templatePath);
// The guild screens' help bubble with one localised text.
void AddDescriptionBubblePopup(Widget& buttonRectTransform, const std::string& descriptionKey);

}  // namespace Vexel
