/*
 * Tests the reward card, the popup that shows a list of rewards, and the small bubble that
 * explains a card when it is tapped. Most checks read the laid-out rectangles or the texts on
 * screen, so the layout must be updated or a frame stepped after a card changes and before it is
 * measured. Cards are set up again and again on the same object, which also shows that nothing of
 * the former kind stays behind. Popups close through frames, so the tests step some time before
 * they look for the result or open the next one.
 */
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/common/popups/RewardDisplayerPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class RewardTest : public UITest {
protected:
    RewardTest() { SampleData(); }

    // The card hangs directly under the root, without a popup around it. Each call makes another
    // card, so a test that wants to see one card change its kind has to keep the reference.
    RewardItemCard& Card() {
        auto& card = Resources.InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.SetParent(Root, Keep::Local);
        return card;
    }

    // The popup is handed the action that closes it, and passes on whether the closing is to be
    // skipped. The action holds a reference to the popup, so it is of use only while that popup
    // exists.
    RewardDisplayerPopup& Display(const std::vector<RewardItemData>& items) {
        auto& popup = Root->CreateAndAddPopup<RewardDisplayerPopup>(RewardDisplayerPopup::TEMPLATE_PATH, true, false);
        popup.Initialize(items, [this, &popup](bool skip) {
            Root->CloseAndDestroyPopup(
                popup, [] {}, skip);
        });
        return popup;
    }
};

// Amounts of 0 and 1 show no figure. Gold is shortened from 1000 on, to one decimal, so 1500 reads
// 1.5K, while gems are written out up to and including 100000; one more gives 100.001 thousand,
// shown as 100.0K.
TEST_F(RewardTest, ACardCountsAboveOneAndShortensGemsOnlyPastTheirThreshold) {
    const struct {
        RewardItemType Kind;
        std::int64_t Amount;
        std::string Shown;
    } cases[] = {
        {RewardItemType::Gold, 1, ""},
        {RewardItemType::Gold, 0, ""},
        {RewardItemType::Gold, 1000, "1.0K"},
        {RewardItemType::Gold, 1500, "1.5K"},
        {RewardItemType::Gem, 100000, "100000"},
        {RewardItemType::Gem, 100001, "100.0K"},
        {RewardItemType::Stamina, 2500000, "2.5M"},
    };
    RewardItemCard& card = Card();
    for (const auto& c : cases) {
        card.Initialize(c.Kind, c.Amount);
        EXPECT_EQ(card.AmountText(), c.Shown) << EnumName(c.Kind) << " " << c.Amount;
    }
    card.Initialize(RewardItemType::AttendancePoint, 3);
    EXPECT_FALSE(card.BackGround().IsActive()) << "attendance points have no frame";
}

// With no frame the picture fills the card unless it makes room: the amount must stand beside it, not on it, and a
// card taken back from the pool for a framed kind gets its whole face again.
TEST_F(RewardTest, AFramelessCardsAmountStandsClearOfItsPicture) {
    RewardItemCard& card = Card();
    // Gives two results: whether the amount is clear of the picture, and how wide the picture is.
    // The layout is brought up to date first, since the rectangles are read right after the card
    // was changed.
    const auto amountLeftOfPicture = [&] {
        Input.UpdateLayout();
        const Rect picture = dynamic_cast<Widget&>(*card.FindDescendant("_icon")).CanvasRect();
        auto& amount = dynamic_cast<Label&>(*card.FindDescendant("_text"));
        const Rect box = amount.CanvasRect();
        // The text is taken to end at the right edge of its box, so its left end is that edge less
        // the width of the arranged text. The box itself may be far wider than the figures in it.
        const float textLeft = box.XMax() - amount.Arranged().Size.X;
        // Clear means that the picture ends before the text begins, or that its lower edge is at
        // or above the top of the text box, with one unit of tolerance. Y grows upwards here.
        return std::pair{picture.XMax() <= textLeft || picture.YMin() >= box.YMax() - 1, picture.Width};
    };
    card.Initialize(RewardItemType::AttendancePoint, 10);
    const auto [clear, frameless] = amountLeftOfPicture();
    EXPECT_TRUE(clear);
    card.Initialize(RewardItemType::Gold, 5000);
    const auto [_, framed] = amountLeftOfPicture();
    // The same card, now with a frame, must have a wider picture again; had the narrowing stayed,
    // both widths would be equal.
    EXPECT_GT(framed, frameless);
}

