/*
 * Pins down how grades, slots and other enums turn into display text, colours and resource paths,
 * and how a language setting and a nickname are resolved for the player. Exact strings are
 * compared first; then whole enums are walked and their paths loaded, so a well-formed path
 * without art still fails. The language and nickname tests work on shared state: the stored
 * preference, the localizer and the `OwnNickname` hook.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/foundation/support/FoundationTest.h"
#include "shared/static_data/localization/NicknameStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using namespace GradeExtension;
using namespace IconPathExtensions;
using DisplayTest = FoundationTest;

TEST_F(DisplayTest, NumberedGradesShareTheLookOfTheirClass) {
    EXPECT_EQ(ToDisplayText(Grade::S3), "Legendary3");
    EXPECT_EQ(ToColor(Grade::A2).ToHex(), "CB1E2B");
    EXPECT_EQ(SlotBackgroundPath(Grade::S1), "Commons/CardIcons/SlotBackground_Mythic");
    EXPECT_EQ(IconBackgroundPath(Grade::B, true), "Commons/CardIcons/ClassB_Back");
    EXPECT_EQ(DetailedGradeBackgroundPath(Grade::A1, true), "Commons/CardIcons/Detailed_ClassA_Back_Special");
    // A special SS has no detailed background, which is told by an empty path. SS1 below has no
    // title background either, but that lookup throws.
    EXPECT_EQ(DetailedGradeBackgroundPath(Grade::SS, true), "");
    EXPECT_THROW(TitleBackgroundPath(Grade::SS1), NotImplementedException);
    EXPECT_THROW(TicketIconPath(EquipmentSlot::Invalid), NotImplementedException);
}

// All members but the first, which is Invalid.
template <class E>
std::vector<E> ValidValues() {
    // Needs an enum with at least one member, since `begin() + 1` on an empty list is undefined.
    // `ElementType` is walked without this helper, so its first member must have art too.
    const auto values = EnumValues<E>();
    return {values.begin() + 1, values.end()};
}

TEST_F(DisplayTest, EveryFrameAndIconHasArt) {
    Lines paths{IconPath(StatType::MaxHP), IconPath(StatType::AttackPower)};
    // Steps by number, so the grades from D to SS must be consecutive. SS1 has to stay outside the
    // range, because `TitleBackgroundPath` throws for it.
    for (Grade grade = Grade::D; grade <= Grade::SS; grade = Grade{ToNumber(grade) + 1}) {
        paths.insert(paths.end(), {WatchBackgroundPath(grade), SlotBackgroundPath(grade), TitleBackgroundPath(grade)});
        for (const bool isSpecial : {false, true})
            paths.insert(paths.end(),
                         {IconBackgroundPath(grade, isSpecial), DetailedGradeBackgroundPath(grade, isSpecial)});
    }
    for (const auto slot : ValidValues<EquipmentSlot>())
        paths.insert(paths.end(), {IconPath(slot), TicketIconPath(slot), MaterialIconPath(slot, Grade::A1)});
    for (const auto element : EnumValues<ElementType>())
        paths.push_back(IconPath(element));
    for (const auto sculpture : ValidValues<SculptureId>())
        paths.push_back(IconPath(sculpture));
    for (const auto box : ValidValues<PackageBoxId>())
        paths.push_back(GetItemCardInfo(box).IconPath);
    for (const auto key : ValidValues<PackageBoxKey>())
        paths.push_back(GetItemCardInfo(key).IconPath);

    // An empty path means there is deliberately nothing to load, so it must go before the check
    // below.
    std::erase(paths, "");
    for (const std::string& path : paths)
        EXPECT_NE(Resources.LoadResource<Sprite>(path), nullptr) << path;
}

TEST_F(DisplayTest, TheLanguageSettingFallsBackToEnglish) {
    LocalizedText::SetCurrentLanguageSetting(LanguageType::Thai);
    EXPECT_EQ(LocalizedText::GetCurrentLanguageSetting(), LanguageType::Thai);
    for (const std::string stored : {"Elvish", "42"}) {
        // Clearing on each pass leaves just this read's warning, so the exact comparison also
        // proves that one read warns once.
        Logger.Clear();
        Prefs.SetString("KLanguage", stored);
        EXPECT_EQ(LocalizedText::GetCurrentLanguageSetting(), LanguageType::English);
        EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{"Language 설정이 잘못됨. " + stored});
    }
}

TEST_F(DisplayTest, OnlyOtherPlayersGeneratedNicknamesAreTranslated) {
    using LocalizerExtensions::TrimAndLocalizeNickname;
    SampleData();
    const Localizer& localizer = Localizer::Instance();
    const auto generated = [&](LanguageType language) {
        // A new generator with the same seed per call makes the Korean and English names two forms
        // of one draw.
        Random random(3);
        return localizer.Nicknames().GenerateRandom(12, language, random);
    };
    const std::string korean = generated(LanguageType::Korean);
    // The result has lost its number, so "#12" is put back before comparing.
    EXPECT_EQ(TrimAndLocalizeNickname(localizer, korean) + "#12", generated(LanguageType::English));
    // The cut is at the first '#', not the last: "Chosen#1" would be wrong.
    EXPECT_EQ(TrimAndLocalizeNickname(localizer, "Chosen#1#2"), "Chosen");

    // Once the hook reports this name as the player's own, it is trimmed but stays Korean.
    EngineGlobal::Hooks().OwnNickname = [korean] { return korean; };
    EXPECT_EQ(TrimAndLocalizeNickname(localizer, korean) + "#12", korean);
}

}  // namespace
}  // namespace Vexel
