#pragma once
// The device-size table: the vertical layout offset `iplus` and the squeeze `ScaleingRatio`
// for the surface size in pixels. Rows are compared exactly, top to bottom. Any other size
// gets a squeeze from its own shape, w / (0.75 h) held within 0.5 .. 1, and the offset that
// keeps the top row where it sits on the design surface: 446 x (1 / ratio - 1), truncated.

struct DeviceMetrics {
    int iplus = 0;              // design points
    float scaleingRatio = 1.0f;
    bool galaxyLog = false;     // the row logs "TEst1 Done GALXY S4"

    // Named rows: iplus = h x factor / 1024 in single precision, truncated toward zero.
    static DeviceMetrics forSurface(float width, float height);
    // The surface's own shape against the design's 3:4, w / (0.75 h), held within 0.5 .. 1
    // (1 for a surface of no size): the squeeze that gives every picture its design shape.
    static float shapeRatio(float width, float height);
};
