#pragma once
// The process-wide globals as one JSON object, each under its exact name, in catalogue order:
// {"ScaleingRatio":0.8,"iplus":131,...,"IsScaleWithAnimation":false,...}.
// Floats in their shortest round-trip form, bools as true/false. The runner's --dump-state
// prints it.

#include <string>

std::string globalsAsJson();
