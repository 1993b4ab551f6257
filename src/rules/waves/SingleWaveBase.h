// The base of every wave record, of the stages and of the mini-games. Waves are values, held by their stage.
#pragma once

namespace Model {

class SingleWaveBase {
public:
    int getIndex() const { return m_index; }

protected:
    explicit SingleWaveBase(int index) : m_index(index) {}

private:
    int m_index;
};

} // namespace Model
