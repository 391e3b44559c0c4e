// Music, sound effects, and the player's volume and vibration settings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Vec2.h"
#include "engine/audio/Audio.h"

namespace Vexel {

VEXEL_ENUM(BGMPlayRule, ForcePlay = 0, SkipRePlayIfSameBGM = 1);

// One playing of a sound. An empty or ended one is safe to keep and to stop.
struct SoundObject {
    Voice Id = Voice::None;

    bool IsPlaying() const { return Audio::Current().IsPlaying(Id); }
};

// An empty address plays nothing; an unknown one logs an error. The view is narrow, so where a sound comes from does
// not change how it is heard.
class SoundManager {
public:
    static constexpr float VOLUME_SLIDER_MINVALUE = 0.0001f;

    // Applies the stored settings.
    SoundManager();

    // The same sound is not started again within 18 frames, however many hits ask for it.
    void PlayBySoundPrefab(std::string_view soundObjectPrefabPath, Vec2 pos = {});
    void PlayBySoundTemplate(std::string_view address, Vec2 pos = {}) { PlayBySoundPrefab(address, pos); }
    SoundObject PlaySoundAssetAndGetStoppableHandle(std::string_view path, Vec2 pos, bool loop);
    void Stop(SoundObject sound);

    void PlayBGM(std::string_view address, BGMPlayRule rule);
    void StopBGM();
    // Without its file ending; empty while no music plays.
    const std::string& CurrentBGM() const { return _bgmAddress; }

    // From 0 to 1.
    float GetBGMVolume() const;
    void SetBGMVolume(float volume);
    float GetEffectVolume() const;
    void SetEffectVolume(float volume);

    bool IsVibrationActivated() const { return _isVibrationActivated; }
    bool ReadVibrationStatus() const;
    void ActivateVibration(bool onOff);

    // Stops the looping effects, whose owners are going away. Music and one-shots play on.
    void ClearBeforeChangingScene();

private:
    std::map<std::string, std::int64_t, std::less<>> _lastStartFrames;
    std::vector<SoundObject> _loops;
    SoundObject _bgm;
    std::string _bgmAddress;
    bool _isVibrationActivated;
};

}  // namespace Vexel
