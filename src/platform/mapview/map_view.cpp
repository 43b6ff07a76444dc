/*
 * Keeps scripts and callbacks in step with a map page that loads asynchronously, supplies the view
 * that needs no browser, and picks which view to create. A load goes through loading() and then
 * finished() or the time-out; the state in between decides whether add() runs, queues or drops a
 * script. Callbacks are posted to the event loop, so a caller is never re-entered from its own
 * request.
 */
#include "platform/mapview/map_view.h"

#include <QLabel>
#include <QVBoxLayout>

#ifdef DRAV2_WEBENGINE
#include "platform/mapview/web_engine_map_view.h"

#include <unistd.h>
#include <QCoreApplication>
#endif

namespace drav {

MapPageScripts::MapPageScripts(QObject *owner, std::function<void(const QString &)> run)
    : owner_(owner), run_(std::move(run)) {
  // The timer is a member as well as a child of the owner. Both views hold this object as a
  // member, so it is destroyed and leaves the child list before the view deletes its children.
  timer_.setParent(owner);
  timer_.setSingleShot(true);
  timer_.setInterval(15000);
  QObject::connect(&timer_, &QTimer::timeout, owner, [this] {
    // The page did not come: what waited for it is dropped, and nothing more waits.
    if (state_ == State::Loading) {
      waiting_.clear();
      state_ = State::None;
      settle(false);
    }
  });
}

void MapPageScripts::whenReady(std::function<void(bool)> done) {
  switch (state_) {
    case State::Loading: ready_ << std::move(done); break;
    case State::Loaded:
    case State::None:
      // The state is captured now, not when the callback runs, so a load started in between does
      // not change the answer. With owner_ as context, the callback is discarded if the view goes
      // first.
      QTimer::singleShot(0, owner_, [done = std::move(done), loaded = state_ == State::Loaded] { done(loaded); });
      break;
  }
}

void MapPageScripts::settle(bool loaded) {
  // The list is emptied before posting, so each callback is answered once and later ones wait for
  // the next load.
  for (auto &done : std::exchange(ready_, {}))
    QTimer::singleShot(0, owner_, [done = std::move(done), loaded] { done(loaded); });
}

void MapPageScripts::loading() {
  state_ = State::Loading;
  // Starting again while a page still loads restarts the full time-out and keeps the scripts
  // already waiting.
  timer_.start();
}

void MapPageScripts::finished(bool ok) {
  timer_.stop();
  // Taken out before any script runs, so the loop works on its own list; on failure these scripts
  // are simply discarded.
  const QStringList kept = std::exchange(waiting_, {});
  if (!ok) {
    state_ = State::None;
    settle(false);
    return;
  }
  // Set before the kept scripts run, so a script added from within one of them runs directly
  // instead of joining a queue nobody empties.
  state_ = State::Loaded;
  for (const QString &s : kept) run_(s);
  settle(true);
}

void MapPageScripts::add(const QString &script) {
  switch (state_) {
    case State::Loaded: run_(script); break;
    case State::Loading: waiting_ << script; break;
    case State::None: break;
  }
}

RecordingMapView::RecordingMapView(QWidget *parent, int pageTimeoutMs)
    : QFrame(parent), scripts_(this, [this](const QString &s) { ran_ << s; }) {
  setObjectName(QStringLiteral("RecordingMapView"));
  scripts_.setTimeoutMs(pageTimeoutMs);
  setFrameShape(QFrame::StyledPanel);
  setStyleSheet(QStringLiteral("QFrame#RecordingMapView { background: rgb(238, 241, 243); }"));
  auto *box = new QVBoxLayout(this);
  auto *note = new QLabel(QStringLiteral("지도 브라우저 없음"), this);
  note->setAlignment(Qt::AlignCenter);
  note->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
  box->addWidget(note);
}

void RecordingMapView::LoadHtmlToBrowser(const QString &html) {
  ++loads_;
  html_ = html;
  scripts_.loading();
  // An empty text counts as a failed load, which is also what MapPageHtml gives when its resource
  // cannot be opened.
  if (loadsAtOnce) scripts_.finished(!html.isEmpty());
}

void RecordingMapView::TakePageInputs(const QStringList &names, const QStringList &cleared,
                                      std::function<void(const PageInputs &)> done) {
  PageInputs values;
  if (scripts_.loaded()) {
    for (const QString &n : names) values.insert(n, pageInputs.value(n));
    for (const QString &n : cleared)
      if (pageInputs.contains(n)) pageInputs[n].clear();
  }
  QTimer::singleShot(0, this, [done = std::move(done), values] { done(values); });
}

void RecordingMapView::RunScriptChecked(const QString &script, std::function<void(bool ok)> done) {
  bool ok = false;
  if (scripts_.loaded()) {
    // Recorded directly rather than through add(): a checked script is not queued during a load,
    // it answers false at once.
    ran_ << script;
    ok = !(scriptFails && scriptFails(script));
  }
  QTimer::singleShot(0, this, [done = std::move(done), ok] { done(ok); });
}

namespace {

MapViewKind &kindSetting() {
  static MapViewKind kind = MapBrowserBuilt() ? MapViewKind::Browser : MapViewKind::Recording;
  return kind;
}

}  // namespace

bool MapBrowserBuilt() {
#ifdef DRAV2_WEBENGINE
  return true;
#else
  return false;
#endif
}

// Asking for the browser in a program built without it gives the recording view, so
// CurrentMapViewKind() names what is really created.
void SetMapViewKind(MapViewKind kind) { kindSetting() = MapBrowserBuilt() ? kind : MapViewKind::Recording; }
MapViewKind CurrentMapViewKind() { return kindSetting(); }

MapView *CreateMapView(QWidget *parent, int pageTimeoutMs) {
#ifdef DRAV2_WEBENGINE
  if (kindSetting() == MapViewKind::Browser) return new WebEngineMapView(parent, pageTimeoutMs);
#endif
  return new RecordingMapView(parent, pageTimeoutMs);
}

void PrepareMapBrowser() {
#ifdef DRAV2_WEBENGINE
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The browser's sandbox refuses to start for the root user.
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

}  // namespace drav
