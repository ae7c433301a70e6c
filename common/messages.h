#pragma once
// The numbered message texts the code shows, named after their English text
// (lang/english.ini, keys Str0..Str283 of the section "FormMain"). The number
// is the key's; the language files keep it, so an enumerator never changes value.

namespace mv {

enum class Msg : int {
  SyncInProgress = 1,                  // A synchronisation is currently in progress.
  QuitCancelsSync = 2,                 // If you quit the program now, the synchronisation will be cancelled.
  QuitAnyway = 3,                      // Do you still want to quit Mirrovantica?
  DateTimeLabel = 4,                   // <Date/time: >
  EventLabel = 5,                      // <Event: >
  ProgramEnded = 6,                    // Program ended
  StatusLabel = 7,                     // <Status: >
  EndedByLogOffOrShutdown = 8,         // Ended by Windows log-off or shutdown
  Unknown = 9,                         // Unknown
  MinutesUnit = 18,                    // < min>
  IsBeingScanned = 19,                 // < is being scanned...>
  JobLabel = 20,                       // <Job: >
  SyncStarted = 21,                    // Synchronisation started
  Preparing = 22,                      // Preparing synchronisation...
  TheSourceFolder = 23,                // The source folder "
  CouldNotBeFound = 24,                // " could not be found.
  SyncingFolders = 25,                 // Synchronising folders...
  ComparingFiles = 26,                 // Comparing files...
  IsBeingCopied = 31,                  // < is being copied...>
  ErrorQuote = 32,                     // Error: "
  AndItsCopy = 33,                     // <" and its copy ">
  DifferInContent = 34,                // " differ in content (verification failed).
  CouldNotBeCopiedTo = 35,             // <" could not be copied to ">
  ClosingQuote = 36,                   // <">
  IsBeingDeleted = 37,                 // < is being deleted...>
  RemovingSurplusFolders = 38,         // Removing surplus folders...
  SyncWasCancelled = 39,               // The synchronisation was cancelled.
  FinishedLabel = 40,                  // <Finished: >
  ResultLabel = 41,                    // <Result: >
  SyncCancelled = 42,                  // Synchronisation cancelled
  SyncCompleted = 43,                  // Synchronisation completed
  Statistics = 44,                     // Statistics:
  CopyOperationsLabel = 45,            // <  Copy operations: >
  DurationLabel = 46,                  // <  Duration: >
  DateTimePattern = 47,                // yyyy-mm-dd hh:nn:ss
  ProgramStarted = 50,                 // Program started
  WizardNext = 51,                     // Next
  NewJobName = 52,                     // New job
  WizardStep = 53,                     // Step
  WizardStepOf = 54,                   // of
  JobNameTaken = 55,                   // A job with this name already exists. Please choose a different job name.
  WizardFinish = 56,                   // Finish
  CopiesFolder2ToFolder1 = 57,         // New and changed files are copied from Folder 2 to Folder 1.
  CopiesFolder1ToFolder2 = 58,         // New and changed files are copied from Folder 1 to Folder 2.
  NoDirectionChosen = 59,              // With the current selection no synchronisation will take place.
  CopiesBothWays = 60,                 // New and changed files are copied in both directions, so that both folders end up in the same state.
  JobSettingsDamaged = 61,             // The job could not be loaded. Its settings are incomplete or damaged.
  ConfirmDeleteJobs = 62,              // Do you really want to delete the selected jobs?
  Inactive = 63,                       // Inactive
  Running = 65,                        // Running...
  JobQuote = 66,                       // Job '
  HasReachedSyncTime = 67,             // ' has reached its synchronisation time.
  ClosedNormally = 69,                 // Closed normally
  MirrovanticaJobSuffix = 91,          // < (Mirrovantica job)>
  ChooseLanguage = 92,                 // Choose language
  ComparedFiles = 98,                  // Compared files:
  DeletedFiles = 99,                   // Deleted files:
  FilesToUpdate = 100,                 // Files to update:
  UpdatedSuccessfully = 101,           // Updated successfully:
  CopyFile1 = 119,                     // Copy file 1 to the other folder
  CopyFile2 = 120,                     // Copy file 2 to the other folder
  KeepNewerFile = 121,                 // Keep the newer file
  SkipDoNothing = 122,                 // Skip (do nothing)
  DeleteFile1 = 123,                   // Delete file 1
  LastModified = 124,                  // Last modified:
  FileDoesNotExist = 125,              // File does not exist
  TheFolder = 128,                     // The folder "
  CouldNotBeCreated = 129,             // " could not be created.
  Pause = 134,                         // Pause
  Resume = 135,                        // Resume
  ActionRunProgram = 136,              // Run program
  ActionRunProgramAndWait = 137,       // Run program (wait until it ends)
  RestartWindows = 138,                // Restart Windows
  ShutDownWindows = 139,               // Shut down Windows
  StandbyWindows = 140,                // Put Windows to standby
  ActionCloseOutlook = 141,            // Close Outlook
  ActionStartOutlook = 142,            // Start Outlook
  Create = 146,                        // Create
  Update = 147,                        // Update
  Delete = 148,                        // Delete
  Folder1NotSet = 151,                 // Folder 1 is not set.
  Folder2NotSet = 152,                 // Folder 2 is not set.
  CouldNotBeDeleted = 153,             // " could not be deleted
  Started = 165,                       // Started:
  Finished = 166,                      // Finished:
  SecondsUnit = 169,                   // seconds
  ActionMailReport = 170,              // Send report (e-mail)
  KilobytesUnit = 182,                 // < KB>
  FileOutsideJobFolders = 183,         // The selected file lies neither in Folder 1 nor in Folder 2.
  ChooseFileInsideJobFolders = 184,    // Please choose a file inside one of the two job folders.
  FolderOutsideJobFolders = 185,       // The selected folder lies neither in Folder 1 nor in Folder 2.
  ChooseFolderInsideJobFolders = 186,  // Please choose a folder inside one of the two job folders.
  ReportNotSavedOrShown = 187,         // The report could not be saved or shown.
  ReportNotStored = 188,               // The report could not be stored in the reports folder.
  ActionQuitProgram = 206,             // Quit program
  ActionPause = 207,                   // Pause
  General = 215,                       // General
  ActionRunJob = 216,                  // Run job
  DeletedLabel = 219,                  // <Deleted: >
  NewLabel = 220,                      // <New: >
  UpdatedLabel = 221,                  // <Updated: >
  NoDeviceSelected = 222,              // No device selected
  WaitingForUsbDevice = 223,           // Waiting for USB device
  SyncingFolderAttributes = 224,       // Synchronising folder attributes...
  IsBeingVerified = 225,               // < is being verified...>
  CancellingSync = 226,                // Cancelling synchronisation...
  UpdatingSyncState = 227,             // Updating synchronisation state...
  ActionConnectDrive = 228,            // Connect network drive
  ActionDisconnectDrive = 229,         // Disconnect network drive
  PermissionsNotApplied = 235,         // The NTFS permissions could not be applied to "
  QuotePeriod = 236,                   // ".
  DeletingOlderReports = 237,          // Deleting older reports...
  CheckingStoredReports = 238,         // Checking stored reports...
  RunConditionNotMet = 244,            // The run condition of the job is not met.
  DataCopied = 255,                    // Data copied:
  Megabytes = 256,                     // MB
  Gigabytes = 257,                     // GB
  ActionEndProcess = 258,              // End process
  LastSyncSucceeded = 262,             // Last synchronisation succeeded.
  LastSyncWithWarnings = 263,          // Last synchronisation finished with warnings.
  LastSyncCancelled = 264,             // Last synchronisation was cancelled.
  ReportAvailable = 265,               // A report is available.
  WaitingForShadowCopyRelease = 266,   // Waiting for the shadow copy to be released...
  CreatingShadowCopy = 267,            // Creating shadow copy...
  StreamsNotCopied = 268,              // The alternate data streams could not be copied to "
  StreamsQuotePeriod = 269,            // ".
  FilesRemaining = 271,                // files remaining
  WatchedFolderLabel = 273,            // <Watched folder: >
  TheFolderUnread = 279,               // The folder "
  CouldNotBeReadCompletely = 280,      // " could not be read completely
  AttributesNotApplied = 281,          // The attributes could not be applied to "
  IsInsideTheOtherJobFolder = 282,     // " is the other job folder or lies inside it.
  ChangedSincePreview = 283,           // " has changed since the preview and was skipped.
};

// The message `offset` places after `first`, for runs of consecutive texts
// (the preview lists, the outcomes of a run).
constexpr Msg MsgAfter(Msg first, int offset) { return static_cast<Msg>(static_cast<int>(first) + offset); }

}  // namespace mv
