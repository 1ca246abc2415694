// Decoding the game's pictures: every PNG under the asset folder into the engine's pixel
// buffer, one after another on one thread (the decoder alone, and libpng alone for reference), and through the texture cache
// with the decode workers as a scene asks for them (files read, size known, pixels collected).
#include "engine/platform/Platform.h"
#include "engine/render/PictureDecodeQueue.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string assetFolder() {
    const char* env = std::getenv("WELLBO_ASSET_DIR");
    return env && *env ? env : WELLBO_ASSET_DIR;
}

// Every picture's path under the asset folder, relative to it, in a fixed order.
std::vector<std::string> picturePaths() {
    std::vector<std::string> paths;
    const fs::path root = assetFolder();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".png") paths.push_back(fs::relative(entry.path(), root).string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Decode = eng::Bitmap (*)(const uint8_t*, size_t, std::string&);

// The decoder as the game uses it (libdeflate's quick path for the game's layouts), and libpng
// alone as its reference.
void BM_DecodeEveryPicture(benchmark::State& state, Decode decode) {
    std::vector<std::vector<uint8_t>> files;
    for (const std::string& path : picturePaths()) files.push_back(readFile(fs::path(assetFolder()) / path));
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& file : files) {
            std::string error;
            eng::Bitmap pixels = decode(file.data(), file.size(), error);
            bytes += pixels.byteSize();
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["decoded_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_LoadEveryPictureThroughTheCache(benchmark::State& state) {
    const std::vector<std::string> paths = picturePaths();
    eng::FileUtils::instance().clearSearchPaths();
    eng::FileUtils::instance().addSearchPath(assetFolder());
    for (auto _ : state) {
        eng::TextureCache::instance().purge();
        std::vector<eng::Texture*> textures;
        for (const std::string& path : paths) textures.push_back(eng::Texture::fromFile(path));
        for (eng::Texture* texture : textures) benchmark::DoNotOptimize(texture ? texture->pixels() : nullptr);
    }
    eng::TextureCache::instance().purge();
    eng::PictureDecodeQueue::instance().waitIdle();
    state.counters["pictures"] = static_cast<double>(paths.size());
}

BENCHMARK_CAPTURE(BM_DecodeEveryPicture, game, &eng::PngDecoder::decode)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_DecodeEveryPicture, libpng, &eng::PngDecoder::decodeWithLibpng)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK(BM_LoadEveryPictureThroughTheCache)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
