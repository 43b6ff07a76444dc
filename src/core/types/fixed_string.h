#pragma once
// A text of at most N characters, as the fixed-capacity fields of the shared records hold them:
// a longer value is cut to N characters when it is stored.
#include <QString>

namespace drav {

template <int N>
class FixedString {
 public:
  FixedString() = default;
  FixedString(const QString &s) : value_(s.left(N)) {}                  // NOLINT: implicit like the field it stands for
  FixedString(const char *s) : value_(QString::fromUtf8(s).left(N)) {}  // NOLINT
  FixedString &operator=(const QString &s) {
    value_ = s.left(N);
    return *this;
  }
  FixedString &operator=(const char *s) { return *this = QString::fromUtf8(s); }

  operator const QString &() const { return value_; }  // NOLINT
  const QString &str() const { return value_; }
  bool isEmpty() const { return value_.isEmpty(); }
  qsizetype size() const { return value_.size(); }
  static constexpr int capacity() { return N; }

  friend bool operator==(const FixedString &a, const FixedString &b) { return a.value_ == b.value_; }
  friend bool operator==(const FixedString &a, const QString &b) { return a.value_ == b; }
  friend bool operator==(const FixedString &a, const char *b) { return a.value_ == QString::fromUtf8(b); }
  friend QString operator+(const FixedString &a, const QString &b) { return a.value_ + b; }
  friend QString operator+(const QString &a, const FixedString &b) { return a + b.value_; }
  template <int M>
  friend QString operator+(const FixedString &a, const FixedString<M> &b) {
    return a.value_ + b.str();
  }

 private:
  QString value_;
};

}  // namespace drav
