#pragma once
#include <string>

namespace mv {

// The user's roaming application-data folder + "KORVEX Software\Mirrovantica\".
std::wstring AppDataDir();

// At start: creates the folder and its "logs\" with all missing parents, then
// clears the update download folder: deletes "update\mirrovan.exe" and removes
// "update\" when that leaves it empty. False when "logs\" cannot be created;
// the update folder's clean-up reports nothing.
bool PrepareAppDataDir(const std::wstring& appDataDir);

}  // namespace mv
