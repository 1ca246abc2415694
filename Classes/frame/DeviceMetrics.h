#pragma once
// The device-size table: the vertical layout offset `iplus` and the squeeze `ScaleingRatio`
// for the surface size in pixels. Rows are compared exactly, top to bottom; any other size
// takes the last row.

struct DeviceMetrics {
    int iplus = 0;              // design points
    float scaleingRatio = 1.0f;
    bool galaxyLog = false;     // the row logs "TEst1 Done GALXY S4"

    // iplus = h x factor / 1024 in single precision, truncated toward zero.
    static DeviceMetrics forSurface(float width, float height);
};
