#pragma once
// Run-time libraries (card payment, messaging, order link, geocoding, ...) are loaded from the
// program's own folder only. The file name is a setting; a name carrying a folder, a drive or ".."
// is refused, and the library is opened by its full path, so the system's search path is never
// consulted and a library planted elsewhere cannot be loaded in its place.
//
// A missing library or a missing export is not an error the caller has to catch: the wrapper sees
// a null function and answers as the library would have on failure.
#include <QLibrary>
#include <QString>

#include <memory>

namespace drav {

class ProgramLibrary {
 public:
  // folder: the program's folder (App().ExeDir in the program, a test folder in tests).
  ProgramLibrary(const QString &folder, const QString &fileName);
  ~ProgramLibrary();
  ProgramLibrary(const ProgramLibrary &) = delete;
  ProgramLibrary &operator=(const ProgramLibrary &) = delete;

  // True when the file name is a bare name, the file exists in the folder and it loaded.
  bool isLoaded() const { return lib_ && lib_->isLoaded(); }
  // Why it did not load (empty when it did).
  QString error() const { return error_; }
  // The full path it was (or would have been) loaded from; empty for a refused name.
  QString path() const { return path_; }

  // The export, or null when the library is not loaded or lacks it.
  template <class Fn>
  Fn resolve(const char *symbol) const {
    return isLoaded() ? reinterpret_cast<Fn>(lib_->resolve(symbol)) : nullptr;
  }

  // A bare file name: no separator, no drive, not "." or "..", not empty.
  static bool IsBareFileName(const QString &fileName);

 private:
  std::unique_ptr<QLibrary> lib_;
  QString path_;
  QString error_;
};

}  // namespace drav
