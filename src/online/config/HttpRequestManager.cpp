/*
 * Turns each operation into an action name and a list of text pairs, and posts them. Most
 * operations go through postAsUser, which puts the user's id in front and hands on to post; the
 * rank queries call post directly. There the caller's two slots are connected to an HttpHelper,
 * which then sends the pairs with the game's version name. Nothing is kept here between calls, so
 * the answer reaches the caller only through those slots.
 */
#include "online/config/HttpRequestManager.h"

#include "engine/core/Singleton.h"
#include "korvlib/config/Settings.h"
#include "platform/java/DeviceHelper.h"

namespace Model {

namespace {

// Pairs hold text, so a flag travels as one digit.
std::string yesOrNo(bool yes) {
    return yes ? "1" : "0";
}

} // namespace

HttpRequestManager& HttpRequestManager::sharedHttpRequestManager() {
    return engine::singleton<HttpRequestManager>();
}

void HttpRequestManager::updateComment(Text comment, const Caller& caller) {
    postAsUser(caller, "update_comment", {{"comment", comment}});
}

void HttpRequestManager::buySoap(int count, const Caller& caller) {
    postAsUser(caller, "buy_soap", {{"count", std::to_string(count)}});
}

void HttpRequestManager::changePowerState(bool state, const Caller& caller) {
    postAsUser(caller, "change_power_state", {{"state", yesOrNo(state)}});
}

void HttpRequestManager::sendSoapGift(Text toId, const Caller& caller) {
    postAsUser(caller, "power_send", {{"to_id", toId}});
}

void HttpRequestManager::recvSoapGift(Text powerId, const Caller& caller) {
    postAsUser(caller, "power_recv", {{"power_id", powerId}});
}

void HttpRequestManager::resurgenceGame(int count, const Caller& caller) {
    postAsUser(caller, "resurgence_game", {{"count", std::to_string(count)}});
}

void HttpRequestManager::balanceGame(Text curScore, const Caller& caller) {
    postAsUser(caller, "result_commit", {{"cur_score", curScore}});
}

void HttpRequestManager::getRankList(Text start, Text limit, const Caller& caller) {
    // The rank actions expect the user under "uid", while postAsUser would add "id", so the pair
    // is written out here.
    post(caller, "rank", {{"uid", getUserId()}, {"start", start}, {"limit", limit}});
}

void HttpRequestManager::getRankResultList(Text rid, const Caller& caller) {
    post(caller, "rank_result", {{"uid", getUserId()}, {"rid", rid}});
}

void HttpRequestManager::getAwardsList(Text start, Text end, const Caller& caller) {
    postAsUser(caller, "awards_list", {{"start", start}, {"end", end}});
}

void HttpRequestManager::recvAwards(Text mailId, Text sysMailId, const Caller& caller) {
    postAsUser(caller, "recv_awards", {{"mail_id", mailId}, {"sys_mail_id", sysMailId}});
}

void HttpRequestManager::getFriendDealReq(bool accept, Text friendIds, const Caller& caller) {
    // The ids go out as the single text the caller made of them; nothing here splits or checks it.
    postAsUser(caller, "friend_deal_req", {{"accept", yesOrNo(accept)}, {"friend_ids", friendIds}});
}

void HttpRequestManager::getFriendDealReqAll(bool accept, const Caller& caller) {
    postAsUser(caller, "friend_deal_req_all", {{"accept", yesOrNo(accept)}});
}

void HttpRequestManager::addFriend(Text friendId, const Caller& caller) {
    postAsUser(caller, "add_friend", {{"friend_id", friendId}});
}

// Takes the pairs by value because it adds to them. With the user id "1", addFriend("42") posts
// id=1, friend_id=42, in that order.
void HttpRequestManager::postAsUser(const Caller& caller, std::string_view action, Pairs pairs) {
    pairs.emplace(pairs.begin(), "id", getUserId());
    post(caller, action, pairs);
}

void HttpRequestManager::post(const Caller& caller, std::string_view action, const Pairs& pairs) {
    auto* http = Korvlib::HttpHelper::create(Korvlib::Settings::shared().requestServiceUrl);
    // Both slots are connected before the post, so no outcome can come before its listener. They
    // are tied to the target, which may be gone by the time the answer arrives.
    http->successEvent.connect(caller.target, caller.onSuccess);
    http->failedEvent.connect(caller.target, caller.onFailure);
    http->post(Utils::DeviceHelper::getGameVersionName(), action, pairs);
}

} // namespace Model
