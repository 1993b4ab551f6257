// Exercises the game protocol by hand: 71 requests with small fixed values, each sent when the one before it has
// finished.
#pragma once

#include "online/clients/ClientBase.h"

#include <cstddef>

class TestPackageClient : public Model::ClientBase {
public:
    TestPackageClient() { requestFinishedEvent.connect(this, &TestPackageClient::clientFinish); }

    // Sends the next request of the table; after the last, nothing. The first call sets the whole table going.
    void clientFinish();

private:
    std::size_t m_next = 0;
};
