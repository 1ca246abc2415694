#pragma once
// The node tree of one runner `dump` trace line, read back: the fields a picture check needs.

#include <memory>
#include <string>
#include <vector>

struct DumpNode {
    std::string picture;  // empty for a node that draws no picture
    double anchor[2] = {0, 0};
    double scale[2] = {1, 1};
    double rot = 0;       // degrees, clockwise on screen
    int z = 0;            // children below 0 are drawn before their parent
    bool visible = true;
    int opacity = 255;
    double world[2] = {0, 0};  // the anchor point in world points
    double box[4] = {0, 0, 0, 0};  // x, y, w, h of the node's box in world points
    std::vector<DumpNode> children;
};

// Reads the first node of a trace line `{"t":..,"ev":"dump","nodes":[...]}`. False (and `error`
// set) on text that is not such a line.
bool readDumpLine(const std::string& line, DumpNode& root, std::string& error);
