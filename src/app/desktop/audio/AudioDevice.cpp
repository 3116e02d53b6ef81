#include "app/desktop/audio/AudioDevice.h"

#include <chrono>
#include <utility>

#include "app/desktop/audio/AlsaQuiet.h"

namespace cs {

namespace {
constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

std::string noOutput() {
    return std::string("audio: no sound output (") + SDL_GetError() + "); playing silently";
}
}  // namespace

AudioDevice::AudioDevice(AudioMixer& mixer, Log log, Prepare prepare)
    : mixer_(mixer),
      log_(std::move(log)),
      opening_(std::async(std::launch::async, [&mixer, prepare = std::move(prepare)] {
          return open(mixer, prepare);
      })) {}

AudioDevice::~AudioDevice() {
    settle();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_AudioQuit();
    }
}

// SDL_AudioInit rather than SDL_InitSubSystem: the latter counts its users in tables the main
// thread's own SDL calls share, and this runs beside them.
AudioDevice::Opened AudioDevice::open(AudioMixer& mixer, const Prepare& prepare) {
    silenceAlsaErrors();
    if (SDL_AudioInit(nullptr) != 0) {
        return {0, noOutput()};
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the card takes, so the mixer's format holds.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Opened failed{0, noOutput()};
        SDL_AudioQuit();
        return failed;
    }
    if (prepare) {
        prepare();
    }
    SDL_PauseAudioDevice(device, 0);
    return {device, {}};
}

bool AudioDevice::settled() {
    if (opening_.valid() &&
        opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        take(opening_.get());
    }
    return !opening_.valid();
}

void AudioDevice::settle() {
    if (opening_.valid()) {
        take(opening_.get());
    }
}

void AudioDevice::take(Opened opened) {
    device_ = opened.device;
    if (device_ == 0 && log_) {
        log_(std::move(opened.error));
    }
}

void AudioDevice::fill(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames, kChannels);
}

}  // namespace cs
