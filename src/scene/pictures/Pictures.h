#pragma once

#include <string>

struct _StructChar;

// Registers every picture of the game (drawn by code) under its name.
void RegisterPictures();
// Registers the head, body and egg pictures of a character: a face of its own in its two colours, an egg
// with its own pattern, a body segment of its own shape.
void RegisterCharacterPictures(const _StructChar& character);
// The pictures of the panels: button faces, cards, pills and the white symbols on buttons.
void RegisterUiPictures();
// The pictures of the menus: level tiles, locks, medals, menu symbols, language marks, dots and shines.
void RegisterMenuPictures();
