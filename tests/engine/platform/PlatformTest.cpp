/*
 * Checks that preferences survive restarts, damaged files and failed writes, and that the local
 * platform maps locales, filters addresses and plays adverts through. A restart is played by
 * opening a second Preferences on the same folder, which shows what is really on disk. Failed
 * writes are forced by moving the folder away and putting a plain file in its place. The recording
 * logger shows that trouble is reported, and how often.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/support/RecordingLogger.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

// Every test gets a folder and a logger of its own. Both are declared here, so they outlive the
// Preferences objects that a test body creates on them.
class PreferencesTest : public testing::Test {
protected:
    std::filesystem::path File() const { return _folder.Path() / "preferences.json"; }

    TemporaryFolder _folder;
    RecordingLogger _logger;
};

TEST_F(PreferencesTest, KeepsValuesAcrossLaunchesInAFileOnlyItsOwnerReads) {
    {
        // No Save is called in this block: the destructor at its end has to write the file.
        Preferences preferences(_folder.Path(), _logger);
        preferences.SetInt("Volume", 7);
        preferences.SetFloat("Speed", 1.5f);
        preferences.SetString("Name", "용사");
        preferences.SetString("Gone", "x");
        preferences.DeleteKey("Gone");
    }
    struct stat status {};
    ASSERT_EQ(stat(File().c_str(), &status), 0);
    // 0600 is read and write for the owner and nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    Preferences preferences(_folder.Path(), _logger);
    EXPECT_EQ(preferences.GetInt("Volume"), 7);
    EXPECT_FLOAT_EQ(preferences.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(preferences.GetString("Name"), "용사");
    EXPECT_FALSE(preferences.HasKey("Gone"));
    // The key exists but holds a string.
    EXPECT_EQ(preferences.GetInt("Name", -1), -1) << "another type reads as the fallback";
    EXPECT_EQ(preferences.GetString("Missing", "none"), "none");
    EXPECT_EQ(_logger.Errors(), Lines{});
}

TEST_F(PreferencesTest, SetsACorruptFileAsideAndStartsAfresh) {
    // Cut off in the middle of a key, so the text is not valid JSON although the Volume in it
    // looks complete.
    WriteFileAtomically(File(), "{\"Volume\": 7, \"Tok");
    Preferences preferences(_folder.Path(), _logger);
    EXPECT_FALSE(preferences.HasKey("Volume"));
    // The damaged text is kept unchanged under another name, so nothing is lost when the next save
    // writes a new file.
    EXPECT_EQ(ReadFile(_folder.Path() / "preferences.json.corrupt"), "{\"Volume\": 7, \"Tok");
    EXPECT_THAT(_logger.Lines(LogLevel::Warn), testing::ElementsAre(testing::HasSubstr("preferences.json.corrupt")));

    preferences.SetInt("Volume", 3);
    preferences.Save();
    EXPECT_EQ(Preferences(_folder.Path(), _logger).GetInt("Volume"), 3);
}

TEST_F(PreferencesTest, ACrashWhileSavingLeavesTheOldFileWhole) {
    {
        Preferences preferences(_folder.Path(), _logger);
        preferences.SetInt("Volume", 7);
    }
    // What a save cut short leaves: a half-written file beside the real one.
    WriteFileAtomically(_folder.Path() / "preferences.json.Qx81Zb", "{\"Volume\": 9, \"Na");
    // These two share the prefix of the leftover copy but not the form of its ending, so a cleanup
    // that went by the prefix alone would delete them.
    WriteFileAtomically(_folder.Path() / "preferences.json.corrupt", "kept for a person to look at");
    WriteFileAtomically(_folder.Path() / "preferences.json.old", "not a copy of a save");
    EXPECT_EQ(Preferences(_folder.Path(), _logger).GetInt("Volume"), 7);
    // The next launch clears the copy away, and only the copy.
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "preferences.json.Qx81Zb"));
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "preferences.json.corrupt"));
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "preferences.json.old"));

    // A save that cannot write is logged, keeps the old file and is tried again with the next change.
    Preferences preferences(_folder.Path(), _logger);
    preferences.SetInt("Volume", 8);
    // A sibling of the folder, so the rename takes the saved file along untouched.
    const std::filesystem::path moved = _folder.Path().string() + "-moved";
    std::filesystem::rename(_folder.Path(), moved);
    // With a plain file at the folder's path nothing can be created below it, so the save is bound
    // to fail.
    WriteFileAtomically(_folder.Path(), "a file where the folder was");
    EXPECT_NO_THROW(preferences.Save());
    EXPECT_EQ(_logger.Errors().size(), 1u);
    // The plain file must go first, since a folder cannot be renamed onto a file.
    std::filesystem::remove(_folder.Path());
    std::filesystem::rename(moved, _folder.Path());
    // Still 7 on disk: the 8 was never written and did not harm the old file.
    EXPECT_EQ(Preferences(_folder.Path(), _logger).GetInt("Volume"), 7);
    preferences.SetInt("Volume", 9);
    preferences.Save();
    EXPECT_EQ(Preferences(_folder.Path(), _logger).GetInt("Volume"), 9);
}

TEST_F(PreferencesTest, ASaveInTheBackgroundIsOnDiskByTheNextSaveAndAtTheEnd) {
    {
        Preferences preferences(_folder.Path(), _logger);
        // Saves are asked for faster than they may be written, so a late one could land on top of
        // a newer one if their order were not kept.
        for (int volume = 1; volume <= 50; ++volume) {
            preferences.SetInt("Volume", volume);
            preferences.SaveInBackground();
        }
        preferences.SetString("Name", "용사");
        preferences.SaveInBackground();
        // Changed after the last background save, so Save has to write this itself and not merely
        // wait for the writer.
        preferences.SetInt("Speed", 2);
        preferences.Save();
        // The last save's file, never an older one written after it.
        EXPECT_EQ(Preferences(_folder.Path(), _logger).GetInt("Volume"), 50);
        EXPECT_EQ(Preferences(_folder.Path(), _logger).GetInt("Speed"), 2);
        preferences.SetInt("Volume", 51);
        // No Save follows, so leaving the block has to finish this write.
        preferences.SaveInBackground();
    }
    const Preferences preferences(_folder.Path(), _logger);
    EXPECT_EQ(preferences.GetInt("Volume"), 51) << "what was handed to the writer is written before it ends";
    EXPECT_EQ(preferences.GetString("Name"), "용사");

    // A failed background save is logged like one that waits.
    Preferences saving(_folder.Path(), _logger);
    saving.SetInt("Volume", 52);
    const std::filesystem::path moved = _folder.Path().string() + "-moved";
    std::filesystem::rename(_folder.Path(), moved);
    WriteFileAtomically(_folder.Path(), "a file where the folder was");
    saving.SaveInBackground();
    // Waits for the background write, so its error is in the log before the count. One line is
    // expected for both calls together.
    saving.Save();
    EXPECT_EQ(_logger.Errors().size(), 1u);
    std::filesystem::remove(_folder.Path());
    std::filesystem::rename(moved, _folder.Path());
}

TEST(LocalPlatform, SpeaksTheLocaleOpensOnlyWebAddressesAndGrantsAdvertRewards) {
    // The encoding after the dot and the modifier after the @ do not matter, but for Chinese the
    // region decides between the two scripts. The plain C locale names no language.
    for (const auto& [locale, language] : {std::pair{"ko_KR.UTF-8", SystemLanguage::Korean},
                                           {"zh_TW", SystemLanguage::ChineseTraditional},
                                           {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                           {"th_TH", SystemLanguage::Thai},
                                           {"C", SystemLanguage::Unknown},
                                           {"en_US@euro", SystemLanguage::English}})
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;

    RecordingLogger logger;
    const auto platform = CreateLocalPlatform(logger);
    EXPECT_EQ(&IPlatform::Current(), platform.get());
    EXPECT_EQ(platform->Device().Language(), SystemLanguage::English);
    platform->Device().OpenUrl("file:///etc/passwd");
    platform->Device().OpenUrl("https://example.com/help");
    // Exactly one warning: the file address is refused, and the web address passes without one.
    EXPECT_THAT(logger.Lines(LogLevel::Warn), testing::ElementsAre(testing::HasSubstr("file:///etc/passwd")));

    Lines calls;
    // The calls are checked right after Load returns, so both Load and Show have to call back
    // before they return. That also keeps the captured references valid.
    platform->Adverts().Load("Revive", [&](std::shared_ptr<IRewardedAdvert> advert) {
        ASSERT_TRUE(advert && advert->CanShow());
        advert->Show({.OnOpened = [&] { calls.push_back("opened"); },
                      .OnRewarded = [&](const std::string&) { calls.push_back("rewarded"); },
                      .OnClosed = [&] { calls.push_back("closed"); }});
        // An advert can be shown once; another showing needs another Load.
        EXPECT_FALSE(advert->CanShow());
    });
    EXPECT_EQ(calls, (Lines{"opened", "rewarded", "closed"}));
}

}  // namespace
}  // namespace Engine
