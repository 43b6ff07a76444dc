/*
 * Keeps secrets under generated references, either in the desktop's Secret Service over D-Bus or
 * in a JSON file in the user's configuration folder. Credentials() picks the store on first use
 * and keeps it until InstallCredentialStore replaces it. Service operations may need the user to
 * answer a prompt, so they can block on a call and then run a nested event loop until the prompt
 * completes or times out. Saving and loading through the service need an open session; finding and
 * deleting items do not.
 */
#include "shell/logic/ini/credential_store.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

namespace drav::detail {

// The Secret Service's secret structure (oayays).
struct DBusSecret {
  // The member order is that of the D-Bus structure, and both stream operators have to follow it.
  QDBusObjectPath session;
  QByteArray parameters;
  QByteArray value;
  QString contentType;
};

QDBusArgument &operator<<(QDBusArgument &arg, const DBusSecret &s) {
  arg.beginStructure();
  arg << s.session << s.parameters << s.value << s.contentType;
  arg.endStructure();
  return arg;
}

// Reads in exactly the order the other operator writes; a different order would not fit the
// signature.
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusSecret &s) {
  arg.beginStructure();
  arg >> s.session >> s.parameters >> s.value >> s.contentType;
  arg.endStructure();
  return arg;
}

// Waits for a Secret Service prompt to complete.
class PromptWaiter : public QObject {
  Q_OBJECT
 public:
  // Tells a finished prompt from a timeout, since both end the loop.
  bool done = false;
  // Starts as true, so a prompt that never answers does not look accepted.
  bool dismissed = true;
  QDBusVariant result;
  QEventLoop loop;

 public slots:
  void completed(bool wasDismissed, const QDBusVariant &value) {
    done = true;
    dismissed = wasDismissed;
    result = value;
    // Has no effect on a loop that is not running yet, which is why runPrompt looks at done before
    // starting it.
    loop.quit();
  }
};

}  // namespace drav::detail

// Has to stand at global scope, after the type is complete and before its first use in a QVariant.
Q_DECLARE_METATYPE(drav::detail::DBusSecret)

