// SPDX-License-Identifier: MIT
// explain FILE: the solve path a person can follow, one step a line, and the
// puzzle's difficulty in human terms.

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/puzzle_input.h"
#include "cli/puzzle_json.h"
#include "compose/explain/explain.h"
#include "compose/explain/text.h"

namespace zig::cli {
namespace {

using compose::explain::Explanation;
using compose::explain::Fact;
using compose::explain::Step;
using compose::explain::Verdict;

// Bound field by field to the command line in AddExplainCommand and read by RunExplain once
// parsing is done.
struct ExplainCommandOptions {
  std::string file;
  bool json = false;
  // Negative means --steps was not given. The option's check refuses negative numbers, so a user
  // cannot type this value, while 0 is a real request for no steps at all.
  int steps = -1;
};

// Gives each fact as [row, column, height]. Rows and columns are held from 0 and printed from 1,
// the height goes out as it is: row 0, column 2, height 5 becomes [1, 3, 5]. The list starts as an
// array, so no facts give [] and not null.
nlohmann::ordered_json FactsJson(const std::vector<Fact>& facts) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Fact& fact : facts) list.push_back({fact.row + 1, fact.column + 1, fact.height});
  return list;
}

// Calls itself for the steps of a supposition's chain, so inner steps have the same shape as outer
// ones. ordered_json keeps keys in the order they are first assigned, which makes the order of
// these statements the order in the output.
nlohmann::ordered_json StepJson(const Step& step) {
  nlohmann::ordered_json object;
  object["rule"] = compose::explain::RuleId(step.rule);
  object["text"] = compose::explain::DescribeStep(step);
  nlohmann::ordered_json clues = nlohmann::ordered_json::array();
  for (const auto& clue : step.clues) {
    // The line is shifted to count from 1 like the cells. The value is the step's single
    // clueValue, so every clue listed for one step carries the same number.
    clues.push_back(
        {{"side", SideName(clue.side)}, {"line", clue.line + 1}, {"clue", step.clueValue}});
  }
  object["clues"] = clues;
  nlohmann::ordered_json reads = nlohmann::ordered_json::array();
  for (const CellAt& cell : step.cells) reads.push_back({cell.row + 1, cell.column + 1});
  object["reads"] = reads;
  object["places"] = FactsJson(step.places);
  object["excludes"] = FactsJson(step.excludes);
  // Only trial rules get the "trial" key; a reader of the JSON has to test for it.
  if (compose::explain::IsTrial(step.rule)) {
    nlohmann::ordered_json chain = nlohmann::ordered_json::array();
    for (const Step& inner : step.chain) chain.push_back(StepJson(inner));
    // Pairs that begin with a string make nlohmann build an object from the braces, while the
    // three plain numbers become an array.
    object["trial"] = {{"tried", {step.tried.row + 1, step.tried.column + 1, step.tried.height}},
                       {"steps", chain}};
  }
  return object;
}

// Covers the verdicts that end without an explained path; anything else gives an empty string, so
// RunExplain calls it only when the verdict is not kExplained.
std::string VerdictLine(const Explanation& explanation) {
  switch (explanation.verdict) {
    case Verdict::kSeveral:
      return "several solutions: there is no single path to explain";
    case Verdict::kNone:
      return "no solution: the clues contradict each other";
    case Verdict::kMistake:
      // The mistake cell is an optional read without a test, so this verdict must come with the
      // cell set.
      return "mistake: the tower at " + compose::explain::CellName(*explanation.mistake) +
             " is not the solution's";
    case Verdict::kStuck:
      return "stuck: no step follows from these rules";
    default:
      return {};
  }
}

