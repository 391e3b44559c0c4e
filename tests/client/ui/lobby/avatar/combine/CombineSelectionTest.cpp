// Choosing what to combine: the grid's two sorts, the cards a target leaves and their order, what a combine sends,
// and the two questions the popup asks before it sends anything.
#include "base/JsonBinding.h"
#include "client/foundation/Localize.h"
#include "client/services/NotificationService.h"
#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/lobby/avatar/AvatarAnswersFixture.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "engine/ui/UIProbe.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

// A card as the grid lists it: a piece by its kind and level, or a material unit (level 0).
struct Shown {
    bool IsMaterial;
    Shared::Grade Grade;
    EquipmentSlot Slot;
    // Stays 0 for any card whose EquipmentData is null, so a material unit never shows the level
    // 500 that the sort gives it.
    int Level;
    bool IsDark;
    // Lets a whole grid be compared as a vector in one assertion, order included; every field
    // takes part.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown;
// a failed grid comparison then lists readable cards instead of raw bytes.
void PrintTo(const Shown& card, std::ostream* out) {
    *out << (card.IsMaterial ? "material " : "piece ") << EnumName(card.Grade) << " " << EnumName(card.Slot) << " lv"
         << card.Level << (card.IsDark ? " dark" : "");
}

// Tests fill Data first, then call Open, which signs in and builds the lobby from it, and after
// that drive the popup through its cards and buttons. Grid turns the popup's cards into plain
// values that can be compared with an expected list.
class CombineSelectionTest : public AvatarAnswersFixture {
protected:
    // Each call draws a new InstanceId, so pieces alike in kind, grade and level remain separate
    // entries. The result refers to the piece held in Data.Equipments; tests that need a piece's
    // values later copy them, or just its id.
    EquipmentData& Add(EquipmentId id, Grade grade, int level) {
        const EquipmentData piece{
            .InstanceId = EquipmentInstanceId::CreateNew(), .EquipmentId = id, .Grade = grade, .Level = level};
        return Data.Equipments.Add(piece.InstanceId, piece);
    }

    // Call this once the pieces, materials and worn slots are in Data. EquipmentSlot::Invalid
    // opens the grid on several slots at once, while a real slot opens it on that one.
    CombinePopup& Open(EquipmentSlot slot) {
        // The hero goes in before Data is handed on, so sign-in and lobby both start from data
        // that has one. It changes Data, which is why the looping tests assign a new Player(5)
        // each round.
        AddMainHero(Data);
        SignIn(Data);
        OpenLobbyAsTheScene(Data);
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
        AddCombinePopup(*Lobby, *Page, slot);
        Step();
        return *Lobby->OpenPopupOfKind<CombinePopup>(CombinePopup::Kind);
    }

    // The cards the grid shows, in their order on it.
    static std::vector<Shown> Grid(const CombinePopup& popup) {
        std::vector<const EquipmentCardButton*> shown;
        for (const EquipmentCardButton* card : popup.EquipmentCardButtons())
            if (card->IsActive())
                shown.push_back(card);
        // The popup's own list need not follow the screen, so the order is taken from the sibling
        // index. Inactive cards were dropped above, as they would otherwise count as shown.
        std::ranges::sort(shown, {}, &EquipmentCardButton::SiblingIndex);
        std::vector<Shown> cards;
        for (const EquipmentCardButton* card : shown)
            cards.push_back({card->IsMaterial, card->Grade, card->TargetSlot,
                             card->EquipmentData() ? card->EquipmentData()->Level : 0, card->IsDark()});
        return cards;
    }

    // Finds the card by instance id, since several cards may show the same kind and grade, and
    // runs its click handler directly. A missing card records a failure without ending the test,
    // so callers assert the popup's state afterwards.
    static void Touch(CombinePopup& popup, const EquipmentInstanceId piece) {
        for (EquipmentCardButton* card : popup.EquipmentCardButtons())
            if (card->EquipmentData() && card->EquipmentData()->InstanceId == piece)
                return card->_button->onClick().Invoke();
        ADD_FAILURE() << "no card for the piece";
    }

    // Material units carry no id to ask for, so the first active one without a check mark is
    // taken. That is what makes two calls in a row choose two different units.
    static void TouchMaterial(CombinePopup& popup) {
        for (EquipmentCardButton* card : popup.EquipmentCardButtons())
            if (card->IsActive() && card->IsMaterial && !card->_selectedCheckIcon->IsActive())
                return card->_button->onClick().Invoke();
        ADD_FAILURE() << "no material left to touch";
    }

