// The login window and every window the program registers, opened as the logged-in operator would
// open it: no caption it shows (window titles, labels, buttons, group boxes, tab texts, list items of
// its choice boxes, its menus' items and the header texts of its grids, those of its pop-up panels
// included) is a column name, and none is
// English but for the English captions the system has always shown and the usual abbreviations and
// units.
#include "core/app_context.h"
#include "core/clock.h"
#include "core/openers/order_panels.h"
#include "core/openers/people.h"
#include "core/openers/settings.h"
#include "core/ui/window_registry.h"
#include "platform/mapview/map_view.h"
#include "shell/logic/shell_context.h"
#include "shell/main/main_window.h"
#include "shell/messenger/chat_link.h"
#include "shell/messenger/chat_windows.h"
#include "shell/startup.h"
#include "support/login_as.h"
#include "support/scripted_prompts.h"
#include "support/test_db.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace drav;
using namespace drav::test;

namespace {

// The English captions the system has always shown (numbers in them read as "#").
const QSet<QString> kEnglishCaptions = {
    // the main window and its board
    "DRAV System 오더접수", "Menu", "Off", "CID Off", "MSG On", "MSG Off", "신용차액 NEW 적용", "RUN", "Yes", "No",
    "No.", "Refresh", "ID./No./성명", "No./기사명", "# Page", "# Bytes", "# Byte", "Drv No.", "DrvNo", "Type",
    "Rec count / #", "OK", "Cancel", "NO", "YES", "확인(OK)", "cnt #", "count #", "전체 Off", "GPSLon", "GPSLat",
    // the login window
    "User ID", "PassWord", "Password", "Password(재입력)", "Last Update #.#.#.#",
    // the registers
    "Memo", "e-Mail", "E-Mail", "Grp", "Cd", "Work Group", "자사only", "신한카드No", "기사No", "ADD", "DEL",
    "Export to MS-EXCEL", "그룹Cd", "cnt : #", "CARD 관련",
    // menus
    "싸인(Sign)보기", "수정(Edit)", "삭제(Delete)",
    // the overseas shipment form
    "Marks and numbers of PKGS", "Description of goods", "Qty", "Units", "Unit-price", "Amount",
    // the call log
    "S/N", "COM", "COMS", "Ch.", "Total / #",
    // the fee tables and their bulk generation
    "cnt:#", "Load", "Count : #", "Error : #",
    // the card approval list
    "결재사Com",
    // the member-company administration
    "e-mail", "Fax.", "count : #", "ONOFF", "SMARTRO",
    // the dispatch information's gauge column
    "Graph",
    // the settlement group list's popup
    "다시 읽기 (Refresh)"};

// Abbreviations and units that stand in Korean captions; single letters (marks such as "X", group
// letters) are allowed as well.
const QSet<QString> kEnglishWords = {
    "ID", "PW", "HP", "PDA", "SMS", "CID", "CIT", "CTI", "DNIS", "GPS", "IP", "FAX", "VIP", "DC", "KMC", "LGU", "Tel",
    "EXCEL", "Excel", "Km", "kg", "Kg", "Byte", "VAT", "EIN", "URL",
    // the company settings' own captions (loyalty points, the group's rebate)
    "OK", "Rebate",
    // the member-company administration's partner platform and card key
    "KM", "Key",
    // carriers and currencies of the overseas shipment
    "ADC", "Fedex", "DHL", "EMS", "UPS", "USD", "EUR", "GBP", "CNY", "JPY", "SGD", "HKD", "THB", "PHP"};

void addCaption(QStringList &out, const QString &where, const QString &text) {
  const QString t = text.trimmed();
  if (!t.isEmpty()) out << where + QStringLiteral(": ") + t;
}

// The header texts a grid shows: the columns not hidden.
void addHeaders(QStringList &out, const QString &where, const QAbstractItemView *view) {
  const QAbstractItemModel *model = view->model();
  if (!model) return;
  const QHeaderView *header = nullptr;
  if (const auto *table = qobject_cast<const QTableView *>(view)) header = table->horizontalHeader();
  if (const auto *tree = qobject_cast<const QTreeView *>(view)) {
    if (tree->isHeaderHidden()) return;
    header = tree->header();
  }
  if (!header || header->isHidden()) return;
  for (int c = 0; c < model->columnCount(); ++c)
    if (!header->isSectionHidden(c)) addCaption(out, where, model->headerData(c, Qt::Horizontal).toString());
}

// Every caption of a window and of the panels it holds, shown or still hidden.
QStringList CaptionsOf(const QWidget *window, const QString &name) {
  QStringList out;
  addCaption(out, name + QStringLiteral(" title"), window->windowTitle());
  QList<const QWidget *> widgets = window->findChildren<const QWidget *>();
  widgets.prepend(window);
  for (const QWidget *w : std::as_const(widgets)) {
    const QString where = name + QLatin1Char('/') + w->objectName();
    if (w != window && w->isWindow()) addCaption(out, where + QStringLiteral(" title"), w->windowTitle());
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
      addCaption(out, where, label->text());
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
      addCaption(out, where, button->text());
    } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
      addCaption(out, where, group->title());
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
      for (int i = 0; i < tabs->count(); ++i) addCaption(out, where, tabs->tabText(i));
    } else if (const auto *box = qobject_cast<const QComboBox *>(w)) {
      if (!box->isEditable())
        for (int i = 0; i < box->count(); ++i) addCaption(out, where, box->itemText(i));
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
      addHeaders(out, where, view);
    }
    for (const QAction *action : w->actions()) addCaption(out, where, action->text());
  }
  return out;
}

