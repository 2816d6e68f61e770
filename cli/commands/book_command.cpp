// SPDX-License-Identifier: MIT
// book FILE...: puzzles laid out several to a page, with their solutions.

#include "cli/commands/book_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "cli/command.h"
#include "cli/commands/book_options.h"
#include "cli/drawing.h"
#include "cli/messages.h"
#include "cli/number_options.h"
#include "cli/output_file.h"
#include "cli/puzzle_input.h"
#include "compose/book_check.h"
#include "core/puzzle_clues.h"
#include "core/window_services.h"
#include "io/booklet_svg.h"
#include "io/puzzle_text.h"
#include "io/safe_write.h"

namespace zig::cli {
namespace {

// Turns puzzles from files, folders and standard input into one book. The inputs are gathered into
// a single list of BookSource, and MakeBook checks every entry against one shared deadline,
// numbers the puzzles in list order and writes either a PDF or a folder of SVG pictures. Each step
// returns an exit code, and the first one other than kExitOk ends the run and is passed up
// unchanged, its message already printed. Nothing is written until all puzzles have passed their
// check. Options are parsed into a shared BookArguments, which RunBook reads once parsing is over.
int AddFile(const std::string& file, std::vector<BookSource>& sources) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(file, exitCode);
  if (!puzzle) return exitCode;
  sources.push_back({InputName(file), *puzzle});
  return kExitOk;
}

int AddFolder(const std::filesystem::path& folder, std::vector<BookSource>& sources) {
  std::vector<std::filesystem::path> files;
  // With an error code the iterator does not throw. A failed open or step ends the loop, and the
  // test after it tells a failure from the normal end, so a half-read folder is never used.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path& path = entry->path();
    // Lower-casing makes A.ZGT match as well. The lambda takes unsigned char because std::tolower
    // is undefined for negative values, which plain char can hold for non-ASCII bytes.
    std::string ending = path.extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ending == ".zgt" && !entry->is_directory()) files.push_back(path);
  }
  if (error)
    return FileError(folder.string(), "cannot read the folder: " + error.message(), kExitUsage);
  // Directory order is unspecified, and the order here decides the puzzle numbers. Paths compare
  // as text, so 10.zgt comes before 2.zgt.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    // A folder without matching files adds nothing and still succeeds; MakeBook refuses only when
    // all inputs together give no puzzle.
    if (const int exitCode = AddFile(file.string(), sources); exitCode != kExitOk) return exitCode;
  }
  return kExitOk;
}

int AddTexts(std::vector<BookSource>& sources) {
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string name = "standard input line " + std::to_string(number);
    const PuzzleTextResult read = ReadPuzzleText(line);
    if (read.error != PuzzleTextError::kNone) {
      return FileError(name, PuzzleTextErrorText(read.error), kExitUsage);
    }
    // The entry starts with a default puzzle and gets its clues from StartPuzzleWithClues, which
    // wants window services even though a command has no window.
    BookSource source{name, PuzzleState{}};
    NoWindowServices window;
    StartPuzzleWithClues(source.puzzle, window, read.clues);
    sources.push_back(std::move(source));
  }
  // getline stops the same way at the end of input and on a read error; only bad() tells the two
  // apart.
  if (std::cin.bad()) return FileError("standard input", "cannot read", kExitUsage);
  return kExitOk;
}

// Gives the reason MakeBook prints for a puzzle it refuses. A unique verdict is no refusal and
// yields an empty string. The hint about --solutions none goes only with the two decided verdicts.
std::string Refusal(compose::Verdict verdict, std::optional<compose::Cutoff> cutoff) {
  constexpr const char* kWithout = " (--solutions none lays it out without its solution)";
  switch (verdict) {
    case compose::Verdict::kSeveral:
      return std::string("the clues have several solutions; a book shows only puzzles with one") +
             kWithout;
    case compose::Verdict::kNone:
      return std::string("the clues have no solution") + kWithout;
    case compose::Verdict::kUnknown:
      if (cutoff == compose::Cutoff::kEngineMissing) {
        return "its solution needs the SAT engine, whose module cannot be loaded";
      }
      if (cutoff == compose::Cutoff::kMemory) return "too little memory to find its solution";
      return "time is up before its solution was known (see --time)";
    case compose::Verdict::kUnique:
      break;
  }
  return {};
}