// A small card is the large one drawn smaller: its picture and its marks keep their share of it, and the longest
// amounts stay inside it (small cards kept a large card's margins round a shrunken picture, the amount running out).
TEST_F(RewardTest, ASmallCardKeepsItsPictureAndMarksInProportionAndItsAmountInside) {
    RewardItemCard& card = Card();
    // Measures a part as fractions of the card, which makes cards of different sizes comparable.
    // On a card 150 wide, a part that starts 15 from the left and is 120 wide gives 0.1 and 0.8.
    const auto share = [&](const char* part) {
        Input.UpdateLayout();
        const Rect whole = card.CanvasRect();
        const Rect rect = dynamic_cast<Widget&>(*card.FindDescendant(part)).CanvasRect();
        return Rect{(rect.X - whole.X) / whole.Width, (rect.Y - whole.Y) / whole.Height, rect.Width / whole.Width,
                    rect.Height / whole.Height};
    };
    // The shares at the card's original size are the standard for the smaller ones. An S piece is
    // used because it has a rarity mark to measure as well.
    card.InitializeForEquipment(EquipmentId::TimeRulerArmor, Grade::S, 1);
    const Rect picture = share("_icon"), slot = share("_slotBackground"), mark = share("_rarityIcon");
    for (const float size : {150.0f, 100.0f, 80.0f}) {
        card.SetSize({size, size});
        for (const auto& [part, large] :
             {std::pair{"_icon", picture}, {"_slotBackground", slot}, {"_rarityIcon", mark}}) {
            const Rect small = share(part);
            EXPECT_NEAR(small.X, large.X, 0.01f) << part << " at " << size;
            EXPECT_NEAR(small.Y, large.Y, 0.01f) << part << " at " << size;
            EXPECT_NEAR(small.Width, large.Width, 0.01f) << part << " at " << size;
        }
        // 100000 is the largest amount of gems still written out, so its six figures are the
        // widest case; the gold amount covers the shortened form with a decimal.
        for (const auto& [kind, amount] :
             {std::pair{RewardItemType::Gem, std::int64_t{100000}}, {RewardItemType::Gold, std::int64_t{12500}}}) {
            card.Initialize(kind, amount);
            Input.UpdateLayout();
            auto& text = dynamic_cast<Label&>(*card.FindDescendant("_text"));
            // Overflows() alone would not tell where the box lies, so both corners of the label
            // are also checked against the card.
            EXPECT_FALSE(text.Overflows()) << text.Text() << " at " << size;
            EXPECT_TRUE(card.CanvasRect().Contains(text.CanvasRect().Min()) &&
                        card.CanvasRect().Contains(text.CanvasRect().Max()))
                << text.Text() << " at " << size;
        }
        // Back to the piece of equipment, because the next size measures its rarity mark again and
        // the card now shows gold.
        card.InitializeForEquipment(EquipmentId::TimeRulerArmor, Grade::S, 1);
    }
}

// On the small cards of reward rows the amount takes more of the card, so that a short figure reads at least as
// tall as a caption and two fifths of the card; it stood at a third of the card, too small to read on one of 70.
TEST_F(RewardTest, ASmallCardsAmountIsSizedToBeRead) {
    RewardItemCard& card = Card();
    card.Initialize(RewardItemType::Gold, 30);
    for (const float size : {70.0f, 90.0f, 110.0f}) {
        card.SetSize({size, size});
        Input.UpdateLayout();
        auto& text = dynamic_cast<Label&>(*card.FindDescendant("_text"));
        // The larger of the two limits counts: a card of 70 needs 30, as two fifths would be only
        // 28, while cards of 90 and 110 need 36 and 44.
        EXPECT_GE(text.Arranged().Size.Y, std::max(30.0f, 0.4f * size)) << "at " << size;
        EXPECT_TRUE(card.CanvasRect().Contains(text.CanvasRect().Min()) &&
                    card.CanvasRect().Contains(text.CanvasRect().Max()))
            << "at " << size;
    }
}

