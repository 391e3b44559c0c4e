// The alchemy screens: materials picked into their slots, the chance they give and the tier chances of a roll.
#include <set>

#include "base/Clock.h"
#include "base/JsonBinding.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/alchemy/AlchemizeEquipmentPopup.h"
#include "client/ui/lobby/avatar/alchemy/ChangeAlchemyAdditionalEffectParameterPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Recipe.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "network/api/Http.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using namespace Shared;

class AlchemyTest : public LobbyFixture {
protected:
    AlchemyTest() {
        RegisterAvatarFeature(Features, Resources);
        UserGameData data = Player(5);
        AddMainHero(data);
        Target = Add(data, EquipmentId::PredatorArmor, Grade::SS);
        Target.AlchemyData = AlchemyData{.Grade = AlchemyGrade::C};
        Target.AlchemyData->AdditionalEffectParametersByGrade.Set(AlchemyGrade::C, 120);
        data.Equipments.Set(Target.InstanceId, Target);
        // Plain armours are worth 40 points at S1, 20 at A and 5 at D.
        for (const Grade grade : {Grade::S1, Grade::S1, Grade::A, Grade::D, Grade::D})
            Materials.push_back(Add(data, EquipmentId::InvaderArmor, grade));
        Worn = Add(data, EquipmentId::InvaderArmor, Grade::S3);
        data.EquipmentSlots.Set(EquipmentSlot::Armor, Worn.InstanceId);
        OpenLobby(data);
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
    }

    EquipmentData Add(UserGameData& data, EquipmentId id, Grade grade) const {
        const EquipmentData piece{.InstanceId = EquipmentInstanceId::CreateNew(),
                                  .EquipmentId = id,
                                  .Grade = grade,
                                  .Level = 1,
                                  .CreateAt = Services.UtcNow()};
        data.Equipments.Add(piece.InstanceId, piece);
        return piece;
    }

    AlchemizeEquipmentPopup& OpenAlchemy() {
        AddAlchemizeEquipmentPopup(*Lobby, *Page, Target, {});
        auto* popup = Lobby->OpenPopupOfKind<AlchemizeEquipmentPopup>(AlchemizeEquipmentPopup::Kind);
        EXPECT_TRUE(popup);
        return *popup;
    }

    void Toggle(AlchemyMaterialPicker& picker, const EquipmentData& piece) const {
        picker.UpdateAlchemyMaterialEquipments(piece, Page->EquipmentInventory());
    }

    static std::vector<EquipmentInstanceId> Ids(std::initializer_list<EquipmentData> pieces) {
        std::vector<EquipmentInstanceId> ids;
        for (const EquipmentData& piece : pieces)
            ids.push_back(piece.InstanceId);
        return ids;
    }

    AvatarPage* Page = nullptr;
    EquipmentData Target;
    EquipmentData Worn;
    std::vector<EquipmentData> Materials;
};

// Once the player no longer owns a piece that alchemy takes (the SS piece combined away, say), the detail popup drawn
// again for another piece hides its alchemy toggle and leaves it without the tap that switched the groups.
TEST_F(AlchemyTest, TheDetailPopupDrawnAgainWithoutAnAlchemyPieceKeepsNoAlchemyToggle) {
    const EquipmentDetailTarget shown{.TargetHero = Lobby->PlayerData().SelectedHero, .Equipment = Target};
    AddOrUpdateEquipmentCardDetailPopup(*Lobby, *Page, shown);
    auto* popup = Lobby->OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->_alchemyToggleButton->IsActive());
    ASSERT_TRUE(popup->_alchemyToggleButton->Interactable());
    ASSERT_FALSE(popup->_alchemyToggleButton->onClick().IsEmpty());

    Lobby->MutablePlayerData().Equipments.Remove(Target.InstanceId);
    AddOrUpdateEquipmentCardDetailPopup(*Lobby, *Page,
                                        {.TargetHero = Lobby->PlayerData().SelectedHero, .Equipment = Materials[0]});
    ASSERT_EQ(Lobby->OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind), popup);
    EXPECT_FALSE(popup->_alchemyToggleButton->IsActive());
    EXPECT_FALSE(popup->_alchemyToggleButton->Interactable());
    EXPECT_TRUE(popup->_alchemyToggleButton->onClick().IsEmpty());
    EXPECT_TRUE(popup->_gradeEffectGroup->IsActive());
}

