#pragma once
// The state of the run in progress, owned by the main program and passed by
// reference to the run and the windows: the control flags the windows share,
// the run's record, the transfer meter and the copy digests. Each part is its
// own small struct, so a lower layer takes only the part it needs.

#include "app/fs/file_work_progress.h"
#include "app/report/run_record.h"
#include "common/run_control.h"

namespace mv {

struct RunState : RunControl, RunRecord, TransferMeter, CopyDigests {};

}  // namespace mv
