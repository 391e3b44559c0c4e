// The two-sided cards of a hero and of a disguise kit that a package gave. The front shows the promotion points the
// item gave, the back the grade it stands at now and its way to the next one. A hero or kit the player did not own
// before shows "NEW" on its back and never turns. Both are pooled under their TEMPLATE_PATH.
#pragma once

#include <cstdint>

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {
struct HeroStaticData;
}

namespace Vexel {

class ResourcePool;

// A package card's front: the points gained.
struct ForegroundGroup {
    Widget* _foregraoundGroup = nullptr;
    Image* Background = nullptr;
    Image* Icon = nullptr;
    Label* PointText = nullptr;

    void Switch(bool enable) const { _foregraoundGroup->SetActive(enable); }
};

// A package card's back: the face, the grade and the gauge towards the next grade.
struct BackgroundGroup {
    Widget* _backgraoundGroup = nullptr;
    Image* Background = nullptr;
    Image* Icon = nullptr;
    Image* LineDecoration = nullptr;
    Vexel::CharacterGradeStarDisplayer* GradeStars = nullptr;
    Vexel::DisguiseGradeDisplayer* KitGrade = nullptr;
    Image* ElementIcon = nullptr;
    Slider* GaugeSlider = nullptr;
    Label* PointText = nullptr;

    void Switch(bool enable) const { _backgraoundGroup->SetActive(enable); }
};

// What the hero's and the kit's card share: the two sides and the turn between them.
class PackageResultCard : public Widget {
public:
    static constexpr float Width = 190;
    static constexpr float Height = 230;
    static constexpr float HalfTurnSeconds = 0.3f;

    void ShowForeground();
    void ShowBackground();
    void TurnToForeground();
    void TurnToBackground();
    bool IsNew() const { return _isNew; }
    bool IsShowingForeground() const { return _foreground._foregraoundGroup->IsActive(); }

    ForegroundGroup _foreground;
    BackgroundGroup _background;
    VexelButton* _button = nullptr;

protected:
    explicit PackageResultCard(bool isKit);
    // Points label and gauge of the back; the top grade has a full gauge and its own text.
    void SetProgress(std::int64_t points, std::int64_t pointsForNextGrade, bool isHighestGrade);
    // A new card shows "NEW" on its back, any other its front.
    void ShowStartingSide();

    bool _isNew = false;

private:
    void Turn(bool toForeground);
};

class PackageCharacterCard final : public PackageResultCard {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/PackageCharacterCard";

    PackageCharacterCard();
    // `currentHeroData` is the player's record after the purchase.
    void Initialize(const Shared::HeroStaticData& acquiredHero, const Shared::HeroData& currentHeroData,
                    std::int64_t acquiredPromotionPoints);
    bool _isNewCharacter = false;
    // A hero still at its rarity's first grade with no points has just been met.
    static bool IsNewCharacter(const Shared::HeroStaticData& hero, const Shared::HeroData& heroData);
};

class PackageDisguiseKitCard final : public PackageResultCard {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/PackageDisguiseKitCard";

    PackageDisguiseKitCard();
    void Initialize(const Shared::DisguiseKitData& disguiseKit, std::int64_t acquiredPromotionPoints);
    bool _isNewDisguiseKit = false;
    static bool IsNewDisguiseKit(const Shared::DisguiseKitData& disguiseKit);
};

void RegisterPackageResultCardTemplates(ResourcePool& pool);

}  // namespace Vexel