TEST_F(AlchemyTest, AFourthPickTakesTheLastSlotAndAPickedPieceLeavesOnASecondTap) {
    AlchemyMaterialPicker& picker = OpenAlchemy().Materials();
    for (int i = 0; i < 3; ++i)
        Toggle(picker, Materials[static_cast<std::size_t>(i)]);
    Toggle(picker, Materials[3]);
    EXPECT_EQ(picker.MaterialIds(), Ids({Materials[0], Materials[1], Materials[3]}));
    // A record of the same piece from elsewhere is the same piece.
    EquipmentData copy = Materials[1];
    Toggle(picker, copy);
    EXPECT_EQ(picker.MaterialIds(), Ids({Materials[0], Materials[3]}));
    auto& popup = *Lobby->OpenPopupOfKind<AlchemizeEquipmentPopup>(AlchemizeEquipmentPopup::Kind);
    EXPECT_FALSE(popup._focusingIndicators[0]->IsActive());
    EXPECT_TRUE(popup._focusingIndicators[1]->IsActive());
    EXPECT_FALSE(popup._focusingIndicators[2]->IsActive());
}

TEST_F(AlchemyTest, TheTargetAndAWornPieceAreNoMaterials) {
    AlchemizeEquipmentPopup& popup = OpenAlchemy();
    Toggle(popup.Materials(), Target);
    Toggle(popup.Materials(), Worn);
    EXPECT_TRUE(popup.Materials().MaterialIds().empty());
    // The target leads the list, marked; the worn piece is darkened.
    const std::vector<EquipmentCardButton*>& cards = popup.Materials().CandidateCards();
    const auto cardOf = [&cards](const EquipmentData& piece) {
        return *std::ranges::find_if(cards, [&piece](const EquipmentCardButton* card) {
            return card->EquipmentData()->InstanceId == piece.InstanceId;
        });
    };
    EXPECT_EQ(cardOf(Target)->SiblingIndex(), 0);
    EXPECT_TRUE(cardOf(Target)->IsDark());
    EXPECT_TRUE(cardOf(Worn)->IsDark());
    EXPECT_FALSE(cardOf(Materials[0])->IsDark());
    EXPECT_EQ(popup._probabilityPercentageText->Text(), "0.00%");
    EXPECT_FALSE(popup._alchemizeButton->Interactable());
}

// From alchemy grade C success is sure at 200 points.
TEST_F(AlchemyTest, TheChanceIsThePointsOverTheGuaranteedPointWithItsGlow) {
    const struct {
        std::vector<std::size_t> Picks;
        const char* Text;
        const char* Clip;
    } cases[] = {
        {{0, 1}, "40.00%", "Green"},  // exactly 0.4 is still green
        {{0, 1, 2}, "50.00%", "Blue"},
        {{3}, "2.50%", "Green"},
    };
    for (const auto& c : cases) {
        AlchemizeEquipmentPopup& popup = OpenAlchemy();
        for (const std::size_t pick : c.Picks)
            Toggle(popup.Materials(), Materials[pick]);
        EXPECT_EQ(popup._probabilityPercentageText->Text(), c.Text);
        EXPECT_TRUE(popup._alchemizeButton->Interactable());
        EXPECT_EQ(popup._backgroundEffect->GetRig().CurrentAnimation(0)->Name, c.Clip);
        popup.Close(true);
        Step(2);
    }
    const struct {
        float Probability;
        const char* Clip;
    } edges[] = {{0.65f, "Blue"}, {0.66f, "Purple"}, {0.9f, "Purple"}, {0.91f, "Gold"}, {1.2f, "Gold"}};
    for (const auto& e : edges)
        EXPECT_STREQ(AlchemizeEquipmentPopup::BackgroundEffectOf(e.Probability), e.Clip) << e.Probability;
    EXPECT_EQ(AlchemizeEquipmentPopup::BackgroundEffectOf(0), nullptr);
}

