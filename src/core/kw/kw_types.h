#pragma once
// Shared types and separators of the in-house utility library (containers, split routines, the
// request/reply client). The library raises EkwError with short English texts; windows show
// their own Korean messages.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <stdexcept>

namespace drav {

using TszByte = QByteArray;
using TszPointer = QVector<void *>;
using TszString = QStringList;
using TszPoint = QVector<QPoint>;

// Separators of the library's table text (TkwTable::ParseText): fields end with #1, rows with #2,
// a row's state stands before #5, the column names before #6.
inline constexpr char16_t kwFieldSep = 1;
inline constexpr char16_t kwRowEnd = 2;
inline constexpr char16_t kwStateSep = 5;
inline constexpr char16_t kwHeaderEnd = 6;

// What the library's containers raise; the container is unchanged when it is raised.
class EkwError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace drav
