/*
 * A read-only table model of strings, with helpers to copy a table view's selection as
 * tab-separated text. setRows replaces the header and all rows in one reset, and the header's
 * length fixes the column count. MakeTableCopyable ties SelectedCellsText to the copy shortcut and
 * the context menu.
 */
#include "app/text_table_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <utility>

void TextTableModel::setRows(const QStringList& header, QVector<QStringList> rows) {
  beginResetModel();
  header_ = header;
  rows_ = std::move(rows);
  endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) {
    return {};
  }
  // QStringList::value gives an empty string past a short row's end, so a row may have fewer cells
  // than the header.
  return rows_[index.row()].value(index.column());
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) {
    return {};
  }
  if (orientation == Qt::Horizontal) {
    return header_.value(section);
  }
  // The vertical header numbers rows from 1.
  return section + 1;
}

QString SelectedCellsText(const QTableView& table) {
  const QModelIndexList selected = table.selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    return {};
  }
  int top = selected.front().row(), bottom = top;
  int left = selected.front().column(), right = left;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  // The selection is copied as its bounding rectangle. Selecting cells (1,1) and (3,2) gives three
  // lines of two fields each, with empty fields for cells not selected.
  QVector<QStringList> cells(bottom - top + 1, QStringList(right - left + 1, QString()));
  for (const QModelIndex& index : selected) {
    cells[index.row() - top][index.column() - left] = index.data().toString();
  }
  QString text;
  for (const QStringList& row : cells) {
    text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

void MakeTableCopyable(QTableView* table) {
  auto* copy = new QAction(QStringLiteral("Копировать"), table);
  copy->setShortcut(QKeySequence::Copy);
  // Active while the table or a child such as its viewport has the focus, so the window's other
  // widgets keep their own Ctrl+C.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(copy, &QAction::triggered, table,
                   [table] { QApplication::clipboard()->setText(SelectedCellsText(*table)); });
  table->addAction(copy);
  table->setContextMenuPolicy(Qt::ActionsContextMenu);
}
