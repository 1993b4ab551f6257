// What the game keeps of the player on the device. Each number is stored with a digest beside it, and reads as 0 when
// the two no longer agree; the first-start flag, the name and the endless boards are not guarded. UI thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Utils {

class UserDataHelper {
public:
    static UserDataHelper& getInstance();

    int getUserId() const;
    void setUserId(int id);
    int getDiamond() const;
    void setDiamond(int diamonds);
    bool getPurchased() const;
    void setPurchased(bool purchased);
    int getLevel() const;
    void setLevel(int level);

    // The furthest stage that may be played. It never moves back.
    int getMaxRoundUnlocked() const;
    int getMaxStageUnlocked() const;
    void setMaxStageUnlocked(int round, int section);

    // The best score; a lower one is ignored.
    int getStageScore(int round, int section) const;
    void setStageScore(int round, int section, int score);

    // The sum of the best scores, without the endless stages. What setTotalScore() stores has no part in it.
    int getTotalScore() const;
    void setTotalScore(int score);

    bool getFirstStartUp() const;
    void setFirstStartUp(bool first);
    std::optional<std::string> getUserName() const;
    void setUserName(std::string_view name);
    std::optional<std::string> getEndlessScore() const;
    void setEndlessScore(std::string_view boards);

    int getSecureValue(std::string_view name) const;
    void saveSecureValue(std::string_view name, int value);

private:
    static std::string getDigest(int value);
    static void saveDigest(std::string_view key, int value);
    static bool isVerify(std::string_view key, int value);
};

} // namespace Utils