// The glow behind the chance changes colour with it, and with no chance there is none to see: the stand-in has a
// picture for each clip the popup plays, and an empty rig shows only clear layers.
TEST_F(AlchemyTest, EachGlowOfTheChanceHasAPictureOfItsOwn) {
    const CatalogEntry* entry =
        AssetLibrary::Current().GetCatalog().Find(AlchemizeEquipmentPopup::BACKGROUND_EFFECT_PATH);
    ASSERT_NE(entry, nullptr);
    const RecipePart root = ParseRecipe(entry->Recipe, AlchemizeEquipmentPopup::BACKGROUND_EFFECT_PATH).front();
    for (const Art::PictureLayer& layer : root.Picture.Layers)
        EXPECT_EQ(layer.Opacity, 0);
    std::set<std::string> clips;
    for (const float chance : {0.2f, 0.5f, 0.8f, 1.0f}) {
        const char* clip = AlchemizeEquipmentPopup::BackgroundEffectOf(chance);
        clips.insert(clip);
        ASSERT_TRUE(root.ClipLooks.contains(clip)) << clip;
        EXPECT_GT(root.ClipLooks.at(clip).Picture.Layers.at(0).Opacity, 0) << clip;
    }
    EXPECT_EQ(clips.size(), 4u);
}

// Answers alchemy attempts with the answer it holds, and keeps what was asked.
struct Alchemist final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("AlchemizeEquipment") == std::string::npos)
            throw HttpRequestException("offline");
        ++Sent;
        Asked = request.Body;
        co_return HttpResponse{.Body = ToJsonText(Answer)};
    }
    AlchemizeEquipmentResponse Answer;
    std::string Asked;
    int Sent = 0;
};

// An attempt spends the chosen materials whether it succeeds or not; the screen then offers the next grade, and once
// the piece has reached grade A it closes when the player dismisses the result.
TEST_F(AlchemyTest, AnAttemptsAnswerOffersTheNextGradeOrClosesTheScreenAtTheTop) {
    const struct {
        AlchemyGrade From;
        bool HasSucceeded;
        bool StaysOpen;
    } cases[] = {{AlchemyGrade::C, true, true}, {AlchemyGrade::C, false, true}, {AlchemyGrade::B, true, false}};
    // The piece whose answer is shown again is marked seen, which the game service keeps.
    const ClientSettings settings;
    GameService game{GameServiceDevice{.Settings = &settings}};
    // One client for every case: the page redraws from its cached data.
    Alchemist server;
    ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    const UserGameData start = Lobby->PlayerData();
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1}", c.From, c.HasSucceeded));
        Target.AlchemyData->Grade = c.From;
        UserGameData data = start;
        data.Equipments.Set(Target.InstanceId, Target);
        client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
        Page->Refresh(false);
        server.Sent = 0;
        EquipmentData after = Target;
        if (c.HasSucceeded) {
            after.AlchemyData->Grade = static_cast<AlchemyGrade>(static_cast<int>(c.From) + 1);
            after.AlchemyData->AdditionalEffectParametersByGrade.Set(after.AlchemyData->Grade, 150);
        }
        server.Answer = {.ResultCode = AlchemizeEquipmentResultCode::Success,
                         .HasSucceeded = c.HasSucceeded,
                         .ResultEquipment = after,
                         .RemovedEquipmentIds = Ids({Materials[0]}),
                         .ResultGolds = Lobby->PlayerData().Gold,
                         .EquipmentSlot = EquipmentSlot::Armor,
                         .ResultEquipmentElements = 0,
                         .UpdatedAchievements = AchievementUpdates{}};
        AlchemizeEquipmentPopup& popup = OpenAlchemy();
        Toggle(popup.Materials(), Materials[0]);
        popup.RequestAlchemizeEquipment();
        EXPECT_FALSE(popup._alchemizeButton->Interactable()) << "one attempt until the answer";
        AnswerRequests(client);
        ASSERT_EQ(server.Sent, 1);
        EXPECT_NE(server.Asked.find(Format(R"("MaterialEquipmentIds":["{0}"])", Materials[0].InstanceId.ToString())),
                  std::string::npos)
            << server.Asked;
        AlchemizeEquipmentResultPopup& result = *popup._alchemizeEquipmentResultPopup;
        ASSERT_TRUE(result.IsActive());
        EXPECT_EQ(result._failedText->IsActive(), !c.HasSucceeded);
        EXPECT_TRUE(popup.Materials().MaterialIds().empty()) << "the slots are emptied";
        EXPECT_EQ(popup._probabilityPercentageText->Text(), "0.00%");
        result._closeScreen->onClick().Invoke();
        StepSeconds(1);
        EXPECT_EQ(Lobby->OpenPopupOfKind<AlchemizeEquipmentPopup>(AlchemizeEquipmentPopup::Kind) != nullptr,
                  c.StaysOpen);
        if (c.StaysOpen) {
            EXPECT_TRUE(popup._successAlchemyGradeDisplayer->IsActive()) << "the next grade is offered";
        }
        Lobby->ClosePopupOfKind(AlchemizeEquipmentPopup::TEMPLATE_PATH, true);
        Step();
    }
    // The page reads the client's data, which goes with the client.
    DestroyLobby();
}

