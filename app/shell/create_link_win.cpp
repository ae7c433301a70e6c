#include "app/shell/create_link_win.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <memory>

namespace mv {
namespace {

template <class T>
struct ComReleaser {
  void operator()(T* object) const {
    if (object) object->Release();
  }
};
template <class T>
using ComPtr = std::unique_ptr<T, ComReleaser<T>>;

}  // namespace

bool CreateLink(const ShellLinkContents& link) {
  IShellLinkW* rawLink = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&rawLink))))
    return false;
  const ComPtr<IShellLinkW> shellLink(rawLink);
  shellLink->SetPath(link.target.c_str());
  shellLink->SetArguments(link.arguments.c_str());
  shellLink->SetDescription(link.description.c_str());
  shellLink->SetWorkingDirectory(LinkWorkingFolder(link.workingFolder).c_str());
  shellLink->SetIconLocation(link.iconFile.c_str(), 0);

  IPersistFile* rawFile = nullptr;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile)))) return false;
  const ComPtr<IPersistFile> file(rawFile);
  return SUCCEEDED(file->Save(link.linkFile.c_str(), TRUE));
}

}  // namespace mv
