// Makes the eight kinds of pet.
#pragma once

#include "rules/pets/PetBase.h"

#include <memory>

namespace Model {

class PetFactory {
public:
    // An unknown id gives the first pet, at level 1.
    static std::unique_ptr<PetBase> createPet(_pet_id id, int level);
};

} // namespace Model
