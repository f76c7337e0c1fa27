// The records of the open table as the browser grid shows them.
#include "gui/tables/record_model.h"

#include <QBrush>
#include <QColor>

#include "model/dialogs.h"
#include "tables/table_access.h"
#include "tables/table_session.h"

namespace kv40::tables::gui {
namespace {

// Shorthand that converts the table's std::string texts for Qt.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

RecordModel::RecordModel(app::Program& p, QObject* parent) : QAbstractTableModel(parent), p_(p) {}

// Takes a snapshot of the table's record order and field count between begin and end of a reset,
// so the views drop every cached index; with no table, the model is empty.
void RecordModel::Reload() {
  beginResetModel();
  const TableState& s = State(p_);
  order_ = s.table ? s.table->Order() : std::vector<int>{};
  columns_ = s.table ? s.table->FieldCount() : 0;
  endResetModel();
}

// A linear search through the order; a record that is not in the current order gives -1.
int RecordModel::RowOf(int record) const {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (order_[i] == record) return static_cast<int>(i);
  }
  return -1;
}

// Rows outside the order give record 0, which every caller here treats as no record.
int RecordModel::RecordAt(int row) const {
  if (row < 0 || row >= static_cast<int>(order_.size())) return 0;
  return order_[static_cast<std::size_t>(row)];
}

// A flat table: only the invisible root has rows, and the same rule holds for columns.
int RecordModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int RecordModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant RecordModel::data(const QModelIndex& index, int role) const {
  const TableState& s = State(p_);
  const int record = RecordAt(index.row());
  // Grid columns count from 0 and table fields from 1, hence the + 1 below.
  if (!s.table || record == 0 || index.column() >= columns_) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    return Q(s.table->StoredText(record, index.column() + 1));
  }
  if (role == Qt::ForegroundRole && s.table->StoredDeleted(record)) return QBrush(QColor(Qt::gray));
  // Numeric and float fields ('N', 'F') are right-aligned; every other type is left-aligned.
  if (role == Qt::TextAlignmentRole) {
    const char type = s.table->Field(index.column() + 1).type;
    return QVariant::fromValue(Qt::AlignVCenter |
                               (type == 'N' || type == 'F' ? Qt::AlignRight : Qt::AlignLeft));
  }
  return {};
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const TableState& s = State(p_);
  if (role != Qt::DisplayRole || !s.table) return {};
  if (orientation == Qt::Horizontal) {
    // Columns are headed by field names, and rows by record numbers: deleted record 12 shows as
    // "*12".
    return section < columns_ ? Q(s.table->Field(section + 1).name) : QVariant();
  }
  const int record = RecordAt(section);
  if (record == 0) return {};
  // Deleted records carry the dBase mark in front of their number.
  return (s.table->StoredDeleted(record) ? QString("*") : QString()) + QString::number(record);
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // editable_ is switched by SetEditable, which the browser calls on every change of mode.
  if (editable_) f |= Qt::ItemIsEditable;
  return f;
}

// Moves to the record, sets the field text and posts; the first error stops the chain, cancels the
// edit and shows which field refused the value.
bool RecordModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TableState& s = State(p_);
  const int record = RecordAt(index.row());
  if (role != Qt::EditRole || !s.table || record == 0) return false;
  DbfError e = s.table->GoRecord(record);
  if (e == DbfError::None)
    e = s.table->SetFieldText(index.column() + 1, value.toString().toStdString());
  if (e == DbfError::None) e = s.table->Post();
  if (e != DbfError::None) {
    s.table->CancelEdit();
    // which field refused what, and why; the browser stays open on the old value
    model::ShowError(p_, CellErrorText(p_, index.column() + 1, value.toString().toStdString(), e));
    return false;
  }
  // Only a successful post reports the change; a false return keeps the view on the old value.
  emit dataChanged(index, index);
  return true;
}

}  // namespace kv40::tables::gui
