// quorvel-calc: the calculation without the window, for scripts and tests.
// One request starts as the program does (parameter set all 0, result fields
// empty, status "Готов ...") and prints what the window would show
// afterwards; a sweep and a batch run many such requests, each from the same
// fresh start.

#include <cstdio>
#include <cstring>
#include <string>

#include "calc/accuracy_command.h"
#include "calc/batch_command.h"
#include "calc/calc_request.h"
#include "calc/command_line.h"
#include "calc/decimal_separator.h"
#include "calc/parallel_runner.h"
#include "calc/sweep_command.h"
#include "calc/transducer_params.h"

namespace {

// Writes the whole usage text to out: stdout for --help, stderr when the argument count is wrong.
void PrintUsage(FILE* out) {
  std::fputs(
      "usage: quorvel-calc [--params] D1 D2 h Br R1 R2 H s D Roe Lambda Deltaz v\n"
      "       quorvel-calc --sweep NAME=FROM:TO:COUNT [--format table|csv|json] [--exact]\n"
      "                    [--jobs N] D1 D2 h Br R1 R2 H s D Roe Lambda Deltaz v\n"
      "       quorvel-calc --batch [--jobs N] [FILE]\n"
      "       quorvel-calc --accuracy [--format table|json] [--emf-split]\n"
      "                    D1 D2 h Br R1 R2 H s D Roe Lambda Deltaz v\n"
      "       quorvel-calc --help | --version\n"
      "\n"
      "One calculation on the thirteen input texts (SI units; the decimal separator\n"
      "is the system locale's) prints the status line, N, Rdif, Ldif and Edif as the\n"
      "window shows them and, after an error, \"error: <message>.\".\n"
      "  --params  also print the seventeen values of the parameter set afterwards.\n"
      "  Exit status: 0 done or a check failed, 1 conversion or floating-point error,\n"
      "  2 wrong arguments. Texts such as -0.001 are inputs, never options.\n"
      "\n"
      "--sweep runs one calculation per value of the input NAME (D1 D2 h Br R1 R2 H s\n"
      "  D Roe Lambda Deltaz v) from FROM to TO in COUNT (2 to 100000) equal steps;\n"
      "  NAME's own text among the thirteen is ignored. Each row has the value, the\n"
      "  status, N, Rdif, Ldif, Edif, the sensitivity k = Edif at v = 1 in V/(m/s)\n"
      "  (= N/A) and any error. A sweep of Deltaz also reports the usable stroke: the\n"
      "  largest interval of Delta z around 0 where |k - k(0)| <= 1 % (5 %) of |k(0)|,\n"
      "  ends located to 1e-7 m. A text or bound that does not convert ends the\n"
      "  command with its error line and exit status 1.\n"
      "  --format table  aligned columns and the usable stroke (the default);\n"
      "           csv    a header and one line per value, numbers with 21 digits;\n"
      "           json   one object with \"parameter\", \"rows\" and, for Deltaz,\n"
      "                  \"k0\" and \"usableStroke\"; numbers with 21 digits.\n"
      "  --exact  also the exact references of every point that has results (see\n"
      "           --accuracy): Edif_exact_V and k_exact_V_per_m_per_s (json\n"
      "           \"EdifExact\", \"kExact\"; 17 digits), after the other columns,\n"
      "           and exact_failure (\"exactFailure\") where a reference failed.\n"
      "\n"
      "--batch reads one case per line from FILE (standard input without it or\n"
      "  with -), a JSON array of the thirteen input texts, and writes one JSON\n"
      "  object per line in the same order: the texts (status, N, Rdif, Ldif, Edif,\n"
      "  error), the seventeen values as \"params\" and the case's \"exit\" status.\n"
      "  A line that is not such an array (or is longer than 1 MiB) gets\n"
      "  {\"error\": ..., \"exit\": 2}. Exit status 0 when every line was answered.\n"
      "\n"
      "--accuracy runs the one calculation as above and, when it ends normally, the\n"
      "  exact references: the same idealised transducer (uniformly magnetised\n"
      "  magnet, turns spread evenly over the winding section) with its integrals\n"
      "  converged and the full-precision pi. It shows the program's and the exact\n"
      "  value of the four coil inductances L(H), L(2H+s), L(H+s), L(s) (with the\n"
      "  regime formula each used), Ldif, Edif and k = Edif at v = 1, and their\n"
      "  relative difference (program - exact) / exact; for Edif and k also the\n"
      "  difference in volts and over the exact value at Deltaz = 0, which keeps its\n"
      "  meaning near a sign change of the characteristic. A failed check or an error\n"
      "  is reported as above, without references; exit status as above.\n"
      "  --format table  the request's lines, then a table (the default);\n"
      "           json   one object with \"request\", \"coils\", \"Ldif\", \"Edif\",\n"
      "                  \"k\" and \"emfSplit\"; numbers with 17 or more digits, null\n"
      "                  for none.\n"
      "  --emf-split  also k with one of the EMF's two rules at a time, the other\n"
      "           converged: the 50 x 50 grid on the exact field, and the 60-point\n"
      "           azimuth field with the grid converged, each against the exact k\n"
      "           (json \"emfSplit\": {\"gridOnly\", \"azimuthOnly\"}); about 0.07 s more.\n"
      "\n"
      "--jobs N  run N calculations at a time (default: the number of cores);\n"
      "          the results do not depend on it.\n"
      "--help    print this text and exit; --version  print the version and exit.\n",
      out);
}

// Matches both the bare option and its "--sweep=" form, so the option may carry its value after an
// equals sign; 8 is the length of that prefix. The other modes match their option exactly.
bool IsSweepOption(const char* arg) {
  return std::strcmp(arg, "--sweep") == 0 || std::strncmp(arg, "--sweep=", 8) == 0;
}

// Runs the mode's command, or prints the usage error with exit status 2.
template <typename Arguments>
int RunOrExplain(const Parsed<Arguments>& parsed, int (*command)(const Arguments&, char),
                 char decimalSeparator) {
  // A parser that found no usable arguments leaves its message in usageError; it goes to stderr
  // together with a pointer to --help.
  if (!parsed.arguments) {
    std::fprintf(stderr, "quorvel-calc: %s\n", parsed.usageError.c_str());
    std::fputs("Try 'quorvel-calc --help'.\n", stderr);
    return 2;
  }
  // The command returns the exit status itself, and main passes it on unchanged.
  return command(*parsed.arguments, decimalSeparator);
}

}  // namespace

