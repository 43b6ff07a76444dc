/*
 * Checks Korean registration numbers by recomputing the last digit from a weighted sum of the
 * digits before it. Each check goes through digitsOf first, whose empty result for a wrong count
 * ends it before a digit is indexed.
 */
#include "core/text/id_numbers.h"

#include <QVector>

namespace drav {

QString DigitsAndSign(const QString &text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (i == 0 && c == QLatin1Char('-'))) out += c;
  }
  return out;
}

namespace {

// The digit values when the text holds exactly `count` digits (and no sign); empty otherwise.
QVector<int> digitsOf(const QString &text, int count) {
  const QString d = DigitsAndSign(text);
  if (d.size() != count) return {};
  QVector<int> v;
  for (QChar c : d) {
    // A leading minus counts in the size, so "-" with nine digits passes a length of 10 and is
    // turned away here.
    if (!c.isDigit()) return {};
    v << c.digitValue();
  }
  return v;
}

}  // namespace

bool CheckBusinessNo(const QString &text) {
  const QVector<int> d = digitsOf(text, 10);
  if (d.isEmpty()) return false;
  static const int weights[8] = {1, 3, 7, 1, 3, 7, 1, 3};
  int s = 0;
  for (int i = 0; i < 8; ++i) s += weights[i] * d[i];
  // The ninth digit also adds the tens of its product: 7 gives 35 + 3 = 38.
  s += 5 * d[8] + (5 * d[8]) / 10;
  return d[9] == (10 - s % 10) % 10;
}

bool CheckResidentNo(const QString &text) {
  const QVector<int> d = digitsOf(text, 13);
  if (d.isEmpty()) return false;
  static const int weights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
  int s = 0;
  for (int i = 0; i < 12; ++i) s += weights[i] * d[i];
  // The difference runs from 1 to 11; the last remainder turns 10 into 0 and 11 into 1.
  return d[12] == (11 - s % 11) % 10;
}

bool CheckCorporateNo(const QString &text) {
  const QVector<int> d = digitsOf(text, 13);
  if (d.isEmpty()) return false;
  int s = 0;
  for (int i = 0; i < 12; ++i) s += (i % 2 == 0 ? 1 : 2) * d[i];
  return d[12] == (10 - s % 10) % 10;
}

}  // namespace drav
