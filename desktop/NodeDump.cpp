/*
 * Writes a node tree as JSON by building one string recursively. Each node lists its own local
 * values, then its place in the world worked out through its transform, then its children in the
 * same form. The event wrapper puts the scene's object into a one-element list for the trace.
 */
#include "NodeDump.h"

#include "JsonText.h"

#include "engine/core/Node.h"
#include "engine/core/Trace.h"

namespace {

// Going through JsonText keeps NaN and infinity out, which would make the line invalid JSON.
std::string pair(float x, float y) { return "[" + JsonText::number(x) + "," + JsonText::number(y) + "]"; }

}  // namespace

std::string NodeDump::node(const eng::Node& node) {
    // One transform serves both world values. The anchor is taken in points, not as the 0 to 1
    // fraction, because the transform works on the node's own coordinates.
    const eng::AffineTransform toWorld = node.nodeToWorldTransform();
    const eng::Size& size = node.getContentSize();
    const eng::Vec2 world = toWorld.apply(node.getAnchorPointInPoints());
    const eng::Rect box = toWorld.apply(eng::Rect(0, 0, size.width, size.height));
    const std::string picture = node.pictureName();

    std::string out = "{\"class\":" + eng::Trace::quote(node.className());
    out += ",\"tag\":" + std::to_string(node.getTag());
    out += ",\"z\":" + std::to_string(node.getZOrder());
    out += ",\"pos\":" + pair(node.getPositionX(), node.getPositionY());
    out += ",\"anchor\":" + pair(node.getAnchorPoint().x, node.getAnchorPoint().y);
    out += ",\"scale\":" + pair(node.getScaleX(), node.getScaleY());
    out += ",\"rot\":" + JsonText::number(node.getRotation());
    out += ",\"visible\":" + JsonText::boolean(node.isVisible());
    // std::to_string has no character overload, so even a byte-sized value is written as digits:
    // 255, not a raw character.
    out += ",\"opacity\":" + std::to_string(node.getOpacity());
    out += ",\"picture\":" + (picture.empty() ? std::string("null") : eng::Trace::quote(picture));
    // Only a tinted node names its tint, so the trees of untinted screens read as they always have.
    const eng::Color3B& tint = node.getColor();
    if (tint != eng::colors::white) {
        out += ",\"tint\":[" + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b) + "]";
    }
    out += ",\"world\":" + pair(world.x, world.y);
    out += ",\"box\":[" + JsonText::number(box.origin.x) + "," + JsonText::number(box.origin.y) + "," +
           JsonText::number(box.size.width) + "," + JsonText::number(box.size.height) + "]";
    out += ",\"children\":[";
    const auto& children = node.getChildren();
    // The comma goes before each child but the first, so an empty list stays [] and none trails.
    // Children keep the order the node holds them in.
    for (size_t i = 0; i < children.size(); ++i) {
        if (i) out += ",";
        out += NodeDump::node(*children[i]);
    }
    out += "]}";
    return out;
}

// The outer braces are left out because the result is passed to Trace::emit as bare fields.
std::string NodeDump::eventFields(const eng::Node* scene) {
    return "\"ev\":\"dump\",\"nodes\":[" + (scene ? node(*scene) : std::string()) + "]";
}
