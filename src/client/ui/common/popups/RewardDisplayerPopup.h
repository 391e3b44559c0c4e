// Shows what the player has just received: a card for each item, revealed one after another with a pop and a
// sparkle. A tap anywhere closes it.
#pragma once

#include <vector>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/BasePopup.h"
#include "engine/tween/Tween.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

class RewardDisplayerPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/Reward/RewardDisplayerPopup";
    static constexpr int MAX_DISPLAY_REWARD_COUNT = 24;
    static constexpr const char* ITEM_PARTICLE_PATH = "Commons/UIEffects/IconEffects/fx_icon_wave";
    static constexpr const char* ItemIconSound = "Sounds/SoundEffects/UIs/ItemIcon_SFX";
    static constexpr float RevealInterval = 0.15f;

    RewardDisplayerPopup();

    void Initialize(const std::vector<RewardItemData>& acquiredItems, CloseRequester closeRequester);
    void Close(bool skipAnimation) override;

    const std::vector<RewardItemCard*>& DisplayedItems() const { return _displayedItems; }
    int ParticleCount() const { return static_cast<int>(_itemParticles.size()); }

private:
    void InitializeCard(RewardItemCard& card, const RewardItemData& item);
    void AddReveal(RewardItemCard& card, RigView& sparkle, float at);

    Button* _blackBackgroundTouchScreen;
    Label* _titleText;
    Label* _messageText;
    RigView* _titleTextEffect;
    Widget* _displayerContents;
    std::vector<RewardItemCard*> _displayedItems;
    std::vector<RigView*> _itemParticles;
    Tween _displaySequence;
};

}  // namespace Vexel