// Answers a change of an additional effect with the piece it holds, counting the requests.
struct EffectRoller final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        if (request.Url.ToString().find("ChangeAlchemyAdditionalEffectParameter") == std::string::npos)
            throw HttpRequestException("offline");
        ++Sent;
        co_return HttpResponse{.Body = ToJsonText(Answer)};
    }
    ChangeAlchemyAdditionalEffectParameterResponse Answer;
    int Sent = 0;
};

// A change shows the value before and the value rolled, the screen and the detail popup behind take the new value,
// and the screen stays open for the next change with its slots emptied.
TEST_F(AlchemyTest, AChangeShowsTheOldAndTheNewValueAndStaysOpen) {
    EffectRoller server;
    EquipmentData after = Target;
    after.AlchemyData->AdditionalEffectParametersByGrade.Set(AlchemyGrade::C, 190);
    server.Answer = {.ResultCode = ChangeAlchemyAdditionalEffectParameterResultCode::Success,
                     .ResultEquipment = after,
                     .RemovedEquipmentIds = Ids({Materials[0]}),
                     .ResultGolds = Lobby->PlayerData().Gold,
                     .EquipmentSlot = EquipmentSlot::Armor,
                     .ResultEquipmentElements = 0,
                     .UpdatedAchievements = AchievementUpdates{}};
    const ClientSettings settings;
    GameService game{GameServiceDevice{.Settings = &settings}};
    ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient client;
    client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &clock});
    client.CS().SetSessionInfo(1234, "GV_a", "token");
    client.CS().ReplaceCache(std::make_unique<UserGameData>(Lobby->PlayerData()), std::nullopt, std::nullopt, 100);
    Page->Refresh(false);

    std::optional<float> redrawn;
    AddChangeAlchemyAdditionalEffectParameterPopup(
        *Lobby, *Page, AlchemyGrade::C, Target, [&redrawn](const EquipmentData& piece) {
            redrawn = *piece.AlchemyData->AdditionalEffectParametersByGrade.Find(AlchemyGrade::C);
        });
    auto& popup = *Lobby->OpenPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
        ChangeAlchemyAdditionalEffectParameterPopup::Kind);
    const auto& parameters = StaticDataRepository::Instance().Alchemies().GetAlchemyAdditionalEffectParameters(
        AlchemyAdditionalEffectType::MaxHp, AlchemyGrade::C);
    EXPECT_EQ(popup._targetAlchemyAdditionalEffectDisplayer->_descriptionText->Text(), parameters.GetDescription(120));
    Toggle(popup.Materials(), Materials[0]);
    popup.RequestChangeAlchemyAdditionalEffectParameter();
    AnswerRequests(client);
    ASSERT_EQ(server.Sent, 1);
    EXPECT_EQ(redrawn, 190);
    const ChangeAlchemyAdditionalEffectParameterResultPopup& result =
        *popup._changeAlchemyAdditionalEffectParameterResultPopup;
    ASSERT_TRUE(result.IsActive());
    EXPECT_EQ(result._oldAlchemyAdditionalEffectDisplayer->_descriptionText->Text(), parameters.GetDescription(120));
    EXPECT_EQ(result._newAlchemyAdditionalEffectDisplayer->_descriptionText->Text(), parameters.GetDescription(190));
    EXPECT_EQ(popup._targetAlchemyAdditionalEffectDisplayer->_descriptionText->Text(), parameters.GetDescription(190));
    EXPECT_TRUE(popup.Materials().MaterialIds().empty());
    EXPECT_FALSE(popup._changeButton->Interactable());
    result._closeScreen->onClick().Invoke();
    StepSeconds(1);
    EXPECT_FALSE(result.IsActive());
    EXPECT_TRUE(Lobby->OpenPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
        ChangeAlchemyAdditionalEffectParameterPopup::Kind));
    // The page reads the client's data, which goes with the client.
    DestroyLobby();
}

