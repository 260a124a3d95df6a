// Forced into every translation unit of the game logic (see CMakeLists.txt).
// The logic must reach files, the console, clocks and process exit only through
// the platform interfaces, so those calls are poisoned here. The standard
// headers that declare them are included first, so their own uses are not hit.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#pragma GCC poison fopen freopen fclose fread fwrite fprintf printf puts putchar
#pragma GCC poison cout cerr clog cin ifstream ofstream fstream
#pragma GCC poison exit _Exit quick_exit atexit system getenv
#pragma GCC poison system_clock steady_clock high_resolution_clock sleep_for sleep_until
#pragma GCC poison localtime gmtime
