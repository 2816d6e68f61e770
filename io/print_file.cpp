// SPDX-License-Identifier: MIT
#include "io/print_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <new>

#include "io/posix_file.h"
#include "io/safe_write.h"

namespace zig {
namespace {

// Draws pages and encodes pictures through Qt and writes the results to files. A PDF is drawn into
// a scratch file, read back and checked, and only then handed to WriteFileAtomically, so a page
// that came out incomplete does not replace the file at the target path. Pictures are encoded into
// memory first for the same reason. PrintPage picks between the PDF route and drawing straight on
// the printer.
IoResult DrawOnPrinter(QPrinter& printer, const PageDrawing& draw) {
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&printer)) return Failure("cannot start the printer", ENODEV);
  bool ended = false;
  try {
    draw(*painter);
    ended = painter->end();
  } catch (const std::bad_alloc&) {
    // The painter is still active, and its destructor would end it again,
    // throwing once more where nothing may throw: it is left behind.
    static_cast<void>(painter.release());
    return Failure("out of memory", ENOMEM);
  }
  if (!ended) return Failure("cannot finish the page", EIO);
  return {};
}

// Where the printer writes the PDF before it is checked. A file in memory,
// reached by the path of its descriptor, leaves nothing behind when the
// program is killed and needs no room on any disk; without /proc a
// temporary file in the temporary folder stands in.
class ScratchFile {
 public:
  bool Open() {
    memory_ = UniqueFd(::memfd_create("zigguret-page", MFD_CLOEXEC));
    if (memory_.valid() && ::access("/proc/self/fd", X_OK) == 0) {
      path_ = QStringLiteral("/proc/self/fd/%1").arg(memory_.get());
      return true;
    }
    if (!fallback_.open()) return false;
    // Closed so that the printer can open it by name; QTemporaryFile keeps the file on disk until
    // the object is destroyed.
    fallback_.close();
    path_ = fallback_.fileName();
    return true;
  }

  const QString& path() const { return path_; }

  bool Read(QByteArray& bytes) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    // readAll has no failure result of its own and may return only part of the data, so the error
    // state is checked afterwards.
    return file.error() == QFileDevice::NoError;
  }

 private:
  // path_ names this descriptor by its number, so it must stay open until the page has been read
  // back.
  UniqueFd memory_;
  QTemporaryFile fallback_;
  QString path_;
};

// Restores the printer's own output file once the page is drawn elsewhere.
class OutputFileSwap {
 public:
  OutputFileSwap(QPrinter& printer, const QString& scratch)
      : printer_(printer), own_(printer.outputFileName()) {
    printer_.setOutputFileName(scratch);
  }
  ~OutputFileSwap() { printer_.setOutputFileName(own_); }
  OutputFileSwap(const OutputFileSwap&) = delete;
  OutputFileSwap& operator=(const OutputFileSwap&) = delete;

 private:
  QPrinter& printer_;
  QString own_;
};

}  // namespace

IoResult PrintPage(QPrinter& printer, const PageDrawing& draw) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // encodeName turns the name into the bytes the file system uses, which is what the POSIX calls
    // further down expect.
    return PrintPdfFile(printer, QFile::encodeName(printer.outputFileName()).toStdString(), draw);
  }
  return DrawOnPrinter(printer, draw);
}

IoResult PrintPdfFile(QPrinter& printer, const std::string& path, const PageDrawing& draw) {
  std::string pdf;
  const IoResult printed = PrintPdfBytes(printer, draw, pdf);
  if (!printed.ok) return printed;
  return WriteFileAtomically(path, pdf);
}

IoResult PrintPdfBytes(QPrinter& printer, const PageDrawing& draw, std::string& pdf) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  ScratchFile scratch;
  if (!scratch.Open()) return SystemFailure("cannot create temporary file", errno);
  {
    // The inner scope puts the printer's own file name back before the result is checked, and also
    // when drawing fails or throws.
    OutputFileSwap swap(printer, scratch.path());
    const IoResult drawn = DrawOnPrinter(printer, draw);
    if (!drawn.ok) return drawn;
  }
  QByteArray bytes;
  if (!scratch.Read(bytes) || !IsCompletePdf(std::string_view(bytes.constData(), bytes.size()))) {
    return Failure("cannot write: the printed page came out incomplete", EIO);
  }
  // Assigned only after the check has passed, so on failure the caller's pdf keeps what it held.
  pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return {};
}

IoResult WritePngFile(const QImage& image, const std::string& path) {
  return WriteImageFile(image, path, "png");
}

IoResult WriteImageFile(const QImage& image, const std::string& path, const std::string& format) {
  std::string bytes;
  const IoResult encoded = EncodeImage(image, format, bytes);
  if (!encoded.ok) return encoded;
  return WriteFileAtomically(path, bytes);
}

IoResult EncodeImage(const QImage& image, const std::string& format, std::string& bytes) {
  // Qt lists its formats in lower case, so "PNG" has to become "png" to be found.
  const QByteArray name = QByteArray::fromStdString(format).toLower();
  // webp, for one, comes with a plugin package that may be missing.
  if (!QImageWriter::supportedImageFormats().contains(name)) {
    return Failure("cannot write " + format + " pictures: this Qt has no writer for them");
  }
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, name.constData())) {
    return Failure("cannot encode " + name.toUpper().toStdString());
  }
  bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
  return {};
}

// Checks the outer structure only: the header, the end marker, and that the last startxref leads
// to a cross-reference table. A file cut short fails because its end marker is gone.
bool IsCompletePdf(std::string_view bytes) {
  constexpr std::string_view kHeader = "%PDF-", kStartXref = "startxref", kEnd = "%%EOF";
  if (bytes.substr(0, kHeader.size()) != kHeader) return false;
  const std::size_t end = bytes.find_last_not_of(" \r\n");
  // end + 1 is the length without trailing blanks and line ends; comparing it with the marker's
  // length keeps the subtraction below from wrapping under zero.
  if (end == std::string_view::npos || end + 1 < kEnd.size() ||
      bytes.substr(end + 1 - kEnd.size(), kEnd.size()) != kEnd) {
    return false;
  }
  // Searched from the back, since a PDF with appended updates holds several and the last one is in
  // force.
  const std::size_t start = bytes.rfind(kStartXref);
  if (start == std::string_view::npos) return false;
  // The copy gives strtoull the terminating zero that a string_view does not promise.
  const std::string number(bytes.substr(start + kStartXref.size(), 24));
  char* rest = nullptr;
  const unsigned long long offset = std::strtoull(number.c_str(), &rest, 10);
  // rest stays at the start when there are no digits. An offset at or past startxref cannot be
  // right, and refusing it also keeps substr below from throwing; a number too large becomes the
  // maximum value and is refused here as well.
  if (rest == number.c_str() || offset >= start) return false;
  // With "startxref", a line feed and 1234, the four bytes from offset 1234 must read "xref".
  return bytes.substr(offset, 4) == "xref";
}

}  // namespace zig
