// All that the player's state asks of the floors above: the service clients, analytics, tips and the device. The
// application installs its own; until then each operation does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Utils {
struct StageStatisticsData;
}

namespace Data {

class GlobalData;
struct KavloUser;

class PlayerServices {
public:
    struct DeviceFacts {
        std::string gameVersionName;
        std::string deviceId;
        std::string connectType;
    };

    static PlayerServices& shared();
    static void install(std::unique_ptr<PlayerServices> services);

    virtual ~PlayerServices() = default;

    // Each answer goes, by a connection, to the slot of `player` that has the request's name.
    virtual void syncEconomy(GlobalData& /*player*/) {}
    virtual void syncSoap(GlobalData& /*player*/) {}
    virtual void syncEconomySoap(GlobalData& /*player*/) {}
    virtual void postMailsStatistica(GlobalData& /*player*/) {}
    virtual void postMessageStatistica(GlobalData& /*player*/) {}

    // Requests whose answers the clients deal with themselves.
    virtual void postLogin(std::uint32_t /*uid*/, const KavloUser& /*account*/) {}
    virtual void postGetPlayerInfo() {}
    virtual void postRechargeResult() {}
    virtual void postStageLog(const std::vector<Utils::StageStatisticsData>& /*entries*/) {}

    // To analytics.
    virtual void reportLogin() {}

    virtual void showTips(const std::string& /*text*/) {}
    virtual void hideTips() {}

    // For error reports, so it may be asked on any thread.
    virtual DeviceFacts deviceFacts() { return {}; }
};

} // namespace Data
