// Finds the file of a sound, and picks among the voices of a pet or of the fairy.
#pragma once

#include "data/ItemTypes.h"
#include "platform/audio/AudioId.h"

#include <string>

class AudioResourceHelper {
public:
    static AudioResourceHelper& sharedInstance();

    // An unknown id gives "Sound/.mp3".
    std::string getAudioFileName(AUDIO_ID id) const;

    // Empty for an unknown pet.
    std::string getPetAudioFileName(_pet_id pet) const;

    std::string getFairyAudioFileName() const;
};
