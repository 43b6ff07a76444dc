#pragma once
// Where remembered passwords are kept instead of the settings file. The settings file holds only
// a reference (see IsCredentialRef); the password itself goes to the user's keyring (the
// freedesktop Secret Service on the session bus) or, where there is none, to a file that only
// the user can read.
#include <QString>

#include <memory>
#include <optional>

namespace drav {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // Keeps secret under ref (replacing an older one); label names it for the user in a keyring.
  // False when it could not be kept.
  virtual bool store(const QString &ref, const QString &secret, const QString &label) = 0;
  // The secret kept under ref; empty when there is none or the store cannot be reached.
  virtual std::optional<QString> load(const QString &ref) = 0;
  // Forgets ref; true when it is gone (or never was there).
  virtual bool remove(const QString &ref) = 0;
};

// A new reference: "drav2-secret:" followed by a random identifier.
QString NewCredentialRef();
// True for a text made by NewCredentialRef.
bool IsCredentialRef(const QString &text);

// Secrets in one file, "credentials.json" in a folder, readable and writable by the user only
// (mode 0600; the folder is created with mode 0700 when missing). The secrets are written in
// Base64, which only keeps them from a glance: the protection is the file's mode.
class FileCredentialStore : public CredentialStore {
 public:
  explicit FileCredentialStore(const QString &folder);
  bool store(const QString &ref, const QString &secret, const QString &label) override;
  std::optional<QString> load(const QString &ref) override;
  bool remove(const QString &ref) override;
  QString filePath() const { return path_; }

 private:
  QString folder_;
  QString path_;
};

// Secrets in the user's keyring through the freedesktop Secret Service (org.freedesktop.secrets),
// in its default collection, with a "plain" session. Items carry the attributes
// application = "drav2" and drav2-ref = the reference.
class SecretServiceStore : public CredentialStore {
 public:
  // True when the session bus offers org.freedesktop.secrets (running or activatable) and it has
  // a default collection.
  static bool isAvailable();
  bool store(const QString &ref, const QString &secret, const QString &label) override;
  std::optional<QString> load(const QString &ref) override;
  bool remove(const QString &ref) override;
};

// The keyring when there is one, otherwise the file store in the application's configuration folder.
std::unique_ptr<CredentialStore> CreateDefaultCredentialStore();

// The store in use; the default one unless another was installed.
CredentialStore &Credentials();
// Installs a store (tests install a file store in a folder of their own); returns the previous one.
std::unique_ptr<CredentialStore> InstallCredentialStore(std::unique_ptr<CredentialStore> store);

}  // namespace drav
