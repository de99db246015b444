#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// A read-only table of texts with a header row, for rows that are computed
// elsewhere and only shown.
class TextTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void setRows(const QStringList& header, QVector<QStringList> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QStringList header_;
  QVector<QStringList> rows_;
};

class QTableView;

// The selected cells of a table as text: the rows of the selection's bounding
// box, one line each, cells separated by tabs (empty where not selected).
QString SelectedCellsText(const QTableView& table);

// Ctrl+C and a context menu "Копировать" put the selected cells on the
// clipboard.
void MakeTableCopyable(QTableView* table);
