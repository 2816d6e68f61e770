// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "io/io_result.h"

class QImage;
class QPainter;
class QPrinter;

namespace zig {

using PageDrawing = std::function<void(QPainter& painter)>;

// Prints one page through the printer. A printer set to write a PDF file
// keeps the promise of a save: the page goes into a scratch file of its own,
// is checked to be complete and only then replaces the file the printer
// names (see WriteFileAtomically), so that file ends up either as the whole
// new page or as it was. A printer that cannot start or finish the page
// fails too. The printer keeps its settings, output file name included.
IoResult PrintPage(QPrinter& printer, const PageDrawing& draw);

// Prints one page through the printer as a PDF file at path, with the
// promise of a save; the printer is left writing PDF files.
IoResult PrintPdfFile(QPrinter& printer, const std::string& path, const PageDrawing& draw);

// Prints one page through the printer as a PDF into pdf, checked to be
// complete, without writing to any disk; the printer is left writing PDF
// files.
IoResult PrintPdfBytes(QPrinter& printer, const PageDrawing& draw, std::string& pdf);

// Writes the image as a PNG file with the same promise.
IoResult WritePngFile(const QImage& image, const std::string& path);

// The same in another of Qt's image formats ("png", "jpg", "bmp", "webp");
// a format this Qt has no writer for fails with a message naming it.
IoResult WriteImageFile(const QImage& image, const std::string& path, const std::string& format);

// The image as the bytes of a file in format, with the failures above.
IoResult EncodeImage(const QImage& image, const std::string& format, std::string& bytes);

// Whether bytes hold a whole PDF file as the printer writes it: the header,
// and a cross-reference table where the trailer at the very end says it is.
// A write that lost or cut off any part fails this test.
bool IsCompletePdf(std::string_view bytes);

}  // namespace zig
