#pragma once
// The report mail of a job's mail action: what the action hands over, and the
// seam through which the run sends it. The program's mailer reads the mail
// server settings afresh for every mail and talks to the server off the GUI
// thread while the window keeps processing messages.

#include <string>

namespace mv {

struct ReportMail {
  std::wstring recipients;  // the action's "File": addresses separated by commas
  std::wstring subject;     // the action's "Params"
  std::wstring body;        // the run's summary lines, each ended by CR LF
  std::wstring sender;      // the action's "From"; used only with the user's own server
};

class ReportMailer {
 public:
  virtual ~ReportMailer() = default;
  // Connects, sends and disconnects; false on any failure (the connection is
  // then closed, errors ignored). Returns when the server has answered.
  virtual bool Send(const ReportMail& mail) = 0;
};

}  // namespace mv
