#pragma once
#include <string>

namespace mv {

// The user's roaming application-data folder + "KORVEX Software\Mirrovantica\".
std::wstring AppDataDir();

}  // namespace mv
