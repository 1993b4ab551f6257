// The back key goes to every registered delegate, in order of registering. One that is added during a press does not
// get that press, and one that is removed during it no longer does.
#pragma once

#include "engine/core/SafeList.h"

namespace engine {

class BackKeyDelegate {
public:
    // Leaves the dispatcher.
    virtual ~BackKeyDelegate();

    virtual void onBackKey() = 0;
};

class BackKeyDispatcher {
public:
    static BackKeyDispatcher& shared();

    void add(BackKeyDelegate& delegate);
    void remove(const BackKeyDelegate& delegate);

    // From the host.
    void press();

private:
    SafeList<BackKeyDelegate*> m_delegates;
};

} // namespace engine