TEST_F(AlchemyTest, AFailedAttemptShowsTheFailureWithoutTheWipe) {
    AlchemizeEquipmentPopup& popup = OpenAlchemy();
    AlchemizeEquipmentResultPopup& result = *popup._alchemizeEquipmentResultPopup;
    result.Initialize([] {}, Target, false);
    EXPECT_TRUE(result._failedText->IsActive());
    EXPECT_FALSE(result._newAlchemyEffectDisplayer->IsActive());
    EXPECT_EQ(result._lineGlow->GetColor(), (Color{1, 0, 0, 1}));
    StepSeconds(1.5f);
    EXPECT_FALSE(result._whiteBlinkScreen->IsActive());
    EXPECT_FALSE(result._whiteWipeEffect->IsActive());
    result.Initialize([] {}, Target, true);
    StepSeconds(1.5f);
    EXPECT_TRUE(result._whiteWipeEffect->IsActive());
}

// The tap closes the outcome wherever it lands, so the words that ask for it stand just below the outcome's panel,
// over none of the alchemy screen's buttons, which the tap does not reach.
TEST_F(AlchemyTest, TheWordsAskingForTheTapStandUnderTheOutcomeClearOfTheButtonsBehind) {
    AlchemizeEquipmentPopup& popup = OpenAlchemy();
    AlchemizeEquipmentResultPopup& result = *popup._alchemizeEquipmentResultPopup;
    for (const bool succeeded : {true, false}) {
        SCOPED_TRACE(succeeded);
        result.SetActive(true);
        result.Initialize([] {}, Target, succeeded);
        StepSeconds(1.5f);
        EXPECT_EQ(result._closeScreenText->Text(), Localize("UI_TOUCH_TO_CONTINUE"));
        const Rect words = result._closeScreenText->CanvasRect();
        const auto* panel = dynamic_cast<const Widget*>(result._gradeText->Parent());
        ASSERT_TRUE(panel);
        EXPECT_LE(words.YMax(), panel->CanvasRect().YMin());
        EXPECT_GE(words.YMin(), result.CanvasRect().YMin());
        for (const VexelButton* button : {popup._clearButton, popup._alchemizeButton})
            EXPECT_FALSE(words.Overlaps(button->CanvasRect())) << button->Name();
    }
}

