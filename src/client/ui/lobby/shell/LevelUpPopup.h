// The full-screen celebration of a new account level: a white flash, the level, and the level's rewards revealed one
// card every 0.2 s. A tap during a reveal finishes the reveals begun; any other tap closes it.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/framework/VexelButton.h"

namespace Vexel {

class RewardItemCard;

class LevelUpPopup final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AccountLevelup/AccountLevelup";
    static constexpr float RevealInterval = 0.2f;
    static constexpr float FlashSeconds = 0.15f;
    // A card's flash waits 0.1 s and fades in 0.2 s.
    static constexpr float RevealSeconds = 0.3f;

    LevelUpPopup();
    void Initialize(int accountUpLevel, std::function<void()> onCompleteAction);
    void Animate() override;
    void OnTap();
    int RevealedCount() const;

    Label* _meesage = nullptr;
    Label* _tapMeesage = nullptr;
    Label* _levelText = nullptr;
    VexelButton* _backGroundButton = nullptr;
    Widget* _rewardGroup = nullptr;
    Image* _fadeImage = nullptr;
    Vec2 _rewardIconSize{170, 170};

private:
    void Close();

    std::vector<RewardItemCard*> _levelUpRewards;
    std::function<void()> _onCompleteAction;
    float _openedAt = 0;
    // Cards from this index on are not revealed any more.
    std::size_t _revealLimit = 0;
    bool _isSkipped = false;
};

}  // namespace Vexel
