/*
 * Starts the desktop program with a factory that makes the GameApp.
 */
#include "app/GameApp.h"
#include "hosts/desktop/Program.h"

#include <memory>

int main(int argc, char** argv) {
    return desktop::run(argc, argv, [] { return std::make_unique<GameApp>(); });
}
