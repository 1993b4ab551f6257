// The layers of a recipe that the General MIDI soundfont plays. Each sound has a sampler of its own, which unpacks
// only the instruments that it uses: unpacking them all takes longer than baking every sound.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Signal.h"

#include <fluidsynth/types.h>

#include <cstddef>
#include <memory>
#include <string>

namespace bake::sound {

class Sampler {
public:
    // Throws when the soundfont is missing.
    Sampler();

    Signal playNotes(const Line& layer);

    // One channel, counted from 1, of the bytes of a MIDI file.
    Signal playChannel(const std::string& midi, int channel);

private:
    void render(Signal& signal, std::size_t frames);
    void ringOut(Signal& signal);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth;
};

} // namespace bake::sound
