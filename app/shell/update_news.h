#pragma once
// The news of the update information may hold simple HTML. The update panel
// shows it as plain text: white space collapses to one blank, line and
// paragraph tags become line breaks, list items become bullets, other tags
// are dropped and character references are decoded.

#include <string>
#include <string_view>

namespace mv {

std::wstring NewsPlainText(std::wstring_view html);

}  // namespace mv