    UserGameData Data = Player(5);
    // Set by Open, or by the test itself when it adds the popup without Open.
    AvatarPage* Page = nullptr;
    NotificationService Notifications;
    // Declared after Notifications because it is built from it: members are constructed in this
    // order and destroyed in reverse, so the service outlives its registration.
    ProcessWide<NotificationService> CurrentNotifications{Notifications};
};

// Pieces that can be combined come first; then grade and level lead by turns, materials counting as level 500, and
// materials are always dark while a target is chosen.
TEST_F(CombineSelectionTest, TheGridSortsByGradeOrByLevelWithCombinablePiecesFirst) {
    // The levels go in as 10, 8, 9, so the expected 10, 9, 8 cannot come from the order of
    // insertion.
    Add(EquipmentId::InvaderArmor, Grade::D, 10);
    Add(EquipmentId::InvaderArmor, Grade::D, 8);
    Add(EquipmentId::InvaderArmor, Grade::D, 9);
    Add(EquipmentId::PredatorGloves, Grade::S, 7);
    Add(EquipmentId::PredatorShoes, Grade::B, 20);  // no other grade B shoes to combine with
    Data.EquipmentMaterialsData.SetAmount(EquipmentSlot::Armor, Grade::A, 1);
    Data.EquipmentMaterialsData.SetAmount(EquipmentSlot::Gloves, Grade::S, 1);
    CombinePopup& popup = Open(EquipmentSlot::Invalid);
    using enum EquipmentSlot;
    // By grade, the bright cards run S, then D with levels 10, 9, 8. The dark cards follow as a
    // group of their own, again by grade: S, A, B. Being dark therefore outweighs grade, as the B
    // shoes stand behind the D armours.
    EXPECT_EQ(Grid(popup), (std::vector<Shown>{{false, Grade::S, Gloves, 7, false},
                                               {false, Grade::D, Armor, 10, false},
                                               {false, Grade::D, Armor, 9, false},
                                               {false, Grade::D, Armor, 8, false},
                                               {true, Grade::S, Gloves, 0, true},
                                               {true, Grade::A, Armor, 0, true},
                                               {false, Grade::B, Shoes, 20, true}}));
    EXPECT_EQ(popup._sortingButton->ButtonText()->Text(), Localize("UI_GRADE_SORTING_BUTTON"));

    popup._sortingButton->onClick().Invoke();
    EXPECT_EQ(popup._sortingButton->ButtonText()->Text(), Localize("UI_LEVEL_SORTING_BUTTON"));
    // By level, the gloves at 7 drop behind the armours at 10, 9 and 8. Among the dark cards both
    // materials count as 500 and so stay ahead of the shoes at 20; their tie is settled by grade,
    // S before A.
    EXPECT_EQ(Grid(popup), (std::vector<Shown>{{false, Grade::D, Armor, 10, false},
                                               {false, Grade::D, Armor, 9, false},
                                               {false, Grade::D, Armor, 8, false},
                                               {false, Grade::S, Gloves, 7, false},
                                               {true, Grade::S, Gloves, 0, true},
                                               {true, Grade::A, Armor, 0, true},
                                               {false, Grade::B, Shoes, 20, true}}));
    // Seven cards take two rows of five, as ten would take three.
    const auto& layout = popup._cardScrollRect->Content().ChildLayout();
    const float row = layout.CellSize.Y + layout.Spacing;
    // Half a row of tolerance leaves room for padding but still tells two rows from one or three.
    EXPECT_NEAR(popup._cardScrollRect->Content().Size().Y, 2 * row, row / 2);
}

// The grid stands in the middle of its list, and a worn piece's level, on cards smaller than the hero page's, stays
// clear of the badge that marks it worn.
TEST_F(CombineSelectionTest, TheGridStandsInTheMiddleAndAWornPiecesLevelClearsItsBadge) {
    const EquipmentData& worn = Add(EquipmentId::PredatorArmor, Grade::D, 30);
    Data.EquipmentSlots.Set(EquipmentSlot::Armor, worn.InstanceId);
    // With the worn piece this makes six cards, one more than a row holds, so one row is full and
    // the outer edges measured below are those of the whole grid.
    for (int i = 0; i < 5; ++i)
        Add(EquipmentId::InvaderArmor, Grade::D, 30);
    CombinePopup& popup = Open(EquipmentSlot::Invalid);
    // The rectangles read below depend on the layout, so it is brought up to date first.
    UISystem::Current().UpdateLayout();
    const Rect list = popup._cardScrollRect->CanvasRect();
    // Each edge starts at the opposite side of the list, so the first active card replaces both.
    float left = list.XMax(), right = list.X;
    int wornCards = 0;
    for (EquipmentCardButton* card : popup.EquipmentCardButtons()) {
        if (!card->IsActive())
            continue;
        left = std::min(left, card->CanvasRect().X);
        right = std::max(right, card->CanvasRect().XMax());
        if (!card->_equipStatusIcon->IsActive())
            continue;
        ++wornCards;
        EXPECT_FALSE(LettersOf(*card->_levelText).Overlaps(card->_equipStatusIcon->CanvasRect()));
        // The level must not clear the badge by sliding off its own card.
        EXPECT_TRUE(card->CanvasRect().Contains(LettersOf(*card->_levelText).Center()));
    }
    // Without a worn card the checks on the badge would be skipped and the loop would pass having
    // tested nothing.
    EXPECT_EQ(wornCards, 1);
    // The margins left and right of the cards may differ by at most one unit.
    EXPECT_NEAR(left - list.X, list.XMax() - right, 1);
}

// A grade S3 target keeps the cards of its slot: itself first and selected, then the grade S pieces and materials it
// can take by grade and level, then the rest; two materials are sent as a count with no piece.
TEST_F(CombineSelectionTest, ATargetKeepsItsSlotsCardsAndTwoMaterialsAreSentAsACount) {
    const EquipmentInstanceId target = Add(EquipmentId::PredatorArmor, Grade::S3, 5).InstanceId;
    Add(EquipmentId::InvaderArmor, Grade::S, 2);
    Add(EquipmentId::GuardianArmor, Grade::S, 9);
    Add(EquipmentId::InvaderArmor, Grade::A, 30);
    Add(EquipmentId::PredatorGloves, Grade::S, 7);
    Data.EquipmentMaterialsData.SetAmount(EquipmentSlot::Armor, Grade::S, 2);
    // Opened on several slots, so that it is choosing the target that takes the grade S gloves off
    // the grid.
    CombinePopup& popup = Open(EquipmentSlot::Invalid);
    Touch(popup, target);
    ASSERT_EQ(popup.State(), CombinePopup::CombineState::TargetSelected);
    using enum EquipmentSlot;
    // The two materials count as level 500 and precede the pieces at 9 and 2. The grade A armour
    // shares the slot but cannot be a source here, so it comes last and dark despite its level 30.
    // The selected target is dark as well.
    EXPECT_EQ(Grid(popup), (std::vector<Shown>{{false, Grade::S3, Armor, 5, true},
                                               {true, Grade::S, Armor, 0, false},
                                               {true, Grade::S, Armor, 0, false},
                                               {false, Grade::S, Armor, 9, false},
                                               {false, Grade::S, Armor, 2, false},
                                               {false, Grade::A, Armor, 30, true}}));
    EXPECT_EQ(popup._resultEquipmentGradeText->Text(), "Unique");
    // Only the beginning is compared, which leaves the rest of the description free to change. The
    // maximum level rises from 110 to 150.
    EXPECT_TRUE(popup._resultEffectDescriptionText->Text().starts_with(Localize("UI_AVATAR_MAX_LEVEL_TEXT") +
                                                                       ": 110 <#00ff00>▶ 150</color>"));

    TouchMaterial(popup);
    ASSERT_EQ(popup.State(), CombinePopup::CombineState::Source1Selected);
    EXPECT_TRUE(popup._cancelButton->IsActive());
    // A grade S3 target needs two sources, so after the first one there is only cancelling; the
    // grade A target in the next test can be combined after one.
    EXPECT_FALSE(popup._combineButton->IsActive());
    TouchMaterial(popup);
    ASSERT_EQ(popup.State(), CombinePopup::CombineState::Source2Selected);
    ASSERT_TRUE(popup._combineButton->IsActive());
    Server.Operation = "CombineEquipment";
    // The operation and its answer are set before the tap. This result code is a refusal, and it
    // brings up the maximum grade message checked below.
    Server.Body = R"({"ResultCode":4})";
    popup._combineButton->onClick().Invoke();
    AnswerRequests(Client);
    ASSERT_EQ(Server.Sent, 1);
    // Matches the serialized text exactly, so it also depends on the order of these two fields and
    // on there being no spaces between them.
    EXPECT_NE(Server.LastRequestBody.find(R"("SourceEquipments":[],"EquipmentMaterials":2)"), std::string::npos)
        << Server.LastRequestBody;
    StepSeconds(0.3f);
    ASSERT_TRUE(UIProbe::Find("_messageText"));
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), Localize("UI_COMBINE_FAIL_MAX_GRADE"));
    ExpectOnlyOfflineNotices();
}

