// The facts about the eight pets and their twelve foods: pictures, armatures, names and prices. The pet table comes
// from an asset when a pet is first asked for; the server's configuration adds prices and highest levels, kept until
// then. Callers get copies. Asking for a frame's name loads its sheet; an unknown id gives an empty name. Without the
// table no pet is known: a screen that shows pets asks for it with requireTable as it prepares, and is refused; one
// that only names a pet in passing goes on, and the table's fault is logged once.
#pragma once

#include "data/PetRecords.h"

#include <map>
#include <string>
#include <vector>

namespace UI {

class PetResourceHelper {
public:
    static PetResourceHelper& sharedPetResourceHelper();

    static std::string getPetFrameName(_pet_id pet);
    static std::string getPetHeadFrameName(_pet_id pet);
    static std::string getPetSmallHeadFrameName(_pet_id pet);

    // The duck's for an unknown id.
    static std::string getPetArmatureName(_pet_id pet);
    static void loadArmResource(_pet_id pet);
    static void removeArmResource(_pet_id pet);

    // Reads the table, if it could not be read before, and checks that each pet's picture is there. Throws
    // engine::MissingAsset, naming the file, when it is missing or damaged, or the picture with the table's place that
    // names it.
    void requireTable();

    // Items of pets that the table does not list are ignored.
    void setConfig(const std::vector<Data::PetItem>& items);
    std::map<_pet_id, Data::PetItem> getPetConfig();

    // A default record for an unknown id.
    Data::PetItem getPetBaseInfo(_pet_id pet);

private:
    void readTable();
    void readIfUnread();
    void applyPrices();

    std::map<_pet_id, Data::PetItem> m_pets;
    std::map<_pet_id, Data::PetItem> m_prices; // The server's, by pet, whether or not the table is read yet.
    bool m_read = false;
    bool m_triedToRead = false;
    bool m_picturesChecked = false;
};

class PetFoodResourceHelper {
public:
    static std::string getFrameName(_pet_food_id food);
    static std::string getName(_pet_food_id food);
};

} // namespace UI
