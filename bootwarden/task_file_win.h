#pragma once
// Task definition files (Task Scheduler XML, UTF-16LE) read and written
// through MSXML's DOM. The calling thread must have COM initialised.

#include <string>
#include <vector>

#include "bootwarden/registrar_steps.h"

namespace mv {

// Loads the file, gives each element its text (the element's children are
// replaced by that text) and writes the document back as UTF-16LE with a
// byte-order mark; everything else, the indentation among it, stays as it
// was. The new content goes to a temporary file beside the target first, so
// a failure leaves the file as it was. False when the file is missing or
// malformed, an element is not there, or writing fails.
bool WriteTaskElements(const std::wstring& path, const std::vector<TaskElementValue>& elements);

}  // namespace mv
