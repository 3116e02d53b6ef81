#include "app/desktop/audio/AudioDevice.h"

#include "app/desktop/audio/AlsaQuiet.h"

namespace cs {

namespace {
constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
}  // namespace

AudioDevice::AudioDevice(AudioMixer& mixer, const Log& log) : mixer_(mixer) {
    silenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("audio: no sound output (") + SDL_GetError() + "); playing silently");
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = &mixer_;
    // No changes allowed: SDL converts to whatever the card takes, so the mixer's format holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        log(std::string("audio: no sound output (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::fill(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames, kChannels);
}

}  // namespace cs
