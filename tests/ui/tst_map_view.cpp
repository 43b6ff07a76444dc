// The map page and the views that show it: the page as shipped (its functions and read-back
// fields, the map source only over https), the scripts kept while the page loads and dropped when
// it does not come, and, when the program is built with the browser, the page loaded offscreen
// with one call run in it.
#include "platform/map_page.h"
#include "platform/mapview/map_view.h"
#include "support/test_main.h"

#include <QApplication>
#include <QtTest>

#ifdef DRAV2_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

using namespace drav;

class TstMapView : public QObject {
  Q_OBJECT

 private slots:
  void pageOffersTheCallsAndFields() {
    const QString page = MapPageHtml(QString());
    for (const char *f :
         {"RemovePOIs1",  "RemovePOIs2",  "addPOI",           "addPOI2",          "addPOI4",      "addPOI5",
          "addPOI6",      "MoveMap",      "MoveMap2",         "MoveMarker",       "DrvFocus",     "DrvMove",
          "DrvNumberSet", "Draw_Line",    "Draw_Line5",       "Map_ZoomIn",       "Map_ZoomOut",  "Map_Rotate",
          "Map_BirdView", "Map_SetLevel", "SetBuildingState", "SetMapTypeSelect", "ShowIndexMap", "HideIndexMap"})
      QVERIFY2(page.contains(QStringLiteral("function %1(").arg(QLatin1String(f))), f);
    for (const char *n :
         {"DrvNo", "OrdNo", "LocalName", "CarLocalName", "cLon", "cLat", "tLon", "tLat", "Data", "POIID"})
      QVERIFY2(page.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(n))), n);
    QVERIFY(page.contains("var MAP_SOURCE = \"\";"));
    // Only an https source gets in, as one string literal.
    QVERIFY(MapPageHtml("https://tiles.example.com/{z}/{x}/{y}.png\"")
                .contains("var MAP_SOURCE = \"https://tiles.example.com/{z}/{x}/{y}.png\\\"\";"));
    QVERIFY(MapPageHtml("http://tiles.example.com/{z}/{x}/{y}.png").contains("var MAP_SOURCE = \"\";"));
    QVERIFY(MapPageHtml("javascript:alert(1)").contains("var MAP_SOURCE = \"\";"));
  }

  // Scripts run once the page has loaded, in order; none runs without a page; a page that does not
  // come (or fails) drops what waited for it.
  void scriptsWaitForThePage() {
    RecordingMapView view(nullptr, 200);
    view.loadsAtOnce = false;
    view.RunScript("a();");
    QVERIFY(!view.PageShown());
    view.LoadHtmlToBrowser(MapPageHtml(QString()));
    QVERIFY(view.PageShown());
    view.RunScript("b();");
    view.RunScript("c();");
    QVERIFY(view.scripts().isEmpty());
    view.finishLoad(true);
    QCOMPARE(view.scripts(), QStringList({"b();", "c();"}));
    view.RunScript("d();");
    QCOMPARE(view.scripts().last(), QStringLiteral("d();"));

    view.clearScripts();
    view.LoadHtmlToBrowser(MapPageHtml(QString()));
    view.RunScript("late();");
    QTRY_VERIFY_WITH_TIMEOUT(!view.PageShown(), 2000);  // the time-out
    view.finishLoad(true);
    QVERIFY(view.scripts().isEmpty());

    view.LoadHtmlToBrowser(MapPageHtml(QString()));
    view.RunScript("x();");
    view.finishLoad(false);
    QVERIFY(view.scripts().isEmpty());
    QVERIFY(!view.PageShown());
    QCOMPARE(view.loads(), 3);
  }

#ifdef DRAV2_WEBENGINE
  // The page shipped in the program, in the browser, offscreen: a marker whose name holds a quote
  // and a backslash arrives whole, and the map centres where it is told.
  void browserRunsACall() {
    SetMapViewKind(MapViewKind::Browser);
    QWidget host;
    host.resize(437, 500);
    MapView *view = CreateMapView(&host, 30000);
    view->widget()->resize(437, 500);
    host.show();
    auto *web = qobject_cast<QWebEngineView *>(view->widget());
    QVERIFY(web);
    QSignalSpy loaded(web, &QWebEngineView::loadFinished);
    view->LoadHtmlToBrowser(MapPageHtml(QString()));
    const QString name = QStringLiteral("출발 \"A\" \\B");
    view->RunScript(MapCall(
        "addPOI", {JsNumber(37.5), JsNumber(127.03), JsText(name), JsText("flagS.png"), JsText("출발지"), JsInt(0)}));
    view->RunScript(MapCall("MoveMap", {JsNumber(37.5), JsNumber(127.03)}));
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.first().first().toBool(), true);
    QVariant answer;
    bool answered = false;
    web->page()->runJavaScript(
        "document.querySelector('.poi .label').textContent + '|' + document.getElementsByName('cLat')[0].value",
        [&](const QVariant &v) {
          answer = v;
          answered = true;
        });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    QCOMPARE(answer.toString(), name + QStringLiteral("|37.500000"));
  }

  // The browser makes its page once the view has painted; a view that stays hidden (a panel shown
  // later) still loads the page asked for, and the scripts kept for it run.
  void hiddenBrowserLoadsItsPage() {
    SetMapViewKind(MapViewKind::Browser);
    QWidget host;
    MapView *view = CreateMapView(&host, 30000);
    auto *web = qobject_cast<QWebEngineView *>(view->widget());
    QVERIFY(web);
    QSignalSpy loaded(web, &QWebEngineView::loadFinished);
    view->LoadHtmlToBrowser(MapPageHtml(QString()));
    view->RunScript(MapCall("MoveMap", {JsNumber(37.25), JsNumber(127.03)}));
    QVERIFY(view->PageShown());
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.first().first().toBool(), true);
    QVariant answer;
    bool answered = false;
    web->page()->runJavaScript("document.getElementsByName('cLat')[0].value", [&](const QVariant &v) {
      answer = v;
      answered = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    QCOMPARE(answer.toString(), QStringLiteral("37.250000"));
  }
#endif
};

namespace {

int RunMapViewTest(int argc, char *argv[]) {
  // The browser's needs come before the application object, as in the program.
  PrepareMapBrowser();
  QApplication app(argc, argv);
  TstMapView t;
  return QTest::qExec(&t, argc, argv);
}

}  // namespace

DRAV2_TEST_RUNNER(RunMapViewTest)

#include "tst_map_view.moc"
