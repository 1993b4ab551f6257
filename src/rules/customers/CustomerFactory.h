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
    // Whether the type is one of those that the game knows, each a kind with the gender that it comes in: create makes
    // a customer of any known kind, but one of another gender would match no pool, or match one as a trouble-maker.
    static bool makes(_customer_type type);
    // Whether a regular wave's door lets it in: the bathers and the trouble-maker. The bonus trouble-maker comes only
    // with bonus waves, and a stage has no figure for it.
    static bool entersRegularWaves(_customer_type type);

    // The file of the moods, which a customer without them never leaves: a stage cannot be lost without it.
    static std::string_view moodFile();

    // Throws engine::MissingAsset, naming the file and where in it, unless it has moods and every one can be lived:
    // lists of entries where lists belong, customers of known types each in one element only, a state that they know,
    // for a time from 0 to a minute.
    static void checkMoods();
};

} // namespace Model
