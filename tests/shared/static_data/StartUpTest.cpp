/*
 * Checks how the shared layer starts, refuses altered files, rebuilds itself and changes language,
 * and then how nicknames and short numbers are formatted. The StartUp tests begin with nothing
 * initialized and start the layer themselves, with either the shipped files or edited sheets as
 * the reader. A non-empty service list makes the digests count, while an empty one lets edited
 * sheets through to the loading rules. The static data and the localizer are reached through their
 * Instance methods, so a failed start or reload is judged by what those return afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

#include "base/Text.h"
#include "shared/sheet_data/DataTableFastLoadHelper.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/SharedInitializer.h"
#include "shared/static_data/SharedLogger.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/localization/NicknameStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

class StartUp : public testing::Test, public EditedSampleData {
protected:
    // True means that this call did the start, and false that the layer was already started. Bad
    // data is reported by an exception, not by false.
    bool Start(const SheetDataServiceInfoList& list, IDataTableFileReader& reader) {
        return SharedInitializer::Initialize(Logger, list, reader, LanguageType::English);
    }

    // Asks Instance anew on each call, so it follows a reload, whereas a reference kept from an
    // earlier call still shows the earlier data.
    static const HeroStaticData& Zavod() { return StaticDataRepository::Instance().Heroes().Get(HeroType::Zavod); }

    // Has to stay declared before List, whose initializer reads through it; members are
    // initialized in the order of their declaration.
    DataTableFileReader Shipped{ShippedSheetDataFolder()};
    SheetDataServiceInfoList List = SheetDataServiceInfoList::Read(Shipped);
};

TEST_F(StartUp, HappensOnce) {
    EXPECT_THROW(StaticDataRepository::Instance(), SystemErrorException);
    EXPECT_THROW(Localizer::Instance(), LogicErrorException);
    EXPECT_TRUE(Start(List, Shipped));
    const StaticDataRepository* first = &StaticDataRepository::Instance();

    // The second start returns before it reaches either singleton, so it logs nothing. Calling the
    // two Initialize methods directly gets past that early return, and each then logs its own
    // warning.
    EXPECT_FALSE(Start({}, Shipped));
    EXPECT_THAT(Logger.Lines(LogLevel::Warn), IsEmpty());
    StaticDataRepository::Initialize(Logger, {}, Shipped);
    Localizer::Initialize(Logger, Shipped, LanguageType::Thai);
    EXPECT_THAT(Logger.Lines(LogLevel::Warn),
                ElementsAre("StaticDataRepository 두번 초기화 시도 됨.", "Localizer 두번 초기화 시도 됨."));
    EXPECT_EQ(&StaticDataRepository::Instance(), first);
    // The refused call asked for Thai, so English shows that it changed nothing.
    EXPECT_EQ(Localizer::Instance().CurrentLanguage(), LanguageType::English);
}

TEST_F(StartUp, LetsTheParsedFilesGoOnceEveryTableHasItsRows) {
    // Passes every read on to the wrapped reader and counts it by file name. It keeps only a
    // reference, so the wrapped reader must outlive it.
    struct CountingReader : IDataTableFileReader {
        explicit CountingReader(IDataTableFileReader& files) : Files(files) {}
        std::string ReadData(const std::string& fileName) override {
            ++Reads[fileName];
            return Files.ReadData(fileName);
        }
        IDataTableFileReader& Files;
        std::map<std::string, int> Reads;
    } reader(Shipped);
    ASSERT_TRUE(Start(List, reader));
    EXPECT_EQ(Zavod().HeroName, "Zavod");

    // Taken as a baseline, so the test doesn't depend on how often a start reads the file, only on
    // the reads that follow.
    const int readsAtStart = reader.Reads["GameDataTable.json"];
    ASSERT_NE(DataTableFastLoadHelper::Instance().GetSheetResult(reader, "GameDataTable.json"), nullptr);
    // One more read means that the parsed copy was gone after the start. Had it still been held,
    // the call above would have been answered without the reader.
    EXPECT_EQ(reader.Reads["GameDataTable.json"], readsAtStart + 1) << "the parsed file was still held";

    SharedInitializer::ForceReInitialize(Logger, List, reader, LanguageType::Korean);
    EXPECT_EQ(Zavod().HeroName, "자보드");
    const int readsAfterRebuild = reader.Reads["GameDataTable.json"];
    // One of the two reads is the direct GetSheetResult call and the other is the rebuild, which
    // therefore read the file again.
    EXPECT_EQ(readsAfterRebuild, readsAtStart + 2);
    DataTableFastLoadHelper::Instance().GetSheetResult(reader, "GameDataTable.json");
    EXPECT_EQ(reader.Reads["GameDataTable.json"], readsAfterRebuild + 1);
}

TEST_F(StartUp, RefusesOneChangedByteAndKeepsNothingOfThatFile) {
    const std::size_t row = Sheets.FindRow("LocalizationTable.Texts", "key", "HERO_NAME_ZAVOD");
    Sheets.SetCell("LocalizationTable.Texts", "en", row, "Zavot");
    // The list carries the digests of the shipped files while the reader serves the edited text,
    // so one changed letter in one cell is enough to refuse the start. The exception names the
    // service and the version; the log names the file.
    EXPECT_THAT([&] { Start(List, Sheets); },
                ThrowsMessage<InvalidStaticDataException>(
                    Format("SheetData has modified by abuser. [Vexel] [{0}]", List.VersionNumber)));
    EXPECT_THAT(Logger.Errors(),
                ElementsAre(Format("Invalid SheetData. Abuser. [LocalizationTable.json] [{0}]", List.VersionNumber)));
    EXPECT_FALSE(SharedInitializer::IsInitialized());

    Sheets.SetCell("LocalizationTable.Texts", "en", row, "Zavod");
    // The file is still served from the edited copy, so this passes only if writing the parsed
    // sheets back to JSON gives the shipped bytes exactly. It also shows that the refused text was
    // not kept for the second try.
    EXPECT_TRUE(Start(List, Sheets));
    EXPECT_EQ(Zavod().HeroName, "Zavod");

    // The version number is part of the salt, so unchanged files no longer match once it moves.
    ++List.VersionNumber;
    EXPECT_FALSE(SheetDataProtector::ValidateSheetDatas(List, Shipped));
}

TEST(SheetDataProtector, StopsAtTheFirstFileWhoseSaltedDigestDiffersInAnyLetter) {
    // The salted digest is the plain one of the text followed by the salt.
    EXPECT_EQ(HashGenerator::GenerateSha256("ab", "c"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    // Serves a made-up text for each name and records the order of the reads, which is how the
    // test sees where validation stops.
    struct Files : IDataTableFileReader {
        std::string ReadData(const std::string& fileName) override {
            Read.push_back(fileName);
            return fileName == "Empty.json" ? "" : "text of " + fileName;
        }
        std::vector<std::string> Read;
    };
    SheetDataServiceInfoList list{.ServiceName = "Vexel", .VersionNumber = 7};
    // The digests come from temporary readers, so the record of the reader under test starts out
    // empty. DigestOf also uses the version, which therefore has to be set before this loop.
    for (const char* name : {"Empty.json", "Second.json", "Third.json"})
        list.SheetDataInfos.push_back({.SheetName = name, .Note = list.DigestOf(Files().ReadData(name))});
    EXPECT_EQ(list.SheetDataInfos[0].Note, HashGenerator::GenerateSha256("", std::string(HashGenerator::BRC) + "7"));

    RecordingLogger logger;
    // Declared after the logger, so it is destroyed first and the logger outlives the layer it was
    // set in.
    SharedLayer layer;
    SharedLogger::Initialize(logger);
    Files files;
    EXPECT_TRUE(SheetDataProtector::ValidateSheetDatas(list, files));
    // An empty list has nothing to compare and counts as valid; tests that load edited sheets
    // depend on this.
    EXPECT_TRUE(SheetDataProtector::ValidateSheetDatas({}, files));

    // The digest keeps its value and changes only the case of its letters, so the comparison must
    // be exact by character.
    list.SheetDataInfos[1].Note = ToUpper(list.SheetDataInfos[1].Note);
    files.Read.clear();
    EXPECT_FALSE(SheetDataProtector::ValidateSheetDatas(list, files));
    // Third.json is absent because the first mismatch ends the check.
    EXPECT_THAT(files.Read, ElementsAre("Empty.json", "Second.json"));
    EXPECT_THAT(logger.Errors(), ElementsAre("Invalid SheetData. Abuser. [Second.json] [7]"));
}

// A forced rebuild also works as a first start: it marks the layer as started, so the normal start
// that follows is turned away and Korean stays.
TEST_F(StartUp, ARebuildWithoutAStartLeavesTheLayerStarted) {
    SharedInitializer::ForceReInitialize(Logger, List, Shipped, LanguageType::Korean);
    EXPECT_TRUE(SharedInitializer::IsInitialized());
    EXPECT_EQ(Zavod().HeroName, "자보드");
    EXPECT_FALSE(Start(List, Shipped));
    EXPECT_EQ(Localizer::Instance().CurrentLanguage(), LanguageType::Korean);
}

TEST_F(StartUp, PublishesNoHalfBuiltRootAndCanBeTriedAgain) {
    Sheets.SetCell("Laboratories", "LaboratoryNumber", 0, "9");
    // The empty list skips the digest check, which would otherwise refuse the edited sheet before
    // the data rules could see it.
    EXPECT_THROW(Start({}, Sheets), StaticDataValidationError);
    // Still throws as before any start, so the root is published only after its data has passed.
    EXPECT_THROW(StaticDataRepository::Instance(), SystemErrorException);

    // Without this, warnings from the failed try could be mistaken for warnings from the second
    // one.
    Logger.Clear();
    EXPECT_TRUE(Start(List, Shipped));
    EXPECT_THAT(Logger.Lines(LogLevel::Warn), IsEmpty());
}

TEST_F(StartUp, ALanguageChangeRenamesHeroesAndLeavesEarlierReferencesValid) {
    Start(List, Shipped);
    const HeroStaticData& before = Zavod();
    const std::string& textBefore = Localizer::Instance().GetText("HERO_NAME_ZAVOD");

    // Rebuilds everything from Sheets, which holds no edits here and so serves the shipped text.
    Load(LanguageType::Korean);
    EXPECT_EQ(Zavod().HeroName, "자보드");
    // The old root and the old texts stay alive after the rebuild, so references handed out
    // earlier remain readable and keep their old language.
    EXPECT_EQ(before.HeroName, "Zavod");
    EXPECT_EQ(textBefore, "Zavod");
}

TEST_F(StartUp, AReloadReadsNewFilesAndKeepsTheOldDataWhenTheyAreBad) {
    Start(List, Shipped);
    const std::size_t zavod = Sheets.FindRow("Heroes", "heroType", "Zavod");
    Sheets.SetCell("Heroes", "moveSpeed", zavod, "42");
    StaticDataRepository::ForceReInitialize(Logger, {"Update", 99}, Sheets);
    EXPECT_EQ(Zavod().MoveSpeed, 42);

    Sheets.SetCell("Heroes", "heroType", zavod, "Alpha");
    EXPECT_THROW(StaticDataRepository::ForceReInitialize(Logger, {"Broken", 100}, Sheets), ArgumentException);
    // The failed reload carried version 100, so 99 shows that the earlier root was not replaced.
    EXPECT_EQ(StaticDataRepository::Instance().VersionNumber(), 99);

    // The same key already stands in the Texts sheet, so this makes a duplicate across two sheets
    // of one file, which the localizer refuses.
    Sheets.SetCell("LocalizationTable.Skill", "key", 0, "HERO_NAME_ZAVOD");
    EXPECT_THROW(Localizer::ForceReInitialize(Logger, Sheets, LanguageType::Korean), ArgumentException);
    EXPECT_EQ(Localizer::Instance().GetText("HERO_NAME_ZAVOD"), "Zavod");
}

TEST_F(StartUp, NoOtherLanguageStandsInForAMissingText) {
    Sheets.SetCell("LocalizationTable.Texts", "th", Sheets.FindRow("LocalizationTable.Texts", "key", "HERO_NAME_ZAVOD"),
                   "");
    Localizer::Initialize(Logger, Sheets, LanguageType::Thai);
    Localizer& texts = Localizer::Instance();

    EXPECT_EQ(texts.GetText("HERO_NAME_ZAVOD"), "");
    // Keys are case-sensitive, and an unknown key gives an empty text. An unknown language throws
    // instead, as the next check shows.
    EXPECT_EQ(texts.GetTextByLanguage("hero_name_zavod", LanguageType::English), "");
    EXPECT_THROW(texts.GetTextByLanguage("HERO_NAME_ZAVOD", LanguageType{9}), KeyNotFoundException);
    texts.SetLanguage(LanguageType::Korean);
    EXPECT_EQ(texts.GetText("HERO_NAME_ZAVOD"), "자보드");
}

TEST(Nicknames, AreCutBetweenCharactersAndTranslatedWhenGenerated) {
    // Called only for its effect: it makes sure that the localizer is initialized before Instance
    // is used.
    SampleData();
    const NicknameStaticDataRepository& nicknames = Localizer::Instance().Nicknames();
    // The name is cut to 16 letters and the number to its last four digits, so 1234567 becomes
    // 4567.
    EXPECT_EQ(nicknames.Generate("abcdefghijklmnopqrst", 1234567), "abcdefghijklmnop#4567");
    // Fifteen letters leave too little room for the emoji, which is dropped whole instead of being
    // split. The number's last four digits, 0005, are written without leading zeros.
    EXPECT_EQ(nicknames.Generate("abcdefghijklmno🚀", 10005), "abcdefghijklmno#5");
    EXPECT_EQ(nicknames.GetLocalizedNicknameIfAutoGenerated("졸린달", LanguageType::English), "SleepyMoon");
    EXPECT_EQ(nicknames.GetLocalizedNicknameIfAutoGenerated("Mine", LanguageType::Korean), "Mine");

    // Equal seeds give equal draws, so the two names can differ only by language. An unknown
    // language has to fall back to English for them to match.
    Random first(3), second(3);
    EXPECT_EQ(nicknames.GenerateRandom(5, LanguageType{42}, first),
              nicknames.GenerateRandom(5, LanguageType::English, second));
}

TEST(NumericText, ShortensByCuttingOffDigits) {
    using NumericText::ToShortNumericText;
    // Digits are cut and never rounded up: 1,999 gives 1.9K and 1,099,999 gives 1.0M. From
    // 1,000,000,000,000,000 on, the number is written in full, and so is the lowest 64-bit value,
    // which has no positive counterpart.
    const std::pair<std::int64_t, const char*> whole[] = {
        {0, "0"},
        {999, "999"},
        {1'999, "1.9K"},
        {999'999, "999.9K"},
        {1'099'999, "1.0M"},
        {1'250'000'000, "1.2B"},
        {999'999'999'999'999, "999.9T"},
        {1'000'000'000'000'000, "1000000000000000"},
        {-1'234, "-1.2K"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const auto& [value, text] : whole)
        EXPECT_EQ(NumericText::Create(value), text);

    // Fractions are rounded, unlike whole numbers: 12.346 becomes 12.35. Zero gives an empty text,
    // and 0.5 loses its leading zero. The suffix depends on the value before rounding, so 999.99
    // shows as 1000 while 1000 shows as 1.0K. Negative fractions are not shortened.
    const std::pair<float, const char*> fractional[] = {
        {0, ""},    {0.5f, ".5"},      {2.25f, "2.25"}, {12.346f, "12.35"},
        {40, "40"}, {999.99f, "1000"}, {1000, "1.0K"},  {-5000.5f, "-5000.5"},
    };
    for (const auto& [value, text] : fractional)
        EXPECT_EQ(ToShortNumericText(value), text);

    // The L suffix picks a different overload, and the two disagree on the same numbers: the long
    // one writes 100000 and -1500 in full where the int one shortens them.
    EXPECT_EQ(ToShortNumericText(100'000L, 100'000L), "100000");
    EXPECT_EQ(ToShortNumericText(100'000, 100'000), "100.0K");
    EXPECT_EQ(ToShortNumericText(-1'500L), "-1500");
    EXPECT_EQ(ToShortNumericText(-1'500), "-1.5K");
}

}  // namespace
}  // namespace Shared
