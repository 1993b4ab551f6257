/*
 * Keeps the player's values in the SQLite store. A number takes two rows, such as KEY_DIAMOND for
 * the value and DIGEST_KEY_DIAMOND for its hex SHA-1 made with kPad. saveSecureValue() writes both
 * in one transaction, and getSecureValue() accepts a nonzero value only if they match. The strings
 * use a KEY_ row alone, and the first-start flag goes under its bare name.
 */
#include "player/UserDataHelper.h"

#include "data/StageInfo.h"
#include "engine/core/Singleton.h"
#include "korvlib/bytes/Digest.h"
#include "player/SqliteHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace Utils {

namespace {

// This must never change: every guarded value in every save would read as 0.
constexpr Korvlib::Sha1Pad kPad{0x2b, 0xee, 0xde, 0xdf, 0xe3, 0x22, 0xd2, 0x77, 0x29, 0x5f, 0xdc, 0x1a, 0x7b,
                                0xcc, 0xb5, 0x6b, 0x27, 0x1b, 0x94, 0x1a, 0x1f, 0xfe, 0x9f, 0xb5, 0xdc, 0xbd,
                                0xaa, 0x40, 0x49, 0xf9, 0x80, 0x7b, 0x55, 0xe6, 0x72, 0x45, 0xcd, 0x9f, 0xbc,
                                0x2d, 0x2f, 0xdb, 0xfb, 0x73, 0x95, 0x64, 0xe3, 0xac, 0x16, 0xbe, 0xb0, 0x60,
                                0x54, 0xc9, 0x97, 0x8f, 0x79, 0x10, 0x79, 0x70, 0xf9, 0x35, 0xed, 0xb6};

// These texts are part of the stored keys, so changing one leaves whatever was saved under the old
// text unread.
constexpr std::string_view kUserId = "USERID";
constexpr std::string_view kDiamond = "DIAMOND";
constexpr std::string_view kPurchase = "PURCHASE";
constexpr std::string_view kLevel = "LEVEL";
constexpr std::string_view kTotalScore = "TOTAL_SCORE";
constexpr std::string_view kStageUnlocked = "STAGE_UNLOCKED_KEY";
constexpr std::string_view kUserName = "USERNAME";
constexpr std::string_view kEndlessScore = "ENDLESS_SCORE";
constexpr std::string_view kFirstStartUpKey = "FIRST_START_UP";

// Progress is packed into one number, the round above the low 8 bits: round 2, section 3 is 2 *
// 256 + 3 = 515, where 515 >> 8 gives back 2 and 515 & 15 gives 3. A section must lie within 0 to
// 15 to be read back whole.
constexpr int kRoundShift = 8;
constexpr int kSectionMask = 0xf;

SqliteHelper& store() {
    return SqliteHelper::shareSqliteHelper();
}

std::string valueKey(std::string_view name) {
    return fmt::format("KEY_{}", name);
}

std::string digestKey(std::string_view name) {
    return fmt::format("DIGEST_KEY_{}", name);
}

// Each stage has a guarded value of its own: round 1, section 2 is kept under
// KEY_STAGE_SCORE_KEY_1_2.
std::string stageScoreName(int round, int section) {
    return fmt::format("STAGE_SCORE_KEY_{}_{}", round, section);
}

} // namespace

UserDataHelper& UserDataHelper::getInstance() {
    return engine::singleton<UserDataHelper>();
}

int UserDataHelper::getUserId() const {
    return getSecureValue(kUserId);
}

void UserDataHelper::setUserId(int id) {
    saveSecureValue(kUserId, id);
}

int UserDataHelper::getDiamond() const {
    return getSecureValue(kDiamond);
}

void UserDataHelper::setDiamond(int diamonds) {
    saveSecureValue(kDiamond, diamonds);
}

bool UserDataHelper::getPurchased() const {
    return getSecureValue(kPurchase) != 0;
}

