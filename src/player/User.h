// The local player, as the screens see them. Every value lives in UserDataHelper. These diamonds are the device's own
// balance, apart from the one that the server reports to GlobalData. UI thread only.
#pragma once

#include "korvlib/events/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Data {

class User {
public:
    static User& getInstance();

    int getUid() const;
    void setUid(int id);

    int getDiamond() const;
    void setDiamond(int diamonds);

    // An amount that is not above 0 is refused by all three.
    void incrDiamond(int amount);
    bool hasEnoughDiamond(int amount) const;
    bool useDiamond(int amount);

    bool getPurchased() const;
    void setPurchased(bool purchased);

    std::optional<std::string> getName() const;
    void setName(std::string_view name);

    Korvlib::Event<int> onDiamondChanged; // With the new balance.
};

} // namespace Data
