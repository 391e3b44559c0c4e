#include "client/foundation/support/FoundationTest.h"

namespace Vexel {
namespace {

struct RecordingDevice : IAudioDevice {
    explicit RecordingDevice(std::vector<std::string>& started) : Started(started) {}

    void Start(int channel, const SoundClip& clip, bool, float) override {
        Started.push_back(clip.Address);
        Busy.insert(channel);
    }
    void Stop(int channel) override { Busy.erase(channel); }
    void SetGain(int, float) override {}
    bool IsPlaying(int channel) const override { return Busy.contains(channel); }

    std::vector<std::string>& Started;
    std::set<int> Busy;
};

class SoundManagerTest : public FoundationTest {
protected:
    SoundManagerTest() { AddAssets("Test/Sound* sound hit"); }

    Lines Started;
    Audio Output{std::make_unique<RecordingDevice>(Started)};
    SoundManager Sounds;
};

TEST_F(SoundManagerTest, StartsTheSameSoundAtMostEveryEighteenFrames) {
    for (int frame = 0; frame <= 18; ++frame, Frame.Step()) {
        Sounds.PlayBySoundPrefab(frame % 2 ? "Test/SoundA.prefab" : "Test/SoundA");
        Sounds.PlayBySoundPrefab(frame == 17 ? "Test/SoundB" : "");
        Sounds.PlayBySoundPrefab(frame < 3 ? "Test/Nothing" : "");
    }
    EXPECT_EQ(Started, (Lines{"Test/SoundA", "Test/SoundB", "Test/SoundA"}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SoundManagerTest, RestartsMusicOnlyWhenForcedOrDifferent) {
    Sounds.PlayBGM("Test/SoundA", BGMPlayRule::SkipRePlayIfSameBGM);
    Sounds.PlayBGM("Test/SoundA", BGMPlayRule::SkipRePlayIfSameBGM);
    Sounds.PlayBGM("Test/SoundA", BGMPlayRule::ForcePlay);
    Sounds.PlayBGM("Test/SoundB", BGMPlayRule::SkipRePlayIfSameBGM);
    EXPECT_EQ(Started, (Lines{"Test/SoundA", "Test/SoundA", "Test/SoundB"}));
    EXPECT_THROW(Sounds.PlayBGM("Test/SoundA", BGMPlayRule{2}), NotImplementedException);
}

TEST_F(SoundManagerTest, LoopsEndWithTheirScene) {
    const SoundObject loop = Sounds.PlaySoundAssetAndGetStoppableHandle("Test/SoundA", {}, true);
    EXPECT_TRUE(loop.IsPlaying());
    Sounds.ClearBeforeChangingScene();
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(SoundManagerTest, StoresItsSettingsAndAppliesThemAtTheNextStart) {
    Sounds.SetBGMVolume(SoundManager::VOLUME_SLIDER_MINVALUE);
    Sounds.SetEffectVolume(0.1f);
    Sounds.ActivateVibration(false);

    const Audio nextOutput;
    const SoundManager nextRun;
    EXPECT_EQ(nextRun.GetBGMVolume(), 0);
    EXPECT_FLOAT_EQ(nextOutput.BusDecibels(AudioBus::Music), -80);
    EXPECT_FLOAT_EQ(nextOutput.BusDecibels(AudioBus::Effects), -20);
    EXPECT_FALSE(nextRun.IsVibrationActivated());
}

}  // namespace
}  // namespace Vexel
