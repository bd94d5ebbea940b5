// A playing session of the game: the world with its services and content,
// as the cli commands (play, run, validate, explore) drive it.
#pragma once
