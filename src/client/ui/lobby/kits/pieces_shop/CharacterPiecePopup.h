// Buys a hero's promotion points, its pieces, for star candies: how many, the grade they reach with its stars, and the
// hero now and at the grade after, with that grade's effect.
#pragma once

#include <functional>

#include "client/ui/lobby/kits/pieces_shop/PointPurchasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/user_data/HeroData.h"

namespace Vexel {

class CharacterCardButton;
class CharacterGradeStarDisplayer;
class GradeEffectDescription;

class CharacterPiecePopup final : public PointPurchasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/PiecesShops/CharacterPiecePopup";
    // The promoted hero and the rewards; filled beside the popup's code.
    static const char* const OpensOverIt[2];
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::CharacterPiece, .BackKeyWaitsFor = OpensOverIt};
    using UpdateButton = std::function<void(const Shared::HeroData&, std::int64_t)>;

    CharacterPiecePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const Shared::HeroData& heroData,
                    std::int64_t leftCharacterPieces, UpdateButton updateCharacterPieceButtonStatus);
    void Update() override;
    void UpdateCharacterPiecePopupStatus(const Shared::HeroData& heroData, std::int64_t leftCharacterPieces);
    void RequestPurchaseCharacterPiece();
    // The grade that `pieces` more points take the hero to, and the points beyond it.
    static std::pair<Grade, std::int64_t> ReachedGrade(const Shared::HeroData& hero, std::int64_t pieces);

    CharacterGradeStarDisplayer* _characterGradeStarDisplayer = nullptr;
    CharacterCardButton* _previousCharacterCard = nullptr;
    Label* _previousStats = nullptr;
    CharacterCardButton* _nextCharacterCard = nullptr;
    Label* _nextStats = nullptr;
    GradeEffectDescription* _gradeEffectDescription = nullptr;

private:
    void ShowReachedGrade(std::int64_t pieces) override;
    void TwinkleNextGradeDisplayer(bool showPrevious);
    void ShowCard(CharacterCardButton& card, Label& stats, const Shared::HeroData& hero);
    void ShowGradeEffect(Grade grade);

    Shared::HeroData _heroData;
    Shared::HeroData _previewHero;
    Grade _shownGrade = Grade::D;
    std::int64_t _leftCharacterPieces = 0;
    std::int64_t _maxPiecesPerDay = 0;
    UpdateButton _updateCharacterPieceButtonStatus;
};

void AddCharacterPiecePopup(const Shared::HeroData& heroData, std::int64_t leftCharacterPieces,
                            CharacterPiecePopup::UpdateButton update);

}  // namespace Vexel
