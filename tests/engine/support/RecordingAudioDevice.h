// A sound device that plays nothing and notes what it was asked to do, channel by channel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace Engine {

class RecordingAudioDevice final : public IAudioDevice {
public:
    void Start(int channel, const SoundClip& clip, bool, float gain) override {
        Started.push_back(clip.Address);
        Playing[channel] = &clip;
        Gains[channel] = gain;
    }
    void Stop(int channel) override { Playing.erase(channel); }
    void SetGain(int channel, float gain) override { Gains[channel] = gain; }
    bool IsPlaying(int channel) const override { return Playing.contains(channel); }

    // The addresses of the clips started, in order.
    std::vector<std::string> Started;
    std::map<int, const SoundClip*> Playing;
    std::map<int, float> Gains;
};

}  // namespace Engine