// One card goes from an S piece to a C piece. The second set-up has to take away both the glow and
// the mark that the first one added, so they are looked for on the whole screen and not only asked
// of the card.
TEST_F(RewardTest, TheGlowComesFromGradeAAndGoesBackToThePool) {
    RewardItemCard& card = Card();
    card.InitializeForEquipment(EquipmentId::TimeRulerArmor, Grade::S, 1);
    ASSERT_TRUE(card.HasGlow());
    EXPECT_EQ(card.AmountText(), "");
    EXPECT_TRUE(UIProbe::Find("_rarityIcon")) << "a special piece shows its mark";
    card.InitializeForEquipment(EquipmentId::PredatorArmor, Grade::C, 1);
    EXPECT_FALSE(card.HasGlow());
    EXPECT_FALSE(UIProbe::Find("_rarityIcon"));
    EXPECT_FALSE(UIProbe::Find(RewardItemCard::EFFECT_BACK));
}

TEST_F(RewardTest, TheGlowScalesWithTheCardWidthAlsoWhenTheCardIsSizedLater) {
    RewardItemCard& card = Card();
    card.InitializeForEquipment(EquipmentId::TimeRulerArmor, Grade::S, 1);
    // The pointer is taken before the card is resized, so the test shows that the glow already on
    // the card is rescaled. Half of 190 is 95, hence the scale of 0.5 below.
    Widget* glow = UIProbe::Find(RewardItemCard::EFFECT_FRONT);
    ASSERT_TRUE(glow);
    EXPECT_FLOAT_EQ(glow->LocalScale().X, 1) << "a 190-wide card shows its glow at full size";
    card.SetSize({95, 95});
    Step();
    EXPECT_FLOAT_EQ(glow->LocalScale().X, 0.5f);
    EXPECT_FLOAT_EQ(UIProbe::Find(RewardItemCard::EFFECT_BACK)->LocalScale().Y, 0.5f);
}

TEST_F(RewardTest, ACardWithoutATapActionIgnoresTapsAndStaysBright) {
    RewardItemCard& card = Card();
    card.Initialize(RewardItemType::Gold, 10);
    // Taken away after Initialize(), so that the card is first set up as usual and then loses its
    // tap.
    card.ChangeIconTouchAction(nullptr);
    Step();
    auto& button = static_cast<VexelButton&>(UIProbe::Get("_vexelButton"));
    EXPECT_FALSE(button.Interactable());
    // A clear colour means that the button over the card tints nothing, even though it is switched
    // off.
    EXPECT_EQ(button.GetColor(), Color::Clear);
    UIProbe::Tap(button);
    EXPECT_FALSE(Root->HasAnyPopup());
}

// The two gold entries stay apart, as one is a fixed sum and the other depends on hours of
// harvest, but three times the same hero becomes one card with the figure 3. That makes four
// cards: gold, harvested gold, gems, hero.
TEST_F(RewardTest, ABundleGivesOneCardPerEntryAndCountsRepeatedHeroes) {
    ItemWrapperStaticData bundle;
    bundle.Golds = 500;
    bundle.HarvestGoldsHours = 2;
    bundle.FreeGems = 20;
    bundle.HeroesToAcquire = {HeroType::Zavod, HeroType::Zavod, HeroType::Zavod};
    std::vector<RewardItemCard*> cards;
    RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(bundle, cards);
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0]->GetItemType(), ItemType::Gold);
    EXPECT_EQ(cards[0]->AmountText(), "500") << "the fixed amount first";
    EXPECT_EQ(cards[1]->GetItemType(), ItemType::Gold) << "then two hours of harvest";
    EXPECT_EQ(cards[2]->GetItemType(), ItemType::Gem);
    EXPECT_EQ(cards[3]->GetItemType(), ItemType::Zavod);
    EXPECT_EQ(cards[3]->AmountText(), "3");

    // A single card for the same bundle shows its gold, although the bundle holds more than one
    // thing.
    RewardItemCard& single = Card();
    single.InitializeForSingleItemInItemWrapperStaticData(bundle);
    EXPECT_EQ(single.GetItemType(), ItemType::Gold);
}

