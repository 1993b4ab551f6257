// The armature that shows each kind of customer.
#pragma once

#include "data/CustomerTypes.h"

#include <string_view>

namespace UI {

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

} // namespace UI
