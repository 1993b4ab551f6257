// One play of one stage. It owns the scoring state and the stage, ticks both, routes each customer's outcome to the
// scoring rules, keeps the items whose effects are running, and announces the stage's start, its end and why the game
// was lost. The game scene owns it, and decides what follows: after a game over it runs on until it is paused.
#pragma once

#include "data/GameStartData.h"
#include "rules/AffectableProviders.h"
#include "rules/GameBase.h"
#include "rules/GameServices.h"
#include "rules/scoring/GameData.h"
#include "rules/stages/RegularStage.h"

#include <memory>
#include <optional>
#include <vector>

namespace Model {

class BossStage;
class GameBuffItem;

class RegularGame final : public Korvlib::EventTarget,
                          public GameBase,
                          public IItemAffectableProvider,
                          public IPetAffectableProvider {
public:
    Korvlib::Event<RegularStage*> regularStageStartEvent; // also for the endless stage
    Korvlib::Event<RegularStage*> regularStageEndEvent;
    Korvlib::Event<BossStage*> bossStageStartEvent;
    Korvlib::Event<BossStage*> bossStageEndEvent;
    Korvlib::Event<_GameFailedType> gameOverEvent; // once, unless a resurgence follows
    Korvlib::Event<bool> gameFinishEvent;          // no stage follows this one; for the last boss, as it starts

    explicit RegularGame(const Data::GameStartData& startData);
    ~RegularGame() override;

    void loadConfigs();
    void start() override;
    void updateMS(std::int32_t ms) override;

    Data::GameData& getGameData() { return m_gameData; }
    RegularStage& getCurrentStage() { return *m_stage; }
    int getStageIndex() const { return m_stageInfo.getStageIndex(); }
    bool isLastStage() const { return !m_stageInfo.hasNextStage(); }

    // Whether useItem() would have an effect: the stage is being played, and the item can be made.
    bool canUseItem(_item_id id) const;

    // An item from the HUD, which starts at once.
    void useItem(_item_id id);

    // The buff takes effect at once, and stays until another level of it is used.
    void useBuff(std::unique_ptr<GameBuffItem> buff);

    Affectable<int>& getScorePerCustomer() override { return values().scorePerCustomer; }
    Affectable<int>& getHighScoreStart() override { return values().highScoreStart; }
    Affectable<int>& getMistakeShield() override { return values().mistakeShield; }
    Affectable<int>& getCoinAddtion() override { return values().coinAdditionRate; }
    Affectable<int>& getCoinAdditionRate() override { return values().coinAdditionRate; }
    Affectable<int>& getScoreAddition() override { return values().scoreAdditionRate; }
    Affectable<int>& getScoreAdditionRate() override { return values().scoreAdditionRate; }
    Affectable<int>& getHeartLost() override { return values().heartLost; }
    Affectable<int>& getHeartLimit() override { return values().heartLimit; }
    Affectable<int>& getResurgenceCoinBaseCost() override { return values().resurgenceCoinBaseCost; }
    Affectable<int>& getResurgenceDiamondBaseCost() override { return values().resurgenceDiamondBaseCost; }
    Affectable<int>& getResurgenceFreeTimes() override { return values().resurgenceFreeTimes; }
    Affectable<int>& getRichRate() override { return values().richRate; }
    Affectable<int>& getTroubleRate() override { return values().troubleRate; }
    Affectable<int>& getCustomerNormalTime() override { return values().customerNormalTime; }
    Affectable<int>& getDoorPlateTime() override { return values().doorPlateTime; }
    Affectable<int>& getFrozenIceTime() override { return values().frozenIceTime; }
    Affectable<int>& getHappyCandyTime() override { return values().happyCandyTime; }
    Affectable<int>& getTransformDoorTime() override { return values().transformDoorTime; }
    Affectable<int>& getDoubleScoreTime() override { return values().doubleScoreTime; }

    void raiseHeartChanged() override { m_gameData.raiseHeartChanged(); }
    void doubleScoreStart() override { m_stage->doubleScoreStart(); }
    void doubleScoreEnd() override { m_stage->doubleScoreEnd(); }
    void happyStart() override { m_stage->customerHappyStart(); }
    void happyEnd() override { m_stage->customerHappyEnd(); }
    void frozenStart() override { m_stage->customerFrozenStart(); }
    void frozenEnd() override { m_stage->customerFrozenEnd(); }
    void duckTransformStart() override { m_stage->duckTransformStart(); }
    void duckTransformEnd() override { m_stage->duckTransformEnd(); }
    void transformDoorStart(_game_gender gender) override { m_stage->customerTransformStart(gender); }
    void transformDoorEnd(_game_gender gender) override { m_stage->customerTransformEnd(gender); }
    void doorPlateStart(_game_gender gender) override { m_stage->customerDoorPlateStart(gender); }
    void doorPlateEnd(_game_gender gender) override { m_stage->customerDoorPlateEnd(gender); }

    // Slots for items.
    void onItemEffectStart(ItemBase* item);
    void onItemEffectEnd(ItemBase* item);

private:
    Data::GameValues& values() { return m_gameData.getValues(); }

    // Null for any other stage.
    BossStage* bossStage();

    void raiseRegularStageStartEvent();
    void raiseBossStageStartEvent(BossStage& boss);
    void registerStage(void (RegularGame::*onStageEnd)());
    void unregisterStage();
    void onRegularStageEnd();
    void onBossStageEnd();

    void onCustomerCreated(CustomerBase* customer);
    void onCustomerInRightPool(CustomerBase* customer);
    void onCustomerInWrongPool(CustomerBase* customer);
    void onCustomerDead(CustomerBase* customer);

    void onHeartChanged(int hearts);
    void onErrorCustomerInPool(_game_gender pool);
    void onScoreDelta(int delta) { m_stage->IncrBonus(delta); }
    void onResurgence(Data::_ResurgenceResult result);
    void raiseGameOverEvent(_GameFailedType cause);

    bool isActive(const ItemBase* item) const;
    void updateItems(std::int32_t ms);
    void endAllItemEffects();

    Data::StageInfo m_stageInfo;
    Data::GameData m_gameData;
    std::unique_ptr<RegularStage> m_stage;
    bool m_stageInPlay = false;
    bool m_gameOver = false;

    std::vector<ItemBase*> m_activeItems; // in order of starting
    std::vector<std::unique_ptr<GameBuffItem>> m_buffs;

    std::optional<StageLogEntry> m_logEntry;
};

} // namespace Model
