#include "app/Services.h"

#include "ui/scenes/GlobalEventAdapter.h"

void connectServices() {
    Controller::GlobalEventAdapter::getInstance();
}
