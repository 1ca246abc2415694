#include "support/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

std::string PlayScript::pathOf(const std::string& name) { return std::string(WELLBO_PLAY_DIR) + "/" + name + ".txt"; }

bool PlayScript::play(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        if (!playLine(line)) {
            error = path + ": " + line;
            return false;
        }
    }
    return true;
}

bool PlayScript::playLine(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command[0] == '#') return true;
    std::vector<double> n;
    for (double v; words >> v;) n.push_back(v);
    const auto x = [&](size_t i) { return static_cast<float>(n[i]); };
    if (command == "wait" && n.size() == 1) {
        const int frames = static_cast<int>(std::lround(n[0] * 60.0));
        h_.step(std::max(0, frames - framesToSkip_));
        framesToSkip_ = 0;
    } else if (command == "tap" && n.size() == 2) {
        h_.tap(x(0), x(1));
    } else if ((command == "down" || command == "move" || command == "up") && n.size() == 2) {
        if (command == "down") h_.down(x(0), x(1));
        if (command == "move") h_.move(x(0), x(1));
        if (command == "up") h_.up(x(0), x(1));
    } else if (command == "drag" && n.size() == 5) {
        const long moves = std::max(1L, std::lround(n[4] * 60.0));
        h_.down(x(0), x(1));
        for (long k = 1; k <= moves; ++k) {
            const double f = static_cast<double>(k) / static_cast<double>(moves);
            h_.move(static_cast<float>(n[0] + (n[2] - n[0]) * f), static_cast<float>(n[1] + (n[3] - n[1]) * f));
        }
        h_.up(x(2), x(3));
    } else if (command == "tilt" && n.size() == 3) {
        h_.tilt(n[0], n[1], n[2]);
    } else {
        return false;
    }
    return true;
}
