#pragma once
// The running scene's node tree as JSON, for the script's `dump`:
//   {"class":"Sprite","tag":5,"z":0,"pos":[x,y],"anchor":[ax,ay],"scale":[sx,sy],"rot":r,
//    "visible":true,"opacity":255,"picture":"file.png" or null,["tint":[r,g,b],]"world":[x,y],
//    "box":[x,y,w,h],"children":[...]}
// `tint` stands only on a node whose colour is not white (the matching game's pieces differ by
// nothing else).
// `world` is the node's anchor point and `box` its bounding box, both in window design points
// (where a tap at that point lands).

#include <string>

namespace eng {
class Node;
}

class NodeDump {
public:
    // One node and everything under it.
    static std::string node(const eng::Node& node);
    // The trace event's fields: "ev":"dump","nodes":[scene] (an empty list with no scene).
    static std::string eventFields(const eng::Node* scene);
};
