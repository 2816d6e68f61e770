// SPDX-License-Identifier: MIT
#include "cli/commands/book_options.h"

#include <string>
#include <utility>
#include <vector>

namespace zig::cli {
namespace {

// Turns the layout words of the command line into values of BookOptions and Paper. AddChoice
// registers each option with a validator that refuses unknown words and a callback that stores the
// matching value, both reading one table. The values are written through references, so the
// caller's options must outlive parsing.
template <class T>
using Choices = std::vector<std::pair<std::string, T>>;

// An option that takes one of the named choices and stores its value; any
// other word is refused in one line: --paper: "a3" is not a4 or letter.
template <class T>
void AddChoice(CLI::App& app, const std::string& name, T& value, Choices<T> choices,
               const std::string& listed, const std::string& help, const std::string& type) {
  // Both lambdas outlive this call, so they share the table through a pointer.
  auto known = std::make_shared<Choices<T>>(std::move(choices));
  app.add_option_function<std::string>(
         name,
         [&value, known](const std::string& text) {
           // The validator has already refused unknown words, so one entry matches. Comparison is
           // exact: A4 is refused, a4 accepted.
           for (const auto& [word, choice] : *known) {
             if (word == text) value = choice;
           }
         },
         help)
      ->type_name(type)
      ->check(CLI::Validator(
          [known, listed](std::string& text) -> std::string {
            for (const auto& entry : *known) {
              if (entry.first == text) return {};
            }
            return "\"" + text + "\" is not " + listed;
          },
          ""));
}

}  // namespace

void AddPaperOption(CLI::App& app, Paper& paper) {
  // Without the option the value stays as the caller set it, so the default named in the help must
  // agree with that.
  AddChoice(app, "--paper", paper, {{"a4", Paper::kA4}, {"letter", Paper::kLetter}}, "a4 or letter",
            "a4 or letter, portrait (default a4)", "PAPER");
}

void AddBookLayoutOptions(CLI::App& app, BookOptions& options) {
  // auto is stored as 0, the other words as their own number. T is deduced from the field alone,
  // since a braced list takes no part in deduction.
  AddChoice(app, "--per-page", options.perPage,
            {{"auto", 0}, {"1", 1}, {"2", 2}, {"4", 4}, {"6", 6}, {"9", 9}},
            "1, 2, 4, 6, 9 or auto",
            "puzzles on a page: 1, 2, 4, 6, 9, or auto (default): on each page as many as keep "
            "the clue numbers 5 mm high",
            "K");
  AddChoice(app, "--solutions", options.solutions,
            {{"end", BookSolutions::kEnd},
             {"none", BookSolutions::kNone},
             {"after-each", BookSolutions::kAfterEach}},
            "end, none or after-each",
            "end (default): after the last puzzle; after-each: after each page; none", "WHERE");
  app.add_option("--title", options.title, "the header of every page")->type_name("TEXT");
  AddPaperOption(app, options.paper);
}

}  // namespace zig::cli