// Stored as 1 or 0; a failed digest check therefore reads as not purchased.
void UserDataHelper::setPurchased(bool purchased) {
    saveSecureValue(kPurchase, purchased);
}

int UserDataHelper::getLevel() const {
    return getSecureValue(kLevel);
}

void UserDataHelper::setLevel(int level) {
    saveSecureValue(kLevel, level);
}

int UserDataHelper::getMaxRoundUnlocked() const {
    return getSecureValue(kStageUnlocked) >> kRoundShift;
}

int UserDataHelper::getMaxStageUnlocked() const {
    return getSecureValue(kStageUnlocked) & kSectionMask;
}

void UserDataHelper::setMaxStageUnlocked(int round, int section) {
    // With the round in the higher bits, one comparison orders by round and then by section: round
    // 2, section 0 (512) is past round 1, section 9 (265).
    if (const int progress = round << kRoundShift | section; progress > getSecureValue(kStageUnlocked))
        saveSecureValue(kStageUnlocked, progress);
}

int UserDataHelper::getStageScore(int round, int section) const {
    return getSecureValue(stageScoreName(round, section));
}

void UserDataHelper::setStageScore(int round, int section, int score) {
    if (score >= getStageScore(round, section))
        saveSecureValue(stageScoreName(round, section), score);
}

int UserDataHelper::getTotalScore() const {
    // Summed in 64 bits, since overflowing an int would be undefined. A total that narrows to a
    // negative number, as 2147483648 does, returns 0.
    std::int64_t total = 0;
    for (int round = 0; round < Data::StageInfo::kRoundCount; ++round) {
        for (int section = 0; section < Data::StageInfo::kEverSection; ++section)
            total += getStageScore(round, section);
    }
    return std::max(static_cast<int>(total), 0);
}

void UserDataHelper::setTotalScore(int score) {
    saveSecureValue(kTotalScore, score);
}

bool UserDataHelper::getFirstStartUp() const {
    // Without a stored flag this is a first start.
    return store().getBool(kFirstStartUpKey, true);
}

void UserDataHelper::setFirstStartUp(bool first) {
    store().setBool(kFirstStartUpKey, first);
}

std::optional<std::string> UserDataHelper::getUserName() const {
    return store().getString(valueKey(kUserName));
}

void UserDataHelper::setUserName(std::string_view name) {
    store().setString(valueKey(kUserName), name);
}

std::optional<std::string> UserDataHelper::getEndlessScore() const {
    return store().getString(valueKey(kEndlessScore));
}

void UserDataHelper::setEndlessScore(std::string_view boards) {
    store().setString(valueKey(kEndlessScore), boards);
}

int UserDataHelper::getSecureValue(std::string_view name) const {
    int value = store().getInt(valueKey(name));
    // A 0 needs no check, because a failed check gives 0 as well.
    if (value == 0 || isVerify(digestKey(name), value))
        return value;

    // A second copy of the game may have saved between the two reads; a transaction keeps it out.
    store().transaction([&] {
        // Both rows are read again: the value from above may be older than the digest it was
        // compared with.
        value = store().getInt(valueKey(name));
        if (!isVerify(digestKey(name), value))
            value = 0;
    });
    return value;
}

// A value that reached the disk without its digest would be lost.
void UserDataHelper::saveSecureValue(std::string_view name, int value) {
    store().transaction([&] {
        store().setInt(valueKey(name), value);
        saveDigest(digestKey(name), value);
    });
}

std::string UserDataHelper::getDigest(int value) {
    // The decimal text is hashed, so 25 goes in as the two characters 2 and 5, whatever the size
    // or byte order of an int.
    return Korvlib::toHex(Korvlib::sha1(std::to_string(value), kPad));
}

void UserDataHelper::saveDigest(std::string_view key, int value) {
    store().setString(key, getDigest(value));
}

bool UserDataHelper::isVerify(std::string_view key, int value) {
    // A missing digest does not equal the computed one, so its value fails the check.
    return store().getString(key) == getDigest(value);
}

} // namespace Utils
