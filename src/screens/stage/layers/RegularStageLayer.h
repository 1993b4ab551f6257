// The view of a regular, boss or endless stage: the round's background, the two pools, the walking customers and the
// darkness over them, wired to each other and to the stage's model. The round's resource group and the common one must
// be loaded first.
#pragma once

#include "data/GameTypes.h"
#include "korvlib/events/Event.h"
#include "screens/stage/layers/StageLayer.h"
#include "ui/resources/ResourceManager.h"

#include <vector>

namespace Data {
struct PairsValue;
}

namespace Model {
class BossStage;
class CustomerBase;
class RegularStage;
} // namespace Model

namespace UI {

class BaseCustomerSprite;
class BossDisposalLayer;
class BossUILayer;
class CustomerLayer;
class MaskLayer;
class RegularPoolLayer;

class RegularStageLayer : public StageLayer, public Korvlib::EventTarget {
public:
    Korvlib::Event<int> flushDoneEvent;       // a full pool has been emptied
    Korvlib::Event<bool> errorFlushDoneEvent; // the bathers have fled a spoilt pool, and the game is lost

    // Null when a part of it cannot be made.
    static RegularStageLayer* create(Data::StageInfo info, const Model::ResourceConfig& config);
    bool init(Data::StageInfo info, const Model::ResourceConfig& config);

    void bindRegularStage(Model::RegularStage* stage);
    void unbindRegularStage(Model::RegularStage* stage);

    // A boss stage is bound as a regular one first. Unbinding it undoes both.
    void bindBossStage(Model::BossStage* stage);
    void unbindBossStage(Model::BossStage* stage);

    // Null until a boss stage has been bound.
    BossUILayer* getBossLayer() const;
    BossDisposalLayer* showDisposalLayer(const Data::_coin_numbers_& coins);

    CustomerLayer* getCustomerLayer() const { return m_customerLayer; }
    MaskLayer* getMaskLayer() const { return m_maskLayer; }

    // The women's pool for any gender but Man.
    RegularPoolLayer* getPoolLayer(_game_gender gender) const;

    void playNormalSpray(_game_gender pool);
    void playDoubleSpray(_game_gender pool);
    void playErrorSpray(_game_gender pool);
    void playItemSpray(Data::PoolItemEventData data);
    void onCombo(Data::ComboValue value);
    void onIceBoundStart(_game_gender pool);
    void onIceBoundEnd(_game_gender pool);
    void onResurgence();

    // Clears the floor, and has the bathers of that pool flee it.
    void flushCustomerByError(_game_gender pool);

    // The light switch hangs beside that button.
    void setPauseBtnPosition(engine::Point position);

    // Makes customers bounce off a visible node of another layer, which keeps the body as its user data.
    void createExtendStaticBody(engine::Node* node, const std::string& shapeName);
    void removeBody(engine::Node* node);

    BaseSceneAnimation* addScenceAnimation(const Utils::AnimationAttr& attr) override;
    void gamePause() override;
    void gameResume() override;

protected:
    // Who is bathing when the stage opens.
    virtual std::vector<_rich_customer_type> getInitPoolCustomerList(_game_gender gender) const;

    // An override makes its own kind of pool, and hands it to installPool().
    virtual RegularPoolLayer* createPool(_game_gender gender);
    RegularPoolLayer* installPool(RegularPoolLayer* pool);

    void updateGame(float seconds) override;

private:
    bool initUI();
    bool createPools();
    void connectCustomerLayer();
    BossUILayer* createBossLayer(int stageIndex);

    void onTopDoorCustomerEntrance(Model::CustomerBase* customer);
    void onButtomDoorCustomerEntrance(Model::CustomerBase* customer);
    void bindCutomerToPool(BaseCustomerSprite* sprite);
    void onScaredCustomerSlot(const Data::PairsValue& bather);

    std::string m_imageRoot;
    CustomerLayer* m_customerLayer = nullptr;
    MaskLayer* m_maskLayer = nullptr;
    RegularPoolLayer* m_manPool = nullptr;
    RegularPoolLayer* m_womanPool = nullptr;
};

} // namespace UI