// Spending a special piece where any piece of the grade would do is asked first; No sends nothing.
TEST_F(CombineSelectionTest, ASpecialPieceSpentAsAnyPieceIsAskedForFirst) {
    const EquipmentInstanceId target = Add(EquipmentId::PredatorArmor, Grade::A, 5).InstanceId;
    const EquipmentInstanceId special = Add(EquipmentId::TimeRulerArmor, Grade::A, 1).InstanceId;
    CombinePopup& popup = Open(EquipmentSlot::Armor);
    Touch(popup, target);
    Touch(popup, special);
    ASSERT_EQ(popup.State(), CombinePopup::CombineState::Source1Selected);
    // One source is enough for a grade A target, so the button already shows in Source1Selected.
    ASSERT_TRUE(popup._combineButton->IsActive());
    Server.Operation = "CombineEquipment";
    popup._combineButton->onClick().Invoke();
    StepSeconds(0.3f);
    ASSERT_TRUE(UIProbe::Find("CommonPopup/_messageText"));
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_messageText")), Localize("UI_CONFIRM_COMBINATION_MESSAGE"));
    UIProbe::Tap("CommonPopup/_rightButton");
    // Requests are given the chance to go out before counting, so a request still waiting would
    // not be missed.
    AnswerRequests(Client);
    EXPECT_EQ(Server.Sent, 0);
    ExpectOnlyOfflineNotices();
}

