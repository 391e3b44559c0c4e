// An arrow at the edge of the screen that points from the hero to a target out of sight, such as a gold box or a
// quest's boss, with the target's icon just inside it. It hides while the target is in view.
#pragma once

#include <functional>
#include <string>

#include "base/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class NavigationArrow : public Widget {
public:
    static constexpr const char* QUEST_TEMPLATE_PATH = "Stages/UIs/HUDs/QuestNavigationArrow/QuestNavigationArrow";
    static constexpr const char* GOLD_BOX_TEMPLATE_PATH =
        "Stages/UIs/HUDs/GoldBoxNavigationArrow/GoldBoxNavigationArrow";
    static constexpr const char* SKILL_BOX_TEMPLATE_PATH =
        "Stages/UIs/HUDs/SkillBoxNavigationArrow/SkillBoxNavigationArrow";
    static constexpr const char* ROCKET_TEMPLATE_PATH = "Stages/UIs/HUDs/RocketNavigationArrow/RocketNavigationArrow";
    static constexpr const char* GOLD_GOBLIN_TEMPLATE_PATH =
        "Stages/UIs/HUDs/RewardGoblinNavigationArrow/GoldGoblinNavigationArrow";
    static constexpr const char* GEM_GOBLIN_TEMPLATE_PATH =
        "Stages/UIs/HUDs/RewardGoblinNavigationArrow/GemGoblinNavigationArrow";
    static constexpr const char* EVENT_ROULETTE_GOBLIN_TEMPLATE_PATH =
        "Stages/UIs/HUDs/RewardGoblinNavigationArrow/EventRouletteGoblinNavigationArrow";

    // The glyph that stands for the target.
    explicit NavigationArrow(std::string icon = "❗");

    void Initialize(std::function<void()> removeNavigationArrow, Node& target, bool showAlways,
                    const std::string& iconText);
    void RemoveNavigationArrow();
    // Places the arrow for the camera's view this frame; `hero` is where the arrow points from.
    void UpdateLogic(Vec2 hero);

    // The owner may clear it to hide the arrow whatever the camera shows.
    bool Show = true;
    bool IsShown() const { return _arrowImage->IsActive(); }
    Vec2 ArrowPosition() const { return _arrowImage->AnchoredPosition(); }

private:
    Label* _iconImage;
    Label* _iconText;
    Label* _arrowImage;
    std::function<void()> _removeNavigationArrow;
    Handle<Node> _targetTransform;
    bool _showAlways = false;
};

}  // namespace Vexel
