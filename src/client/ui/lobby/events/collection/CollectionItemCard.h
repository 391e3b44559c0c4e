// One target of a collection: the hero or disguise kit at the grade to own, greyed while the player falls short.
#pragma once

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class CollectionItemCard final : public Widget {
public:
    CollectionItemCard();
    void Initialize(const Shared::CollectionTargetItem& target, const Shared::UserGameData& data);
    void InitializeHeroTarget(HeroType heroType, Grade grade);
    void InitializeDisguiseKitTarget(Shared::DisguiseKitId kitId, Grade grade);

    RewardItemCard* _rewardItemCard = nullptr;
    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    Image* _grayImage = nullptr;
    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
};

// The heroes of the player by type, as collections count them.
Shared::OwnedHeroes HeroesByType(const Shared::UserGameData& data);

}  // namespace Vexel
