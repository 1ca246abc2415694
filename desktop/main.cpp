// `wellbo`: the game in a window, or headless for scripts and checks (wellbo --help).
#include "RunnerApp.h"

int main(int argc, char** argv) { return RunnerApp::main(argc, argv); }
