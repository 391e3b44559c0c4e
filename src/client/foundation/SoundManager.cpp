/*
 * Turns sound addresses into voices on the audio engine and keeps the volume and vibration
 * settings in the preferences. Effects and music both start through one helper that turns a failed
 * load into an empty `SoundObject`, so callers need no error handling. Looping effects are
 * remembered until stopped or until the scene changes; music has a single slot, with its address
 * beside it.
 */
#include "client/foundation/SoundManager.h"

#include "client/foundation/Log.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

constexpr std::string_view BgmVolumeKey = "KEY_BGM_VOLUME";
constexpr std::string_view EffectVolumeKey = "KEY_SFX_VOLUME";
constexpr std::string_view VibrationKey = "KEY_VIBRATION";
constexpr int FramesBetweenRepeats = 18;

// Converts a linear volume to decibels: 1 gives 0 dB, 0.5 about -6 dB. The lower bound keeps the
// logarithm finite, so 0 gives -80 dB.
void ApplyVolume(AudioBus bus, float volume) {
    Audio::Current().SetBusDecibels(bus, 20 * std::log10(std::max(SoundManager::VOLUME_SLIDER_MINVALUE, volume)));
}

// A missing sound must not break off the hit or the click that asked for it.
SoundObject Start(std::string_view address, const PlayOptions& options) {
    if (address.empty())
        return {};
    try {
        return {Audio::Current().Play(AssetLibrary::Current().GetSound(address), options)};
    } catch (const DataErrorException& error) {
        Log::I().Error(Format("{0} 리소스 없음.", address), error);
        return {};
    }
}

}  // namespace

SoundManager::SoundManager() : _isVibrationActivated(ReadVibrationStatus()) {
    ApplyVolume(AudioBus::Music, GetBGMVolume());
    ApplyVolume(AudioBus::Effects, GetEffectVolume());
}

void SoundManager::PlayBySoundPrefab(std::string_view soundObjectPrefabPath, Vec2) {
    // Both spellings of an address share one entry in the frame table.
    const std::string_view address = WithoutFileEnding(soundObjectPrefabPath);
    const std::int64_t frame = GameTime::FrameCount();
    if (const auto last = _lastStartFrames.find(address);
        last != _lastStartFrames.end() && frame - last->second < FramesBetweenRepeats)
        return;
    // Only a request that gets through moves the window: after a start at frame 100, one at 117 is
    // dropped and one at 118 plays. A sound that fails to load counts too, which also limits its
    // error messages.
    _lastStartFrames.insert_or_assign(std::string(address), frame);
    Start(address, {});
}

SoundObject SoundManager::PlaySoundAssetAndGetStoppableHandle(std::string_view path, Vec2, bool loop) {
    const SoundObject sound = Start(path, {.Loop = loop});
    if (loop)
        _loops.push_back(sound);
    return sound;
}

void SoundManager::Stop(SoundObject sound) {
    Audio::Current().Stop(sound.Id);
    std::erase_if(_loops, [&](SoundObject loop) { return loop.Id == sound.Id; });
}

void SoundManager::PlayBGM(std::string_view address, BGMPlayRule rule) {
    if (!IsDefined(rule))
        throw Unhandled(rule);
    // This must be a copy: `address` may be a view of `_bgmAddress`, which `StopBGM` clears before
    // the track is started.
    const std::string track(WithoutFileEnding(address));
    if (rule == BGMPlayRule::SkipRePlayIfSameBGM && _bgm.IsPlaying() && track == _bgmAddress)
        return;
    StopBGM();
    _bgm = Start(track, {.Bus = AudioBus::Music, .Loop = true});
    // After a failed start the address stays empty, as `StopBGM` left it.
    if (_bgm.IsPlaying())
        _bgmAddress = track;
}

void SoundManager::StopBGM() {
    Stop(std::exchange(_bgm, {}));
    _bgmAddress.clear();
}

float SoundManager::GetBGMVolume() const {
    return Preferences::Current().GetFloat(BgmVolumeKey, 1);
}

void SoundManager::SetBGMVolume(float volume) {
    // The slider's lowest position is stored as 0, which `ApplyVolume` raises to the same -80 dB
    // at the next start.
    Preferences::Current().SetFloat(BgmVolumeKey, volume <= VOLUME_SLIDER_MINVALUE ? 0 : volume);
    ApplyVolume(AudioBus::Music, volume);
}

float SoundManager::GetEffectVolume() const {
    return Preferences::Current().GetFloat(EffectVolumeKey, 1);
}

void SoundManager::SetEffectVolume(float volume) {
    Preferences::Current().SetFloat(EffectVolumeKey, volume);
    ApplyVolume(AudioBus::Effects, volume);
}

bool SoundManager::ReadVibrationStatus() const {
    return Preferences::Current().GetInt(VibrationKey, 1) == 1;
}

void SoundManager::ActivateVibration(bool onOff) {
    Preferences::Current().SetInt(VibrationKey, onOff ? 1 : 0);
    _isVibrationActivated = onOff;
}

void SoundManager::ClearBeforeChangingScene() {
    // The list is moved out first because `Stop` erases from `_loops`, which would invalidate the
    // iteration.
    for (const SoundObject loop : std::exchange(_loops, {}))
        Stop(loop);
}

}  // namespace Vexel
