#pragma once
// The broadcast of WM_DEVICECHANGE for a device interface named `name`, as
// large as its name needs: dbcc_size covers the name and its final null, as
// the system sends it.

#include <windows.h>
#include <dbt.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace mv::test {

inline std::vector<std::byte> UsbBroadcast(const std::wstring& name, DWORD deviceType = DBT_DEVTYP_DEVICEINTERFACE) {
  const std::size_t size = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name) + (name.size() + 1) * sizeof(wchar_t);
  std::vector<std::byte> buffer(size);
  auto* header = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(buffer.data());
  header->dbcc_size = static_cast<DWORD>(size);
  header->dbcc_devicetype = deviceType;
  std::memcpy(header->dbcc_name, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
  return buffer;
}

}  // namespace mv::test
