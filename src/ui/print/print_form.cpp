/*
 * Renders a form's pages to a PDF file, a print preview or the default printer, all through
 * RenderForm(). Preview and direct printing first ask the installed interceptor, whose answer then
 * replaces theirs; WriteFormPdf() does not ask it.
 */
#include "ui/print/print_form.h"

#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace drav {

namespace {

// Returned by reference, so that SetPrintInterceptor() can replace the stored function.
PrintInterceptor &interceptor() {
  static PrintInterceptor installed;
  return installed;
}

QPageLayout layoutOf(const PrintForm &form) {
  return QPageLayout(QPageSize(QPageSize::A4), form.orientation(), form.marginsMm(), QPageLayout::Millimeter);
}

}  // namespace

QFont FormFont(double points, bool bold) {
  QFont font(QStringLiteral("NanumGothic"));
  // The forms draw in tenths of a millimetre: a point is 0.3528 mm.
  font.setPixelSize(qRound(points * 3.528));
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

bool RenderForm(const PrintForm &form, QPagedPaintDevice &device) {
  // Set before painting begins, so that the first page already has the form's size and margins.
  device.setPageLayout(layoutOf(form));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Tenths of a millimetre: the device's pixels per 0.1 mm.
  const double scaleX = device.logicalDpiX() / 254.0;
  const double scaleY = device.logicalDpiY() / 254.0;
  const QRectF paint = layoutOf(form).paintRect(QPageLayout::Millimeter);
  // With 10 mm margins all round, portrait A4 leaves 190 × 277 mm, an area of 1900 × 2770 units.
  const QRectF area(0, 0, paint.width() * 10.0, paint.height() * 10.0);
  for (int page = 0; page < form.pageCount(); ++page) {
    if (page > 0 && !device.newPage()) return false;
    // Saved and restored per page, so neither the scale nor the form's own painter settings carry
    // over to the next page.
    painter.save();
    painter.scale(scaleX, scaleY);
    form.paintPage(painter, page, area);
    painter.restore();
  }
  return painter.end();
}

bool WriteFormPdf(const PrintForm &form, const QString &path) {
  QPdfWriter writer(path);
  writer.setTitle(form.title());
  // Must precede RenderForm(), which takes its scale from the device's resolution.
  writer.setResolution(300);
  return RenderForm(form, writer);
}

PrintInterceptor SetPrintInterceptor(PrintInterceptor next) {
  // The old function is handed back so that the caller can reinstall it later.
  PrintInterceptor previous = std::move(interceptor());
  interceptor() = std::move(next);
  return previous;
}

bool PreviewForm(const PrintForm &form, QWidget *owner) {
  if (interceptor()) return interceptor()(form, PrintMode::Preview);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(form.title());
  QPrintPreviewDialog preview(&printer, owner);
  preview.setWindowTitle(QStringLiteral("미리보기"));
  // Most of the screen, so that the page can be read.
  if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    preview.resize(free.width() * 8 / 10, free.height() * 9 / 10);
    preview.move(free.center() - preview.rect().center());
  }
  // The preview may ask for the pages more than once, so paintPage() has to be repeatable.
  // Capturing the form by reference works because exec() returns only after the dialog closes.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&form](QPrinter *p) { RenderForm(form, *p); });
  preview.exec();
  return true;
}

bool PrintFormDirect(const PrintForm &form) {
  if (interceptor()) return interceptor()(form, PrintMode::Direct);
  if (QPrinterInfo::defaultPrinter().isNull()) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(form.title());
  return RenderForm(form, printer);
}

}  // namespace drav
