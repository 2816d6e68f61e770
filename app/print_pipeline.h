// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QPrinter;
class QWidget;

namespace zig {

// What the print pipeline hands to each step of a print job.
struct CPrintInfo {
  QPrinter* printer = nullptr;
  bool preview = false;  // the job draws into the preview, not onto paper
  int currentPage = 1;
};

// The steps a view takes part in, in the order a job calls them.
class PrintableView {
 public:
  // Asks whether to go on; a print job normally shows the print dialog here.
  virtual bool OnPreparePrinting(CPrintInfo& info) = 0;
  virtual void OnBeginPrinting(QPainter& painter, CPrintInfo& info) = 0;
  virtual void OnPrint(QPainter& painter, CPrintInfo& info) = 0;
  virtual void OnEndPrinting(QPainter& painter, CPrintInfo& info) = 0;

 protected:
  ~PrintableView() = default;
};

// The standard preparation: the print dialog for a real job (false when it
// was cancelled), nothing for a preview.
bool DoPreparePrinting(CPrintInfo& info, QWidget* owner);

// Prints one page of the view on the printer; a page that does not come out
// is reported in a message box owned by `owner`.
void RunPrintJob(PrintableView& view, QPrinter& printer, QWidget* owner);

// Shows the page in a print preview laid out for the printer.
void RunPrintPreview(PrintableView& view, QPrinter& printer, QWidget* owner);

// The printer setup dialog; what the user chooses stays with the printer.
void RunPrinterSetup(QPrinter& printer, QWidget* owner);

}  // namespace zig
