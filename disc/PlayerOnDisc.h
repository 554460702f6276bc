// Varnadel's own player on the disc: Player.exe in the disc's Autorun folder,
// named by autorun.inf's open= and icon=.
#pragma once

#include <optional>
#include <string>

#include "WriteResult.h"

// How autorun.inf names the player: from the disc's root, as Windows reads it.
inline constexpr char kPlayerCommand[] = "Autorun\\Player.exe";

// The player the program ships: beside the programme (the portable folder, the
// Windows zip), else in ../share/varnadel/ from it (the installed package).
std::optional<std::string> ShippedPlayer(const std::string& programFolder);

enum class PlayerOnDisc {
    Missing,  // no Player.exe on the disc yet
    Same,     // the shipped one, byte for byte
    Differs,  // another file of that name: replaced only when the user says so
};
PlayerOnDisc PlayerOnDiscState(const std::string& shippedPlayer, const std::string& discFolder);

// Copies the shipped player to Autorun/Player.exe, unless it is there as it is.
WriteResult CopyPlayerToDisc(const std::string& shippedPlayer, const std::string& discFolder);

class AutorunInf;
// Sets open= and icon= to the player.
void NamePlayer(AutorunInf& autorun);

// Both, with autorun.inf read and written back, keeping every other line; an
// autorun.inf that must not be rewritten stops it before anything is copied.
WriteResult PutPlayerOnDisc(const std::string& shippedPlayer, const std::string& discFolder);
