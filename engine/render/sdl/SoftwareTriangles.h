#pragma once
// Makes textured triangles safe for SDL 2.26's software rasteriser, which overflows its
// integer arithmetic on big triangles: with twice the area in pixels times the picture's larger
// side beyond about 2^29 it reads far outside the picture and crashes (a 1000 x 1000 popup ray
// turning on a 1080 x 1920 phone surface did). Triangles are clipped to the target and split
// until each is well inside that bound. Positions, colours and texture coordinates are
// interpolated, so the pixels drawn are the same.

#include <SDL.h>

#include <vector>

namespace eng {

class SoftwareTriangles {
public:
    // `textureSide` is the larger side of the picture in texels (1 for untextured triangles).
    SoftwareTriangles(float targetWidth, float targetHeight, int textureSide);

    // Whether the triangles can go to SDL as they are.
    bool safe(const SDL_Vertex* vertices, const int* indices, int indexCount) const;
    // Appends safe triangles covering the same pixels; indices are relative to outVertices.
    void append(const SDL_Vertex* vertices, const int* indices, int indexCount,
                std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) const;

private:
    bool inside(const SDL_Vertex& v) const;
    bool smallEnough(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth,
               std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) const;

    float width_;
    float height_;
    double maxTwiceArea_;
};

}  // namespace eng
