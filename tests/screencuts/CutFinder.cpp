#include "CutFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kDesignWidth = 768.0;
constexpr double kDesignHeight = 1024.0;
constexpr int kOpaque = 128;          // an edge pixel at least this opaque is part of the drawing
constexpr int kSolid = 250;           // the picture pixel compared with the screenshot is solid
constexpr int kSameColour = 40;       // largest channel difference still "the same colour"
constexpr double kProbe = 3.0;        // screen pixels between the edge and the two samples
constexpr double kScreenMargin = 3.0; // design points: an edge this close to the screen edge lies on it
constexpr double kPi = 3.14159265358979323846;

int difference(const uint8_t* a, const uint8_t* b) {
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    return most;
}

struct Point {
    double x, y;
};

}  // namespace

// A picture node's local content point (pixels, origin bottom left) on the screenshot.
struct CutFinder::Frame {
    double cosA, sinA, sx, sy, w, h, ax, ay, wx, wy, screenW, screenH;

    Point world(Point p) const {
        const double x = (p.x - ax * w) * sx, y = (p.y - ay * h) * sy;
        return {wx + x * cosA + y * sinA, wy - x * sinA + y * cosA};
    }
    Point screen(Point p) const {
        const Point q = world(p);
        return {q.x * screenW / kDesignWidth, (kDesignHeight - q.y) * screenH / kDesignHeight};
    }
    // The inverse of screen(): the local content point drawn at screen pixel `s`.
    Point local(Point s) const {
        const double dx = s.x * kDesignWidth / screenW - wx, dy = kDesignHeight - s.y * kDesignHeight / screenH - wy;
        const double x = dx * cosA - dy * sinA, y = dx * sinA + dy * cosA;
        return {x / sx + ax * w, y / sy + ay * h};
    }
};

struct CutFinder::Drawn {
    const DumpNode* node;
    Frame frame;
    const RgbaImage* image;
};

CutFinder::CutFinder(std::function<std::string(const std::string&)> pictureFile)
    : pictureFile_(std::move(pictureFile)) {}

CutFinder::~CutFinder() = default;

const RgbaImage* CutFinder::picture(const std::string& name) {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        RgbaImage image;
        image.load(pictureFile_(name));
        found = pictures_.emplace(name, std::move(image)).first;
    }
    return found->second.width > 0 ? &found->second : nullptr;
}

std::vector<Cut> CutFinder::find(const DumpNode& scene, const RgbaImage& shot, double minLength) {
    std::vector<Cut> out;
    drawn_.clear();
    collect(scene, 0.0, 1.0, 1.0, shot);
    for (size_t i = 0; i < drawn_.size(); ++i) checkPicture(i, shot, minLength, out);
    return out;
}

void CutFinder::collect(const DumpNode& node, double rotation, double sx, double sy, const RgbaImage& shot) {
    if (!node.visible || node.opacity == 0) return;
    rotation += node.rot;
    sx *= node.scale[0];
    sy *= node.scale[1];
    // The dump lists children in their drawing order: those below z 0 first, then the parent.
    size_t child = 0;
    for (; child < node.children.size() && node.children[child].z < 0; ++child) {
        collect(node.children[child], rotation, sx, sy, shot);
    }
    const RgbaImage* image = node.picture.empty() || sx == 0 || sy == 0 ? nullptr : picture(node.picture);
    if (image) {
        const double a = rotation * kPi / 180.0;
        const Frame f{std::cos(a), std::sin(a), sx, sy, double(image->width), double(image->height),
                      node.anchor[0], node.anchor[1], node.world[0], node.world[1], double(shot.width),
                      double(shot.height)};
        // The rebuilt corners must give the dumped box, or the transform is not the one drawn
        // (a rotated parent with an uneven scale): such a picture is skipped, and counted.
        double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
        for (Point c : {Point{0, 0}, Point{f.w, 0}, Point{0, f.h}, Point{f.w, f.h}}) {
            const Point q = f.world(c);
            lo[0] = std::min(lo[0], q.x), lo[1] = std::min(lo[1], q.y);
            hi[0] = std::max(hi[0], q.x), hi[1] = std::max(hi[1], q.y);
        }
        const double slack = 1.5 + 0.01 * std::max(node.box[2], node.box[3]);
        if (std::fabs(lo[0] - node.box[0]) > slack || std::fabs(lo[1] - node.box[1]) > slack ||
            std::fabs(hi[0] - lo[0] - node.box[2]) > slack || std::fabs(hi[1] - lo[1] - node.box[3]) > slack) {
            ++skipped_;
        } else {
            drawn_.push_back({&node, f, image});
        }
    }
    for (; child < node.children.size(); ++child) collect(node.children[child], rotation, sx, sy, shot);
}