int main(int argc, char** argv) {
  // Read once here and handed to every mode and to the single request alike.
  const char decimalSeparator = ReadLocaleDecimalSeparator();

  // --help and --version count only as the sole argument. With anything after them the line falls
  // through to the single request, whose argument count check then fails.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    PrintUsage(stdout);
    return 0;
  }
  // The version text is a build-time macro joined to the literal.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("quorvel-calc " QUORVEL_VERSION);
    return 0;
  }

  // The mode is chosen by the first argument alone. Each parser gets the whole argv; the sweep and
  // batch parsers also get the default job count.
  if (argc > 1 && IsSweepOption(argv[1])) {
    return RunOrExplain(ParseSweepArguments(argc, argv, DefaultJobCount()), RunSweepCommand,
                        decimalSeparator);
  }
  if (argc > 1 && std::strcmp(argv[1], "--accuracy") == 0) {
    return RunOrExplain(ParseAccuracyArguments(argc, argv), RunAccuracyCommand, decimalSeparator);
  }
  if (argc > 1 && std::strcmp(argv[1], "--batch") == 0) {
    return RunOrExplain(ParseBatchArguments(argc, argv, DefaultJobCount()), RunBatchCommand,
                        decimalSeparator);
  }

  // Without a mode option the line is one request: an optional --params, then exactly kInputCount
  // texts.
  int first = 1;
  bool printParams = false;
  if (argc > 1 && std::strcmp(argv[1], "--params") == 0) {
    printParams = true;
    first = 2;
  }
  // A wrong count prints the full usage to stderr rather than a one-line message, and exits with
  // 2.
  if (argc - first != kInputCount) {
    PrintUsage(stderr);
    return 2;
  }

  // The texts are taken as they stand, with no option parsing, which is why a leading minus sign
  // is never read as an option.
  InputTexts inputs;
  for (int i = 0; i < kInputCount; ++i) {
    inputs[i] = argv[first + i];
  }
  ShownTexts shown;
  // The request works on the global transducerParams and fills shown. It returns a message only
  // for a conversion or floating-point error. A failed check returns none, so it ends with exit
  // status 0.
  const std::optional<std::string> error =
      CalculationRequest(transducerParams, inputs, shown, decimalSeparator);

  // The status and result lines come out in every case, with the texts as the request left them;
  // the error line follows them.
  std::printf("status: %s\n", shown.ready.c_str());
  std::printf("N: %s\n", shown.N.c_str());
  std::printf("Rdif: %s\n", shown.Rdif.c_str());
  std::printf("Ldif: %s\n", shown.Ldif.c_str());
  std::printf("Edif: %s\n", shown.Edif.c_str());
  if (error) {
    std::printf("error: %s.\n", error->c_str());
  }
  if (printParams) {
    // Each entry pairs a name with a pointer to a long double member of the parameter set, printed
    // with 21 significant digits. These lines come after the error line when there is one.
    for (const ParamField& field : kParamFields) {
      std::printf("%s=%.21Lg\n", field.name, transducerParams.*field.member);
    }
  }
  return error ? 1 : 0;
}