// A piece at the top grade opened for combining is refused at once, and the popup waits for another target.
TEST_F(CombineSelectionTest, APieceAtTheTopGradeIsRefusedAsATarget) {
    // The setup is written out here because Open adds the popup for a slot, while this test needs
    // the overload that starts with a chosen piece.
    const EquipmentData& top = Add(EquipmentId::PredatorArmor, Grade::SS, 5);
    AddMainHero(Data);
    SignIn(Data);
    OpenLobbyAsTheScene(Data);
    Lobby->ChangeToPage(LobbyPageType::AvatarPage);
    Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
    AddCombinePopup(*Lobby, *Page, top, {});
    StepSeconds(0.3f);
    ASSERT_TRUE(UIProbe::Find("_messageText"));
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_messageText")), Localize("UI_COMBINE_FAIL_MAX_GRADE"));
    UIProbe::Tap("_centerButton");
    StepSeconds(0.3f);
    // Looked up after the message is dismissed, which shows that the refusal left the combine
    // popup open.
    const auto* popup = Lobby->OpenPopupOfKind<CombinePopup>(CombinePopup::Kind);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->State(), CombinePopup::CombineState::TargetSelecting);
    EXPECT_TRUE(popup->_targetEquipmentGuideGlow->IsActive());
}

// Automatic combining sends the sets it finds; one piece combined is shown in the result popup, several in the
// reward popup, and the grid is built again for a new target.
TEST_F(CombineSelectionTest, AutomaticCombiningShowsOneResultOrTheRewardsOfSeveral) {
    for (const int sets : {1, 2}) {
        SCOPED_TRACE(sets);
        Data = Player(5);
        std::vector<EquipmentData> pieces;
        // A set is one target and two sources, so the rounds own three and six pieces.
        for (int i = 0; i < 3 * sets; ++i)
            pieces.push_back(Add(EquipmentId::InvaderArmor, Grade::D, 1));
        CombinePopup& popup = Open(EquipmentSlot::Armor);
        // The lists start as empty vectors rather than unset values, because the loop below
        // appends to them through the optional.
        CombineMultipleEquipmentsResponse answer{.ResultCode = CombineMultipleEquipmentsResultCode::Success,
                                                 .ResultEquipments = std::vector<EquipmentData>{},
                                                 .RemovedEquipments = std::vector<EquipmentInstanceId>{},
                                                 .ResultGold = 0,
                                                 .ResultEquipmentElementArmor = 0,
                                                 .ResultEquipmentElementGloves = 0,
                                                 .ResultEquipmentElementShoes = 0,
                                                 .ResultEquipmentElementNecklace = 0,
                                                 .ResultEquipmentElementRing = 0,
                                                 .UpdatedAchievements = AchievementUpdates{}};
        for (int set = 0; set < sets; ++set) {
            // The first piece of each set survives with its id and level and only its grade rises;
            // the other two are removed. For the second set that keeps piece 3 and removes pieces
            // 4 and 5.
            EquipmentData combined = pieces[3 * set];
            combined.Grade = Grade::C;
            answer.ResultEquipments->push_back(combined);
            answer.RemovedEquipments->push_back(pieces[3 * set + 1].InstanceId);
            answer.RemovedEquipments->push_back(pieces[3 * set + 2].InstanceId);
        }
        Server.Operation = "CombineMultipleEquipments";
        // Counting starts afresh each round, as the same server serves both.
        Server.Sent = 0;
        Server.Body = ToJsonText(answer);
        popup._autoCombineButton->onClick().Invoke();
        AnswerRequests(Client);
        ASSERT_EQ(Server.Sent, 1);
        EXPECT_NE(Server.LastRequestBody.find(pieces[0].InstanceId.ToString()), std::string::npos);
        EXPECT_EQ(popup._resultPopup->IsActive(), sets == 1);
        EXPECT_EQ(Lobby->FindPopupOfKind(LobbySceneUIRoot::RewardDisplayerKind) != nullptr, sets > 1);
        EXPECT_EQ(popup.State(), CombinePopup::CombineState::TargetSelecting);
        // Two sets start as six pieces and lose four, leaving two cards.
        EXPECT_EQ(Grid(popup).size(), static_cast<std::size_t>(sets)) << "the combined pieces are left";
        EXPECT_TRUE(popup._autoCombineButton->IsEnabled());
        ExpectOnlyOfflineNotices();
        // The lobby is taken down before the next round replaces Data and opens another.
        DestroyLobby();
    }
}

