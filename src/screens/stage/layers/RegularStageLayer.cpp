/*
 * Assembles a stage from background, two pools, customers and a mask for darkness, and wires them
 * to each other and to the rules. Events from the rules bring customers in, freeze pools and
 * change the light; events from the customer layer start sprays and seat bathers in the pools.
 * Most calls that name a gender are routed through getPoolLayer(). The pools are made first, then
 * the customer layer, then the mask, because the later wiring uses the earlier members. A boss
 * stage adds an overlay and, if it has dark data, a light switch.
 */
#include "screens/stage/layers/RegularStageLayer.h"

#include "rules/stages/BossStage.h"
#include "screens/stage/boss/BossUILayer.h"
#include "screens/stage/customers/CustomerLayer.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/layers/BackgroundSprite.h"
#include "screens/stage/layers/MaskLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"

namespace UI {

using namespace engine;

namespace {

// Children are drawn in this order, from the pools up to the mask. The mask has to stay above the
// boss overlay for the darkness to cover it too.
constexpr int kPoolZ = 10;
constexpr int kCustomerZ = 100;
constexpr int kBossZ = 999;
constexpr int kMaskZ = 1000;

enum class ChildTag { ManPool = 291, WomanPool = 292, Boss = 293 };

constexpr Point kLightSwitchFromPauseButton{140, 30};

} // namespace

RegularStageLayer* RegularStageLayer::create(Data::StageInfo info, const Model::ResourceConfig& config) {
    return engine::create<RegularStageLayer>(info, config);
}

bool RegularStageLayer::init(Data::StageInfo info, const Model::ResourceConfig& config) {
    // Must be set before initUI(), which builds the paths of the background and pool pictures from
    // it.
    m_imageRoot = config.images.root;
    return StageLayer::init(info) && initUI();
}

bool RegularStageLayer::initUI() {
    addChild(BackgroundSprite::create(getB2Helper(), m_imageRoot + std::string(BackgroundSprite::kPictureName)));
    if (!createPools())
        return false;

    m_customerLayer = CustomerLayer::create(getB2Helper());
    addChild(m_customerLayer, kCustomerZ);
    // This needs the customer layer and both pools, as it connects them directly to each other.
    connectCustomerLayer();

    m_maskLayer = MaskLayer::create();
    addChild(m_maskLayer, kMaskZ);

    // The light switch is drawn over the customers, and the ice is what a player aims at in a frozen pool.
    m_customerLayer->leaveTouchesTo([this](const Touch& touch) {
        return m_maskLayer->lightSwitchTakes(touch) || m_manPool->iceTakes(touch) || m_womanPool->iceTakes(touch);
    });
    return true;
}

bool RegularStageLayer::createPools() {
    const auto open = [this](_game_gender gender, ChildTag tag) {
        RegularPoolLayer* pool = createPool(gender);
        if (pool) {
            pool->setTag(tag);
            // Passes the pool's event on as this layer's own, so listeners need not know which
            // pool it came from.
            pool->flushDoneEvent.connect(this, flushDoneEvent);
            pool->errorFlushDoneEvent.connect(this, errorFlushDoneEvent);
            pool->scaredCustomerEvent.connect(this, &RegularStageLayer::onScaredCustomerSlot);
            pool->addScenceCustomer(getInitPoolCustomerList(gender));
        }
        return pool;
    };
    m_manPool = open(_game_gender::Man, ChildTag::ManPool);
    m_womanPool = open(_game_gender::Woman, ChildTag::WomanPool);
    // Both pools are attempted before the check, and one failure is enough to make the whole layer
    // fail to initialise.
    return m_manPool && m_womanPool;
}

RegularPoolLayer* RegularStageLayer::createPool(_game_gender gender) {
    return installPool(RegularPoolLayer::create(gender));
}

RegularPoolLayer* RegularStageLayer::installPool(RegularPoolLayer* pool) {
    if (!pool)
        return nullptr;
    pool->initPoolSprite(getB2Helper(), m_imageRoot);
    addChild(pool, kPoolZ);
    pool->setPoolCenter(getB2Helper()->getPoolLayerCenter(pool->getPoolGender()));
    // An empty list is not passed on, so the pool then keeps whatever seats it already has.
    if (auto seats = getB2Helper()->getPoolLayerSpriteLocation(pool->getPoolGender()); !seats.empty())
        pool->setPoolCustomerLocation(std::move(seats));
    return pool;
}

std::vector<_rich_customer_type> RegularStageLayer::getInitPoolCustomerList(_game_gender gender) const {
    using enum _rich_customer_type;
    auto bathers = gender == _game_gender::Man ? std::vector{NormalMan, RichMan1, RichMan2}
                                               : std::vector{NormalWoman, RichWoman2, RichWoman1};
    // The first section starts with one bather in each pool, NormalMan or NormalWoman, since
    // resizing keeps the front of the list. Other sections start with three.
    if (getStageInfo().getSection() == 0)
        bathers.resize(1);
    return bathers;
}

// Sprays come through this layer, which picks the pool by gender. New bathers go straight to their
// own pool, while the above and leave events reach both.
void RegularStageLayer::connectCustomerLayer() {
    m_customerLayer->normalSprayEvent.connect(this, &RegularStageLayer::playNormalSpray);
    m_customerLayer->doubleSprayEvent.connect(this, &RegularStageLayer::playDoubleSpray);
    m_customerLayer->itemSprayEvent.connect(this, &RegularStageLayer::playItemSpray);
    m_customerLayer->errorSprayEvent.connect(this, &RegularStageLayer::playErrorSpray);
    m_customerLayer->manPoolCustomerEvent.connect(m_manPool, &BasePoolLayer::addScenceSingleCustomer);
    m_customerLayer->womanPoolCustomerEvent.connect(m_womanPool, &BasePoolLayer::addScenceSingleCustomer);
    for (RegularPoolLayer* pool : {m_manPool, m_womanPool}) {
        m_customerLayer->customerAboveEvent.connect(pool, &BasePoolLayer::onCustomerAbove);
        m_customerLayer->customerLeaveEvent.connect(pool, &BasePoolLayer::onCustomerLeave);
    }
}

void RegularStageLayer::bindRegularStage(Model::RegularStage* stage) {
    stage->topDoorCustomerEvent.connect(this, &RegularStageLayer::onTopDoorCustomerEntrance);
    stage->bottomDoorCustomerEvent.connect(this, &RegularStageLayer::onButtomDoorCustomerEntrance);
}

void RegularStageLayer::unbindRegularStage(Model::RegularStage* stage) {
    stage->topDoorCustomerEvent.disconnect(this);
    stage->bottomDoorCustomerEvent.disconnect(this);
}

BossUILayer* RegularStageLayer::createBossLayer(int stageIndex) {
    // The former overlay goes first, so that at most one carries the tag and getBossLayer() cannot
    // find a stale one. If the new one cannot be made, none is left.
    removeChildByTag(ChildTag::Boss);
    BossUILayer* boss = BossUILayer::create(stageIndex);
    if (boss) {
        addChild(boss, kBossZ, ChildTag::Boss);
        boss->setPoolPosition(m_manPool->getPoolCenter(), m_womanPool->getPoolCenter());
    }
    return boss;
}

BossUILayer* RegularStageLayer::getBossLayer() const {
    return childByTag<BossUILayer>(ChildTag::Boss);
}

BossDisposalLayer* RegularStageLayer::showDisposalLayer(const Data::_coin_numbers_& coins) {
    BossUILayer* overlay = getBossLayer();
    return overlay ? overlay->showDisposalLayer(coins) : nullptr;
}

// The mask hears of a darker level before the overlay does.
void RegularStageLayer::bindBossStage(Model::BossStage* stage) {
    // The overlay may be null, so each of its connections is guarded; the light and the end of the
    // ice work without it. Door events are not connected here but in bindRegularStage().
    BossUILayer* boss = createBossLayer(stage->getStageInfo().getStageIndex());
    if (boss)
        boss->coldBlastArrivedEvent.connect(this, &RegularStageLayer::onIceBoundStart);
    if (stage->haveDarkData()) {
        // The switch takes its place from the mask's stored position, so setPauseBtnPosition() has
        // to be called before this for the offset to count.
        m_maskLayer->showLightTrigeer();
        m_maskLayer->clickedEvent.connect(stage, &Model::BossStage::onDarkChangeCancle);
    }
    if (boss) {
        stage->bossHurtEvent.connect(boss, &BossUILayer::onCustomerObtainSlot);
        // The freeze takes a detour: the overlay hears of it first, and the pool is iced only when
        // coldBlastArrivedEvent comes back to onIceBoundStart(). The thaw goes directly from the
        // stage to this layer.
        stage->iceBoundStartEvent.connect(boss, &BossUILayer::onIceBoundStart);
    }
    stage->iceBoundEndEvent.connect(this, &RegularStageLayer::onIceBoundEnd);
    stage->darkLevelDecreaseEvent.connect(m_maskLayer, &MaskLayer::onDarkLevelDecrease);
    stage->darkLevelIncreaseEvent.connect(m_maskLayer, &MaskLayer::onDarkLevelIncrease);
    if (boss)
        stage->darkLevelIncreaseEvent.connect(boss, &BossUILayer::onDarkIncreaseSlot);
    for (RegularPoolLayer* pool : {m_manPool, m_womanPool})
        pool->iceBoundKickOutEvent.connect(stage, &Model::BossStage::onIceBoundKickOut);
}

void RegularStageLayer::unbindBossStage(Model::BossStage* stage) {
    // Also drops the door events that bindRegularStage() connected, so a boss stage needs no
    // separate call for them.
    unbindRegularStage(stage);
    m_maskLayer->dismissLightTrigger();
    stage->iceBoundEndEvent.disconnect(this);
    stage->darkLevelDecreaseEvent.disconnect(m_maskLayer);
    stage->darkLevelIncreaseEvent.disconnect(m_maskLayer);
    // The overlay is looked up again because it may never have been made, or may have been removed
    // since.
    if (BossUILayer* boss = getBossLayer()) {
        boss->doMarches();
        stage->darkLevelIncreaseEvent.disconnect(boss);
    }
    m_maskLayer->clickedEvent.disconnect(stage);
    for (RegularPoolLayer* pool : {m_manPool, m_womanPool})
        pool->iceBoundKickOutEvent.disconnect(stage);
}

void RegularStageLayer::onTopDoorCustomerEntrance(Model::CustomerBase* customer) {
    bindCutomerToPool(m_customerLayer->addCustomer(customer, _customer_door::Top));
}

void RegularStageLayer::onButtomDoorCustomerEntrance(Model::CustomerBase* customer) {
    bindCutomerToPool(m_customerLayer->addCustomer(customer, _customer_door::Bottom));
}

void RegularStageLayer::bindCutomerToPool(BaseCustomerSprite* sprite) {
    if (!sprite)
        return;
    for (RegularPoolLayer* pool : {m_manPool, m_womanPool}) {
        // A pool that is already frozen has fired its start event, so a customer who comes in late
        // has to be told directly. The connections below cover later freezes and thaws.
        if (pool->isIceBound())
            sprite->onPoolIceBoundStart(pool->getPoolGender());
        pool->iceBoundStartEvent.connect(sprite, &BaseCustomerSprite::onPoolIceBoundStart);
        pool->iceBoundEndEvent.connect(sprite, &BaseCustomerSprite::onPoolIceBoundEnd);
    }
}

// A bather frightened out of a pool becomes a customer on the floor: the pool gives kind and
// position, and the new sprite starts from that spot.
void RegularStageLayer::onScaredCustomerSlot(const Data::PairsValue& bather) {
    if (BaseCustomerSprite* sprite = m_customerLayer->addScaredCustomer(bather.kind))
        sprite->setEntrancePosition(bather.position);
}

RegularPoolLayer* RegularStageLayer::getPoolLayer(_game_gender gender) const {
    // Any value other than Man yields the women's pool, so callers that may hold another value
    // must check it beforehand.
    return gender == _game_gender::Man ? m_manPool : m_womanPool;
}

void RegularStageLayer::playNormalSpray(_game_gender pool) {
    getPoolLayer(pool)->playSprayAnimation(SPRAY_TYPE::Normal);
}

void RegularStageLayer::playDoubleSpray(_game_gender pool) {
    getPoolLayer(pool)->playSprayAnimation(SPRAY_TYPE::Double);
}

void RegularStageLayer::playErrorSpray(_game_gender pool) {
    getPoolLayer(pool)->playSprayAnimation(SPRAY_TYPE::Error);
}

void RegularStageLayer::playItemSpray(Data::PoolItemEventData data) {
    getPoolLayer(data.gender)->playItemSpayAnimation(data.item);
}

void RegularStageLayer::onCombo(Data::ComboValue value) {
    getPoolLayer(value.gender)->showCombo(value.combo);
}

void RegularStageLayer::onIceBoundStart(_game_gender pool) {
    getPoolLayer(pool)->showIceBound();
}

void RegularStageLayer::onIceBoundEnd(_game_gender pool) {
    getPoolLayer(pool)->removeIceBound();
}

void RegularStageLayer::onResurgence() {
    // Both pools are cleared of items, whichever one the round was lost in.
    m_manPool->removeAllItem();
    m_womanPool->removeAllItem();
}

void RegularStageLayer::flushCustomerByError(_game_gender pool) {
    // The check has to come first, because getPoolLayer() would answer with the women's pool for a
    // value that names none. After it, all customers leave the floor, but only the named pool is
    // flushed.
    if (!hasPool(pool))
        return;
    m_customerLayer->removeAllCustomer();
    getPoolLayer(pool)->flushCustomerByError();
}

void RegularStageLayer::setPauseBtnPosition(Point position) {
    // With the pause button at (60, 700) the switch goes to (200, 730). A switch already on screen
    // stays where it is.
    m_maskLayer->setLightTriggerPosition(position + kLightSwitchFromPauseButton);
}

void RegularStageLayer::createExtendStaticBody(Node* node, const std::string& shapeName) {
    // A node that is null, hidden or without a parent gets no body; the parent is needed for the
    // conversion below.
    if (!node || !node->parent() || !node->isVisible())
        return;
    // The node's position is in its parent's space, so it goes through world coordinates into this
    // layer's, where the body is placed.
    const Point position = convertToLocal(node->parent()->convertToWorld(node->position()));
    // The user data is the only link from node to body, and removeBody() relies on finding the
    // body there. Overwriting it would leave the body out of reach.
    node->setUserData(getB2Helper()->createBody({.isStatic = true, .shapeName = shapeName, .position = position}));
}

void RegularStageLayer::removeBody(Node* node) {
    // The pointer form of any_cast gives null instead of throwing, so a node whose user data holds
    // something else is ignored. The body pointer stays in the user data afterwards.
    if (b2Body* const* body = node ? std::any_cast<b2Body*>(&node->userData()) : nullptr)
        getB2Helper()->avtiveBody(*body, false);
}

// The hierarchy in the attributes picks the parent. Customer and Top are delegated to layers that
// create the animation themselves; for Pool, tag 0 means the men's pool and any other tag the
// women's; Stage attaches it to this layer.
BaseSceneAnimation* RegularStageLayer::addScenceAnimation(const Utils::AnimationAttr& attr) {
    Node* host = this;
    switch (attr.hierarchy) {
    case Utils::Hierarchy::Customer: return m_customerLayer->addScenceAnimation(attr);
    case Utils::Hierarchy::Top: return m_maskLayer->addScenceAnimation(attr);
    case Utils::Hierarchy::Pool: host = attr.tag == 0 ? m_manPool : m_womanPool; break;
    case Utils::Hierarchy::Stage: break;
    }
    BaseSceneAnimation* animation = BaseSceneAnimation::create(attr);
    host->addChild(animation, attr.zOrder);
    return animation;
}

void RegularStageLayer::gamePause() {
    // The guards here and in gameResume() make repeated calls harmless, so the customer layer sees
    // one pause for one resume.
    if (isGamePaused())
        return;
    StageLayer::gamePause();
    m_customerLayer->setTouchEnabled(false);
    m_customerLayer->gamePause();
}

void RegularStageLayer::gameResume() {
    if (!isGamePaused())
        return;
    StageLayer::gameResume();
    m_customerLayer->setTouchEnabled(true);
    m_customerLayer->gameResume();
}

void RegularStageLayer::updateGame(float seconds) {
    StageLayer::updateGame(seconds);
    // Customers have no update of their own here: they advance only through this call, after the
    // base layer has been updated.
    m_customerLayer->updateByParent();
}

} // namespace UI
