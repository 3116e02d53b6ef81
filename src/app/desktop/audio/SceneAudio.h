#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/desktop/audio/AudioDevice.h"
#include "app/desktop/audio/AudioDirector.h"
#include "app/desktop/audio/AudioMixer.h"
#include "app/desktop/audio/SynthClips.h"

namespace cs {

class AudioSource;
class Engine;

// What the game's audio sources ask for, heard through the sound card: once a frame it reads
// every source of the running and persistent scenes, the global pause, the sound and music
// settings and the player car's speed, and hands them to the director. The clips are made on
// the card's opening thread; the sources are heard from the first frame after it opened.
class SceneAudio {
  public:
    explicit SceneAudio(Engine& engine);
    void update();
    // Whether the sound card's opening has ended, opened or not.
    bool settled() { return device_.settled(); }

  private:
    Engine& engine_;
    std::optional<SynthClips> clips_;
    AudioMixer mixer_;
    std::optional<AudioDirector> director_;
    std::vector<AudioSource*> sources_;
    std::vector<SourceView> views_;
    AudioDevice device_;  // last, so its callback stops before the rest goes
};

// Every audio source under the running and persistent scenes' roots, inactive ones included.
void collectSources(Engine& engine, std::vector<AudioSource*>& out);
SourceView viewOf(const AudioSource& source);
// The player's car while it drives with its engine on; nothing otherwise.
std::optional<EngineView> playerEngine(Engine& engine);
// A stored volume setting, 0 to 1; full when the game has not stored it yet.

}  // namespace cs