namespace drav {

namespace {

const QString kRefPrefix = QStringLiteral("drav2-secret:");

// ---- file store --------------------------------------------------------------------------------

QJsonObject readSecretsFile(const QString &path) {
  QFile f(path);
  // A file that does not exist yet reads as an empty object, so the first store starts from
  // nothing.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object();
}

bool writeSecretsFile(const QString &folder, const QString &path, const QJsonObject &secrets) {
  // The folder's mode is set only when it is created here; an existing folder keeps its own.
  if (!QFileInfo::exists(folder)) {
    if (!QDir().mkpath(folder)) return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // Writes to a temporary file that replaces the real one at commit, so a failure before that
  // leaves the old secrets in place.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Before anything is written: the file under construction is the user's alone.
  if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    f.cancelWriting();
    return false;
  }
  const QByteArray bytes = QJsonDocument(secrets).toJson(QJsonDocument::Indented);
  // A short write counts as failure, so a truncated file never replaces the old one.
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) return false;
  // A file that was there before keeps its mode through the replacement; make it the user's alone.
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- Secret Service ----------------------------------------------------------------------------

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceIface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionIface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kItemIface = QStringLiteral("org.freedesktop.Secret.Item");
const QString kPromptIface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString kSessionIface = QStringLiteral("org.freedesktop.Secret.Session");
// Limits each blocking call, during which the calling thread waits.
constexpr int kCallTimeoutMs = 5000;
constexpr int kPromptTimeoutMs = 120000;  // the user may have to type the keyring's password

using StringMap = QMap<QString, QString>;

void registerTypes() {
  // The static initialiser runs once per process, so each public operation can call this without
  // cost. The types must be known to Qt D-Bus before they are sent or read.
  static const bool done = [] {
    qDBusRegisterMetaType<detail::DBusSecret>();
    qDBusRegisterMetaType<StringMap>();
    qDBusRegisterMetaType<QList<QDBusObjectPath>>();
    return true;
  }();
  Q_UNUSED(done);
}

// libdbus finds the session bus from DBUS_SESSION_BUS_ADDRESS or $XDG_RUNTIME_DIR/bus; without
// either there is none (and no attempt to start one).
bool sessionBusConfigured() {
  // Checked ahead of QDBusConnection::sessionBus(), so no connection is tried without a configured
  // bus.
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QDBusMessage callSecrets(const QString &path, const QString &iface, const QString &method, const QVariantList &args) {
  QDBusMessage m = QDBusMessage::createMethodCall(kService, path, iface, method);
  m.setArguments(args);
  // Errors and timeouts come back as a message of another type, which isReply turns down.
  return QDBusConnection::sessionBus().call(m, QDBus::Block, kCallTimeoutMs);
}

// The minimum count makes the at() calls that follow it valid.
bool isReply(const QDBusMessage &reply, int minArgs) {
  return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() >= minArgs;
}

// Container arguments arrive still marshalled in a QDBusArgument; the cast unpacks them.
QList<QDBusObjectPath> pathList(const QVariant &v) { return qdbus_cast<QList<QDBusObjectPath>>(v); }

QDBusObjectPath objectPath(const QVariant &v) { return qdbus_cast<QDBusObjectPath>(v); }

// The Secret Service uses "/" for "no object", for example when no prompt is needed.
bool isNoPath(const QDBusObjectPath &p) { return p.path().isEmpty() || p.path() == QLatin1String("/"); }

// Runs a prompt the service asked for; true when it completed without being dismissed.
bool runPrompt(const QDBusObjectPath &prompt, QDBusVariant *result = nullptr) {
  // No prompt means the operation is already complete, so callers can pass on whatever path they
  // received.
  if (isNoPath(prompt)) return true;
  detail::PromptWaiter waiter;
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Connected before the prompt is started, or a quick Completed signal could be missed.
  if (!bus.connect(kService, prompt.path(), kPromptIface, QStringLiteral("Completed"), &waiter,
                   SLOT(completed(bool, QDBusVariant))))
    return false;
  const QDBusMessage reply = callSecrets(prompt.path(), kPromptIface, QStringLiteral("Prompt"), {QString()});
  if (reply.type() == QDBusMessage::ReplyMessage && !waiter.done) {
    // The loop is the timer's context object, so a timer still pending when this function returns
    // is dropped with it.
    QTimer::singleShot(kPromptTimeoutMs, &waiter.loop, &QEventLoop::quit);
    // Other events of the thread are handled meanwhile, so application code can run before this
    // call returns.
    waiter.loop.exec();
  }
  bus.disconnect(kService, prompt.path(), kPromptIface, QStringLiteral("Completed"), &waiter,
                 SLOT(completed(bool, QDBusVariant)));
  // A timeout leaves done false and is treated like a dismissal.
  if (!waiter.done || waiter.dismissed) return false;
  if (result) *result = waiter.result;
  return true;
}

bool unlock(const QList<QDBusObjectPath> &objects) {
  if (objects.isEmpty()) return true;
  const QDBusMessage reply =
      callSecrets(kServicePath, kServiceIface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)});
  if (!isReply(reply, 2)) return false;
  // The second reply value is the prompt; "/" there means that nothing has to be asked.
  return runPrompt(objectPath(reply.arguments().at(1)));
}

// Returns "/" both when the call fails and when no default collection is set; callers test it with
// isNoPath.
QDBusObjectPath defaultCollection() {
  const QDBusMessage reply =
      callSecrets(kServicePath, kServiceIface, QStringLiteral("ReadAlias"), {QStringLiteral("default")});
  if (!isReply(reply, 1)) return QDBusObjectPath(QStringLiteral("/"));
  return objectPath(reply.arguments().at(0));
}

StringMap attributesOf(const QString &ref) {
  // Stored with the item and used again to search for it. Changing either attribute would make
  // existing items impossible to find.
  return StringMap{{QStringLiteral("application"), QStringLiteral("drav2")}, {QStringLiteral("drav2-ref"), ref}};
}

// The items under ref, unlocked.
std::optional<QList<QDBusObjectPath>> findItems(const QString &ref) {
  // The reply lists unlocked and locked items separately.
  const QDBusMessage reply =
      callSecrets(kServicePath, kServiceIface, QStringLiteral("SearchItems"), {QVariant::fromValue(attributesOf(ref))});
  if (!isReply(reply, 2)) return std::nullopt;
  QList<QDBusObjectPath> items = pathList(reply.arguments().at(0));
  const QList<QDBusObjectPath> locked = pathList(reply.arguments().at(1));
  if (!locked.isEmpty()) {
    // A refused unlock gives nullopt, unlike an empty list, which means nothing is stored.
    // remove() depends on the difference.
    if (!unlock(locked)) return std::nullopt;
    items += locked;
  }
  return items;
}

// A "plain" session, closed when it goes out of scope.
class SecretSession {
 public:
  SecretSession() {
    // A "plain" session has no key exchange, so the value travels as its UTF-8 bytes and
    // DBusSecret's parameters stay empty.
    const QDBusMessage reply = callSecrets(kServicePath, kServiceIface, QStringLiteral("OpenSession"),
                                           {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
    if (isReply(reply, 2)) path_ = objectPath(reply.arguments().at(1));
  }
  ~SecretSession() {
    if (ok()) callSecrets(path_.path(), kSessionIface, QStringLiteral("Close"), {});
  }
  // A copy would close the same session a second time.
  SecretSession(const SecretSession &) = delete;
  SecretSession &operator=(const SecretSession &) = delete;
  bool ok() const { return !isNoPath(path_); }
  const QDBusObjectPath &path() const { return path_; }

 private:
  // Stays "/" when opening fails; ok() is then false and the destructor sends nothing.
  QDBusObjectPath path_{QStringLiteral("/")};
};

std::unique_ptr<CredentialStore> &installedStore() {
  // Created on first call, so it does not depend on the initialisation order of other statics.
  // Holds null until a store is chosen or installed.
  static std::unique_ptr<CredentialStore> store;
  return store;
}

}  // namespace

QString NewCredentialRef() { return kRefPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces); }

bool IsCredentialRef(const QString &text) {
  // The prefix alone is not enough: what follows must parse as a non-null UUID, so ordinary text
  // starting the same way is not taken for a reference.
  return text.startsWith(kRefPrefix) && !QUuid::fromString(text.mid(kRefPrefix.size())).isNull();
}

// ---- FileCredentialStore -----------------------------------------------------------------------

FileCredentialStore::FileCredentialStore(const QString &folder)
    : folder_(folder), path_(QDir(folder).filePath(QStringLiteral("credentials.json"))) {}

bool FileCredentialStore::store(const QString &ref, const QString &secret, const QString &label) {
  Q_UNUSED(label);
  // The whole file is read and rewritten, which keeps the entries of other references; an existing
  // entry under ref is replaced.
  QJsonObject secrets = readSecretsFile(path_);
  // Base64 is only an encoding that keeps the JSON text plain ASCII: "abc" is stored as "YWJj".
  secrets.insert(ref, QString::fromLatin1(secret.toUtf8().toBase64()));
  return writeSecretsFile(folder_, path_, secrets);
}

std::optional<QString> FileCredentialStore::load(const QString &ref) {
  const QJsonObject secrets = readSecretsFile(path_);
  const auto it = secrets.constFind(ref);
  if (it == secrets.constEnd() || !it->isString()) return std::nullopt;
  // A damaged value gives nullopt instead of a partly decoded secret.
  const auto decoded =
      QByteArray::fromBase64Encoding(it->toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return QString::fromUtf8(*decoded);
}

bool FileCredentialStore::remove(const QString &ref) {
  QJsonObject secrets = readSecretsFile(path_);
  // A reference that is not there counts as removed, and the file is not rewritten.
  if (!secrets.contains(ref)) return true;
  secrets.remove(ref);
  return writeSecretsFile(folder_, path_, secrets);
}

// ---- SecretServiceStore ------------------------------------------------------------------------

bool SecretServiceStore::isAvailable() {
  if (!sessionBusConfigured()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return false;
  const QDBusReply<bool> running = bus.interface()->isServiceRegistered(kService);
  // A service that is not running still qualifies if the bus can start it on demand.
  if (!(running.isValid() && running.value())) {
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    if (!activatable.isValid() || !activatable.value().contains(kService)) return false;
  }
  registerTypes();
  // A default collection is required because store() creates its items there.
  return !isNoPath(defaultCollection());
}

bool SecretServiceStore::store(const QString &ref, const QString &secret, const QString &label) {
  registerTypes();
  SecretSession session;
  if (!session.ok()) return false;
  const QDBusObjectPath collection = defaultCollection();
  // The collection must be unlocked before an item can be created in it; this may prompt the user.
  if (isNoPath(collection) || !unlock({collection})) return false;

  QVariantMap properties;
  properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Label"), label);
  properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributesOf(ref)));
  // The secret names the session it is passed in, so the session has to stay open until CreateItem
  // has been called.
  const detail::DBusSecret value{session.path(), QByteArray(), secret.toUtf8(),
                                 QStringLiteral("text/plain; charset=utf8")};
  // The final true replaces an item with the same attributes, so storing again under ref does not
  // add a second one.
  const QDBusMessage reply = callSecrets(collection.path(), kCollectionIface, QStringLiteral("CreateItem"),
                                         {properties, QVariant::fromValue(value), true});
  if (!isReply(reply, 2)) return false;
  // Creation may itself need a prompt; a dismissal or timeout makes the store fail.
  return runPrompt(objectPath(reply.arguments().at(1)));
}

std::optional<QString> SecretServiceStore::load(const QString &ref) {
  registerTypes();
  SecretSession session;
  if (!session.ok()) return std::nullopt;
  const auto items = findItems(ref);
  // A failed search and an unknown reference look the same to the caller. If several items match,
  // the first is used.
  if (!items || items->isEmpty()) return std::nullopt;
  const QDBusMessage reply = callSecrets(items->first().path(), kItemIface, QStringLiteral("GetSecret"),
                                         {QVariant::fromValue(session.path())});
  if (!isReply(reply, 1)) return std::nullopt;
  const auto value = qdbus_cast<detail::DBusSecret>(reply.arguments().at(0));
  return QString::fromUtf8(value.value);
}

bool SecretServiceStore::remove(const QString &ref) {
  registerTypes();
  const auto items = findItems(ref);
  // Only a failed search or unlock is an error here; an empty list passes through the loop and
  // returns true.
  if (!items) return false;
  bool ok = true;
  for (const QDBusObjectPath &item : *items) {
    const QDBusMessage reply = callSecrets(item.path(), kItemIface, QStringLiteral("Delete"), {});
    // One failure makes the result false, but the remaining items are still sent their Delete
    // call.
    ok = ok && isReply(reply, 1) && runPrompt(objectPath(reply.arguments().at(0)));
  }
  return ok;
}

// ---- the store in use --------------------------------------------------------------------------

std::unique_ptr<CredentialStore> CreateDefaultCredentialStore() {
  // The choice depends on the service being available at this moment; secrets are not carried from
  // one store to the other.
  if (SecretServiceStore::isAvailable()) return std::make_unique<SecretServiceStore>();
  return std::make_unique<FileCredentialStore>(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

// The reference is valid only while this store lives; after a replacement, callers must ask again.
CredentialStore &Credentials() {
  auto &store = installedStore();
  if (!store) store = CreateDefaultCredentialStore();
  return *store;
}

// Hands the old store to the caller, null if none was in use yet. Installing null makes the next
// Credentials() call create the default store again.
std::unique_ptr<CredentialStore> InstallCredentialStore(std::unique_ptr<CredentialStore> store) {
  auto previous = std::move(installedStore());
  installedStore() = std::move(store);
  return previous;
}

}  // namespace drav

#include "credential_store.moc"
