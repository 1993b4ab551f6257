// The online features as signed HTTP actions, for a service that offers them so instead of over the game server's
// socket. Each operation posts one action, and its caller gets the answer as it came:
//
//     HttpRequestManager::addFriend("42", {this, &Friends::addedSlot, &Friends::failedSlot});
//
// UI thread only.
#pragma once

#include "korvlib/http/HttpHelper.h"

#include <functional>
#include <string>
#include <string_view>

namespace Model {

class HttpRequestManager {
public:
    using Text = const std::string&;

    // Who hears of the outcome, if they still live by then.
    struct Caller {
        template <class Target, class Success, class Failure>
        Caller(Target* listener, Success success, Failure failure)
            : target(listener), onSuccess(std::bind_front(success, listener)),
              onFailure(std::bind_front(failure, listener)) {}

        Korvlib::EventTarget* target;
        std::function<void(Korvlib::HttpSuccessData)> onSuccess;
        std::function<void(Korvlib::HttpFailedData)> onFailure;
    };

    static HttpRequestManager& sharedHttpRequestManager();

    static std::string getUserId() { return "1"; }

    // The account.
    static void newUser(const Caller& caller) { post(caller, "new_user", {{"platform", "android"}}); }
    static void getUserInfo(const Caller& caller) { postAsUser(caller, "get_userinfo"); }
    static void getBindType(const Caller& caller) { postAsUser(caller, "get_bind_type"); }
    static void getAttentions(const Caller& caller) { postAsUser(caller, "attentions"); }
    static void getLastVersion(const Caller& caller) { post(caller, "version", {}); }
    static void updateComment(Text comment, const Caller& caller);

    // Soap, which the service also calls power.
    static void getSoap(const Caller& caller) { postAsUser(caller, "get_soap"); }
    static void useSoap(const Caller& caller) { postAsUser(caller, "use_soap"); }
    static void buySoap(int count, const Caller& caller);
    static void consumePower(const Caller& caller) { postAsUser(caller, "consume_power"); }
    static void changePowerState(bool state, const Caller& caller);
    static void getSoapGiftList(const Caller& caller) { postAsUser(caller, "power_list"); }
    static void sendSoapGift(Text toId, const Caller& caller);
    static void recvSoapGift(Text powerId, const Caller& caller);
    static void recvSoapGiftAll(const Caller& caller) { postAsUser(caller, "power_recv_all"); }

    // Playing.
    static void buyItems(const Caller& caller) { postAsUser(caller, "buy_items"); }
    static void unlockItem2Slot(const Caller& caller) { postAsUser(caller, "unlock_item2"); }
    static void resurgenceGame(int count, const Caller& caller);
    static void balanceGame(Text curScore, const Caller& caller);

    // Ranks and awards.
    static void getRankList(Text start, Text limit, const Caller& caller);
    static void getRankResultList(Text rid, const Caller& caller);
    static void getAwardsList(Text start, Text end, const Caller& caller);
    static void recvAwards(Text mailId, Text sysMailId, const Caller& caller);
    static void recvAllAwards(const Caller& caller) { postAsUser(caller, "recv_all_awards"); }

    // Friends.
    static void getRecommendFriendlist(const Caller& caller) { postAsUser(caller, "recommend_friend_list"); }
    static void getFriendRequestList(const Caller& caller) { postAsUser(caller, "friend_request_list"); }
    static void getFriendDealReq(bool accept, Text friendIds, const Caller& caller);
    static void getFriendDealReqAll(bool accept, const Caller& caller);
    static void addFriend(Text friendId, const Caller& caller);

private:
    using Pairs = Korvlib::HttpHelper::Pairs;

    static void post(const Caller& caller, std::string_view action, const Pairs& pairs);
    static void postAsUser(const Caller& caller, std::string_view action, Pairs pairs = {});
};

} // namespace Model
