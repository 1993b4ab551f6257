// The configuration of pet food and of the daily sign-in, and the way of the pets' prices to the pet table. The lists
// are empty until a loader (ConfigLoaders.h) or a request brings a text. UI thread only.
#pragma once

#include "data/GiftData.h"
#include "data/ItemTypes.h"
#include "data/PetRecords.h"
#include "korvlib/events/Event.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Client {

struct PetFood {
    int id = 0;
    int coin = 0;
    int diamond = 0;
    int lovePoints = 0;

    bool operator==(const PetFood&) const = default;
};

class ConfigClient : public Korvlib::EventTarget {
public:
    using PetPricesHandler = std::function<void(const std::vector<Data::PetItem>&)>;

    static ConfigClient& sharedShareClient();

    // Who takes the pets' prices and highest levels. The client keeps no copy.
    void setPetPricesHandler(PetPricesHandler handler) { m_petPricesHandler = std::move(handler); }

    // False, with no change, unless the text is JSON with a "Config" that lists something usable. Each list is taken
    // whole or not at all: an entry with a value that the game cannot use (not a number, out of its range, an id that
    // names nothing or that an earlier entry gave, a list that is no list) refuses the text, and is named in the log
    // with `source`, the file or answer that held the text; so is a "Config" that is no list. A pet left out would
    // have no price, a food left out would move an advanced one among the normal ones, and a day left out would give
    // the next one's gift.
    bool parsePetConfig(std::string_view text, std::string_view source = "the pet configuration");
    bool parsePetFoodConfig(std::string_view text, std::string_view source = "the pet food configuration");
    bool parseDailySignInConfig(std::string_view text, std::string_view source = "the daily sign-in configuration");

    // Each fetches its text from the configuration service, and raises its event whether or not that succeeds.
    void requestPetsConfig();
    void requestPetFoodConfig();
    void requestDailySignInConfig();

    // The six normal foods, and the rest if there are at least five more.
    const std::vector<PetFood>& getFirstPetFoods() const { return m_firstPetFoods; }
    const std::vector<PetFood>& getSecondPetFoods() const { return m_secondPetFoods; }

    // All zeros for an unknown id.
    PetFood getPetFoodById(int id) const;
    PetFood getPetFoodById(_pet_food_id id) const { return getPetFoodById(static_cast<int>(id)); }

    const std::vector<Data::DailySignInGift>& getDailySignInGifts() const { return m_dailySignInGifts; }

    Korvlib::Event<bool> petsConfigEvent;
    Korvlib::Event<bool> petFoodConfigEvent;
    Korvlib::Event<bool> dailySignInConfigEvent;

private:
    using Parser = bool (ConfigClient::*)(std::string_view, std::string_view);

    void request(std::string_view action, Parser parse, Korvlib::Event<bool>& answeredEvent);

    PetPricesHandler m_petPricesHandler;
    std::vector<PetFood> m_firstPetFoods;
    std::vector<PetFood> m_secondPetFoods;
    std::vector<Data::DailySignInGift> m_dailySignInGifts;
};

} // namespace Client
