// The task definition files as the registrar fills them: copies of the
// shipped files in a test folder, filled through MSXML and read back.

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "bootwarden/registrar_steps.h"
#include "bootwarden/task_file_win.h"
#include "common/utf16_codec.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/utf16_bytes.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

constexpr char kUtf16LeBom[] = "\xFF\xFE";
// Blanks, an ampersand and an umlaut: the account is text, kept as it is and escaped in the file.
const std::wstring kAccount = L"B\u00DCRO & CO\\Anna Maria";
const std::wstring kInstalledAccount = L"USERDOMAIN\\USERNAME";
const std::wstring kNamespace = L" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\"";

// The text of a UTF-16LE file with byte-order mark; fails the test otherwise.
std::wstring Utf16LeText(const std::string& bytes) {
  EXPECT_EQ(bytes.substr(0, 2), kUtf16LeBom) << "no UTF-16LE byte-order mark";
  return FromUtf16(bytes.substr(2), ByteOrder::LittleEndian).value_or(L"");
}

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
  for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Line ends as LF and no line end after the document element: the parser
// normalises line ends and the writer chooses its own, everything else of
// the layout must stay.
std::wstring Layout(std::wstring text) {
  ReplaceAll(text, L"\r\n", L"\n");
  while (!text.empty() && text.back() == L'\n') text.pop_back();
  return text;
}

class TaskFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    folder_ = MakeTestFolder(L"task_file");
  }
  void TearDown() override { CoUninitialize(); }

  // The shipped file, copied into the test folder; its path there.
  std::wstring CopyShipped(const std::wstring& name) {
    const std::wstring path = folder_ + name;
    EXPECT_TRUE(CopyFileW((ProgramDir() + name).c_str(), path.c_str(), FALSE)) << "no shipped " << name;
    return path;
  }

  // The fills of "/create" for a program folder with a blank in its name.
  std::vector<TaskFileFill> Fills() const {
    std::vector<TaskFileFill> fills;
    const RegistrarInputs inputs{.userAccount = kAccount,
                                 .taskNameSuffix = L"Anna_Maria",
                                 .programFolder = folder_,
                                 .autostartWanted = true,
                                 .schtasksPresent = false};
    for (const RegistrarStep& step : RegistrarSteps(RegistrarSwitch::Create, inputs)) {
      fills.push_back(std::get<TaskFileFill>(step));
    }
    return fills;
  }

  std::wstring folder_;
};

TEST_F(TaskFileTest, SetsTheElementsAndKeepsEverythingElse) {
  const struct {
    const wchar_t* file;
    const wchar_t* program;
    int accountElements;
  } rows[] = {{L"synctask.xml", L"mirrovantica.exe", 3}, {L"winnudge.xml", L"winnudge.exe", 2}};
  const std::vector<TaskFileFill> fills = Fills();
  ASSERT_EQ(fills.size(), 2u);
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(testing::Message() << std::wstring(row.file));
    const std::wstring path = CopyShipped(row.file);
    const std::wstring installed = Utf16LeText(ReadFileBytes(path));

    ASSERT_TRUE(WriteTaskElements(path, fills[i].elements));

    // The installed file with the account in its elements and the program's
    // quoted path as the command; nothing else differs.
    std::wstring expected = installed;
    ReplaceAll(expected, L">" + kInstalledAccount + L"<", L">B\u00DCRO &amp; CO\\Anna Maria<");
    const std::wstring installedCommand =
        L"<Command>\"C:\\Program Files\\Mirrovantica\\" + std::wstring(row.program) + L"\"<";
    ASSERT_NE(expected.find(installedCommand), std::wstring::npos);
    ReplaceAll(expected, installedCommand, L"<Command>\"" + folder_ + row.program + L"\"<");
    std::wstring written = Utf16LeText(ReadFileBytes(path));
    if (RunningUnderWine()) {
      // Wine's MSXML (libxml2) writes the namespace declaration in front of
      // the element's other attributes.
      ReplaceAll(written, L"<Task" + kNamespace + L" version=\"1.2\">", L"<Task version=\"1.2\"" + kNamespace + L">");
    }
    EXPECT_EQ(Layout(written), Layout(expected));
    std::size_t accounts = 0;
    for (std::size_t at = written.find(L"&amp; CO\\Anna Maria"); at != std::wstring::npos;
         at = written.find(L"&amp; CO\\Anna Maria", at + 1)) {
      ++accounts;
    }
    EXPECT_EQ(accounts, static_cast<std::size_t>(row.accountElements));
    EXPECT_EQ(FolderNames(folder_).size(), i + 1) << "a temporary file was left";
  }
}

TEST_F(TaskFileTest, FillingTwiceReplacesTheValues) {
  const std::wstring path = CopyShipped(L"winnudge.xml");
  TaskFileFill fill = Fills().back();
  ASSERT_TRUE(WriteTaskElements(path, fill.elements));
  for (TaskElementValue& element : fill.elements) element.value = L"OTHER\\user";
  ASSERT_TRUE(WriteTaskElements(path, fill.elements));
  const std::wstring written = Utf16LeText(ReadFileBytes(path));
  EXPECT_EQ(written.find(L"Anna Maria"), std::wstring::npos);
  EXPECT_NE(written.find(L"<Command>OTHER\\user</Command>"), std::wstring::npos);
}

TEST_F(TaskFileTest, AFileThatCannotBeFilledStaysAsItWas) {
  const std::string shipped = ReadFileBytes(ProgramDir() + L"synctask.xml");
  ASSERT_FALSE(shipped.empty());
  const std::string truncated = shipped.substr(0, shipped.size() / 2);
  const std::string utf8 = "<?xml version=\"1.0\"?><Task><RegistrationInfo><Author>x</Author></RegistrationInfo>";
  const struct {
    const char* what;
    std::string content;  // empty: no file at all
    const wchar_t* file;  // the fill of this file is applied
  } rows[] = {
      {"missing file", "", L"synctask.xml"},
      {"cut off in the middle", truncated, L"synctask.xml"},
      {"not XML", Utf16Bytes(L"not XML", ByteOrder::LittleEndian), L"synctask.xml"},
      {"unclosed document element", utf8, L"winnudge.xml"},
      {"without the logon trigger", ReadFileBytes(ProgramDir() + L"winnudge.xml"), L"synctask.xml"},
  };
  const std::vector<TaskFileFill> fills = Fills();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::wstring path = MakeTestFolder(L"task_file_bad") + L"task.xml";
    if (!row.content.empty()) WriteFileBytes(path, row.content);
    const TaskFileFill& fill = std::wstring(row.file) == L"synctask.xml" ? fills[0] : fills[1];
    EXPECT_FALSE(WriteTaskElements(path, fill.elements));
    EXPECT_EQ(ReadFileBytes(path), row.content);
    EXPECT_EQ(FolderNames(path.substr(0, path.size() - 8)).size(), row.content.empty() ? 0u : 1u);
  }
}

}  // namespace
}  // namespace mv::test
