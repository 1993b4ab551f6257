// The armature that shows each kind of customer, and the body that it has on the floor.
#pragma once

#include "data/CustomerTypes.h"

#include <array>
#include <string>
#include <string_view>

namespace UI {

// Every kind that comes in through a door.
inline constexpr std::array kWalkingKinds{
    _rich_customer_type::NormalMan,     _rich_customer_type::NormalWoman,  _rich_customer_type::RichMan1,
    _rich_customer_type::RichMan2,      _rich_customer_type::RichWoman1,   _rich_customer_type::RichWoman2,
    _rich_customer_type::TroubleNoFace, _rich_customer_type::TroubleGiant, _rich_customer_type::TroubleDeath,
    _rich_customer_type::TroubleKappa,
};

// Empty for a kind without a figure.
constexpr std::string_view figureName(_rich_customer_type kind) {
    switch (kind) {
    case _rich_customer_type::NormalMan: return "man_normal";
    case _rich_customer_type::NormalWoman: return "woman_normal";
    case _rich_customer_type::RichMan1: return "richman_astro_boy";
    case _rich_customer_type::RichMan2: return "richman_kfc";
    case _rich_customer_type::RichWoman1: return "richwoman_mcdonald";
    case _rich_customer_type::RichWoman2: return "richwoman_arale";
    case _rich_customer_type::TroubleNoFace: return "troubleman_noface";
    case _rich_customer_type::TroubleGiant: return "troubleman_giant";
    case _rich_customer_type::TroubleDeath: return "troubleman_death";
    case _rich_customer_type::TroubleKappa: return "troubleman_kappa";
    default: return {};
    }
}

// The plain man's and woman's bodies; everyone else has the body of their figure.
inline constexpr std::string_view kPlainManShapeName{"man"};
inline constexpr std::string_view kPlainWomanShapeName{"woman"};

constexpr std::string_view bodyName(_rich_customer_type kind) {
    switch (kind) {
    case _rich_customer_type::NormalMan: return kPlainManShapeName;
    case _rich_customer_type::NormalWoman: return kPlainWomanShapeName;
    default: return figureName(kind);
    }
}

// Normal and rich customers, who bathe in a pool once served.
constexpr bool bathes(_rich_customer_type kind) {
    return kind >= _rich_customer_type::NormalMan && kind <= _rich_customer_type::RichWoman2;
}

// The figure of a bather in the pool.
inline std::string bathingFigureName(_rich_customer_type kind) {
    return std::string(figureName(kind)) + "_scene";
}

} // namespace UI
