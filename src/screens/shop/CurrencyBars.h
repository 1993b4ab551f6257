// The counters in a screen's top bar. Each follows one of the player's balances and leads to the shop that sells more.
// A screen's layout includes "Bars/CoinBar", "Bars/DiamondBar" or "Bars/SoapBar".
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

#include <cstdint>

namespace engine {
class BitmapLabel;
class Menu;
} // namespace engine

namespace UI {

class CurrencyBarLayer : public engine::Layer,
                         public engine::LayoutBindable,
                         public engine::LayoutListener,
                         public Korvlib::EventTarget {};

class CoinBarLayer : public CurrencyBarLayer {
public:
    void setCoin(std::uint32_t coins);
    void setCoinWithAnimation(std::uint32_t coins);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void onBtnAddCoinUpInside();

    engine::BitmapLabel* m_coin = nullptr;
    std::uint32_t m_shownCoins = 0;
};

// Shows the device's own diamonds. The whole bar is its button, and it lets the touch pass on.
class DiamondBarLayer : public CurrencyBarLayer {
public:
    DiamondBarLayer() { setTouchEnabled(true); }

    void setDiamond(int diamonds);
    void setDiamondWithAnimation(int diamonds);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    void registerWithTouchDispatcher() override;

    engine::BitmapLabel* m_diamond = nullptr;
    int m_shownDiamonds = 0;
};

// Five pieces of soap, and beside them the time until the next piece, "MAX", or how many more than five there are.
class SoapBarLayer : public CurrencyBarLayer {
public:
    SoapBarLayer();

    void setSoap(int soap, long seconds);
    void setSoap(std::uint16_t soap) { setSoap(soap, m_secondsLeft); }
    void setSoapCountDown(std::uint16_t seconds) { setSoap(m_shownSoap, seconds); }
    void setSoapWithAnimation(std::uint16_t soap);

    // Counts down by itself. The player's state announces every second, so a bar that follows it has no need to.
    void createCountDownTimer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<bool> countDownFinishedEvent;

private:
    void downTime();
    void onBtnAddSoapUpInside();

    engine::BitmapLabel* m_soapCountDown = nullptr;
    engine::Menu* m_soaps = nullptr;
    int m_shownSoap;
    long m_secondsLeft = 0;
};

} // namespace UI
