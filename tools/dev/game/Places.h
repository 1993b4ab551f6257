// The places of the game that a player reaches, each with a stable name and the steps that play it from a new save:
// the road, every stage won and lost, and what the road passes by (the pause menu, the background, the endless board,
// the world rank, Settings, About, the exit dialog, the item tips). Each is played in a fresh process with the local
// server running; see `brenova-dev place`. A place goes as far as the game lets it: a screen that does not open is
// where the place ends, never a throw of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

class Game;
class ScriptedServer;

enum class PlaceKind {
    Road,      // A new player's way to the first result.
    Stage,     // One of the 60 stages, from its chooser to its end.
    Reachable, // A screen that the road passes by.
    Gallery,   // A screen of the gallery, which a player may never see.
};

std::string_view nameOf(PlaceKind kind);

// Whether a player can get there, so that it must never leave one without a way back.
constexpr bool isReachable(PlaceKind kind) {
    return kind != PlaceKind::Gallery;
}

struct Place {
    std::string name; // "road", "stage/3-2/won", "pause", "gallery/MainScene"
    PlaceKind kind;
    std::string goal; // What play gives when every file is there.
    // Gives where the player was left. Where the place's own part begins, past the way there, it says so
    // (Game::arrive).
    std::function<std::string(Game&, ScriptedServer&)> play;
};

using Places = std::vector<Place>;

// In a stable order: the road, the stages, the other reachable places.
Places playerPlaces();

} // namespace dev
