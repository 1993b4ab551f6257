/*
 * Connects the scoring state, the stage and the items by events. The constructor subscribes to the
 * scoring state, and start() subscribes to the stage before it announces it. Customers' outcomes
 * come in from the stage and go to the scoring state, whose own events come back as a bonus, a
 * game over or a resurgence. Item effects are put on and taken off in onItemEffectStart() and
 * onItemEffectEnd(). When the stage ends, the effects have to end before the stage is
 * disconnected.
 */
#include "rules/RegularGame.h"

#include "rules/customers/CustomerBase.h"
#include "rules/items/GameBuffs.h"
#include "rules/items/ItemFactory.h"
#include "rules/stages/BossStage.h"
#include "rules/stages/StageConfigManager.h"
#include "rules/stages/StageFactory.h"

#include <algorithm>
#include <utility>

namespace Model {

namespace {

constexpr int kEverFullPoolCount = 30;
constexpr int kPoolsNeverFill = -1;

std::unique_ptr<ItemBase> createHudItem(_item_id id) {
    return Utils::ItemFactory::shareInstance().createItem(id, _item_door_id::First);
}

// updateItems() stops the time of the other items while the stage is frozen. Were FrozenIce
// stopped too, its own time could not pass.
bool agesWhileFrozen(const ItemBase& item) {
    return item.getId() == _item_id::FrozenIce || item.getId() == _item_id::DoubleScore;
}

} // namespace

RegularGame::RegularGame(const Data::GameStartData& startData)
    : m_stageInfo(startData.stage), m_stage(StageFactory::createStage(startData.stage)) {
    m_gameData.heartChangedEvent.connect(this, &RegularGame::onHeartChanged);
    m_gameData.errorPoolEvent.connect(this, &RegularGame::onErrorCustomerInPool);
    m_gameData.scoreDeltaEvent.connect(this, &RegularGame::onScoreDelta);
    m_gameData.resurgenceEvent.connect(this, &RegularGame::onResurgence);

    // Any other stage keeps the count that the scoring state starts with.
    if (m_stageInfo.isEverStage())
        m_gameData.setFullPoolCount(kEverFullPoolCount);
    else if (m_stageInfo.isBossStage())
        m_gameData.setFullPoolCount(kPoolsNeverFill);
}

// The buffs announce their end as they are destroyed, which a game that is half gone must not hear.
RegularGame::~RegularGame() {
    removeFromAllConnectedEvents();
}

void RegularGame::loadConfigs() {
    StageConfigManager::sharedStageConfigManager().init();
}

BossStage* RegularGame::bossStage() {
    return dynamic_cast<BossStage*>(m_stage.get());
}

void RegularGame::start() {
    GameBase::start();
    if (BossStage* boss = bossStage())
        raiseBossStageStartEvent(*boss);
    else
        raiseRegularStageStartEvent();
}

void RegularGame::updateMS(std::int32_t ms) {
    GameBase::updateMS(ms);
    if (!isRunning())
        return;
    m_gameData.updateMS(ms);
    // Items go before the stage, so an effect that ends in this tick is already off when the stage
    // moves.
    updateItems(ms);
    m_stage->updateMS(ms);
}

void RegularGame::raiseRegularStageStartEvent() {
    GameServices::shared().stageStart(m_stageInfo.getStageId());
    registerStage(&RegularGame::onRegularStageEnd);
    // Only this path opens a log entry; for a boss stage m_logEntry stays empty. The start event
    // comes last, so its listeners find the stage connected and the entry open.
    m_logEntry.emplace(m_stageInfo.getStageId());
    regularStageStartEvent.fire(m_stage.get());
}

void RegularGame::raiseBossStageStartEvent(BossStage& boss) {
    if (isLastStage())
        gameFinishEvent.fire(false);
    registerStage(&RegularGame::onBossStageEnd);
    gameOverEvent.connect(&boss, &BossStage::onGameOver);
    bossStageStartEvent.fire(&boss);
}

// Everything connected here must be undone in unregisterStage(). The stage reads the additions
// through a pointer into m_gameData, which is taken back there as well.
void RegularGame::registerStage(void (RegularGame::*onStageEnd)()) {
    m_stageInPlay = true;
    m_stage->setAdditions(&values());
    m_stage->stageOverEvent.connect(this, onStageEnd);
    m_stage->topDoorCustomerEvent.connect(this, &RegularGame::onCustomerCreated);
    m_stage->bottomDoorCustomerEvent.connect(this, &RegularGame::onCustomerCreated);
    m_stage->itemEffectStartEvent.connect(this, &RegularGame::onItemEffectStart);
    m_stage->itemEffectEndEvent.connect(this, &RegularGame::onItemEffectEnd);
}

void RegularGame::unregisterStage() {
    m_stageInPlay = false;
    m_stage->setAdditions(nullptr);
    m_stage->stageOverEvent.disconnect(this);
    m_stage->topDoorCustomerEvent.disconnect(this);
    m_stage->bottomDoorCustomerEvent.disconnect(this);
    m_stage->itemEffectStartEvent.disconnect(this);
    m_stage->itemEffectEndEvent.disconnect(this);
    // start() connects a boss stage to this event, and no other kind.
    gameOverEvent.disconnect(m_stage.get());
}

void RegularGame::onRegularStageEnd() {
    if (isLastStage())
        gameFinishEvent.fire(false);
    // This must come before unregisterStage(): the end of an item's effect arrives through the
    // stage's itemEffectEndEvent. Once that is disconnected, onItemEffectEnd() would not run, and
    // the item would stay in m_activeItems with its modifiers still on the values.
    endAllItemEffects();
    unregisterStage();
    regularStageEndEvent.fire(m_stage.get());
}

void RegularGame::onBossStageEnd() {
    GameServices& services = GameServices::shared();
    // Counted before sendMissions() below, so that this defeat is among what is sent.
    services.countBossDefeat();
    services.stageComplete(m_stageInfo.getStageId());
    endAllItemEffects();
    unregisterStage();
    services.sendMissions();
    bossStageEndEvent.fire(bossStage());
}

void RegularGame::onCustomerCreated(CustomerBase* customer) {
    customer->deadEvent.connect(this, &RegularGame::onCustomerDead);
    customer->rightPoolEvent.connect(this, &RegularGame::onCustomerInRightPool);
    customer->wrongPoolEvent.connect(this, &RegularGame::onCustomerInWrongPool);
}

void RegularGame::onCustomerInRightPool(CustomerBase* customer) {
    const _customer_type type = customer->getType();
    m_gameData.solveCustomer(type, genderOf(type));
    // Only a customer in the right pool counts against the boss; onCustomerInWrongPool() does not
    // tell it.
    if (BossStage* boss = bossStage())
        boss->solveCustomer(type);
}

void RegularGame::onCustomerInWrongPool(CustomerBase* customer) {
    // The pool passed on is the one the customer went into, which is the opposite of its own.
    m_gameData.solveCustomer(customer->getType(), otherPool(customer->getGender()));
}

void RegularGame::onCustomerDead(CustomerBase* customer) {
    customer->deadEvent.disconnect(this);
    customer->rightPoolEvent.disconnect(this);
    customer->wrongPoolEvent.disconnect(this);
    GameServices::shared().stageFailedByExplode(getStageIndex());
    raiseGameOverEvent(_GameFailedType::Explode);
}

void RegularGame::onHeartChanged(int hearts) {
    if (hearts <= 0)
        raiseGameOverEvent(_GameFailedType::NoHeart);
}

void RegularGame::onErrorCustomerInPool(_game_gender pool) {
    raiseGameOverEvent(pool == _game_gender::Man ? _GameFailedType::WrongInManPool : _GameFailedType::WrongInWomanPool);
}

void RegularGame::onResurgence(Data::_ResurgenceResult result) {
    if (result != Data::_ResurgenceResult::Success)
        return;
    // The flag is cleared last, so a failure raised while the effects end or the stage recovers is
    // still ignored as part of the old game over.
    endAllItemEffects();
    m_stage->resurgence();
    m_gameOver = false;
}

// The flag is set first: a listener may well cause another failure, or ask for a resurgence.
void RegularGame::raiseGameOverEvent(_GameFailedType cause) {
    if (std::exchange(m_gameOver, true))
        return;
    m_stage->onGameOver(cause);
    gameOverEvent.fire(cause);
}

// Makes an item and drops it at once, just to learn whether the factory can. useItem() then makes
// another.
bool RegularGame::canUseItem(_item_id id) const {
    return m_stageInPlay && !m_gameOver && createHudItem(id) != nullptr;
}

void RegularGame::useItem(_item_id id) {
    // The stage takes the item over, and its start and end come back through the stage's events.
    if (canUseItem(id))
        m_stage->registerItemEvents(createHudItem(id)).clicked(0);
}

void RegularGame::useBuff(std::unique_ptr<GameBuffItem> buff) {
    // The buff must be owned before useTo() starts it. Starting may end another level, which
    // onItemEffectEnd() erases from m_buffs; that moves the pointers, but the new buff itself
    // stays where it is.
    m_buffs.emplace_back(std::move(buff))->useTo(*this);
}

// Compares the pointer without following it, because updateItems() and endAllItemEffects() may ask
// about an item that has gone since they copied the list.
bool RegularGame::isActive(const ItemBase* item) const {
    return std::ranges::count(m_activeItems, item) > 0;
}

void RegularGame::onItemEffectStart(ItemBase* item) {
    // Conflicts are gathered in a list of their own, since endEffect() leads to onItemEffectEnd(),
    // which erases from m_activeItems. The new item joins only afterwards, so it is not offered as
    // its own conflict, and the old modifiers are off before its own go on.
    std::vector<ItemBase*> conflicts;
    item->fillConflictItems(m_activeItems, conflicts);
    for (ItemBase* conflict : conflicts)
        conflict->endEffect();
    item->AddAffectTo(*this);
    m_activeItems.push_back(item);
}

// A buff comes here once more from its destructor, when it is no longer active and can no longer remove anything.
void RegularGame::onItemEffectEnd(ItemBase* item) {
    if (std::erase(m_activeItems, item) == 0)
        return;
    item->RemoveAffectTo(*this);
    // This comes last because it destroys a buff, after which the item may not be touched. For an
    // item that the game does not own it finds nothing.
    std::erase_if(m_buffs, [item](const auto& buff) { return buff.get() == item; });
}

void RegularGame::updateItems(std::int32_t ms) {
    // A tick may end effects and so change m_activeItems, hence the copy. If the first of three
    // items ends the second, the copy still lists the second, and isActive() skips it.
    for (ItemBase* item : std::vector(m_activeItems)) {
        if (isActive(item) && (!m_stage->isStatus(StageBase::_stage_status::Frozen) || agesWhileFrozen(*item)))
            item->updateMS(ms);
    }
}

void RegularGame::endAllItemEffects() {
    for (ItemBase* item : std::vector(m_activeItems)) {
        // Game buffs are left running, so they last through a resurgence.
        if (isActive(item) && item->getType() != _item_type::GameBuff)
            item->endEffect();
    }
}

} // namespace Model
