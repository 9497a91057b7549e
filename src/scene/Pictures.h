#pragma once

#include <string>

// Registers every picture of the game (drawn by code) under its name.
void RegisterPictures();
// Registers the head, body and egg pictures of a character in its colours.
void RegisterCharacterPictures(const std::string& headName, const std::string& bodyName,
                               const std::string& eggName, float hue);
// The pictures of the panels: button faces, cards, pills and the white symbols on buttons.
void RegisterUiPictures();
