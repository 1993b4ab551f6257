// The clients for the app's own housekeeping: its clock and its error log.
#pragma once

#include "online/clients/ClientBase.h"

namespace Model {

class TimeClient : public ClientBase {
public:
    // Sets Utils::TimeHelper to the server's time, and then raises doneEvent with true.
    void postSyncTime();
};

class ErrorClient : public ClientBase {
public:
    // Sends the stored reports, if there are any. The reply empties the log.
    void postErrors();
};

} // namespace Model
