#pragma once
// One tab of the settings window "기본환경설정": the groups of the settings row's fields on that
// tab (settings/logic/init_set_fields.h), each a group box of captions and controls bound to the
// row, in columns that scroll. The controls a field kind needs besides its edit (the colour
// swatch and button, the sound's file and play buttons, the area's picker button) are made here
// and reported by signals; the window fills them and adds the controls of its own to the groups.
// The groups kept as sub-tables (InitSetSubTables) sit in panels over the tab, opened by the
// buttons of the bar above the groups and closed by their "확인" or "닫기".
#include "settings/logic/init_set_fields.h"

#include <QHash>
#include <QWidget>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace drav {

class RecordBinding;

class InitSetTab : public QWidget {
  Q_OBJECT
 public:
  // Builds tab `tab`'s groups, binding each field's control to part 0 of the binding's record;
  // fields the own level may not see are left out.
  InitSetTab(int tab, int ownLevel, RecordBinding &binding, QWidget *parent = nullptr);

  // The group box of a group (nullptr when the tab has none) and its grid, to which the window adds
  // its own controls in the next free row (NextRow).
  QGroupBox *group(const QString &name) const;
  QGridLayout *grid(const QString &name) const;
  static int NextRow(QGridLayout *grid);
  // A group of the window's own controls (none of the row's fields), added after the others.
  QGridLayout *addGroup(const QString &name, QAnyStringView objectName);

  // The controls of the fields, for the window's enabling rules.
  struct Control {
    const InitSetField *field;
    QList<QWidget *> widgets;  // the edit first, then its buttons
  };
  const QVector<Control> &controls() const { return controls_; }
  // The line edit of a column on this tab (nullptr when it has none).
  QLineEdit *edit(const QString &column) const;
  // Paints the colour swatches from their columns' texts.
  void showColours();
  // Locks (read-only colour, nothing changes) or unlocks the tab.
  void setLocked(bool locked);

  // The sub-tables: the button of one pressed (opens its panel over the tab and closes the other
  // open one; a toggling button closes its open panel), whether one is open, closing them (all, or
  // those that "수정" closes).
  void pressSubTable(const QString &group);
  bool subTableOpen(const QString &group) const;
  void closeSubTables(bool onEditOnly = false);

 signals:
  void colourAsked(const InitSetField *field);
  void soundAsked(const InitSetField *field);
  void soundPlayed(const InitSetField *field);
  void areaAsked(const InitSetField *field, QWidget *near);

 private:
  void addField(const InitSetField &f, int ownLevel, RecordBinding &binding);
  void addSubTable(const InitSetSubTable &table, QGroupBox *box, QLayout *bar);

  QHash<QString, QGroupBox *> groups_;
  QHash<QString, QGridLayout *> grids_;
  QHash<QString, int> cells_;  // per group: controls placed so far
  QHash<QString, QLineEdit *> edits_;
  QHash<QString, QLabel *> swatches_;
  QVector<Control> controls_;
  QWidget *content_ = nullptr;
  QVector<QVBoxLayout *> columns_;
  QVector<int> weight_;
  QHash<QString, QFrame *> subPanels_;
};

}  // namespace drav