// With --solutions none a puzzle without a unique solution gets here too. It then passes a null
// solution, and a missing grade becomes empty words, so neither may be taken for granted further
// on.
BookPuzzle ToBookPuzzle(const PuzzleState& puzzle, int number, const compose::BookCheck& check) {
  const bool solved = check.verdict == compose::Verdict::kUnique;
  return MakeBookPuzzle(
      CluesOf(puzzle), number,
      check.grade ? compose::GradeWords(*check.grade, ShownLanguage()) : std::string_view(),
      solved ? check.solution.height : nullptr);
}

std::string Numbered(const std::string& folder, const char* stem, int number) {
  // Numbers are padded to three digits so that names sort in book order: 7 gives puzzle-007.svg.
  // From 1000 on the name simply grows. The buffer has room for the two short stems used here with
  // any int.
  char name[48];
  std::snprintf(name, sizeof name, "%s-%03d.svg", stem, number);
  return (std::filesystem::path(folder) / name).string();
}

int WriteSvgFolder(const Booklet& booklet, const std::string& folder) {
  std::error_code error;
  // A folder that already exists is not an error, so a book can be written into it again.
  std::filesystem::create_directories(folder, error);
  if (error) return FileError(folder, error.message(), kExitWriteFailed);
  for (const BookPuzzle& puzzle : booklet.puzzles) {
    // Both pictures of a puzzle are drawn before either is written. If a write fails, the files of
    // earlier puzzles stay in the folder.
    std::vector<std::pair<std::string, std::string>> files{
        {Numbered(folder, "puzzle", puzzle.number), PuzzleSvg(puzzle, false)}};
    // Separate pictures have no page order, so kEnd and kAfterEach give the same files. MakeBook
    // has by then refused puzzles without a unique solution, so each has one to draw.
    if (booklet.options.solutions != BookSolutions::kNone) {
      files.emplace_back(Numbered(folder, "solution", puzzle.number), PuzzleSvg(puzzle, true));
    }
    for (const auto& [path, svg] : files) {
      const IoResult written = WriteFileAtomically(path, svg);
      if (!written.ok) return FileError(path, written.message, kExitWriteFailed);
    }
  }
  return kExitOk;
}

}  // namespace

int GatherBookSources(const std::vector<std::string>& inputs, std::vector<BookSource>& sources) {
  for (const std::string& input : inputs) {
    std::error_code error;
    int exitCode = kExitOk;
    if (input == "-") {
      // "-" is tested before the folder check, so a file of that name needs a path such as ./-. A
      // second "-" finds the input already at its end and adds nothing.
      exitCode = AddTexts(sources);
    } else if (std::filesystem::is_directory(input, error)) {
      exitCode = AddFolder(input, sources);
    } else {
      // A path that does not exist is no folder either and lands here, so loading it reports the
      // failure.
      exitCode = AddFile(input, sources);
    }
    if (exitCode != kExitOk) return exitCode;
  }
  return kExitOk;
}

