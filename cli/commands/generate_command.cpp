// SPDX-License-Identifier: MIT
// generate N: new puzzles with exactly one solution.

#include "cli/commands/generate_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <system_error>

#include "cli/command.h"
#include "cli/commands/book_command.h"
#include "cli/commands/book_options.h"
#include "cli/messages.h"
#include "cli/number_options.h"
#include "compose/explain/explain.h"
#include "io/data_file.h"
#include "io/safe_write.h"

namespace zig::cli {

// Seconds between two progress lines in a log.
constexpr double kLogEvery = 5;

// The two optionals answer different questions: the outer one is unset when the word is not
// accepted, the inner one when any grade will do. So "any" gives a set outer with an empty inner,
// "deep" sets both, and an unknown word sets neither.
std::optional<std::optional<compose::Grade>> ParseGradeOption(const std::string& text) {
  // In place: an empty inner optional would otherwise convert to an empty
  // outer one.
  if (text == "any") return std::optional<std::optional<compose::Grade>>(std::in_place);
  // The grades for several solutions and for none are refused like unknown words, because a
  // generated puzzle has exactly one solution.
  const std::optional<compose::Grade> grade = compose::GradeFromName(text);
  if (!grade || *grade == compose::Grade::kSeveral || *grade == compose::Grade::kNone)
    return std::nullopt;
  return grade;
}

// Matches the words exactly, capitals included; an unset result becomes a usage error in
// RunGenerateCommand.
std::optional<compose::ClueAmount> ParseCluesOption(const std::string& text) {
  if (text == "all") return compose::ClueAmount::kAll;
  if (text == "minimal") return compose::ClueAmount::kMinimal;
  if (text == "minimal-unique") return compose::ClueAmount::kMinimalUnique;
  if (text == "fewest") return compose::ClueAmount::kFewest;
  return std::nullopt;
}

std::optional<compose::ClueSymmetry> ParseSymmetryOption(const std::string& text) {
  if (text == "none") return compose::ClueSymmetry::kNone;
  if (text == "rotational") return compose::ClueSymmetry::kRotational;
  if (text == "mirror") return compose::ClueSymmetry::kMirror;
  return std::nullopt;
}

// With a count of 1 the output is the file itself, or "-"; above that it is a folder. Index 0
// gives puzzle-001.zgt and index 41 puzzle-042.zgt. Three digits are a minimum, so index 999 gives
// puzzle-1000.zgt, which no longer sorts by name after puzzle-999.zgt.
std::string PuzzlePath(const GenerateCommandOptions& options, int index) {
  if (options.count <= 1) return options.output;
  char name[32];
  std::snprintf(name, sizeof name, "puzzle-%03d.zgt", index + 1);
  return (std::filesystem::path(options.output) / name).string();
}

namespace {

// Writes one puzzle to its file, or to out for "-".
IoResult WritePuzzle(const PuzzleState& puzzle, const std::string& path, std::ostream& out,
                     SafeWriteBatch& files) {
  if (path != "-") return SaveDataFile(puzzle, path, files);
  // A failed write to standard output is told, with its reason, when the run
  // ends.
  out << EncodeDataFile(puzzle) << std::flush;
  return {};
}

}  // namespace

int RunGenerate(const GenerateCommandOptions& options, std::ostream& err) {
  return RunGenerate(options, std::cout, err);
}

// Checks the whole request before touching the disk or searching. Generate then reports through
// the callback, which writes each puzzle and says by its return value whether to go on. The book
// comes last, since it needs all the puzzles. A failed puzzle write decides the exit code first,
// then a failed book, then the time running out.
int RunGenerate(const GenerateCommandOptions& options, std::ostream& out, std::ostream& err) {
  if (!BoardSizeInRange(options.n)) {
    err << "zigguret-cli: board size " << options.n << " is not 4..12\n";
    return kExitUsage;
  }
  if (options.count < 1 || options.seconds < 0 ||
      (options.output.empty() && options.book.empty())) {
    err << "zigguret-cli: the count must be 1 or more, the time 0 or more, and -o or --book "
           "given\n";
    return kExitUsage;
  }
  // ParseGradeOption refuses these too, but a caller can fill the options without it.
  if (options.grade &&
      (*options.grade == compose::Grade::kSeveral || *options.grade == compose::Grade::kNone)) {
    err << "zigguret-cli: a generated puzzle always has one solution\n";
    return kExitUsage;
  }
  // A null pointer means the request is possible; otherwise it points to the reason. Asking here
  // keeps a hopeless combination from using up the whole time.
  if (const char* why =
          compose::ImpossibleRequest({options.n, options.grade, options.clues, options.symmetry})) {
    err << "zigguret-cli: no such puzzle can be made: " << why << "\n";
    return kExitUsage;
  }
  const bool toStandardOutput = options.output == "-";
  if (toStandardOutput && options.count > 1) {
    err << "zigguret-cli: -o - takes one puzzle; give a folder for --count above 1\n";
    return kExitUsage;
  }
  // Made before the search, so that a folder that cannot be created is told at once and not after
  // the first puzzle is found. A folder that already exists is no error. A run with only --book
  // skips this.
  if (options.count > 1 && !options.output.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.output, error);
    if (error) {
      err << "zigguret-cli: " << options.output << ": " << error.message() << "\n";
      return kExitWriteFailed;
    }
  }

