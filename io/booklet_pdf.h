// SPDX-License-Identifier: MIT
#pragma once

// The booklet's pages drawn with Qt: as a PDF file, on a printer, in the
// print preview. Lines and frames are vector strokes and every number is
// text in the gothic font, so the pages are sharp at any resolution.

#include <string>

#include "io/booklet.h"
#include "io/io_result.h"
#include "io/paper.h"

class QPageSize;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace zig {

QPageSize PageSizeOf(Paper paper);

// Gives the printer the booklet's paper, portrait.
void SetUpBookPrinter(QPrinter& printer, Paper paper);

// Draws every page of the plan on the device the painter is active on,
// starting a new page before each one after the first. The device's
// margins, if it has any, are allowed for: the pages are laid out on the
// whole sheet. False when the device refused a new page.
bool PaintBooklet(QPainter& painter, QPagedPaintDevice& device, const Booklet& booklet,
                  const BookPlan& plan);

// The whole booklet as the bytes of a PDF file, checked to be complete.
IoResult BookletPdf(const Booklet& booklet, std::string& pdf);

}  // namespace zig
