#pragma once

#include <functional>
#include <future>
#include <string>

#include <SDL.h>

#include "app/desktop/audio/AudioMixer.h"

namespace cs {

// The sound card, fed by a mixer from SDL's audio thread. It opens on a thread of its own, for
// SDL can spend a tenth of a second looking for a card: the window boots and draws meanwhile,
// and the sound joins once the card is open. When no output opens it logs one line and stays
// closed: the game plays silently.
class AudioDevice {
  public:
    using Log = std::function<void(std::string)>;
    // Runs on the opening thread once the card is open, before the game hears of it: work the
    // sound needs that need not hold up the window.
    using Prepare = std::function<void()>;
    static constexpr int kSampleRate = 44100;

    AudioDevice(AudioMixer& mixer, Log log, Prepare prepare = {});
    // Waits for the opening to end (reporting it, if no one asked yet), then closes the card.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Whether the opening has ended, without waiting for it. The first call that finds it ended
    // logs a failure, on the calling thread.
    bool settled();
    // Waits for the opening to end; the same report.
    void settle();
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
    struct Opened {
        SDL_AudioDeviceID device = 0;
        std::string error;  // why no output opened
    };
    static Opened open(AudioMixer& mixer, const Prepare& prepare);
    static void fill(void* mixer, Uint8* stream, int bytes);
    void take(Opened opened);

    AudioMixer& mixer_;
    Log log_;
    std::future<Opened> opening_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace cs
