#pragma once
// Takes every print over while it lives: each form is written to a PDF file in a temporary folder
// (nothing reaches a dialog or a printer), with how it was asked for. text() reads a print back
// with pdftotext, its words in reading order. DRAV2_KEEP_PRINTS set keeps the files for a look.
#include "ui/print/print_form.h"

#include <QDir>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

namespace drav::test {

class PrintCapture {
 public:
  struct Job {
    PrintMode mode;
    QString title;
    QString pdf;
  };

  PrintCapture() {
    dir_.setAutoRemove(qEnvironmentVariableIsEmpty("DRAV2_KEEP_PRINTS"));
    previous_ = SetPrintInterceptor([this](const PrintForm &form, PrintMode mode) {
      const QString path = dir_.filePath(QStringLiteral("print%1.pdf").arg(jobs.size()));
      if (!WriteFormPdf(form, path)) return false;
      jobs << Job{mode, form.title(), path};
      return true;
    });
  }
  ~PrintCapture() { SetPrintInterceptor(previous_); }
  PrintCapture(const PrintCapture &) = delete;
  PrintCapture &operator=(const PrintCapture &) = delete;

  QList<Job> jobs;

  // The text of a print (pdftotext -layout), with its page count through `pages`.
  QString text(int job, int *pages = nullptr) const {
    if (job < 0 || job >= jobs.size()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), jobs[job].pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Qt writes the blank of the form font without its character mapping: pdftotext gives it as
    // U+0001.
    text.replace(QChar(1), QLatin1Char(' '));
    if (pages) *pages = int(text.count(QLatin1Char('\f')));
    return text;
  }

 private:
  QTemporaryDir dir_;
  PrintInterceptor previous_;
};

}  // namespace drav::test