TEST_F(RewardTest, TheRewardPopupShowsAtMostTwentyFourCardsInTurn) {
    // 31 entries, of which the first has no amount. It is dropped with a warning that names its
    // index, 0, and from the 30 that remain only the first 24 get a card.
    std::vector<RewardItemData> items{RewardItemData::Create(RewardItemType::Gold, 0)};
    for (int i = 0; i < 30; ++i)
        items.push_back(RewardItemData::Create(i % 2 ? RewardItemType::Gem : RewardItemType::Gold, 100 + i));
    RewardDisplayerPopup& popup = Display(items);
    EXPECT_EQ(Logger.Lines(LogLevel::Warn),
              Lines{"RewardItemList 에 RewardItem.Amount[0] 값이 잘못됨. 양수여야 함. 무시합니다."});
    ASSERT_EQ(popup.DisplayedItems().size(), 24u);
    // The gold of 100 made by i = 0, which moves to the front because the entry before it was
    // dropped.
    EXPECT_EQ(popup.DisplayedItems()[0]->AmountText(), "100");
    // Cards that wait stand at 1.3 times their size and end at 1. The second card is read before
    // any frame has run, then again after half a second.
    EXPECT_EQ(popup.DisplayedItems()[1]->LocalScale(), (Vec2{1.3f, 1.3f})) << "waiting for its turn";
    StepSeconds(0.5f);
    EXPECT_EQ(popup.DisplayedItems()[1]->LocalScale(), (Vec2{1, 1}));
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "RewardDisplayerPopup.png");
    // A tap away from the cards closes the popup. The particles are counted before another frame
    // runs, since they must be given back with the tap itself and not when the popup has gone.
    UIProbe::TapAt({0, -900});
    EXPECT_EQ(popup.ParticleCount(), 0) << "the sparkles went back at once";
    StepSeconds(0.3f);
    EXPECT_FALSE(Root->HasAnyPopup());
}

// The cards stand in front of the dark background: a tap on one explains the item and leaves the rewards on screen.
TEST_F(RewardTest, ATapOnARewardCardExplainsItWithoutClosingThePopup) {
    RewardDisplayerPopup& popup = Display({RewardItemData::Create(RewardItemType::Gem, 50)});
    // Gives the card time to finish its entry before it is tapped.
    StepSeconds(1);
    UIProbe::Tap(*popup.DisplayedItems().front());
    ASSERT_TRUE(Root->OpenBriefPopup());
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_itemName")), "Gems");
    StepSeconds(0.3f);
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "RewardDisplayerPopupExplaining.png");
    // The explanation is a popup too, added behind the rewards in the list, so the front entry
    // must still be the reward popup.
    EXPECT_EQ(Root->Popups().front(), &popup) << "still open";
}

TEST_F(RewardTest, AShortListOfRewardsStandsInTheMiddleOfThePopup) {
    // Lists shorter than a row, a full row of four, and six, where a second row begins.
    for (const int count : {1, 2, 3, 4, 6}) {
        std::vector<RewardItemData> items;
        for (int i = 0; i < count; ++i)
            items.push_back(RewardItemData::Create(RewardItemType::Gold, 100 + i));
        RewardDisplayerPopup& popup = Display(items);
        StepSeconds(1);
        // Only the first row is measured: the middle between its first and last card must be the
        // middle of the canvas. With three cards these are 0 and 2, with six they are 0 and 3, and
        // with one card both are the same.
        const int firstRow = std::min(count, 4);
        const float left = popup.DisplayedItems().front()->CanvasRect().Center().X;
        const float right = popup.DisplayedItems()[static_cast<std::size_t>(firstRow - 1)]->CanvasRect().Center().X;
        EXPECT_NEAR((left + right) / 2, Root->CanvasRect().Center().X, 1) << count << " cards";
        // Each popup is closed and given time to go, so that the next count starts on an empty
        // screen.
        Root->CloseAndDestroyPopup(
            popup, [] {}, true);
        StepSeconds(0.3f);
    }
}

