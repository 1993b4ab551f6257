#include "ui/resources/PetResourceHelper.h"

#include "engine/core/FollowedFile.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "engine/render/SpriteFrame.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/text/StringHelper.h"
#include "ui/resources/ResourceManager.h"
#include "ui/resources/SharedAssets.h"

#include <array>
#include <cstdint>
#include <span>

namespace UI {

namespace {

// By id, from the first of each.
constexpr std::array kPets{"duck", "lion", "rabbit", "panda", "alpaca", "koala", "orangutan", "cat"};
constexpr std::array kFoods{"strawberry", "lollipops", "donuts",  "chocolate", "pudding", "cake",
                            "fruit",      "hamburger", "noodles", "chicken",   "steak",   "crab"};

constexpr const char* kArmatureFolder = "armature/MainScene/";
constexpr std::string_view kPetTableFile = "conf/pet/pet_resource.plist";

const char* nameAt(std::span<const char* const> names, std::int64_t index) {
    return index >= 0 && index < std::ssize(names) ? names[index] : nullptr;
}

std::string petFrameName(_pet_id pet, std::string_view suffix) {
    engine::SpriteFrameCache::shared().addSheetIfPresent(kPetsSheet);
    const char* name = nameAt(kPets, static_cast<int>(pet));
    return name ? fmt::format("img/Pets/pet_{}{}.png", name, suffix) : "";
}

// The pets by id. A pet's id picks its pictures and armature, so one that no pet has refuses the table, and so does one
// listed twice, which would leave another pet without its name and picture. A pet without its name would be shown
// nameless wherever it is chosen or named.
std::map<_pet_id, Data::PetItem> readPets(const engine::Plist& file) {
    // A table of no pets, or one that is no list, would leave every pet without its name and picture.
    if (file.elements().empty())
        throw engine::BadEntry("the table lists no pets");
    std::map<_pet_id, Data::PetItem> pets;
    Korvlib::UniqueIds ids;
    std::size_t index = 0;
    for (const engine::Plist& entry : file.elements()) {
        const std::string where = fmt::format("[{}].petId", index);
        const int number =
            entry["petId"].checkedInt(static_cast<int>(_pet_id::Eggy), static_cast<int>(_pet_id::Mimi), where);
        const auto id = static_cast<_pet_id>(number);
        ids.note(number, where);
        if (!entry["name"] || entry["name"].asString().empty())
            throw engine::BadEntry(fmt::format("[{}].name is {}", index, entry["name"] ? "empty" : "missing"));
        if (entry["resource"].asString().empty())
            throw engine::BadEntry(fmt::format("[{}].resource is not a picture's name", index));
        pets.emplace(id, Data::PetItem{.id = id,
                                       .level = 1,
                                       .name = entry["name"].asString(),
                                       .comment = entry["comment"].asString(),
                                       .resource = entry["resource"].asString()});
        ++index;
    }
    return pets;
}

} // namespace

PetResourceHelper& PetResourceHelper::sharedPetResourceHelper() {
    return engine::singleton<PetResourceHelper>();
}

void PetResourceHelper::readTable() {
    const engine::Plist file = engine::Plist::load(kPetTableFile);
    m_pets = engine::readChecked(kPetTableFile, [&] { return readPets(file); });
    m_read = true;
    applyPrices();
}

// A screen that cannot do without the pets asks for them with requireTable, and is refused; one that shows a pet's
// name in passing, as in a gift's words, shows it without, and the table is named once.
void PetResourceHelper::readIfUnread() {
    if (m_read || m_triedToRead)
        return;
    m_triedToRead = true;
    try {
        readTable();
    } catch (const engine::MissingAsset& missing) {
        if (engine::isFirstTelling(missing.file()))
            engine::log::error("{}; pets are shown without their names", missing.what());
    }
}

// A pet's picture is looked for only by a screen that shows pets, which loads their sheet anyway: the table itself is
// read wherever a pet's name is first wanted, during a stage too.
void PetResourceHelper::requireTable() {
    if (!m_read) {
        m_triedToRead = true; // Its refusal names the table: a later use does not name it again.
        readTable();
    }
    if (m_picturesChecked)
        return;
    const engine::FollowedFile reading(kPetTableFile);
    const engine::Plist file = engine::Plist::load(kPetTableFile);
    std::size_t index = 0;
    for (const engine::Plist& entry : file.elements()) {
        const std::string picture = entry["resource"].asString();
        const std::string place = fmt::format("[{}].resource", index);
        const engine::FollowedFile followed(picture, kPetTableFile, place);
        try {
            engine::SpriteFrameCache::shared().checkPicture(picture);
        } catch (const engine::MissingAsset& missing) {
            // A loop back to the table is named at the place that closes it.
            if (missing.file() == kPetTableFile)
                throw;
            throw missing.namedIn(fmt::format("{}, {}", kPetTableFile, place));
        }
        ++index;
    }
    m_picturesChecked = true;
}

std::string PetResourceHelper::getPetFrameName(_pet_id pet) {
    return petFrameName(pet, "");
}

std::string PetResourceHelper::getPetHeadFrameName(_pet_id pet) {
    return petFrameName(pet, "_head");
}

std::string PetResourceHelper::getPetSmallHeadFrameName(_pet_id pet) {
    return petFrameName(pet, "_circle");
}

std::string PetResourceHelper::getPetArmatureName(_pet_id pet) {
    const char* name = nameAt(kPets, static_cast<int>(pet));
    return fmt::format("main_scene_pet_{}", name ? name : kPets.front());
}

void PetResourceHelper::loadArmResource(_pet_id pet) {
    Utils::ResourceUtils::loadArmatureIfPresent(kArmatureFolder + getPetArmatureName(pet));
}

void PetResourceHelper::removeArmResource(_pet_id pet) {
    if (pet != _pet_id::None)
        Utils::ResourceUtils::unloadArmature(kArmatureFolder + getPetArmatureName(pet));
}

void PetResourceHelper::setConfig(const std::vector<Data::PetItem>& items) {
    for (const Data::PetItem& item : items)
        m_prices.insert_or_assign(item.id, item);
    applyPrices();
}

void PetResourceHelper::applyPrices() {
    for (auto& [id, pet] : m_pets) {
        if (const auto priced = m_prices.find(id); priced != m_prices.end()) {
            pet.coin = priced->second.coin;
            pet.diamond = priced->second.diamond;
            pet.highestLevel = priced->second.highestLevel;
        }
    }
}

std::map<_pet_id, Data::PetItem> PetResourceHelper::getPetConfig() {
    readIfUnread();
    return m_pets;
}

Data::PetItem PetResourceHelper::getPetBaseInfo(_pet_id pet) {
    readIfUnread();
    const auto known = m_pets.find(pet);
    return known == m_pets.end() ? Data::PetItem{} : known->second;
}

std::string PetFoodResourceHelper::getFrameName(_pet_food_id food) {
    engine::SpriteFrameCache::shared().addSheetIfPresent(kPetFoodsSheet);
    // Any id reaches here, from the server too: the offset is taken where it cannot overflow.
    const char* name = nameAt(kFoods, static_cast<std::int64_t>(food) - static_cast<int>(_pet_food_id::Strawberry));
    return name ? fmt::format("img/PetFoods/food_{}.png", name) : "";
}

std::string PetFoodResourceHelper::getName(_pet_food_id food) {
    return localized(fmt::format("pet_food_name_{}", static_cast<int>(food)));
}

} // namespace UI
