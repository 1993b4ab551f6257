/*
 * Gives time-outs their code and a message looked up by key.
 */
#include "online/protocol/ErrorData.h"

#include "korvlib/text/StringHelper.h"

namespace WebSocketNS {

ErrorData ErrorData::timeOut() {
    return {_ErrorCode::TimeOut, localized("connect_outtime")};
}

} // namespace WebSocketNS
