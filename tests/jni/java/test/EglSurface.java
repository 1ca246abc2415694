package test;

/**
 * The GL surface the app's renderer would draw into, made by a small native helper: an
 * OpenGL ES 2 context current on the calling thread, its destruction (a lost context), the
 * end of a frame, and its pixels (R, G, B, A bytes, top row first).
 */
public final class EglSurface {
    private EglSurface() {}

    public static native boolean create(int width, int height);
    public static native void destroy();
    /** The end of a frame: waits until it is drawn, as a swap of buffers would. */
    public static native void swap();
    public static native byte[] readPixels();
    /**
     * "textures=T buffers=B programs=P shaders=S": how many names from 1 to upTo are GL
     * objects of each kind in the current context.
     */
    public static native String countNames(int upTo);

    /** The share of pixels that are not black in columns x0..x1-1 and rows y0..y1-1 (top row 0). */
    public static double ink(int width, int x0, int y0, int x1, int y1) {
        byte[] px = readPixels();
        if (px == null) return -1;
        long ink = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int i = (y * width + x) * 4;
                if ((px[i] & 0xff) > 8 || (px[i + 1] & 0xff) > 8 || (px[i + 2] & 0xff) > 8) ++ink;
            }
        }
        return (double) ink / ((double) (x1 - x0) * (y1 - y0));
    }

    /**
     * "ink=<share of pixels that are not black> cells=r,g,b;..." with the mean colour of each
     * cell of a 4 x 4 grid, left to right, top to bottom.
     */
    public static String summary(int width, int height) {
        byte[] px = readPixels();
        if (px == null) return "none";
        final int grid = 4;
        long[][] sums = new long[grid * grid][4];
        long ink = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int i = (y * width + x) * 4;
                int r = px[i] & 0xff, g = px[i + 1] & 0xff, b = px[i + 2] & 0xff;
                if (r > 8 || g > 8 || b > 8) ++ink;
                long[] cell = sums[(y * grid / height) * grid + (x * grid / width)];
                cell[0] += r;
                cell[1] += g;
                cell[2] += b;
                cell[3] += 1;
            }
        }
        StringBuilder text = new StringBuilder();
        text.append(String.format("ink=%.4f cells=", (double) ink / ((double) width * height)));
        for (int c = 0; c < sums.length; ++c) {
            long n = Math.max(1, sums[c][3]);
            if (c > 0) text.append(';');
            text.append(String.format("%.2f,%.2f,%.2f", (double) sums[c][0] / n, (double) sums[c][1] / n,
                                      (double) sums[c][2] / n));
        }
        return text.toString();
    }
}
