#pragma once

// Tells the layout reader the game's classes that files may name, and where it finds texts. Once, at launch.
void registerLayoutClasses();
