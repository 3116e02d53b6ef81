#pragma once

#include <functional>
#include <string>

#include <SDL.h>

#include "app/desktop/audio/AudioMixer.h"

namespace cs {

// The sound card, fed by a mixer from SDL's audio thread. When no output opens (no sound card,
// a server that is not running) it logs one line and stays closed: the game plays silently.
class AudioDevice {
  public:
    using Log = std::function<void(std::string)>;
    static constexpr int kSampleRate = 44100;

    AudioDevice(AudioMixer& mixer, const Log& log);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    // Runs `change` on the mixer while the audio thread is held off; not at all when closed.
    template <class Change>
    void withMixer(Change&& change) {
        if (device_ != 0) {
            SDL_LockAudioDevice(device_);
            change(mixer_);
            SDL_UnlockAudioDevice(device_);
        }
    }

  private:
    static void fill(void* mixer, Uint8* stream, int bytes);

    AudioMixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace cs
