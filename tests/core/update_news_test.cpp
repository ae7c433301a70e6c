#include <gtest/gtest.h>

#include <string>

#include "app/shell/update_news.h"

namespace mv::test {
namespace {

struct NewsCase {
  const wchar_t* html;
  const wchar_t* shown;
};

class UpdateNewsTest : public ::testing::TestWithParam<NewsCase> {};

TEST_P(UpdateNewsTest, ShowsSimpleHtmlAsPlainText) { EXPECT_EQ(NewsPlainText(GetParam().html), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateNewsTest,
    ::testing::Values(
        NewsCase{L"Plain news", L"Plain news"},
        NewsCase{L"", L""},
        NewsCase{L"one<br>two<BR/>three<br />four", L"one\r\ntwo\r\nthree\r\nfour"},
        NewsCase{L"<p>First</p><p>Second</p>", L"First\r\nSecond"},
        NewsCase{L"<b>New:</b> <i>faster</i> <a href=\"x\">copy</a>", L"New: faster copy"},
        NewsCase{L"<ul><li>one</li><li>two</li></ul>", L"\u2022 one\r\n\u2022 two"},
        // White space of the source is one blank; blanks and breaks at the ends are dropped.
        NewsCase{L"\r\n  line\n\t one\r\n", L"line one"},
        NewsCase{L"Tom &amp; Jerry &lt;3&gt; &quot;x&quot; M&uuml;ller &szlig;", L"Tom & Jerry <3> \"x\" M\u00FCller \u00DF"},
        NewsCase{L"&#228;&#xE4;&#XC4;", L"\u00E4\u00E4\u00C4"},
        // What is not a known reference stays as written.
        NewsCase{L"a & b &unknown; &#; &#xD800; &#99999999; &", L"a & b &unknown; &#; &#xD800; &#99999999; &"},
        // An unfinished tag is dropped with what follows it.
        NewsCase{L"text <b", L"text"}));

}  // namespace
}  // namespace mv::test
