#pragma once
// Printed forms: a form draws its pages with a QPainter in tenths of a millimetre on an A4 page
// with its own margins; the same drawing goes to the preview, the default printer or a PDF file.
//
// Where a print goes can be taken over (SetPrintInterceptor): the tests write each print to a PDF
// file and read it back, without a printer or a dialog.
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace drav {

class PrintForm {
 public:
  virtual ~PrintForm() = default;
  // The document's title (the preview's caption, the print job's name).
  virtual QString title() const = 0;
  // Margins in millimetres of the A4 page.
  virtual QMarginsF marginsMm() const = 0;
  virtual QPageLayout::Orientation orientation() const { return QPageLayout::Portrait; }
  virtual int pageCount() const { return 1; }
  // Draws one page; `area` is the page inside the margins in tenths of a millimetre, its top-left
  // corner at (0, 0).
  virtual void paintPage(QPainter &painter, int page, const QRectF &area) const = 0;
};

// The font of the forms: Hangul-capable, at a size in points on the forms' tenths of a millimetre.
QFont FormFont(double points, bool bold = false);

// Draws every page of the form on the device (set to A4 with the form's margins first). False when
// the device could not be painted on.
bool RenderForm(const PrintForm &form, QPagedPaintDevice &device);

// Writes the form to a PDF file. False when the file could not be written.
bool WriteFormPdf(const PrintForm &form, const QString &path);

enum class PrintMode {
  Preview,  // shown in the print preview, printed from there
  Direct,   // straight to the default printer
};

// Takes over every print (tests); an empty one gives the prints back to the preview and the
// printer. It returns whether the form was printed. The previous one is returned.
using PrintInterceptor = std::function<bool(const PrintForm &form, PrintMode mode)>;
PrintInterceptor SetPrintInterceptor(PrintInterceptor interceptor);

// Shows the form in the modal print preview (owned by `owner`), from which the user prints. True
// when the preview was shown.
bool PreviewForm(const PrintForm &form, QWidget *owner);
// Prints the form on the default printer without a dialog; false when there is no printer or the
// printing failed.
bool PrintFormDirect(const PrintForm &form);

}  // namespace drav
