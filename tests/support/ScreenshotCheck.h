#pragma once
// The game's screenshot tests, for a look by eye and an automatic one: the running scene drawn
// into screenshots/<folder>/<name>.png under the test's working folder, the file checked to be
// written and the picture to show a drawn screen (not a blank, cleared or one-colour one).

#include <string>

// The path of a picture in screenshots/<folder>/, the folders made if need be.
std::string screenshotIn(const std::string& folder, const std::string& name);

// Takes the picture and checks it (gtest failures, with the path and the picture's figures).
void shootDrawnScreen(const std::string& path);
