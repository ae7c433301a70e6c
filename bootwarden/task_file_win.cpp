#include "bootwarden/task_file_win.h"

#include <windows.h>
#include <msxml2.h>
#include <shlwapi.h>
#include <wrl/client.h>

#include "common/handles_win.h"
#include "common/scope_guard.h"

namespace mv {
namespace {

using Microsoft::WRL::ComPtr;

// MSXML 6.0's DOM document; MinGW-w64's headers do not declare its class id.
constexpr CLSID kDomDocument60 = {0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(const std::wstring& text) : b_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(b_); }
  BSTR Get() const { return b_; }
  BSTR* Receive() {
    SysFreeString(b_);
    b_ = nullptr;
    return &b_;
  }
  std::wstring Text() const { return std::wstring(b_, SysStringLen(b_)); }

 private:
  BSTR b_ = nullptr;
};

// The document of the file, or nothing when it cannot be read or parsed. It is
// read from a stream rather than by name, so that no character of the path is
// taken for part of a URL. White space is kept, so the file keeps its layout.
ComPtr<IXMLDOMDocument> LoadDocument(const std::wstring& path) {
  ComPtr<IXMLDOMDocument> document;
  if (FAILED(CoCreateInstance(kDomDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                              reinterpret_cast<void**>(document.GetAddressOf())))) {
    return nullptr;
  }
  document->put_async(VARIANT_FALSE);
  document->put_preserveWhiteSpace(VARIANT_TRUE);
  document->put_resolveExternals(VARIANT_FALSE);
  document->put_validateOnParse(VARIANT_FALSE);
  ComPtr<IStream> stream;
  if (FAILED(SHCreateStreamOnFileEx(path.c_str(), STGM_READ | STGM_SHARE_DENY_WRITE, FILE_ATTRIBUTE_NORMAL, FALSE,
                                    nullptr, stream.GetAddressOf()))) {
    return nullptr;
  }
  VARIANT source;
  VariantInit(&source);
  source.vt = VT_UNKNOWN;
  source.punkVal = stream.Get();
  VARIANT_BOOL loaded = VARIANT_FALSE;
  if (document->load(source, &loaded) != S_OK || loaded != VARIANT_TRUE) return nullptr;
  return document;
}

bool IsElementNamed(IXMLDOMNode* node, const std::wstring& name) {
  DOMNodeType type = NODE_INVALID;
  Bstr nodeName;
  return SUCCEEDED(node->get_nodeType(&type)) && type == NODE_ELEMENT &&
         SUCCEEDED(node->get_nodeName(nodeName.Receive())) && nodeName.Text() == name;
}

// The first child element of that name, or nothing.
ComPtr<IXMLDOMNode> ChildElement(IXMLDOMNode* parent, const std::wstring& name) {
  ComPtr<IXMLDOMNode> child;
  if (parent->get_firstChild(child.GetAddressOf()) != S_OK) return nullptr;
  while (child && !IsElementNamed(child.Get(), name)) {
    ComPtr<IXMLDOMNode> next;
    if (child->get_nextSibling(next.GetAddressOf()) != S_OK) return nullptr;
    child = next;
  }
  return child;
}

// The parent path first, from the document element down, then the child.
ComPtr<IXMLDOMNode> FindElement(IXMLDOMDocument* document, const TaskElementValue& element) {
  ComPtr<IXMLDOMElement> root;
  if (element.parentPath.empty() || document->get_documentElement(root.GetAddressOf()) != S_OK ||
      !IsElementNamed(root.Get(), element.parentPath.front())) {
    return nullptr;
  }
  ComPtr<IXMLDOMNode> node = root;
  for (std::size_t i = 1; node && i < element.parentPath.size(); ++i) {
    node = ChildElement(node.Get(), element.parentPath[i]);
  }
  return node ? ChildElement(node.Get(), element.child) : nullptr;
}

bool WriteUtf16File(const std::wstring& path, const std::wstring& text) {
  const std::wstring content = L'\xFEFF' + text;
  const DWORD sizeBytes = static_cast<DWORD>(content.size() * sizeof(wchar_t));
  UniqueFileHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file && WriteFile(file.Get(), content.data(), sizeBytes, &written, nullptr) && written == sizeBytes &&
         FlushFileBuffers(file.Get());
}

bool ReplaceWithUtf16File(const std::wstring& path, const std::wstring& text) {
  const std::wstring tempPath = path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  ScopeGuard removeTemp([&] { DeleteFileW(tempPath.c_str()); });
  if (!WriteUtf16File(tempPath, text) ||
      !MoveFileExW(tempPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return false;
  }
  removeTemp.Dismiss();
  return true;
}

}  // namespace

bool WriteTaskElements(const std::wstring& path, const std::vector<TaskElementValue>& elements) {
  const ComPtr<IXMLDOMDocument> document = LoadDocument(path);
  if (!document) return false;
  for (const TaskElementValue& element : elements) {
    const ComPtr<IXMLDOMNode> node = FindElement(document.Get(), element);
    if (!node || FAILED(node->put_text(Bstr(element.value).Get()))) return false;
  }
  // The document's text, written as UTF-16LE: MSXML's own save can write
  // another encoding than the declaration names.
  Bstr xml;
  if (FAILED(document->get_xml(xml.Receive()))) return false;
  return ReplaceWithUtf16File(path, xml.Text());
}

}  // namespace mv