int MakeBook(const std::vector<BookSource>& sources, const BookOptions& layout,
             const BookWrite& write, int& pages) {
  // Cleared first, so every failing return leaves 0 pages.
  pages = 0;
  if (sources.empty()) return UsageError("no puzzles to lay out: the files and folders hold none");
  // Tested before any solving, so that the refusal comes at once and not after the whole time
  // bound.
  if (write.format == "pdf" && write.output == "-" && !write.force &&
      ::isatty(STDOUT_FILENO) == 1) {
    return UsageError(
        "standard output is a terminal; redirect it, or give --force to write pdf "
        "there");
  }
  Booklet booklet;
  booklet.options = layout;
  booklet.options.language = ShownLanguage();
  // One deadline for the whole list, not one per puzzle: with 60 seconds, a first puzzle that
  // takes 50 leaves 10 for all the others.
  const compose::Deadline deadline = compose::Deadline::AfterSeconds(write.seconds);
  for (const BookSource& source : sources) {
    // The check runs even when no solutions are printed, because the grade beside the puzzle comes
    // from it too.
    const compose::BookCheck check = compose::CheckForBook(source.puzzle, deadline);
    if (layout.solutions != BookSolutions::kNone && check.verdict != compose::Verdict::kUnique) {
      return FileError(source.name, Refusal(check.verdict, check.cutoff),
                       check.verdict == compose::Verdict::kUnknown ? kExitTimeUp : kExitUsage);
    }
    // The size is read before the push, so the first puzzle gets number 1.
    booklet.puzzles.push_back(
        ToBookPuzzle(source.puzzle, static_cast<int>(booklet.puzzles.size()) + 1, check));
  }
  std::vector<int> sizes;
  for (const BookPuzzle& puzzle : booklet.puzzles) sizes.push_back(puzzle.clues.boardSize);
  // The plan needs only the board sizes. For svg too, pages receives this planned count and not
  // the number of pictures.
  const int planned = static_cast<int>(PlanBook(sizes, layout).pages.size());
  if (write.format == "svg") {
    const int exitCode = WriteSvgFolder(booklet, write.output);
    if (exitCode == kExitOk) pages = planned;
    return exitCode;
  }
  // The PDF is built in memory first, so a drawing failure leaves the output untouched.
  std::string pdf;
  const IoResult drawn = BookToPdf(booklet, pdf);
  if (!drawn.ok) return FileError(OutputName(write.output), drawn.message, kExitWriteFailed);
  const int exitCode = WriteOutput(write.output, pdf);
  if (exitCode == kExitOk) pages = planned;
  return exitCode;
}

namespace {

struct BookArguments {
  std::vector<std::string> inputs;
  BookOptions layout;
  BookWrite write;
};

int RunBook(const BookArguments& arguments) {
  // Refused before the inputs are read, so a wrong option does not first consume standard input.
  if (arguments.write.format == "svg" && arguments.write.output == "-") {
    return UsageError("-o -: --format svg writes a folder of pictures; give its name");
  }
  if (arguments.write.format == "pdf" && arguments.write.output != "-" &&
      !arguments.write.output.ends_with(".pdf") && !arguments.write.output.ends_with(".PDF")) {
    return UsageError(arguments.write.output +
                      ": the name does not end in .pdf; rename it or give --format pdf");
  }
  std::vector<BookSource> sources;
  if (const int exitCode = GatherBookSources(arguments.inputs, sources); exitCode != kExitOk) {
    return exitCode;
  }
  // MakeBook must have somewhere to put the page count, but this command does not print it.
  int pages = 0;
  return MakeBook(sources, arguments.layout, arguments.write, pages);
}

}  // namespace

Command AddBookCommand(CLI::App& parser) {
  // The parser keeps references to these fields, and the action runs after this function has
  // returned. The lambda in the returned Command is what keeps them alive, so the Command must be
  // held through parsing.
  auto arguments = std::make_shared<BookArguments>();
  CLI::App* app = parser.add_subcommand(
      "book",
      "Lay puzzles out as a book: several to a page, numbered, with their solutions smaller at "
      "the end (PDF, or with --format svg one picture per puzzle).");
  app->add_option("FILE", arguments->inputs,
                  "data files, folders of .zgt files, or - for one puzzle text (URL or game id) "
                  "a line on standard input")
      ->required()
      ->type_name("FILE");
  app->add_option("-o,--output", arguments->write.output,
                  "the PDF file, - for standard output; with --format svg a folder")
      ->required()
      ->type_name("OUT");
  app->add_option("--format", arguments->write.format,
                  "pdf (default), or svg: puzzle-001.svg, solution-001.svg, ... in the folder OUT")
      ->type_name("FORMAT")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // A CLI11 validator accepts with an empty string; any other text is the error message.
            return text == "pdf" || text == "svg" ? "" : "\"" + text + "\" is not pdf or svg";
          },
          ""));
  AddBookLayoutOptions(*app, arguments->layout);
  app->add_option("--time", arguments->write.seconds, "bound of finding the solutions, seconds")
      ->check(Seconds())
      ->capture_default_str();
  app->add_flag("--force", arguments->write.force,
                "write the PDF to standard output even when it is a terminal");
  return {app, [arguments] { return RunBook(*arguments); }};
}

}  // namespace zig::cli
