/*
 * Plays clips through SDL_mixer, with mixer channels numbered as Audio numbers its own. The device
 * is made only once the audio subsystem and the mixer are both open, and its destructor closes
 * both. A clip is loaded on its first start and kept under its address, so later starts reuse the
 * chunk.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>

#include "base/Math.h"
#include "engine/audio/Audio.h"

namespace Engine {
namespace {

constexpr int BufferFrames = 1024;

class MixerDevice final : public IAudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(Audio::ChannelCount); }

    ~MixerDevice() override {
        // The order matters: channels stop before the chunks they read are freed, and chunks are
        // freed before the mixer closes.
        Mix_HaltChannel(-1);
        _loaded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int channel, const SoundClip& clip, bool loop, float gain) override {
        Mix_Chunk& chunk = Load(clip);
        // Set before playing, so that the sound does not begin at the gain the channel had last.
        SetGain(channel, gain);
        Mix_PlayChannel(channel, &chunk, loop ? -1 : 0);
    }

    void Stop(int channel) override { Mix_HaltChannel(channel); }
    void SetGain(int channel, float gain) override { Mix_Volume(channel, RoundToInt(gain * MIX_MAX_VOLUME)); }
    bool IsPlaying(int channel) const override { return Mix_Playing(channel) != 0; }

private:
    struct Loaded {
        // A raw chunk only points at these samples and does not own them, so they must stay
        // unchanged and live as long as the chunk.
        std::vector<std::int16_t> StereoSamples;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Chunk{nullptr, Mix_FreeChunk};
    };

    Mix_Chunk& Load(const SoundClip& clip) {
        Loaded& loaded = _loaded[&clip];
        if (!loaded.Chunk && !clip.File.empty()) {
            loaded.Chunk.reset(Mix_LoadWAV(clip.File.c_str()));
        } else if (!loaded.Chunk) {
            // Each mono sample is written twice, once for the left and once for the right.
            for (std::int16_t sample : clip.Synthesize())
                loaded.StereoSamples.insert(loaded.StereoSamples.end(), 2, sample);
            loaded.Chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(loaded.StereoSamples.data()),
                                                 loaded.StereoSamples.size() * sizeof(std::int16_t)));
        }
        if (!loaded.Chunk)
            throw DataErrorException("Cannot read the sound " +
                                     (clip.File.empty() ? clip.Address : clip.File.string()) + ": " + SDL_GetError());
        return *loaded.Chunk;
    }

    std::unordered_map<const SoundClip*, Loaded> _loaded;
};

}  // namespace

std::unique_ptr<IAudioDevice> OpenAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // The final 0 allows no change of format, which raw chunks rely on: they are played
    // unconverted as 16-bit stereo at SampleRate.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerDevice>();
}

}  // namespace Engine
