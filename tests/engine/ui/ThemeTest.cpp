/*
 * Builds a whole screen from the theme's widgets on the fixture's canvas and checks its layout,
 * its painted pixels and its taps; further tests cover wrapped text and grade colours.
 * SampleScreen adds the widgets to the canvas and keeps references and pointers through which the
 * tests reach them. Positions and line counts are read only after RebuildLayout has arranged the
 * canvas.
 */
#include "engine/support/Pictures.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Themed = UIFixture;

// A screen such as the lobby shows: a panel with a title, a list of cards and the two kinds of button.
struct SampleScreen {
    explicit SampleScreen(Canvas& canvas)
        : Backdrop(Theme::AddBackdrop(canvas, "Backdrop")), Panel(Theme::AddPanel(canvas, "Panel")) {
        canvas.SetChildLayout(
            {.Kind = LayoutKind::Column, .Padding = Theme::ScreenMargin, .Horizontal = Align::Stretch});
        Theme::AddTitle(Panel, "Title", "Heroes");
        Theme::AddText(Panel, "Intro",
                       "Pick a hero for the <color=#ffd54a>next run</color>. 다음 판에 나설 영웅을 고르세요.");
        Widget& cards = Theme::AddRow(Panel, "Cards");
        for (int rank = 0; rank < 4; ++rank) {
            Button& card = Theme::AddCard(cards, "Card" + std::to_string(rank), Theme::GradeColor(rank));
            Theme::AddText(card, "Name", "Knight " + std::to_string(rank + 1), Theme::CaptionText());
        }
        List = &Theme::AddList(Panel, "List");
        List->SetHeight(420);
        // Six rows of 90 make 540, more than the list's height of 420, so the content outgrows its
        // view and the overflow check must still find nothing to report.
        for (int i = 0; i < 6; ++i)
            Theme::AddText(List->Content(), "Item", "Stage " + std::to_string(i + 1)).SetHeight(90);
        Widget& buttons = Theme::AddRow(Panel, "Buttons");
        Secondary = &Theme::AddSecondaryButton(buttons, "Back", "Back");
        Primary = &Theme::AddPrimaryButton(buttons, "Start", "Start");
        Theme::AddIconWithAmount(Panel, "Gold", nullptr, "12,345");
    }

    // Members are initialised in the order declared here, so the backdrop joins the canvas before
    // the panel; swapping the two would swap the children.
    Image& Backdrop;
    Image& Panel;
    ScrollView* List;
    Theme::ThemedButton* Secondary;
    Theme::ThemedButton* Primary;
};

TEST_F(Themed, ScreenFromTheVocabularyFitsAndIsNamedByField) {
    SampleScreen screen(_canvas);
    _canvas.RebuildLayout();
    EXPECT_EQ(UIProbe::FindOverflows(), Lines{});
    // The button sits in the row "Buttons" inside the panel, so the path finds it with that row
    // left out.
    EXPECT_EQ(UIProbe::Find("Panel/Start"), screen.Primary);
    EXPECT_EQ(UIProbe::TextOf(*screen.Primary), "Start");
    EXPECT_GE(screen.Primary->Size().Y, Theme::ButtonHeight);

    DrawList list(Viewport{540, 960});
    _ui.Draw(list);
    const Bitmap picture = Rasterize(list);
    KeepPicture(picture, "theme");
    // The primary button is warm and bright, the backdrop dark.
    const Vec2 button = list.Output().ToOutput(screen.Primary->CanvasRect().Center() + Vec2{0, 30});
    // The viewport shows the canvas at half size, so the 30 units added to the centre come to 15
    // pixels here.
    const Pixel face = picture.At(static_cast<int>(button.X), static_cast<int>(button.Y));
    EXPECT_GT(face.R, 200);
    // White would pass the check on red alone; the gap to blue is what makes the colour warm.
    EXPECT_GT(face.R, face.B + 80);
    const Pixel corner = picture.At(2, 2);
    EXPECT_LT(corner.R + corner.G + corner.B, 150);
}

TEST_F(Themed, DisabledButtonLooksGreyAndDoesNotClick) {
    SampleScreen screen(_canvas);
    int clicks = 0;
    screen.Primary->SetOnClick([&] { ++clicks; });
    screen.Primary->SetInteractable(false);
    EXPECT_EQ(screen.Primary->GetShape()->Top, Theme::DisabledButtonShape().Top);
    UIProbe::Tap(*screen.Primary);
    EXPECT_EQ(clicks, 0);
    // The same tap must count once the button is enabled again, or a tap that merely missed it
    // would also have left the count at 0.
    screen.Primary->SetInteractable(true);
    UIProbe::Tap(*screen.Primary);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Themed, KoreanJapaneseThaiAndEnglishWrapInsideTheirBoxesWithColourTags) {
    Image& panel = Theme::AddPanel(_canvas, "Panel");
    panel.SetWidth(560);
    std::vector<Label*> labels;
    for (const char* text : {
             "Defeat the <color=#ff4f6e>boss</color> before the time runs out to win <#ffd54a>500 gold</color>.",
             "제한 시간 안에 <color=#ff4f6e>보스</color>를 처치하고 <#ffd54a>금화 500개</color>를 받으세요.",
             "制限時間内に<color=#ff4f6e>ボス</color>を倒して、<#ffd54a>金貨500枚</color>を受け取りましょう。",
             "กำจัด<color=#ff4f6e>บอส</color>ให้ได้ก่อนหมดเวลาเพื่อรับ<#ffd54a>ทอง 500</color>",
         })
        labels.push_back(&Theme::AddText(panel, "Text", text));
    _canvas.RebuildLayout();
    EXPECT_EQ(UIProbe::FindOverflows(), Lines{});
    for (Label* label : labels) {
        SCOPED_TRACE(label->Text());
        const TextLayout& arranged = label->Arranged();
        // A text that fitted on one line would meet the two checks below without wrapping at all.
        EXPECT_GT(arranged.LineCount, 1);
        EXPECT_LE(arranged.Size.X, label->Size().X + 0.5f);
        // Thai and Japanese put no spaces between words, so a break there has to be found in some
        // other way.
        EXPECT_FALSE(arranged.SplitsWord);
    }
    DrawList list(Viewport{540, 960});
    _ui.Draw(list);
    KeepPicture(Rasterize(list), "text-wrap");
}

TEST(ThemeColors, GradesRiseFromGreyAndClampAtTheEnds) {
    // Ranks below the first or past the last take the nearest end's colour instead of reading
    // outside the list.
    EXPECT_EQ(Theme::GradeColor(-3), Theme::GradeColors().front());
    EXPECT_EQ(Theme::GradeColor(99), Theme::GradeColors().back());
    for (const Color color : Theme::GradeColors())
        EXPECT_GT(std::max({color.R, color.G, color.B}), 0.55f) << "a grade must read on a dark panel";
}

}  // namespace
}  // namespace Engine
