#pragma once
// Stand-in for the current user's registry: small values that the program and the components it
// embeds look up by key path. The store is an INI file in the user's configuration folder; a key
// path such as "Software\\Vendor\\Feature" is a group of it, and each value is named inside its
// group.
#include <QString>
#include <optional>

namespace drav {

class UserRegistry {
 public:
  // The store of the current user (or of the folder set by setFolder).
  UserRegistry();

  // Tests: keep the store in this folder instead of the user's configuration folder; an empty
  // folder goes back to the default.
  static void setFolder(const QString &folder);
  static QString storeFile();

  // Writes an integer value, creating the key when it is missing and overwriting an existing
  // value. False when the store cannot be written.
  bool writeInteger(const QString &keyPath, const QString &name, int value);
  // The value, or nothing when the key or value is missing or not an integer.
  std::optional<int> readInteger(const QString &keyPath, const QString &name) const;

 private:
  static QString group(const QString &keyPath);
  QString file_;
};

}  // namespace drav