  compose::GenerateOptions generate;
  generate.n = options.n;
  generate.seed = options.seed;
  generate.count = options.count;
  generate.grade = options.grade;
  // A level is asked of the puzzles as they come: the run goes on past the
  // count, and only puzzles of that level are written. Levels 1 and 2 need
  // no trials, so only the sweeps grade can have them.
  int otherLevels = 0;
  if (options.level) {
    // With the count out of the way, the callback ends the run by returning false once written
    // reaches options.count. A grade the user gave is kept, even for levels 1 and 2.
    generate.count = std::numeric_limits<int>::max();
    if (*options.level <= 2 && !generate.grade) generate.grade = compose::Grade::kSweeps;
  }
  generate.clues = options.clues;
  generate.symmetry = options.symmetry;
  generate.seconds = options.seconds;
  generate.jobs = options.jobs;
  // Each puzzle is written as it comes; a long run keeps none in memory.
  generate.keepPuzzles = false;
  // A folder of many puzzles costs the same per file, however many it holds.
  SafeWriteBatch files;
  // Counts the puzzles accepted, saved to a file, sent to the stream or kept for the book, but not
  // those discarded for their level.
  int written = 0;
  bool writeFailed = false;
  std::vector<BookSource> book;  // the puzzles made, for --book
  bool lineOpen = false;         // a live progress line waits to be overwritten
  int lastFewest = 0;
  double lastLine = 0;
  // Has to run before any other message goes to err, or the message would continue on the live
  // progress line. Calling it with no line open does nothing.
  auto endLine = [&] {
    if (lineOpen) err << "\n";
    lineOpen = false;
  };
  const compose::GenerateResult result =
      compose::Generate(generate, [&](const compose::GenerateProgress& progress) {
        // The callback serves two kinds of report: without a finished puzzle it only shows
        // progress and lets the search go on.
        if (progress.finished == nullptr) {
          const std::string text = TallyText(progress.tally, options.grade.has_value());
          if (options.liveProgress) {
            // The carriage return goes back to the start of the line and the escape sequence
            // erases from the cursor to its end, so a shorter text leaves nothing of a longer one
            // behind.
            err << "\rsearching: " << text << "\x1b[K" << std::flush;
            lineOpen = true;
          } else {
            // A log gets a line when the fewest solutions change, and
            // otherwise one every few seconds.
            const int fewest = progress.tally.fewestSolutions;
            // If the last line was logged at 3.0 s, the next is due at 8.0 s, or sooner if the
            // fewest solutions change.
            if (fewest != lastFewest || progress.tally.seconds >= lastLine + kLogEvery) {
              err << "searching: " << text << "\n";
              lastFewest = fewest;
              lastLine = progress.tally.seconds;
            }
          }
          return true;
        }
        endLine();
        const compose::GeneratedPuzzle& made = *progress.finished;
        const std::optional<int> level =
            compose::explain::LevelOfPuzzle(made.puzzle, made.solution);
        // An unset level compares unequal to the one asked for, so a puzzle that could not be
        // rated is discarded as well.
        if (options.level && level != options.level) {
          ++otherLevels;
          return true;
        }
        // When a level is asked for, made.index also counts the discarded puzzles and would leave
        // gaps in the file names. If the first two are discarded and the third fits, written is
        // still 0 and the puzzle is number 1.
        const int index = options.level ? written : made.index;
        // "the book" is only a label for the line on err; with no output given, WritePuzzle is not
        // called and no such file is opened.
        const std::string path = options.output.empty() ? "the book" : PuzzlePath(options, index);
        if (!options.book.empty()) {
          // Kept before the file is written, yet a failed write returns before the book is made,
          // so no book comes out of such a run.
          book.push_back({"puzzle " + std::to_string(index + 1), made.puzzle});
        }
        const IoResult saved =
            options.output.empty() ? IoResult{} : WritePuzzle(made.puzzle, path, out, files);
        if (!saved.ok) {
          err << "zigguret-cli: " << path << ": " << saved.message << "\n";
          writeFailed = true;
          // Stops the search; the exit code is settled after Generate has returned.
          return false;
        }
        ++written;
        err << PuzzleLine(made, options, index, level) << " -> "
            << (toStandardOutput ? "standard output" : path) << "\n";
        return written < options.count;
      });
  endLine();
  // Comes before the check for a failed write, so the batch is finished on that path too.
  files.Finish();
  if (writeFailed) return kExitWriteFailed;
  // A run that ran out of time still gets a book of the puzzles it made. With none made there is
  // no book, and the time-out is reported below as usual.
  if (!options.book.empty() && !book.empty()) {
    int pages = 0;
    const int bookExit = MakeBook(book, options.bookLayout, {options.book}, pages);
    if (bookExit != kExitOk) return bookExit;
    err << "book: " << book.size() << (book.size() == 1 ? " puzzle, " : " puzzles, ") << pages
        << (pages == 1 ? " page -> " : " pages -> ") << options.book << "\n";
  }
  if (result.timedOut) {
    // Uses options.count and not generate.count, which is the largest int when a level was asked
    // for.
    err << "zigguret-cli: time is up: " << written << " of " << options.count
        << " puzzles written; " << TallyText(result.tally, options.grade.has_value());
    if (options.level) err << ", " << otherLevels << " of other levels discarded";
    err << "\n";
    return kExitTimeUp;
  }
  return kExitOk;
}

