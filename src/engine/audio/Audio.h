// Plays sounds on two buses. Without a device it is silent and sounds still take their time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ProcessWide.h"

namespace Engine {

inline constexpr int SampleRate = 44100;

struct SoundClip {
    std::string Address;
    // Seconds. For a file, a stand-in figure that only a silent run uses.
    float Length = 1;
    // Played when set; otherwise `Synthesize` gives mono samples.
    std::filesystem::path File;
    std::function<std::vector<std::int16_t>()> Synthesize;
};

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // Channels count from 0 to `Audio::ChannelCount`. Starting one replaces what it played.
    virtual void Start(int channel, const SoundClip& clip, bool loop, float gain) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetGain(int channel, float gain) = 0;
    virtual bool IsPlaying(int channel) const = 0;
};

// The machine's sound output, or null when it has none.
std::unique_ptr<IAudioDevice> OpenAudioDevice();

enum class AudioBus { Music, Effects };

// One playing of a sound. An ended or empty one is safe to stop or ask about.
enum class Voice : std::uint64_t { None };

struct PlayOptions {
    AudioBus Bus = AudioBus::Effects;
    float Volume = 1;
    bool Loop = false;
};

// Time is the world's real time, so pausing the game does not hold sounds.
class Audio {
public:
    static constexpr int ChannelCount = 32;

    // It is `Current` for as long as it lives. The clips it plays must outlive it.
    explicit Audio(std::unique_ptr<IAudioDevice> device = nullptr);

    static Audio& Current() { return ProcessWide<Audio>::Get("Audio"); }

    // When every channel is busy, or the same clip already plays several times, the oldest one-shot gives way.
    Voice Play(const SoundClip& clip, const PlayOptions& options = {});
    void Stop(Voice voice);
    void StopAll(AudioBus bus);
    bool IsPlaying(Voice voice) const;
    void SetVolume(Voice voice, float volume);

    // 0 is full volume, and -80 or less is silence.
    void SetBusDecibels(AudioBus bus, float decibels);
    float BusDecibels(AudioBus bus) const { return bus == AudioBus::Music ? _musicDecibels : _effectsDecibels; }

private:
    struct Channel {
        Voice Id = Voice::None;
        const SoundClip* Clip = nullptr;
        PlayOptions Options;
        float EndsAt = 0;
    };

    bool IsBusy(int channel) const;
    int ChannelOf(Voice voice) const;
    int ChooseChannel(const SoundClip& clip) const;
    float GainOf(const PlayOptions& options) const;

    std::unique_ptr<IAudioDevice> _device;
    std::vector<Channel> _channels{ChannelCount};
    std::uint64_t _startedCount = 0;
    float _musicDecibels = 0;
    float _effectsDecibels = 0;
    ProcessWide<Audio> _current{*this};
};

}  // namespace Engine