TEST_F(AlchemyTest, TheTierChancesFollowThePointsOverTheTopTierPoint) {
    AddChangeAlchemyAdditionalEffectParameterPopup(*Lobby, *Page, AlchemyGrade::C, Target, {});
    auto& popup = *Lobby->OpenPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
        ChangeAlchemyAdditionalEffectParameterPopup::Kind);
    const auto chances = [&popup] {
        std::vector<std::string> texts;
        for (const AlchemyAdditionalEffectDisplayer* row : popup._candidateAlchemyAdditionalEffectsDisplayers)
            texts.push_back(row->_probabilityText->Text());
        return texts;
    };
    // No points: the first row of the table, Tier4 certain; the last displayer shows Tier4.
    EXPECT_EQ(chances(), (std::vector<std::string>{"0%", "0%", "0%", "100%"}));
    EXPECT_FALSE(popup._topTierProbabilityMaxTag->IsActive());
    EXPECT_FALSE(popup._changeButton->Interactable());
    // 85 of the 150 top-tier points: 0.567, a 0.267 share of the way from the table's row at 0.5 to the one at 0.75.
    Toggle(popup.Materials(), Materials[0]);
    Toggle(popup.Materials(), Materials[1]);
    Toggle(popup.Materials(), Materials[3]);
    EXPECT_EQ(chances(), (std::vector<std::string>{"9%", "29%", "37.33%", "24.67%"}));
    EXPECT_TRUE(popup._changeButton->Interactable());
    Toggle(popup.Materials(), Materials[2]);
    Toggle(popup.Materials(), Materials[4]);
    // With the four slots full, the fifth pick takes the last one.
    EXPECT_EQ(popup.Materials().MaterialIds(), Ids({Materials[0], Materials[1], Materials[3], Materials[4]}));
}

// Each tier's chance stands on a bar of its own, and the heading over the tiers starts where the one over the current
// effect does, with the MAX tag beside it or not.
TEST_F(AlchemyTest, TheTierChancesStandOnBarsUnderAHeadingInLineWithTheOneAbove) {
    AddChangeAlchemyAdditionalEffectParameterPopup(*Lobby, *Page, AlchemyGrade::C, Target, {});
    auto& popup = *Lobby->OpenPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
        ChangeAlchemyAdditionalEffectParameterPopup::Kind);
    for (const AlchemyAdditionalEffectDisplayer* row : popup._candidateAlchemyAdditionalEffectsDisplayers) {
        ASSERT_TRUE(row->_probabilitySlider->IsActiveInHierarchy());
        EXPECT_TRUE(row->_probabilitySlider->GetShape().has_value());
        EXPECT_TRUE(row->_probabilitySlider->FillImage().GetShape().has_value());
    }
    for (const bool max : {false, true}) {
        SCOPED_TRACE(max);
        popup._topTierProbabilityMaxTag->SetActive(max);
        StepSeconds(0.1f);
        EXPECT_NEAR(popup._candidateAlchemyAdditionalEffectsText->CanvasRect().X,
                    popup._targetAlchemyAdditionalEffectText->CanvasRect().X, 1);
    }
}

TEST_F(AlchemyTest, AGradeNotReachedShowsLockedAndRefusesMaterials) {
    AddChangeAlchemyAdditionalEffectParameterPopup(*Lobby, *Page, AlchemyGrade::B, Target, {});
    auto& popup = *Lobby->OpenPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
        ChangeAlchemyAdditionalEffectParameterPopup::Kind);
    EXPECT_EQ(popup._targetAlchemyAdditionalEffectDisplayer->_descriptionText->Text(),
              "Opens when this alchemy grade is reached");
    Toggle(popup.Materials(), Materials[0]);
    EXPECT_TRUE(popup.Materials().MaterialIds().empty());
    EXPECT_EQ(Lobby->Popups().back()->Name(), "Commons/Popups/CommonPopup");
}

