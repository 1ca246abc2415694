#pragma once
// Small pieces of JSON text for the runner's trace and state dumps.

#include <string>

class JsonText {
public:
    // Shortest text that reads back as the same float ("384", "0.5", "0.3"); 0 for NaN/inf.
    static std::string number(float value);
    static std::string boolean(bool value) { return value ? "true" : "false"; }
};