bool CutFinder::coveredAfter(size_t index, double x, double y) const {
    for (size_t j = index + 1; j < drawn_.size(); ++j) {
        const Drawn& d = drawn_[j];
        const Point p = d.frame.local({x, y});
        if (p.x < 0 || p.y <= 0 || p.x >= d.frame.w || p.y > d.frame.h) continue;
        const int alpha = d.image->at(int(p.x), int(d.frame.h - p.y))[3] * d.node->opacity / 255;
        if (alpha >= kSolid) return true;
    }
    return false;
}

void CutFinder::checkPicture(size_t index, const RgbaImage& shot, double minLength, std::vector<Cut>& out) {
    const DumpNode& node = *drawn_[index].node;
    const Frame& f = drawn_[index].frame;
    const RgbaImage& pic = *drawn_[index].image;
    struct Side {
        const char* name;
        bool horizontal;   // runs along x
        int fixed;         // the picture's row or column of the edge (top row first)
        double boundary;   // local coordinate of the edge line
        double inward;     // +1 or -1 along the other axis
    };
    const Side sides[] = {{"bottom", true, pic.height - 1, 0.0, 1.0},
                          {"top", true, 0, double(pic.height), -1.0},
                          {"left", false, 0, 0.0, 1.0},
                          {"right", false, pic.width - 1, double(pic.width), -1.0}};
    const double mx = kScreenMargin * shot.width / kDesignWidth, my = kScreenMargin * shot.height / kDesignHeight;
    auto inside = [&](Point p, double margin) {
        return p.x >= margin * mx && p.y >= margin * my && p.x < shot.width - margin * mx &&
               p.y < shot.height - margin * my;
    };
    for (const Side& side : sides) {
        const int count = side.horizontal ? pic.width : pic.height;
        Cut cut;
        cut.picture = node.picture;
        cut.side = side.name;
        bool started = false;
        for (int i = 0; i < count; ++i) {
            const int px = side.horizontal ? i : side.fixed;
            const int py = side.horizontal ? side.fixed : i;
            if (pic.at(px, py)[3] < kOpaque) continue;
            // local points: along the edge at the pixel's centre, on the edge line
            const double along = side.horizontal ? i + 0.5 : pic.height - (i + 0.5);
            auto local = [&](double depth) {
                const double across = side.boundary + side.inward * depth;
                return side.horizontal ? Point{along, across} : Point{across, along};
            };
            const Point edge = f.screen(local(0));
            if (!inside(edge, 1)) continue;
            const Point step = f.screen(local(1));
            const double perPixel = std::hypot(step.x - edge.x, step.y - edge.y);
            const double extent = side.horizontal ? f.h : f.w;
            const double depth = std::min(kProbe / perPixel, extent / 2);
            const Point in = f.screen(local(depth)), outside = f.screen(local(-depth));
            if (!inside(in, 0) || !inside(outside, 0)) continue;
            const Point inLocal = local(depth);
            const int ix = std::clamp(int(inLocal.x), 0, pic.width - 1);
            const int iy = std::clamp(int(pic.height - inLocal.y), 0, pic.height - 1);
            const uint8_t* own = pic.at(ix, iy);
            if (own[3] < kSolid || coveredAfter(index, in.x, in.y)) continue;
            const uint8_t* seenIn = shot.at(int(in.x), int(in.y));
            const uint8_t* seenOut = shot.at(int(outside.x), int(outside.y));
            if (difference(seenIn, own) > kSameColour || difference(seenIn, seenOut) <= kSameColour) continue;
            const Point next = f.screen(side.horizontal ? Point{along + 1, side.boundary} : Point{side.boundary, along + 1});
            cut.length += std::hypot(next.x - edge.x, next.y - edge.y);
            if (!started) cut.from[0] = edge.x, cut.from[1] = edge.y, started = true;
            cut.to[0] = edge.x, cut.to[1] = edge.y;
        }
        if (cut.length >= minLength) out.push_back(cut);
    }
}