// The first piece that alchemy takes, made by a combine, is offered alchemy once its result is dismissed; with another
// such piece already owned, nothing is offered.
TEST_F(CombineSelectionTest, TheFirstPieceAlchemyTakesIsOfferedAlchemy) {
    for (const bool ownsAnother : {false, true}) {
        SCOPED_TRACE(ownsAnother);
        Data = Player(5);
        // Copies, because the whole target is reused for the answer after more pieces have been
        // added and the lobby has been opened.
        const EquipmentData target = Add(EquipmentId::PredatorArmor, Grade::S3, 5);
        const EquipmentData source = Add(EquipmentId::InvaderArmor, Grade::S, 1);
        const EquipmentData second = Add(EquipmentId::GuardianArmor, Grade::S, 1);
        if (ownsAnother)
            Add(EquipmentId::PredatorGloves, Grade::SS, 1);
        CombinePopup& popup = Open(EquipmentSlot::Armor);
        Touch(popup, target.InstanceId);
        Touch(popup, source.InstanceId);
        Touch(popup, second.InstanceId);
        ASSERT_EQ(popup.State(), CombinePopup::CombineState::Source2Selected);
        // The server's answer is the target itself, same id and level, raised from S3 to SS.
        EquipmentData combined = target;
        combined.Grade = Grade::SS;
        Server.Operation = "CombineEquipment";
        Server.Sent = 0;
        Server.Body =
            ToJsonText(CombineEquipmentResponse{.ResultCode = CombineEquipmentResultCode::Success,
                                                .ResultEquipment = combined,
                                                .RemovedEquipments = std::vector{source.InstanceId, second.InstanceId},
                                                .ResultGold = 0,
                                                .EquipmentSlot = EquipmentSlot::Armor,
                                                .ResultEquipmentElements = 0,
                                                .EquipmentMaterialsGrade = Grade::S,
                                                .ResultEquipmentMaterials = 0,
                                                .UpdatedAchievements = AchievementUpdates{}});
        popup._combineButton->onClick().Invoke();
        AnswerRequests(Client);
        ASSERT_EQ(Server.Sent, 1);
        ASSERT_TRUE(popup._resultPopup->IsActive());
        EXPECT_EQ(popup._resultPopup->_gradeText->Text(), "Unique");
        // Dismissing the result is the step that leads to the offer, so the message is looked for
        // only after this tap and some time.
        popup._resultPopup->_closeScreen->onClick().Invoke();
        StepSeconds(0.3f);
        EXPECT_FALSE(popup._resultPopup->IsActive());
        const auto* message = UIProbe::Find("CommonPopup/_messageText");
        // The null check comes first because there may be no message at all. When another SS piece
        // is owned, either no message or one with a different text passes.
        EXPECT_EQ(message && UIProbe::TextOf(*message) == Localize("UI_ALCHEMY_UNLOCK_DESCRIPTION"), !ownsAnother);
        ExpectOnlyOfflineNotices();
        DestroyLobby();
    }
}

}  // namespace
}  // namespace Vexel