// A caption that names a column, or is English beyond the allowed captions and words. The
// operator's own ID, which titles show, is data.
QString Fault(const QString &entry, const QString &userId) {
  static const QRegularExpression column(QStringLiteral("(^|[^A-Za-z0-9_])[fF]_[A-Za-z0-9_]+"));
  static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
  static const QRegularExpression digits(QStringLiteral("[0-9]+"));
  QString text = entry.mid(entry.indexOf(QStringLiteral(": ")) + 2);
  if (column.match(text).hasMatch()) return QStringLiteral("column name");
  if (kEnglishCaptions.contains(QString(text).replace(digits, QStringLiteral("#")))) return {};
  text.replace(userId, QString());
  for (auto m = word.globalMatch(text); m.hasNext();) {
    const QString w = m.next().captured();
    if (w.size() > 1 && !kEnglishWords.contains(w)) return QStringLiteral("English \"%1\"").arg(w);
  }
  return {};
}

// What the windows that need one are opened with, as their callers open them.
WindowArgs ArgsFor(const QString &name, TestDatabase &tdb, ChatLink &chat) {
  if (name == kDriverInOutClass) return DriverInOutDay{Clock::today(), 0};
  if (name == kOverseasShipmentClass) return tdb.scalar(QStringLiteral("SELECT MIN(f_no) FROM q_process_h")).toInt();
  if (name == kCustConfirmClass) return 0;
  if (name == kDnisSetClass || name == kInitSetClass) return App().ComInfoList.value(0);
  if (name == kRoadAddressClass) {
    RoadAddressRequest request;
    request.target = QLatin1Char('B');
    return request;
  }
  if (name == kChatContactsClass || name == kChatWindowClass) return &chat;
  return {};
}

// The widget an opened window or frame shows.
QWidget *WidgetOf(QObject *opened) {
  if (auto *w = qobject_cast<QWidget *>(opened)) return w;
  if (auto *frame = dynamic_cast<PlacedFrame *>(opened)) return frame->panel();
  if (auto *frame = dynamic_cast<DatePresetFrameApi *>(opened)) return frame->panel();
  return nullptr;
}

}  // namespace

