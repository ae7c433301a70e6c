/*
 * Builds the shared report inputs: a language table holding only the texts the report tests need,
 * and one sample run whose values are chosen so each printed figure can be traced back to one
 * field.
 */
#include "tests/support/report_fixture.h"

#include "tests/support/test_clock.h"

namespace mv::test {

LangStrings ReportTestStrings() {
  LangStrings strings;
  // Pairs of message number and text; numbers not listed here are never set in the returned table.
  const std::pair<int, const wchar_t*> texts[] = {
      {4, L"Zeitpunkt: "},
      {7, L"Status: "},
      {18, L" Min."},
      {20, L"Auftrag: "},
      {21, L"Synchronisation gestartet"},
      {39, L"Die Synchronisation wurde abgebrochen."},
      {40, L"Beendet: "},
      {41, L"Ergebnis: "},
      {42, L"Synchronisation abgebrochen"},
      {43, L"Synchronisation abgeschlossen"},
      {44, L"Statistik:"},
      {45, L"  Kopiervorgänge: "},
      {46, L"  Dauer: "},
      {47, L"dd.mm.yyyy hh:nn:ss"},
      {98, L"Verglichene Dateien:"},
      {99, L"Gelöschte Dateien:"},
      {100, L"Zu aktualisierende Dateien:"},
      {101, L"Erfolgreich aktualisiert:"},
      {165, L"Gestartet:"},
      {166, L"Beendet:"},
      {219, L"Gelöscht: "},
      {220, L"Neu: "},
      {221, L"Aktualisiert: "},
      {237, L"Ältere Reports werden gelöscht..."},
      {238, L"Gespeicherte Reports werden geprüft..."},
      {255, L"Kopierte Datenmenge:"},
      {256, L"MB"},
      {257, L"GB"},
  };
  for (const auto& [number, text] : texts) strings.Set(number, text);
  return strings;
}

RunReportFacts SampleRunFacts() {
  RunReportFacts facts;
  facts.jobName = L"Daily";
  facts.folder1 = L"C:\\Daten\\";
  facts.folder2 = L"E:\\Sicherung\\";
  facts.dirUp = false;
  facts.dirDown = true;
  // Every counter differs, so a report that prints one counter in another's place shows it.
  facts.counters = {.Dir1Files = 7,
                    .Dir2Files = 120,
                    .Dir1SyncFiles = 2,
                    .Dir2SyncFiles = 5,
                    .Dir1SucceededFiles = 1,
                    .Dir2SucceededFiles = 4,
                    .Dir1DelFiles = 3,
                    .Dir2DelFiles = 6};
  facts.startTime = At(2026, 12, 12, 15, 34, 10);
  facts.endTime = At(2026, 12, 12, 15, 36, 5);
  // The tick gap is 116000 - 1000 = 115000 ms, 1 min 55 s, the same as the clock gap from 15:34:10
  // to 15:36:05.
  facts.startTickMs = 1000;
  facts.endTickMs = 116000;
  // 13107200 bytes is 12.5 times 1048576, so the amount comes out as 12.5 in megabytes of 1024 by
  // 1024.
  facts.transferredBytes = 13107200;
  facts.copyCount = 9;
  return facts;
}

}  // namespace mv::test
