#pragma once
// What the wizard's action list shows of a row: the caption naming its kind
// and the details column.

#include <string>

#include "app/jobs/job_definition.h"
#include "common/language.h"

namespace mv {

// Two kinds are named by the captions of their menu commands, as the
// language file translates them.
struct ActionMenuCaptions {
  std::wstring showMessage;        // "Meldung anzeigen"
  std::wstring safelyRemoveDrive;  // "Hardware sicher entfernen"
};

// The caption of a row by its kind: a message text for most kinds, a menu
// command's caption for a message and a safe removal. An ended process is
// always named by message Str258, whether the row was just added or loaded.
// A kind this program does not know shows its number.
std::wstring ActionCaption(ActionKind kind, const LangStrings& strings, const ActionMenuCaptions& menu);

// The details column: "File", and for a program its parameters after a blank.
// A password never shows.
std::wstring ActionDetailsText(const JobAction& action);

}  // namespace mv
