#pragma once
#include <optional>
#include <string>
#include <vector>

class SimulatedAdNetwork;

// The driver's "ads" commands on the simulated advert network (README's command table):
//   ads                                  the mode, the state and the waiting requests
//   ads manual | ads automatic           stop or resume answering by itself
//   ads close                            the player's close control on the advert on screen
//   ads answer init complete | init failed KIND [MESSAGE]
//   ads answer load loaded | load failed KIND [MESSAGE]
//   ads answer show start | show click | show complete STATE | show failed KIND [MESSAGE]
// An answer goes to the oldest waiting request of its kind. MESSAGE is the rest of the line, in
// double quotes or not. Output goes to out; an error text is returned.
std::optional<std::string> RunAdsCommand(SimulatedAdNetwork& network,
                                         const std::vector<std::string>& args, std::string& out);