class TstWindowCaptions : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() { SetMapViewKind(MapViewKind::Recording); }
  void init() { App().reset(); }

  // What the check counts as a fault: a column name anywhere in a caption, an English word outside
  // the allowed captions, abbreviations and units; numbers in an allowed caption and the operator's
  // own ID are no fault.
  void faultRules_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fault");
    QTest::newRow("column") << "f_icom_no"
                            << "column name";
    QTest::newRow("column in text") << "회사(f_com_nm)"
                                    << "column name";
    QTest::newRow("English") << "Save"
                             << "English \"Save\"";
    QTest::newRow("English beside Korean") << "기사 Memo 보기"
                                           << "English \"Memo\"";
    QTest::newRow("allowed with a number") << "Rec count / 125"
                                           << "";
    QTest::newRow("abbreviation and unit") << "SMS 반경1Km"
                                           << "";
    QTest::newRow("single letters") << "A 그룹 3D X"
                                    << "";
    QTest::newRow("own ID") << "본사 [bgadmin-이번개]"
                            << "";
    QTest::newRow("Korean") << "대기오더현황"
                            << "";
  }
  void faultRules() {
    QFETCH(QString, caption);
    QFETCH(QString, fault);
    QCOMPARE(Fault(QStringLiteral("w/x: ") + caption, QStringLiteral("bgadmin")), fault);
  }

  void noColumnNamesNorEnglish() {
    PromptGuard prompts;
    prompts->defaultAnswer = PromptAnswer::Cancel;
    TestDatabase tdb;
    Program program;
    QVERIFY(StartWiredProgram(tdb, dir_.path(), program));
    Tfrm_DRAV2_m_main &main = *program.mainWindow;
    // The login window, as the main window shows it before anyone logged in.
    QStringList captions;
    main.show();
    QCoreApplication::processEvents();
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto login = std::find_if(tops.cbegin(), tops.cend(),
                                    [](const QWidget *w) { return w->inherits("drav::Tfrm_DRAV2_m_AUTH"); });
    QVERIFY(login != tops.cend());
    captions << CaptionsOf(*login, QStringLiteral("login"));
    QCOMPARE(LoginAsDemoAdmin(program, true), LoginOutcome::LoggedIn);

    captions << CaptionsOf(&main, QStringLiteral("main"));
    QVector<TChatUserList> chatUsers;
    ChatLink chat(&main, chatUsers);
    // A window that runs modally is read and closed from the event loop it runs.
    QString current;
    QStringList notOpened;
    QTimer modal;
    modal.setInterval(20);
    connect(&modal, &QTimer::timeout, this, [&] {
      if (QWidget *w = QApplication::activeModalWidget()) {
        captions << CaptionsOf(w, current);
        notOpened.removeAll(current);
        w->close();
      }
    });
    modal.start();
    for (const QString &name : RegisteredWindows()) {
      if (IsStandInWindow(name)) continue;
      current = name;
      notOpened << name;
      QPointer<QObject> window = OpenWindow(name, &main, ArgsFor(name, tdb, chat));
      QCoreApplication::processEvents();
      if (QWidget *w = window ? WidgetOf(window) : nullptr) {
        notOpened.removeAll(name);
        captions << CaptionsOf(w, name);
      }
    }
    modal.stop();
    QVERIFY2(notOpened.isEmpty(), qPrintable(QStringLiteral("not opened: ") + notOpened.join(QLatin1Char(' '))));

    QStringList faults;
    for (const QString &entry : std::as_const(captions))
      if (const QString f = Fault(entry, QStringLiteral("bgadmin")); !f.isEmpty())
        faults << entry + QStringLiteral("  <- ") + f;
    faults.removeDuplicates();
    for (const QString &f : std::as_const(faults)) qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 captions (listed above)").arg(faults.size())));
    main.close();
    Shell().LoggedIn = false;
  }
};

DRAV2_TEST_MAIN(TstWindowCaptions)
#include "tst_window_captions.moc"
