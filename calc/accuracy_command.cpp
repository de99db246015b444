/*
 * Runs the accuracy check on the parsed texts, writes its report to standard output as JSON or as
 * a table, and maps the request's outcome to the exit status.
 */
#include "calc/accuracy_command.h"

#include <cstdio>
#include <string>

#include "calc/accuracy.h"
#include "calc/accuracy_formats.h"

int RunAccuracyCommand(const AccuracyArguments& arguments, char decimalSeparator) {
  const AccuracyResult result = RunAccuracy(arguments.texts, decimalSeparator, arguments.emfSplit);
  const std::string report = arguments.format == AccuracyFormat::kJson
                                 ? FormatAccuracyJson(result)
                                 : FormatAccuracyTable(result, decimalSeparator);
  std::fputs(report.c_str(), stdout);
  // A failed check sets no error, so it exits 0 like a normal end.
  return result.error ? 1 : 0;
}
