#pragma once
// Finds pictures cut flat inside the screen. A picture drawn up to its canvas edge ends in a
// straight line there; that is only right where the line lies on (or past) the screen edge or
// under another picture. For every picture of a dumped scene, each side whose edge pixels are
// opaque is placed on the screenshot through the node's transform, and an edge pixel counts as
// a visible cut where it lies inside the screen, the screenshot just inside the edge shows the
// picture's own colour, and just outside it shows something else. An edge hidden under a
// picture drawn later (solid where the edge lies) shows nothing of its own and is left alone.

#include "DumpTree.h"
#include "RgbaImage.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Cut {
    std::string picture;
    std::string side;           // "top", "bottom", "left" or "right" of the picture
    double length = 0;          // screen pixels of visible cut
    double from[2] = {0, 0};    // screen pixels (origin top left), ends of the cut run
    double to[2] = {0, 0};
};

class CutFinder {
public:
    // `pictureFile` turns a picture name into its file path.
    explicit CutFinder(std::function<std::string(const std::string&)> pictureFile);
    ~CutFinder();

    // The visible cuts of the dumped scene on `shot` (a screenshot of the whole surface, the
    // 768 x 1024 design stretched onto it). Cuts shorter than `minLength` screen pixels are left out.
    std::vector<Cut> find(const DumpNode& scene, const RgbaImage& shot, double minLength = 8.0);

    // Pictures skipped because their node's transform could not be rebuilt from the dump.
    int skipped() const { return skipped_; }

private:
    struct Frame;
    struct Drawn;
    // Lists the scene's pictures in the order they are drawn, with their transforms.
    void collect(const DumpNode& node, double rotation, double sx, double sy, const RgbaImage& shot);
    void checkPicture(size_t index, const RgbaImage& shot, double minLength, std::vector<Cut>& out);
    // A picture drawn after `index` is solid at `screen` (screen pixels).
    bool coveredAfter(size_t index, double x, double y) const;
    const RgbaImage* picture(const std::string& name);

    std::function<std::string(const std::string&)> pictureFile_;
    std::map<std::string, RgbaImage> pictures_;
    std::vector<Drawn> drawn_;
    int skipped_ = 0;
};
