// The unsigned way to a configuration: a plain GET from the configuration service. UI thread only.
#pragma once

#include "engine/core/Object.h"
#include "korvlib/events/Event.h"

#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

// The service's names for the configurations.
namespace ConfigAction {
inline constexpr std::string_view kItems = "get_items_config";
inline constexpr std::string_view kItemBuffs = "get_lucky_blessing_bag_config";
inline constexpr std::string_view kPets = "get_pets_config";
inline constexpr std::string_view kPetFood = "get_pet_food_config";
inline constexpr std::string_view kDailySignIn = "get_daily_signin_config";
inline constexpr std::string_view kLeague = "get_league_conf";
} // namespace ConfigAction

namespace Utils {

// Each request raises one of the two events, and keeps the requester alive until then.
class ConfigRequest : public engine::Object {
public:
    void request(std::string_view action);

    Korvlib::Event<std::string> successEvent; // With the text.
    Korvlib::Event<std::string> failedEvent;  // With the error.

private:
    void requestCallBack(const engine::HttpResponse& response);
};

class ItemConfRequestHelper : public ConfigRequest {
public:
    void requestItemConfig() { request(ConfigAction::kItems); }
    void requestItemBuffConfig() { request(ConfigAction::kItemBuffs); }
};

} // namespace Utils
