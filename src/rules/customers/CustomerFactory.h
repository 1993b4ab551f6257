// Makes customers, each with the timeline that "conf/customer_mood.conf" gives its type. A type that the file does not
// list gets none, and never changes its mood.
#pragma once

#include "data/CustomerTypes.h"

#include <memory>
#include <string_view>

namespace Model {

class CustomerBase;

class CustomerFactory {
public:
    // Null for an unknown kind.
    static std::unique_ptr<CustomerBase> create(_customer_type type);
    // Whether create makes one.
    static bool makes(_customer_type type);

    // The file of the moods, which a customer without them never leaves: a stage cannot be lost without it.
    static std::string_view moodFile();

    // Throws engine::MissingAsset, naming the file and where in it, unless it has moods and every one can be lived:
    // a state that the customers of its element know, for a time from 0 to ten minutes.
    static void checkMoods();
};

} // namespace Model