// The index is shown from 1 against the count asked for: index 0 of 3 reads "puzzle 1/3". The
// words on minimality are put in brackets only when there are some.
std::string PuzzleLine(const compose::GeneratedPuzzle& made, const GenerateCommandOptions& options,
                       int index, std::optional<int> level) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", made.seconds);
  std::string line =
      "puzzle " + std::to_string(index + 1) + "/" + std::to_string(options.count) + ": " +
      std::to_string(options.n) + "x" + std::to_string(options.n) + ", " +
      std::to_string(made.clueCount) + " clues, grade " +
      std::string(compose::GradeName(made.grade)) + ", level " +
      (level ? std::to_string(*level) + " " + std::string(compose::explain::LevelName(*level))
             : std::string("unknown")) +
      ", " + seconds + " s";
  const std::string minimal = compose::MinimalityWords(made.minimality);
  if (!minimal.empty()) line += " (" + minimal + ")";
  return line;
}

// Used for the progress lines and for the message when time is up. The squares tried are always
// told; the other parts depend on the tally and on gradeAsked.
std::string TallyText(const compose::GenerateTally& tally, bool gradeAsked) {
  std::string text;
  // A negative time leaves the elapsed seconds out of the text.
  if (tally.seconds >= 0) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s, ", tally.seconds);
    text += seconds;
  }
  text += std::to_string(tally.squaresTried) +
          (tally.squaresTried == 1 ? " square tried" : " squares tried");
  // Zero means there is no solution count to report yet, so words take its place.
  if (tally.fewestSolutions > 0) {
    text += ", fewest solutions reached " + std::to_string(tally.fewestSolutions);
  } else {
    text += ", no square's clues decided";
  }
  // Shown even when the number is 0. RunGenerate passes whether the user gave a grade, so the
  // sweeps grade it sets by itself for levels 1 and 2 does not bring this part in.
  if (gradeAsked) {
    text += ", " + std::to_string(tally.otherGrades) + " unique " +
            (tally.otherGrades == 1 ? "puzzle" : "puzzles") + " of other grades discarded";
  }
  if (tally.patternRefusals > 0) {
    text += ", " + std::to_string(tally.patternRefusals) +
            (tally.patternRefusals == 1 ? " square" : " squares") + " refused for a pattern";
  }
  return text;
}

