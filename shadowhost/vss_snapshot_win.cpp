/*
 * Makes and removes one volume shadow copy. Create loads vssapi.dll, looks up two entry points,
 * then runs a fixed sequence of backup-component steps. It waits on each asynchronous step through
 * Finish, which polls and can cancel. The first failing step names itself in the error, and
 * Discard aborts what was prepared. A successful Session stays in session_ until Release, which
 * the destructor also calls; Release completes the backup and deletes the snapshot.
 */
#include "shadowhost/vss_snapshot_win.h"

#include <windows.h>
#include <vss.h>
#include <vsbackup.h>
#include <vsserror.h>
#include <wrl/client.h>

#include <cstdio>

#include "common/handles_win.h"

namespace mv {
namespace {

using CreateComponentsFn = HRESULT(WINAPI*)(IVssBackupComponents**);
using FreePropertiesFn = void(WINAPI*)(VSS_SNAPSHOT_PROP*);

// Lets UniqueHandle own a module handle: nullptr is the empty value, and closing frees the
// library.
struct LibraryTraits {
  using Handle = HMODULE;
  static HMODULE Invalid() { return nullptr; }
  static void Close(HMODULE h) { FreeLibrary(h); }
};
using UniqueLibrary = UniqueHandle<LibraryTraits>;

constexpr std::uint32_t kPollMs = 100;

// Formats the code as eight hex digits; ERROR_PROC_NOT_FOUND through HRESULT_FROM_WIN32, for
// example, gives "... failed with 0x8007007F".
std::wstring Failure(const wchar_t* step, HRESULT hr) {
  wchar_t code[16];
  std::swprintf(code, std::size(code), L"0x%08lX", static_cast<unsigned long>(hr));
  return std::wstring(step) + L" failed with " + code;
}

}  // namespace

// The loaded library and the backup components of one snapshot. Members end
// in reverse order, so the COM object is released before the library that
// holds its code.
struct VssSnapshot::Session {
  UniqueLibrary library;
  FreePropertiesFn freeProperties = nullptr;
  Microsoft::WRL::ComPtr<IVssBackupComponents> components;
  // Filled by AddToSnapshotSet, then used both to read the properties and to delete the snapshot.
  VSS_ID snapshotId{};
  // Set only after every step up to DoSnapshotSet succeeded; Release does nothing until then.
  bool snapshotMade = false;
};

VssSnapshot::VssSnapshot(Clock& clock) : clock_(clock) {}

VssSnapshot::~VssSnapshot() { Release(); }

namespace {

// Waits for an asynchronous step, polling every 100 ms; cancels it when
// `abandoned` turns true (E_ABORT then).
HRESULT Finish(HRESULT started, IVssAsync* async, Clock& clock, const std::function<bool()>& abandoned) {
  // A failed start returns its own code before the async object is looked at.
  if (FAILED(started)) return started;
  if (!async) return E_POINTER;
  Microsoft::WRL::ComPtr<IVssAsync> owner;
  // Attaching takes over the reference the step handed out, so it is released on every return
  // path.
  owner.Attach(async);
  while (true) {
    HRESULT status = S_OK;
    const HRESULT queried = async->QueryStatus(&status, nullptr);
    if (FAILED(queried)) return queried;
    if (status == VSS_S_ASYNC_FINISHED) return S_OK;
    if (status == VSS_S_ASYNC_CANCELLED) return E_ABORT;
    // Any other status is passed on if it is a failure; a success code other than the known ones
    // becomes E_UNEXPECTED.
    if (status != VSS_S_ASYNC_PENDING) return FAILED(status) ? status : E_UNEXPECTED;
    if (abandoned()) {
      async->Cancel();
      return E_ABORT;
    }
    clock.SleepMs(kPollMs);
  }
}

}  // namespace

std::optional<std::wstring> VssSnapshot::Create(const std::wstring& driveRoot, const std::function<bool()>& abandoned,
                                                std::wstring& error) {
  session_ = std::make_unique<Session>();
  Session& s = *session_;
  s.library.Reset(LoadLibraryW(L"vssapi.dll"));
  if (!s.library) {
    error = Failure(L"LoadLibrary vssapi.dll", HRESULT_FROM_WIN32(GetLastError()));
    return std::nullopt;
  }
  const auto create = reinterpret_cast<CreateComponentsFn>(
      reinterpret_cast<void*>(GetProcAddress(s.library.Get(), "CreateVssBackupComponentsInternal")));
  s.freeProperties = reinterpret_cast<FreePropertiesFn>(
      reinterpret_cast<void*>(GetProcAddress(s.library.Get(), "VssFreeSnapshotPropertiesInternal")));
  if (!create || !s.freeProperties) {
    error = Failure(L"GetProcAddress CreateVssBackupComponents", HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
    return std::nullopt;
  }

  struct Step {
    const wchar_t* name;
    std::function<HRESULT()> run;
  };
  // Shared by the asynchronous steps: each step writes its object here, and Finish takes ownership
  // before the next step reuses the variable.
  IVssAsync* async = nullptr;
  VSS_ID setId{};
  // The steps run in this order and stop at the first failure; creating the components comes
  // first, since every later step calls through them.
  const Step steps[] = {
      {L"CreateVssBackupComponents", [&] { return create(s.components.GetAddressOf()); }},
      {L"InitializeForBackup", [&] { return s.components->InitializeForBackup(nullptr); }},
      {L"SetContext", [&] { return s.components->SetContext(VSS_CTX_BACKUP); }},
      {L"SetBackupState", [&] { return s.components->SetBackupState(false, false, VSS_BT_COPY, false); }},
      {L"GatherWriterMetadata",
       [&] { return Finish(s.components->GatherWriterMetadata(&async), async, clock_, abandoned); }},
      {L"StartSnapshotSet", [&] { return s.components->StartSnapshotSet(&setId); }},
      {L"AddToSnapshotSet",
       [&] {
         // The API takes a non-const string; GUID_NULL leaves the choice of provider to the
         // system.
         return s.components->AddToSnapshotSet(const_cast<VSS_PWSZ>(driveRoot.c_str()), GUID_NULL, &s.snapshotId);
       }},
      {L"PrepareForBackup", [&] { return Finish(s.components->PrepareForBackup(&async), async, clock_, abandoned); }},
      {L"DoSnapshotSet", [&] { return Finish(s.components->DoSnapshotSet(&async), async, clock_, abandoned); }},
  };
  for (const Step& step : steps) {
    const HRESULT hr = step.run();
    if (FAILED(hr)) {
      error = Failure(step.name, hr);
      Discard();
      return std::nullopt;
    }
  }
  // Marked before the properties are read, so the failure paths below, which call Release, delete
  // the snapshot that was made.
  s.snapshotMade = true;

  VSS_SNAPSHOT_PROP properties{};
  const HRESULT hr = s.components->GetSnapshotProperties(s.snapshotId, &properties);
  if (FAILED(hr)) {
    error = Failure(L"GetSnapshotProperties", hr);
    Release();
    return std::nullopt;
  }
  // Copied before the properties are freed, since freeing releases the strings they point to.
  std::wstring device = properties.m_pwszSnapshotDeviceObject ? properties.m_pwszSnapshotDeviceObject : L"";
  s.freeProperties(&properties);
  if (device.empty()) {
    error = L"the snapshot has no device path";
    Release();
    return std::nullopt;
  }
  return device;
}

// Abandons a snapshot that was not made, with whatever the steps so far prepared.
void VssSnapshot::Discard() {
  // AbortBackup is called only once the components exist; an earlier failure just drops the
  // session and the library.
  if (session_ && session_->components) session_->components->AbortBackup();
  session_.reset();
}

// Tells the writers the copy is complete and deletes the snapshot; releasing
// the components would delete this non-persistent snapshot as well, the
// explicit delete makes it happen now.
void VssSnapshot::Release() {
  if (!session_ || !session_->snapshotMade) return;
  Session& s = *session_;
  IVssAsync* async = nullptr;
  // Waited for with a test that never abandons; neither this result nor that of the delete is
  // checked.
  Finish(s.components->BackupComplete(&async), async, clock_, [] { return false; });
  LONG deleted = 0;
  VSS_ID notDeleted{};
  s.components->DeleteSnapshots(s.snapshotId, VSS_OBJECT_SNAPSHOT, TRUE, &deleted, &notDeleted);
  // Dropping the session releases the components before the library, as the member order fixes.
  session_.reset();
}

}  // namespace mv
