#pragma once
// A job for tests of the job store and the job editor.

#include "app/jobs/job_definition.h"

namespace mv::test {

// A job in which every value differs from what a reader assumes when it is
// absent.
JobDefinition EveryValueSet();

}  // namespace mv::test
