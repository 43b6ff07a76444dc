#pragma once
// The embedded browser that shows the map page (platform/map_page.h), as the map panel and the
// driver boards use it: the page's text is put into the browser, and scripts run in it once it has
// finished loading. Nothing waits for the page: a script asked for while the page loads is kept and
// runs when the load finishes; when the page has not loaded within the time-out (or failed to
// load) the scripts kept for it are dropped. A script asked for while no page is shown is dropped.
// Errors inside a script are the page's own and are not reported.
//
// Two views: the browser (Qt WebEngine, when the program is built with it) and a recording view
// without a browser, which counts the page loads and keeps every script that would have run: the
// tests use it, and the program shows it where no browser is built in.
#include <QFrame>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace drav {

class MapView {
 public:
  virtual ~MapView() = default;
  // The widget the host lays out.
  virtual QWidget *widget() = 0;
  // Shows an HTML text in the browser without a file or a URL (its own files resolve against
  // MapPageBaseUrl()). The page counts as loading from here until the browser reports the end.
  virtual void LoadHtmlToBrowser(const QString &html) = 0;
  // A page has been asked for (loading or loaded), so a host need not load it again.
  virtual bool PageShown() const = 0;
  // Runs the script in the page: at once when it has loaded, after the load while it loads.
  virtual void RunScript(const QString &script) = 0;
  // Reads the page's inputs of the given names and empties those named in `cleared`, in one step of
  // the page; `done` gets the values (an empty map while no page has loaded), always later, from
  // the event loop. The browser may still answer while it goes: a host that can go first guards
  // its callback.
  using PageInputs = QMap<QString, QString>;
  virtual void TakePageInputs(const QStringList &names, const QStringList &cleared,
                              std::function<void(const PageInputs &)> done) = 0;
  // `done` learns, later, whether the page asked for has loaded: at once when it has, when the
  // load ends while it loads (false after a failed load or the time-out), false when no page is shown.
  virtual void WhenPageReady(std::function<void(bool loaded)> done) = 0;
  // Runs the script in the loaded page and tells whether it ran without an error (false when no
  // page has loaded).
  virtual void RunScriptChecked(const QString &script, std::function<void(bool ok)> done) = 0;
};

// The scripts of one view and its page's state, shared by both views.
class MapPageScripts {
 public:
  // `run` runs a script in the loaded page; `owner` parents the time-out timer.
  MapPageScripts(QObject *owner, std::function<void(const QString &)> run);
  void setTimeoutMs(int ms) { timer_.setInterval(qMax(1, ms)); }
  int timeoutMs() const { return timer_.interval(); }

  // A load starts: the page is not ready; the time-out runs.
  void loading();
  // The load ended: on success the kept scripts run in order, else they are dropped.
  void finished(bool ok);
  void add(const QString &script);
  // `done(loaded)` once the page is ready or has failed; always from the event loop.
  void whenReady(std::function<void(bool)> done);
  bool shown() const { return state_ != State::None; }
  bool loaded() const { return state_ == State::Loaded; }
  int waiting() const { return int(waiting_.size()); }

 private:
  enum class State { None, Loading, Loaded };
  void settle(bool loaded);

  State state_ = State::None;
  QStringList waiting_;
  QList<std::function<void(bool)>> ready_;
  QObject *owner_ = nullptr;
  QTimer timer_;
  std::function<void(const QString &)> run_;
};

// The view without a browser: a plain panel that keeps what the browser would have been asked.
// With loadsAtOnce (the default) a page counts as loaded as soon as it is put in; otherwise it
// loads when finishLoad is called.
class RecordingMapView : public QFrame, public MapView {
  Q_OBJECT
 public:
  explicit RecordingMapView(QWidget *parent = nullptr, int pageTimeoutMs = 15000);

  QWidget *widget() override { return this; }
  void LoadHtmlToBrowser(const QString &html) override;
  bool PageShown() const override { return scripts_.shown(); }
  void RunScript(const QString &script) override { scripts_.add(script); }
  void TakePageInputs(const QStringList &names, const QStringList &cleared,
                      std::function<void(const PageInputs &)> done) override;
  void WhenPageReady(std::function<void(bool loaded)> done) override { scripts_.whenReady(std::move(done)); }
  // Keeps the script as RunScript does; it fails when `scriptFails` says so.
  void RunScriptChecked(const QString &script, std::function<void(bool ok)> done) override;

  bool loadsAtOnce = true;
  std::function<bool(const QString &script)> scriptFails;
  // The page's inputs as a test sets them; TakePageInputs reads and empties them as the page does.
  PageInputs pageInputs;
  void finishLoad(bool ok) { scripts_.finished(ok); }
  int loads() const { return loads_; }
  const QString &html() const { return html_; }
  // The scripts that ran, in order; clearScripts forgets them.
  const QStringList &scripts() const { return ran_; }
  void clearScripts() { ran_.clear(); }
  const MapPageScripts &pageScripts() const { return scripts_; }

 private:
  MapPageScripts scripts_;
  QStringList ran_;
  QString html_;
  int loads_ = 0;
};

enum class MapViewKind { Browser, Recording };

// The program is built with the browser.
bool MapBrowserBuilt();
// Which view CreateMapView makes: the browser when it is built, unless set otherwise (tests set
// the recording view).
void SetMapViewKind(MapViewKind kind);
MapViewKind CurrentMapViewKind();
// A new view as a child of `parent`.
MapView *CreateMapView(QWidget *parent, int pageTimeoutMs);

// What the browser needs before the application object exists (shared graphics contexts, and no
// sandbox for a program run as root). Does nothing without the browser.
void PrepareMapBrowser();

}  // namespace drav