// An alchemy grade with no guaranteed top-tier point takes no materials; its screen opens with the chances of no
// points instead of failing on the missing point.
TEST_F(AlchemyTest, AGradeWithoutATopTierPointOpensAtNoPointsAndRefusesMaterials) {
    EditedSampleData edited;
    edited.Sheets.RemoveRow("GuaranteedTopTierAlchemyPoints",
                            edited.Sheets.FindRow("GuaranteedTopTierAlchemyPoints", "AlchemyGrade", "C"));
    edited.Load();
    AddChangeAlchemyAdditionalEffectParameterPopup(*Lobby, *Page, AlchemyGrade::C, Target, {});
    auto* popup = Lobby->OpenPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
        ChangeAlchemyAdditionalEffectParameterPopup::Kind);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->_candidateAlchemyAdditionalEffectsDisplayers.back()->_probabilityText->Text(), "100%");
    EXPECT_FALSE(popup->_topTierProbabilityMaxTag->IsActive());
    EXPECT_FALSE(popup->_changeButton->Interactable());
    Toggle(popup->Materials(), Materials[0]);
    EXPECT_TRUE(popup->Materials().MaterialIds().empty());
    EXPECT_EQ(Lobby->Popups().back()->Name(), "Commons/Popups/CommonPopup");
}

TEST_F(AlchemyTest, APieceThatAlchemyCannotTakeGetsANotice) {
    AddAlchemizeEquipmentPopup(*Lobby, *Page, Materials[0], {});
    EXPECT_FALSE(Lobby->FindPopupOfKind(AlchemizeEquipmentPopup::Kind));
    EXPECT_EQ(Lobby->Popups().back()->Name(), "Commons/Popups/CommonPopup");
}

// A card shows its piece's alchemy stars from grade C; each grade plays its own clip, in step with the other cards.
TEST_F(AlchemyTest, EachAlchemyGradeLoopsItsOwnStarsOnTheCardAndAGradeAboveAIsRefused) {
    const struct {
        AlchemyGrade Grade;
        const char* Clip;
        bool Shown;
    } cases[] = {{AlchemyGrade::D, "Empty", false},
                 {AlchemyGrade::C, "SparklingGold", true},
                 {AlchemyGrade::B, "Red", true},
                 {AlchemyGrade::A, "Pink", true}};
    // The cards alone, where the picture shows them.
    Lobby->Destroy();
    Lobby = nullptr;
    Widget& row = Root->AddChild<Widget>("Cards");
    row.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 24, .Horizontal = Align::Center});
    row.SetSize({1000, 260});
    const EquipmentStaticData& armor = StaticDataRepository::Instance().Equipments().Get(Target.EquipmentId);
    StepSeconds(0.7f);
    for (const auto& c : cases) {
        auto& card =
            ResourcePool::Instance().InstantiateFromResource<EquipmentCardButton>(EquipmentCardButton::TEMPLATE_PATH);
        card.SetParent(&row, Keep::Local);
        EquipmentData piece = Target;
        piece.AlchemyData = AlchemyData{.Grade = c.Grade};
        card.Initialize(armor, piece, false, true, {});
        const TrackEntry* track = card._alchemyGradeDisplayer->_star->GetRig().GetCurrent(0);
        ASSERT_TRUE(track && track->Clip) << EnumName(c.Grade);
        EXPECT_EQ(track->Clip->Name, c.Clip);
        EXPECT_TRUE(track->Loop);
        EXPECT_FLOAT_EQ(track->TrackTime, GameTime::Now()) << "every card's stars twinkle together";
        EXPECT_EQ(card._alchemyGradeDisplayer->IsActive(), c.Shown) << EnumName(c.Grade);
    }
    Step();
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "AlchemyGradeCards.png");

    AlchemyGradeDisplayer& stars = Root->AddChild<AlchemyGradeDisplayer>("Stars");
    try {
        stars.Initialize(static_cast<AlchemyGrade>(4));
        ADD_FAILURE() << "a fifth alchemy grade was shown";
    } catch (const NotImplementedException& error) {
        EXPECT_EQ(std::string(error.what()), "연금술 등급 4가 구현되지 않았습니다.");
    }
}

}  // namespace
}  // namespace Vexel
