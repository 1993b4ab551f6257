// The men's or the women's pool of a stage, with its picture, and the ice that closes it while a boss has it frozen.
#pragma once

#include "screens/stage/pools/BasePoolLayer.h"

namespace engine {
class Sprite;
}

namespace Utils {
class IPoolDelegate;
}

namespace UI {

class IceboundSprite;

class RegularPoolLayer : public BasePoolLayer {
public:
    // Each carries the pool's gender.
    Korvlib::Event<_game_gender> iceBoundKickOutEvent; // the player has broken the ice
    Korvlib::Event<_game_gender> iceBoundStartEvent;
    Korvlib::Event<_game_gender> iceBoundEndEvent;

    static RegularPoolLayer* create(_game_gender gender) { return engine::make<RegularPoolLayer>(gender); }

    explicit RegularPoolLayer(_game_gender gender) : m_gender(gender) {}

    _game_gender getPoolGender() const override { return m_gender; }

    // From the round's folder of pictures. Null when the picture is missing.
    engine::Sprite* initPoolSprite(Utils::IPoolDelegate* delegate, const std::string& rootPath);

    virtual void showIceBound();
    void removeIceBound();
    bool isIceBound() const { return m_iceBound; }

    // Whether the touch lands on ice that can still be knocked.
    bool iceTakes(const engine::Touch& touch) const;

protected:
    // Lays a block over the water, and tells nobody. Null when its armature is missing.
    IceboundSprite* addIceBlock(engine::Tag tag);

private:
    engine::Point getComboPosition() const override;
    void onIceBoundKickOut();
    void endIceBound();

    _game_gender m_gender;
    bool m_iceBound = false;
};

} // namespace UI