namespace {

// Holds the words as typed until RunGenerateCommand turns them into options. The defaults go
// through the same parsers, so they must be words those accept, and they stand for the same
// choices as the defaults in GenerateCommandOptions.
struct GenerateArguments {
  GenerateCommandOptions options;
  std::string grade = "any";
  std::string clues = "minimal";
  std::string symmetry = "none";
  // 0 means not given; the option's check takes only 1 to 5.
  int level = 0;
};

// Turns the typed words into options and stops at the first one that is not known, before any
// search begins.
int RunGenerateCommand(GenerateArguments& arguments) {
  const auto grade = ParseGradeOption(arguments.grade);
  if (!grade)
    return UsageError("--grade: \"" + arguments.grade +
                      "\" is not sweeps, trials, deep, beyond or any");
  const auto clues = ParseCluesOption(arguments.clues);
  if (!clues)
    return UsageError("--clues: \"" + arguments.clues +
                      "\" is not all, minimal, minimal-unique or fewest");
  const auto symmetry = ParseSymmetryOption(arguments.symmetry);
  if (!symmetry)
    return UsageError("--symmetry: \"" + arguments.symmetry +
                      "\" is not none, rotational or mirror");
  arguments.options.symmetry = *symmetry;
  // Checked here because either option will do, so neither can be marked as required in the
  // parser.
  if (arguments.options.output.empty() && arguments.options.book.empty()) {
    return UsageError("--output is required (or --book)");
  }
  // Takes off the outer optional only; for "any" the grade stays unset.
  arguments.options.grade = *grade;
  if (arguments.level != 0) arguments.options.level = arguments.level;
  arguments.options.clues = *clues;
  // Looks at standard error, where the progress goes. Redirecting standard output, as with -o -,
  // therefore keeps the live line.
  arguments.options.liveProgress = isatty(fileno(stderr)) != 0;
  return RunGenerate(arguments.options, std::cerr);
}

}  // namespace

// The options write into a shared object that the returned function holds by value. The local
// reference points into that object, so it must not be captured in its place.
Command AddGenerateCommand(CLI::App& parser) {
  auto arguments = std::make_shared<GenerateArguments>();
  GenerateCommandOptions& options = arguments->options;
  CLI::App* app = parser.add_subcommand(
      "generate",
      "Make creation-mode puzzles of size N whose clues have exactly one solution. Exit 3 when "
      "the time runs out first.");
  app->add_option("N", options.n, "board size 4..12")->required()->check(WholeNumber(4, 12));
  // The check spans the whole 64-bit range, so every value the seed can hold is accepted.
  app->add_option("--seed", options.seed, "the same seed makes the same puzzles")
      ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()))
      ->capture_default_str();
  app->add_option("--count", options.count, "how many puzzles; above 1, OUT is a folder")
      ->check(WholeNumberFrom(1))
      ->capture_default_str();
  app->add_option("--grade", arguments->grade, "sweeps, trials, deep, beyond or any")
      ->capture_default_str();
  app->add_option("--level", arguments->level,
                  "only puzzles of this level: 1 Easy .. 5 Fiendish (see explain)")
      ->check(WholeNumber(1, 5));
  app->add_option("--clues", arguments->clues,
                  "all; minimal: no clue can go without needing harder solving than the grade "
                  "(with any grade: without the solver failing; by the exact route, up to 9x9 "
                  "with any grade and for beyond: without a second solution); minimal-unique: no "
                  "clue can go without a second solution, whatever the grade becomes; fewest: "
                  "the smallest of several minimal clue sets")
      ->capture_default_str();
  app->add_option("--symmetry", arguments->symmetry,
                  "none; rotational or mirror: clues kept or taken away together with their "
                  "partner on the board turned half round or mirrored left to right")
      ->capture_default_str();
  app->add_option("--time", options.seconds, "bound of the whole search, seconds")
      ->check(Seconds())
      ->capture_default_str();
  app->add_option("--jobs", options.jobs,
                  "threads making puzzles, 0: as the CPUs given and the run suit")
      ->check(WholeNumber(0, 256))
      ->capture_default_str();
  app->add_option("-o,--output", options.output,
                  "the puzzle file, or the folder for several; needed unless --book is given")
      ->type_name("OUT");
  app->add_option("--book", options.book, "also lay the puzzles out as a book in this PDF file")
      ->type_name("BOOK.pdf");
  AddBookLayoutOptions(*app, options.bookLayout);
  return {app, [arguments] { return RunGenerateCommand(*arguments); }};
}

}  // namespace zig::cli
