/*
 * Fills a shell link object from ShellLinkContents and writes it to disk through the object's
 * IPersistFile interface. The ComPtr wrappers release both interfaces on every return.
 */
#include "app/shell/create_link_win.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <wrl/client.h>

namespace mv {

bool CreateLink(const ShellLinkContents& link) {
  Microsoft::WRL::ComPtr<IShellLinkW> shellLink;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&shellLink)))) return false;
  // The setters' results are not looked at; only the object's creation, the IPersistFile query and
  // the save decide the return value.
  shellLink->SetPath(link.target.c_str());
  shellLink->SetArguments(link.arguments.c_str());
  shellLink->SetDescription(link.description.c_str());
  shellLink->SetWorkingDirectory(LinkWorkingFolder(link.workingFolder).c_str());
  shellLink->SetIconLocation(link.iconFile.c_str(), 0);

  Microsoft::WRL::ComPtr<IPersistFile> file;
  if (FAILED(shellLink.As(&file))) return false;
  return SUCCEEDED(file->Save(link.linkFile.c_str(), TRUE));
}

}  // namespace mv