// Loads the puzzle, explains it once, then prints the same result as JSON or as text. After a
// successful load the exit code is kExitOk whatever the verdict, so a script has to read the
// verdict itself.
int RunExplain(const ExplainCommandOptions& options) {
  int exitCode = kExitOk;
  const auto puzzle = LoadPuzzle(options.file, exitCode);
  if (!puzzle) return exitCode;
  compose::explain::ExplainOptions explainOptions;
  // Towers count only in the two answering modes; in any other mode they are not used as a
  // starting point.
  explainOptions.useTowers = puzzle->mode == MODE_ANSWER_START || puzzle->mode == MODE_ANSWERING;
  // --steps is the hint on the command line: it stops where asked, as fast
  // as the window's hint, and the level, which rates the whole path, is left
  // to a run without it.
  const bool partial = options.steps >= 0;
  // Passed on even when it is -1. The cut is made inside Explain, and nothing below trims the
  // steps again.
  explainOptions.maxSteps = options.steps;
  const Explanation explanation = compose::explain::Explain(*puzzle, explainOptions);
  const auto summary = compose::explain::Summarize(explanation.steps);
  const bool explained = explanation.verdict == Verdict::kExplained;
  // A path the rules and suppositions cannot finish is rated all the same,
  // by what a person gets with the techniques beyond them.
  const bool stuck = explanation.verdict == Verdict::kStuck && explanation.solution.has_value();
  // Verdicts of several solutions, none or a mistake get no level, and neither does a run with
  // --steps, even --steps 0.
  const bool rated = (explained || stuck) && !partial;
  // The 0 only fills the gap for an unrated path and is not printed: JSON writes null instead, and
  // the text leaves the level out.
  const int level = !rated  ? 0
                    : stuck ? compose::explain::LevelByTechniques(explanation.start)
                            : compose::explain::LevelOf(explanation.start, summary);
  const std::size_t shown = explanation.steps.size();

  if (options.json) {
    nlohmann::ordered_json object;
    object["file"] = options.file;
    object["verdict"] = compose::explain::VerdictId(explanation.verdict);
    if (rated) {
      object["level"] = level;
      object["level_name"] = compose::explain::LevelName(level);
    } else {
      // Both keys stay present with null, so a reader can tell an unrated path without checking
      // for missing keys.
      object["level"] = nullptr;
      object["level_name"] = nullptr;
    }
    if (explanation.mistake)
      object["mistake"] = {explanation.mistake->row + 1, explanation.mistake->column + 1};
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < shown; ++i) steps.push_back(StepJson(explanation.steps[i]));
    object["steps"] = steps;
    nlohmann::ordered_json rules = nlohmann::ordered_json::object();
    // Lists every rule, also those with a count of 0, unlike the text form below. The cast and the
    // index need the rule values to run from 0 without gaps, in step with stepsPerRule.
    for (int i = 0; i < compose::explain::kStepRuleCount; ++i) {
      rules[std::string(compose::explain::RuleId(static_cast<compose::explain::Rule>(i)))] =
          summary.stepsPerRule[static_cast<std::size_t>(i)];
    }
    object["rules"] = rules;
    object["trials"] = summary.trials;
    object["deep_trials"] = summary.deepTrials;
    std::cout << JsonText(object) << std::flush;
    return kExitOk;
  }

  // Collected as lines first because one step can add several: a supposition brings its chain with
  // it.
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < shown; ++i)
    compose::explain::DescribeWithChain(explanation.steps[i], 0, lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // The steps found before the path broke off are already in the text; the verdict follows them,
  // with a level only for a rated stuck path.
  if (!explained) {
    text += VerdictLine(explanation) + "\n";
    if (rated) {
      text += "level: " + std::to_string(level) + " " +
              std::string(compose::explain::LevelName(level)) + "\n";
    }
  } else if (partial) {
    // When the first K steps already reach the end, nothing is added, not even the level.
    if (!explanation.finished) text += "(more steps follow; the level needs the whole path)\n";
  } else {
    text += "level: " + std::to_string(level) + " " +
            std::string(compose::explain::LevelName(level)) + "\n";
    text += "steps: " + std::to_string(summary.steps);
    for (int i = 0; i < compose::explain::kStepRuleCount; ++i) {
      const int count = summary.stepsPerRule[static_cast<std::size_t>(i)];
      if (count == 0) continue;
      text += ", " + std::string(compose::explain::RuleId(static_cast<compose::explain::Rule>(i))) +
              " " + std::to_string(count);
    }
    text += "\n";
  }
  std::cout << text << std::flush;
  return kExitOk;
}

}  // namespace

// CLI11 writes into the option fields during parsing and the returned function runs after that,
// both later than this call. The shared pointer captured by value keeps the fields alive until
// then.
Command AddExplainCommand(CLI::App& parser) {
  auto options = std::make_shared<ExplainCommandOptions>();
  CLI::App* app = parser.add_subcommand(
      "explain", "Explain the solve step by step, simplest rule first; print the level.");
  app->footer(
      "\nEach line is one step: what it concludes, then the rule and where it applies.\n"
      "A supposition is followed by its chain, indented, up to the contradiction. A\n"
      "puzzle in answer mode is explained from the towers entered. The level is 1 Easy,\n"
      "2 Medium (pairs and clue rules); a path with suppositions is rated by what a\n"
      "person could use instead: 3 Hard (a line's few orders, sets in a line), 4 Very\n"
      "hard (fish, chains of two-height cells) or 5 Fiendish (a supposition even then).");
  app->add_option("FILE", options->file, "the data file, - for standard input")
      ->required()
      ->type_name("FILE.zgt");
  app->add_flag("--json", options->json, "print one JSON object (see the manual)");
  app->add_option("--steps", options->steps, "print only the first K steps")
      ->type_name("K")
      ->check(CLI::NonNegativeNumber);
  return {app, [options] { return RunExplain(*options); }};
}

}  // namespace zig::cli
