#include "cli/commands/book_options.h"

#include <map>
#include <string>

namespace zig::cli {

void AddPaperOption(CLI::App& app, Paper& paper) {
  static const std::map<std::string, Paper> kPapers{{"a4", Paper::kA4}, {"letter", Paper::kLetter}};
  app.add_option("--paper", paper, "a4 or letter, portrait (default a4)")
      ->type_name("PAPER")
      ->transform(CLI::CheckedTransformer(kPapers, CLI::ignore_case).description(""));
}

void AddBookLayoutOptions(CLI::App& app, BookOptions& options) {
  static const std::map<std::string, int> kPerPage{{"auto", 0}, {"1", 1}, {"2", 2},
                                                   {"4", 4},    {"6", 6}, {"9", 9}};
  static const std::map<std::string, BookSolutions> kSolutions{
      {"end", BookSolutions::kEnd},
      {"none", BookSolutions::kNone},
      {"after-each", BookSolutions::kAfterEach}};
  app.add_option("--per-page", options.perPage,
                 "puzzles on a page: 1, 2, 4, 6, 9, or auto (default): as many as keep the "
                 "clue numbers 5 mm high")
      ->type_name("K")
      ->transform(CLI::CheckedTransformer(kPerPage).description(""));
  app.add_option("--solutions", options.solutions,
                 "end (default): after the last puzzle; after-each: after each page; none")
      ->type_name("WHERE")
      ->transform(CLI::CheckedTransformer(kSolutions).description(""));
  app.add_option("--title", options.title, "the header of every page")->type_name("TEXT");
  AddPaperOption(app, options.paper);
}

}  // namespace zig::cli
