// The two steps of baking a sound that other programs do. They run without a shell, and their failures throw.
#pragma once

#include "bake/sound/Signal.h"

#include <string>

namespace bake::sound {

// The bytes of a MIDI file, by abc2midi. A mere warning, such as a bar of the wrong length, is a failure too.
std::string compileScore(const std::string& abc);

// By lame. The header declares the encoder's delay and padding, so the file decodes to exactly the frames given.
std::string encodeMp3(const Stereo& sound);

} // namespace bake::sound