TEST_F(RewardTest, ATapOnACardExplainsItAboveItAndTheNextTouchClosesIt) {
    RewardItemCard& card = Card();
    card.Initialize(RewardItemType::Gold, 10);
    // The canvas reaches from -540 to 540, so a bubble centred over this card would stick out on
    // the left.
    card.SetAnchoredPosition({-480, 0});  // by the left edge
    StepSeconds(0.2f);
    UIProbe::Tap(card);
    BriefPopup* brief = Root->OpenBriefPopup();
    ASSERT_TRUE(brief);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_itemName")), "Gold");
    EXPECT_GT(brief->Bubble().LocalPosition().Y, 0) << "above the card";
    // The bubble's position is its middle, so half its width is taken off to get its left edge,
    // which has to meet the screen's edge.
    EXPECT_NEAR(brief->Bubble().LocalPosition().X - brief->Bubble().Size().X / 2, -540, 0.5f);
    // The tail is placed relative to the bubble. Were the bubble 600 wide, its middle would be at
    // -240 and the tail at -480 + 240 = -240 from there, right over the card.
    EXPECT_NEAR(brief->Tail().LocalPosition().X, -480 - brief->Bubble().LocalPosition().X, 0.5f)
        << "the tail still points at the card";
    // While the bubble is open, a touch on the card only closes it. Straight after the tap one
    // popup is still listed; it is gone after the next frame.
    UIProbe::Tap(card);
    EXPECT_EQ(Root->Popups().size(), 1u) << "a second one does not open";
    Step();
    EXPECT_FALSE(Root->HasAnyPopup());
}

// Near either edge the bubble is pushed back until its edge meets the screen's, and its tail moves the other way
// so that it still points at the card; over a card in the middle it stays centred with the tail where it was made.
TEST_F(RewardTest, TheBubbleStaysOnScreenAndItsTailKeepsPointingAtTheCard) {
    const struct {
        float CardX;
        float BubbleLeft;   // NaN: centred over the card
        float BubbleRight;  // NaN: centred over the card
    } cases[] = {
        {-480, -540, NAN},
        {0, NAN, NAN},
        {480, NAN, 540},
    };
    RewardItemCard& card = Card();
    card.Initialize(RewardItemType::Gem, 10);
    for (const auto& c : cases) {
        card.SetAnchoredPosition({c.CardX, 0});
        StepSeconds(0.2f);
        UIProbe::Tap(card);
        BriefPopup* brief = Root->OpenBriefPopup();
        ASSERT_TRUE(brief) << c.CardX;
        const float x = brief->Bubble().LocalPosition().X, halfWidth = brief->Bubble().Size().X / 2;
        // The case's NaN values choose the check: a given left edge first, then a given right
        // edge, and with neither the bubble must be centred over the card.
        if (!std::isnan(c.BubbleLeft))
            EXPECT_NEAR(x - halfWidth, c.BubbleLeft, 0.5f) << c.CardX;
        else if (!std::isnan(c.BubbleRight))
            EXPECT_NEAR(x + halfWidth, c.BubbleRight, 0.5f) << c.CardX;
        else
            EXPECT_NEAR(x, c.CardX, 0.5f) << c.CardX;
        EXPECT_NEAR(brief->Tail().LocalPosition().X, c.CardX - x, 0.5f) << "the tail points at the card, " << c.CardX;
        // Its middle is higher than half its own height, so even its lower edge lies above the
        // card's centre at 0.
        EXPECT_GT(brief->Bubble().LocalPosition().Y, brief->Bubble().Size().Y / 2) << "above the card, " << c.CardX;
        // The touch elsewhere closes the bubble, and the step lets it go, so that the next tap
        // opens a new one and does not merely close this one.
        UIProbe::TapAt({0, -900});
        Step();
        ASSERT_FALSE(Root->OpenBriefPopup()) << c.CardX;
    }
}

