// The same bouncing-sprites benchmark written with SFML, for comparison only.

#include "ThroughputSearch.h"

#include <SFML/Graphics.hpp>

#include <cmath>
#include <cstdio>

int main() {
    sf::RenderWindow window(sf::VideoMode(throughput::kWidth, throughput::kHeight), "throughput-sfml");
    // Vertical sync and the frame limit are both off, as either would make display() wait and hide
    // the real cost of a frame.
    window.setVerticalSyncEnabled(false);
    window.setFramerateLimit(0);
    const unsigned n = throughput::kSpriteSize;
    sf::Image image;
    image.create(n, n, sf::Color::Transparent);
    for (unsigned y = 0; y < n; ++y) {
        for (unsigned x = 0; x < n; ++x) {
            // Adding 0.5 measures from the pixel's centre. With n = 32, pixel (0, 0) is about 21.9
            // from the middle and stays transparent; (15, 15) is about 0.7 away and turns white.
            if (std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) < n / 2.0f) {
                image.setPixel(x, y, sf::Color::White);
            }
        }
    }
    sf::Texture ball;
    ball.loadFromImage(image);
    // The search calls this once per measurement, with fresh movers and sprites each time. The
    // sprites refer to ball without owning it, so the texture must outlive them.
    const int best = throughput::maxSpritesAt60("sfml", [&](int count) {
        auto movers = throughput::makeMovers(count, throughput::kWidth, throughput::kHeight);
        std::vector<sf::Sprite> sprites(static_cast<size_t>(count), sf::Sprite(ball));
        for (int i = 0; i < count; ++i) {
            sprites[static_cast<size_t>(i)].setOrigin(n / 2.0f, n / 2.0f);
            // The casts wrap at 256, so i = 7 gives green 259 - 256 = 3.
            sprites[static_cast<size_t>(i)].setColor(
                sf::Color(255, static_cast<sf::Uint8>(i * 37), static_cast<sf::Uint8>(i * 91)));
        }
        return throughput::percentile95(
            [&] {
                sf::Event event;
                // Events are drained and ignored, inside the timed frame.
                while (window.pollEvent(event)) {
                }
                for (size_t i = 0; i < sprites.size(); ++i) {
                    movers[i].step(1.0f / 60.0f, throughput::kWidth, throughput::kHeight);
                    // SFML's y runs down: mirror so both programs move alike.
                    sprites[i].setPosition(movers[i].x, throughput::kHeight - movers[i].y);
                }
                window.clear();
                for (const sf::Sprite& sprite : sprites) {
                    window.draw(sprite);
                }
                window.display();
            },
            throughput::kFramesMeasured);
    });
    std::printf("RESULT sfml %d\n", best);
    return 0;
}
