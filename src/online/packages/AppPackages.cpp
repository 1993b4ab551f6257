/*
 * These packages build on PackageBase, so those that care about the answer decode the payload
 * themselves and raise their own events.
 */
#include "online/packages/AppPackages.h"

#include "data/replies/Status.h"
#include "player/ErrorList.h"

namespace WebSocketNS {

ServerTimePackage::ServerTimePackage() : PackageBase(ProtocolId::ServerTime) {}

void ServerTimePackage::decodeResult(ByteView payload) {
    if (std::uint32_t time = 0; ResponseDataReader(payload).read32u(time))
        resultEvent(time);
}

AppOpenClosePackage::AppOpenClosePackage(std::uint32_t uid, std::uint32_t openTime, std::uint32_t closeTime)
    : PackageBase(ProtocolId::AppOpenClose) {
    request(uid, openTime, closeTime);
}

void AppOpenClosePackage::decodeResult(ByteView payload) {
    // An empty payload gives no byte, which never equals the success status, so it ends as a
    // refusal too.
    if (ResponseDataReader(payload).read8() == Data::kStatusSuccess)
        resultEvent(false);
    else
        errorEvent(ErrorData::refused());
}

ErrorPackage::ErrorPackage() : PackageBase(ProtocolId::Error) {
    SendDataWriter out;
    for (const Data::ErrorLogData& row : out.rows(Data::ErrorList::sharedErrorList().getList()))
        out.fields(row.time, row.memoryUsage, row.cpuUsage, row.version, row.device, row.network, row.error);
    // The rows reach the package's data only here, so the flush has to follow the last of them.
    out.flush(getData());
}

// The payload is not looked at: that a reply came is enough to drop the reports.
void ErrorPackage::decodeResult(ByteView) {
    Data::ErrorList::sharedErrorList().clear();
}

AppStartPackage::AppStartPackage() : PackageBase(ProtocolId::AppStart) {}

HeartTickPackage::HeartTickPackage() : PackageBase(ProtocolId::HeartTick) {}

} // namespace WebSocketNS
