#pragma once
// Everything one run works with between its scan and its end: the seams, the
// settings read at its start, the scanned lists, the two-way state, the
// preview lists, the counters and the run's error record. The run driver
// builds it; the phases and operations read and change it.

#include <cstdint>
#include <optional>
#include <string>

#include "app/fs/chunk_digester_win.h"
#include "app/fs/copy_buffer.h"
#include "app/fs/filter.h"
#include "app/fs/folder_marks.h"
#include "app/fs/shadow_copy_state.h"
#include "app/fs/sync_lists.h"
#include "app/run/conflict_answers.h"
#include "app/run/preview_lists.h"
#include "app/report/report_facts.h"
#include "app/run/run_date_format_win.h"
#include "app/run/run_progress.h"
#include "app/run/run_settings.h"
#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "app/run/state_list.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/number_format_win.h"
#include "common/sync_error.h"

namespace mv {

class CopyIo;

struct RunContext {
  RunState& state;
  RunView& view;
  RunProgress& progress;
  Clock& clock;
  const LangStrings& strings;
  const TProgramOptions& options;
  const RunSettings& settings;
  ConflictAnswers& answers;
  PreviewLists& preview;
  ShadowCopyState& shadow;
  ShadowCopyConnector& connector;

  // The job's include and exclude lists, once read.
  FilterSet filters{};
  SyncFileList fileList{};
  SyncDirList dirList{};
  // The folders each scan could not list, and the links it entered.
  JobFolderMarks marks{};
  // Two-way jobs with the all-files criterion only.
  std::optional<TwoWayState> twoWay{};

  RunCounters counters{};
  std::uint64_t copyCount = 0;         // every copy started, failed ones included
  std::uint64_t transferredBytes = 0;  // bytes of the successful copies
  TSyncError lastError{};

  // The date-time pattern of the run's texts (report entries, preview rows).
  std::wstring dateTimePattern = RunDateTimePattern();
  // The counts shown while the run goes through its items.
  FixedSeparatorNumberFormat countFormat = UserSeparatorNumberFormat();
  // The copy's reads and writes; null: the system's.
  CopyIo* copyIo = nullptr;
  // The data buffer every copy of the run uses.
  CopyBuffer copyBuffer{};
  // The thread that digests the chunks of the run's copies.
  ChunkDigester copyDigester{};
};

}  // namespace mv
