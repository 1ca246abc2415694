#pragma once
// What --dump-state prints at exit, one JSON object on one line:
//   {"globals":{...},"store":{"TotalCoins":800,"isMainScreen":true,...},"scenes":["HelloWorld",...]}
// globals by their exact names (from the game), store values as JSON booleans and numbers
// (sorted by key), scenes bottom to top by the class name of their main layer.

#include <string>

class StateDump {
public:
    // The whole object from the running process (game globals, settings store, director).
    static std::string current();
    // The parts, for tests.
    static std::string store();
    static std::string scenes();
    static std::string globals();
};