// Every hero, its data chips, every piece of equipment, the chips and materials of every slot, every supply box key,
// disguise kit and its points, sculpture and box that a card can show says what it is when tapped; before, such a
// card's tap opened nothing.
TEST_F(RewardTest, ATapOnAHeroEquipmentOrKeyCardNamesAndDescribesIt) {
    const auto& data = StaticDataRepository::Instance();
    // Names paired with the set-up to run later, on one shared card. The lambdas capture their ids
    // by value because the loop variables are gone by the time they are called.
    std::vector<std::pair<std::string, std::function<void(RewardItemCard&)>>> cards;
    for (const auto& [hero, row] : data.Heroes().HeroStaticDatas()) {
        cards.emplace_back(EnumName(hero),
                           [hero](RewardItemCard& card) { card.InitializeForCharacter(hero, Grade::C, 1); });
        cards.emplace_back(EnumName(hero) + " chips",
                           [hero](RewardItemCard& card) { card.InitializeForCharacterPromotionPoints(hero, 20); });
    }
    for (const auto& [equipment, row] : data.Equipments().Equipments())
        cards.emplace_back(EnumName(equipment),
                           [equipment](RewardItemCard& card) { card.InitializeForEquipment(equipment, Grade::B, 1); });
    for (const EquipmentSlot slot : GameConstants::VALID_EQUIPMENT_SLOTS)
        cards.emplace_back(EnumName(slot) + " chips",
                           [slot](RewardItemCard& card) { card.InitializeForEquipmentTicket(slot, 5); });
    for (const PackageBoxKey key : EnumValues<PackageBoxKey>())
        if (key != PackageBoxKey::Invalid)
            cards.emplace_back(EnumName(key), [key](RewardItemCard& card) { card.InitializeForPackageBoxKey(key, 2); });
    for (const EquipmentSlot slot : GameConstants::VALID_EQUIPMENT_SLOTS)
        cards.emplace_back(EnumName(slot) + " material",
                           [slot](RewardItemCard& card) { card.InitializeForEquipmentMaterial(slot, Grade::A, 3); });
    // A kit adds one card, and a second one for its points if an item type of that name exists.
    // The name is put together from the kit's own, so a kit added to the enum is covered without a
    // change here.
    for (const DisguiseKitId kit : EnumValues<DisguiseKitId>()) {
        if (kit == DisguiseKitId::Invalid)
            continue;
        cards.emplace_back(EnumName(kit), [kit](RewardItemCard& card) { card.InitializeForDisguiseKit(kit, 1); });
        // Only the kits that can be promoted have points.
        if (TryParseEnum<ItemType>(EnumName(kit) + "_PromotionPoint"))
            cards.emplace_back(EnumName(kit) + " points",
                               [kit](RewardItemCard& card) { card.InitializeForDisguiseKitPromotionPoint(kit, 10); });
    }
    // Whether a sculpture has a card is decided by its item type, whose name is the sculpture's
    // with Sculpture in front.
    for (const SculptureId sculpture : EnumValues<SculptureId>())
        if (TryParseEnum<ItemType>("Sculpture" + EnumName(sculpture)))
            cards.emplace_back(EnumName(sculpture) + " sculpture",
                               [sculpture](RewardItemCard& card) { card.InitializeForSculpture(sculpture, 4); });
    // The rate-up draws are shop products, not boxes a card shows.
    for (const PackageBoxId box : EnumValues<PackageBoxId>())
        if (box != PackageBoxId::Invalid && TryParseEnum<ItemType>(EnumName(box)))
            cards.emplace_back(EnumName(box), [box](RewardItemCard& card) { card.InitializeForPackageBox(box, 1); });
    RewardItemCard& card = Card();
    // The name goes into each message, as a failure would otherwise not tell which of the many
    // cards it was.
    for (const auto& [name, setUp] : cards) {
        setUp(card);
        StepSeconds(0.2f);
        UIProbe::Tap(card);
        ASSERT_TRUE(Root->OpenBriefPopup()) << name;
        EXPECT_NE(UIProbe::TextOf(UIProbe::Get("_itemName")), "") << name;
        EXPECT_NE(UIProbe::TextOf(UIProbe::Get("_itemDescription")), "") << name;
        EXPECT_EQ(UIProbe::FindRawKeys(), std::vector<std::string>{}) << name;
        // The second tap closes the explanation and the step completes it. Without them the next
        // card's tap would meet an open bubble.
        UIProbe::Tap(card);
        Step();
    }
}

}  // namespace
}  // namespace Vexel
