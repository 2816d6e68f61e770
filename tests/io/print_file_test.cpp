// SPDX-License-Identifier: MIT
#include "io/print_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "io/io_test_support.h"
#include "io/print_page.h"
#include "io/small_disk.h"

namespace zig {
namespace {

using test::ReadBytes;
using test::SmallDisk;
using test::TempDir;
using test::WorkedExamplePuzzle;
using test::WriteBytes;

// Checks that printing a page to PDF or saving a board as PNG leaves a whole file at the path or
// fails with a reason, and that a failed print keeps the file already there. Most tests go through
// PrintTo, then read the file back and judge it with IsCompletePdf. EntriesIn exposes stray files
// left beside the output. The tests that need a nearly full disk skip themselves where none can be
// mounted.
constexpr char kOldFile[] = "the page printed before";

IoResult PrintTo(const std::string& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const PuzzleState puzzle = WorkedExamplePuzzle();
  return PrintPdfFile(printer, path, [&](QPainter& painter) {
    // The font comes first because DrawPrintPage lays the page out from the metrics of the
    // painter's font.
    SetPrintFont(painter);
    DrawPrintPage(painter, puzzle);
  });
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied at once, since the setenv that follows may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_.empty()) {
      ::unsetenv(name_);
    } else {
      ::setenv(name_, old_.c_str(), 1);
    }
  }

 private:
  // Not a copy: the caller's string must outlive this object, as a literal does.
  const char* name_;
  std::string old_;
};

// Counts hidden files too, but not "." and "..", and does not look into subfolders.
std::size_t EntriesIn(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

TEST(PrintFileTest, PrintedPdfReplacesTheFileWhole) {
  TempDir dir;
  const std::string path = dir.File("page.pdf");
  WriteBytes(path, kOldFile);
  const IoResult result = PrintTo(path);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(IsCompletePdf(ReadBytes(path)));
  EXPECT_EQ(EntriesIn(dir.path().string()), 1u);
}

// The scratch copy of the page lives in memory: a nearly full temporary
// folder neither cuts the page short nor keeps anything of it.
TEST(PrintFileTest, NearlyFullTemporaryFolderDoesNotCutThePageShort) {
  SmallDisk tmp;
  if (!tmp.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  // The page is longer than 4096 bytes (IncompletePdfIsNoticed cuts it there), so a scratch copy
  // in this folder would not fit.
  tmp.FillLeaving(4096);
  TempDir dir;  // before the temporary folder moves
  // Declared last, so TMPDIR is restored before either folder is cleaned up.
  const ScopedEnv env("TMPDIR", tmp.path());
  const std::string path = dir.File("page.pdf");
  WriteBytes(path, kOldFile);
  const IoResult result = PrintTo(path);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(IsCompletePdf(ReadBytes(path)));
  EXPECT_EQ(EntriesIn(tmp.path()), 1u) << "only the filler";
}

// No room for the page: the old file stays and the failure says why.
TEST(PrintFileTest, FailedPrintKeepsTheOldFileAndSaysWhy) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  const std::string path = disk.File("page.pdf");
  // Written while there is still room; the 4096 bytes left afterwards are too few for the page.
  WriteBytes(path, kOldFile);
  disk.FillLeaving(4096);
  TempDir dir;
  struct Case {
    std::string path;
    std::string message;
    int error;
  };
  // The cases fail at different stages: /dev/full opens but refuses every write, while the last
  // two never get a file open. For "no/such/page.pdf" the message names "no", the first folder
  // missing.
  for (const Case& c : {Case{path, "cannot write: No space left on device", ENOSPC},
                        Case{"/dev/full", "cannot write: No space left on device", ENOSPC},
                        Case{dir.File("no/such/page.pdf"),
                             "the folder " + dir.File("no") + " does not exist", ENOENT},
                        Case{"", "cannot create: No such file or directory", ENOENT}}) {
    SCOPED_TRACE(c.path);
    const IoResult result = PrintTo(c.path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.error, c.error);
  }
  EXPECT_EQ(ReadBytes(path), kOldFile);
  EXPECT_EQ(EntriesIn(disk.path()), 2u) << "the old file and the filler";
}

TEST(PrintFileTest, PrinterKeepsItsOutputFile) {
  TempDir dir;
  const QString path = QString::fromStdString(dir.File("page.pdf"));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // The printer arrives with its own output file, so whatever PrintPage changes on the way must be
  // back in place when it returns.
  ASSERT_TRUE(PrintPage(printer, [](QPainter& painter) { painter.drawText(10, 10, "x"); }).ok);
  EXPECT_EQ(printer.outputFileName(), path);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
}

// Any part of the file lost on the way is noticed.
TEST(PrintFileTest, IncompletePdfIsNoticed) {
  TempDir dir;
  ASSERT_TRUE(PrintTo(dir.File("page.pdf")).ok);
  const std::string whole = ReadBytes(dir.File("page.pdf"));
  ASSERT_TRUE(IsCompletePdf(whole));
  // The leading newline keeps "startxref" from matching; adding 1 steps over it to the "x" of the
  // table's own keyword.
  const std::size_t xref = whole.rfind("\nxref") + 1;
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case damages one thing. Losing bytes 100 to 199 leaves header and end mark intact, so
  // looking at both ends is not enough to notice it. Six bytes are "%%EOF" and a newline.
  const Case cases[] = {
      {"empty", ""},
      {"cut after one block", whole.substr(0, 4096)},
      {"cut before the end mark", whole.substr(0, whole.size() - 6)},
      {"a block lost in the middle", whole.substr(0, 100) + whole.substr(200)},
      {"the table missing", whole.substr(0, xref) + whole.substr(whole.find("trailer"))},
      {"no header", whole.substr(1)},
  };
  for (const Case& c : cases) EXPECT_FALSE(IsCompletePdf(c.bytes)) << c.name;
  // Extra line ends after the end mark do not make a file incomplete.
  EXPECT_TRUE(IsCompletePdf(whole + "\r\n"));
}

TEST(PrintFileTest, PngFileIsWrittenWholeOrNotAtAll) {
  TempDir dir;
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const std::string path = dir.File("board.png");
  ASSERT_TRUE(WritePngFile(image, path).ok);
  QImage back;
  ASSERT_TRUE(back.load(QString::fromStdString(path)));
  // QImage equality also compares formats, and loading may choose another one than RGB32.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);

  const IoResult full = WritePngFile(image, "/dev/full");
  EXPECT_FALSE(full.ok);
  EXPECT_EQ(full.message, "cannot write: No space left on device");
  // A null image has nothing to encode, so this must fail even though the folder accepts files.
  EXPECT_FALSE(WritePngFile(QImage(), dir.File("empty.png")).ok);
}

}  // namespace
}  // namespace zig
