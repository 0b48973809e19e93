#pragma once
// Settings the game makes in its own environment for the libraries it loads
// (a driver option, say), kept from the programs it starts: a browser opened
// for a link gets the environment the game was started with.
#include <string>
#include <vector>

namespace plat::Environment {

// Sets NAME to VALUE for this process unless it is set already (a user's
// own choice wins); true when it was set here. Call it before the game's
// first thread starts: setenv is not safe beside a getenv on another thread.
bool setDefault(const std::string& name, const std::string& value);
// Whether NAME holds a value this process gave it.
bool setHere(const std::string& name);
// The environment for a program the game starts ("NAME=VALUE" each, then
// null): this process's, less what setDefault put in.
std::vector<char*> forChildren();

}  // namespace plat::Environment
