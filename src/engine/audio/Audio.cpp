/*
 * Gives each sound one of a fixed number of channels and notes in `_channels` which voice, clip
 * and options hold it. Later calls find the channel again through the voice. Voice numbers come
 * from a counter that only grows, so they also tell age, and an old voice cannot reach the sound
 * that took over its channel. No end of a sound is reported here: whether a channel is in use is
 * worked out when asked, from the device or, without one, from the clock.
 */
#include "engine/audio/Audio.h"

#include "base/Math.h"
#include "engine/scene/GameTime.h"

namespace Engine {
namespace {

constexpr float SilenceDecibels = -80;
constexpr int NoChannel = -1;
// A hundred hits in one frame would otherwise add up to a roar.
constexpr int MaxVoicesPerClip = 3;

}  // namespace

Audio::Audio(std::unique_ptr<IAudioDevice> device) : _device(std::move(device)) {}

Voice Audio::Play(const SoundClip& clip, const PlayOptions& options) {
    const int channel = ChooseChannel(clip);
    if (channel == NoChannel)
        return Voice::None;
    // The record is written after the start, so a device that throws leaves the old record in
    // place.
    if (_device)
        _device->Start(channel, clip, options.Loop, GainOf(options));
    _channels[channel] = {static_cast<Voice>(++_startedCount), &clip, options, GameTime::RealTime() + clip.Length};
    return _channels[channel].Id;
}

void Audio::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel == NoChannel)
        return;
    if (_device)
        _device->Stop(channel);
    _channels[channel] = {};
}

void Audio::StopAll(AudioBus bus) {
    for (const Channel& channel : _channels)
        if (channel.Options.Bus == bus)
            Stop(channel.Id);
}

bool Audio::IsPlaying(Voice voice) const {
    return ChannelOf(voice) != NoChannel;
}

void Audio::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel == NoChannel)
        return;
    _channels[channel].Options.Volume = volume;
    if (_device)
        _device->SetGain(channel, GainOf(_channels[channel].Options));
}

void Audio::SetBusDecibels(AudioBus bus, float decibels) {
    (bus == AudioBus::Music ? _musicDecibels : _effectsDecibels) = decibels;
    // Setting each voice's own volume again sends its gain to the device at the new bus level;
    // idle channels are passed over.
    for (const Channel& channel : _channels)
        SetVolume(channel.Id, channel.Options.Volume);
}

bool Audio::IsBusy(int channel) const {
    const Channel& state = _channels[channel];
    if (state.Id == Voice::None)
        return false;
    return _device ? _device->IsPlaying(channel) : state.Options.Loop || GameTime::RealTime() < state.EndsAt;
}

int Audio::ChannelOf(Voice voice) const {
    for (int channel = 0; channel < ChannelCount; ++channel)
        if (_channels[channel].Id == voice && IsBusy(channel))
            return channel;
    return NoChannel;
}

// The limit per clip comes first: a fourth playing replaces the oldest of three even when channels
// are idle. Loops and music are neither counted nor replaced, so if they hold every channel the
// result is NoChannel and nothing plays.
int Audio::ChooseChannel(const SoundClip& clip) const {
    int idle = NoChannel, oldest = NoChannel, oldestOfClip = NoChannel, voicesOfClip = 0;
    const auto keepOlder = [this](int& kept, int channel) {
        if (kept == NoChannel || _channels[channel].Id < _channels[kept].Id)
            kept = channel;
    };
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const Channel& state = _channels[channel];
        if (!IsBusy(channel)) {
            idle = channel;
        } else if (!state.Options.Loop && state.Options.Bus == AudioBus::Effects) {
            keepOlder(oldest, channel);
            if (state.Clip == &clip) {
                keepOlder(oldestOfClip, channel);
                ++voicesOfClip;
            }
        }
    }
    return voicesOfClip >= MaxVoicesPerClip ? oldestOfClip : idle != NoChannel ? idle : oldest;
}

float Audio::GainOf(const PlayOptions& options) const {
    const float decibels = BusDecibels(options.Bus);
    // Every 20 decibels is a factor of ten: volume 0.5 at -20 gives 0.05.
    return decibels > SilenceDecibels ? Clamp01(options.Volume * std::pow(10.0f, decibels / 20)) : 0;
}

}  // namespace Engine
