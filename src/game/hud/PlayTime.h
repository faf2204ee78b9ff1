#pragma once

#include <string>

/// The current scene and how long it has been played, as the analytics events give them.
std::string describePlayTime();
