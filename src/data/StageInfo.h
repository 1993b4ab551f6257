// Which stage: a round (the stage index, 0 to 11) and a section of it. Sections 0 to 2 are the regular stages, 3 is the
// boss and 4 the endless stage.
#pragma once

#include <cstdint>
#include <string>

namespace Data {

class StageInfo {
public:
    static constexpr int kRoundCount = 12;
    static constexpr int kSectionCount = 5;
    static constexpr int kBossSection = 3;
    static constexpr int kEverSection = 4;

    constexpr StageInfo() = default;
    constexpr StageInfo(int stageIndex, int section)
        : m_stageIndex(static_cast<std::uint16_t>(stageIndex)), m_section(static_cast<std::uint16_t>(section)) {}
    constexpr explicit StageInfo(int stageId) : StageInfo(stageId >> kSectionBits, stageId) {}

    constexpr int getStageId() const { return m_stageIndex << kSectionBits | m_section; }
    constexpr int getStageIndex() const { return m_stageIndex; }
    constexpr int getSection() const { return m_section; }

    constexpr bool isBossStage() const { return m_section == kBossSection; }
    constexpr bool isEverStage() const { return m_section > kBossSection; }

    // As the player counts: the first stage is "1-1".
    std::string getName() const;

    // The campaign leads from each boss to the next round, past the endless stage, and ends with the last boss.
    constexpr bool hasNextStage() const { return !isEverStage() && *this != StageInfo(kRoundCount - 1, kBossSection); }

    // An assertion failure when there is none.
    StageInfo nextStage() const;

    constexpr bool operator==(const StageInfo&) const = default;

private:
    static constexpr int kSectionBits = 16;

    std::uint16_t m_stageIndex = 0;
    std::uint16_t m_section = 0;
};

} // namespace Data
