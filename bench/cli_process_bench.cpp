// SPDX-License-Identifier: MIT
// Start-up cost of zigguret-cli: whole processes, spawned and waited for, as
// a shell runs them. show on a small file does next to no work, so its time is
// mostly loading the program and its libraries; render loads the drawing
// module and Qt on top, for comparison.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs zigguret-cli with these arguments, its output thrown away; returns
// its exit status.
int RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), ZIG_CLI_PATH);
  std::vector<char*> argv;
  for (std::string& word : args) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A 6 by 6 puzzle file for the runs, removed at the end.
class PuzzleFile {
 public:
  PuzzleFile() {
    char pattern[] = "/tmp/zig_cli_bench.XXXXXX";
    if (::mkdtemp(pattern) != nullptr) folder_ = pattern;
    path_ = folder_ + "/puzzle.zgt";
    RunCli({"new", "6", "--top", "1,2,3,4,5,6", "-o", path_});
  }
  ~PuzzleFile() {
    ::unlink(path_.c_str());
    ::unlink((folder_ + "/out.png").c_str());
    ::rmdir(folder_.c_str());
  }
  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::string path_;
};

void CliShow(benchmark::State& state) {
  const PuzzleFile file;
  for (auto _ : state) {
    if (RunCli({"show", file.path()}) != 0) state.SkipWithError("show failed");
  }
}
BENCHMARK(CliShow)->Unit(benchmark::kMillisecond)->UseRealTime();

void CliRender(benchmark::State& state) {
  const PuzzleFile file;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (auto _ : state) {
    if (RunCli({"render", file.path(), "-o", file.folder() + "/out.png"}) != 0) {
      state.SkipWithError("render failed");
    }
  }
}
BENCHMARK(CliRender)->Unit(benchmark::kMillisecond)->UseRealTime();

// The user CPU seconds of the children waited for so far.
double ChildrenUserSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec) + usage.ru_utime.tv_usec / 1e6;
}

// generate --count K into a folder: the user time per puzzle should not grow
// with K. Written to memory-backed storage where there is some, so that the
// disk's flushes do not drown the figure; the puzzles are 4x4, made in
// microseconds, so writing is most of the work.
void CliGenerateManyFiles(benchmark::State& state) {
  const std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string pattern = base + "/zig_cli_bench.XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no folder for the puzzles");
    return;
  }
  const std::string folder = pattern + "/puzzles";
  const std::string count = std::to_string(state.range(0));
  double user = 0;
  for (auto _ : state) {
    const double before = ChildrenUserSeconds();
    if (RunCli({"generate", "4", "--count", count, "-o", folder}) != 0) {
      state.SkipWithError("generate failed");
    }
    user += ChildrenUserSeconds() - before;
    state.PauseTiming();
    std::system(("rm -rf '" + folder + "'").c_str());
    state.ResumeTiming();
  }
  ::rmdir(pattern.c_str());
  state.counters["user_us_per_puzzle"] =
      benchmark::Counter(user * 1e6 / (static_cast<double>(state.iterations()) * state.range(0)));
  state.counters["files_per_second"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(CliGenerateManyFiles)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
