#pragma once
// Browse and edit state of a registration window's controls, and sorting of
// grids and datasets.
//
// How the controls are recognised:
//   plain edit            QLineEdit (a masked edit: one with an input mask)
//   combo box             QComboBox
//   memo                  QPlainTextEdit, QTextEdit
//   check box             QCheckBox
//   radio group           QGroupBox whose child widgets are all QRadioButtons
//   bit button            QPushButton ("BTNOK"/"BTNCANCEL": its objectName in upper case)
//   speed button          QToolButton
//   grid                  QTableView
//   date-time picker      QDateTimeEdit, QDateEdit
//   spin edit             QSpinBox
//   date and number edits the classes TEvDateEdit, TEvDBDateEdit, TEvNumEdit,
//                         TEvDBNumEdit (by class name)
//   navigator             any widget with the property "navigator" true
//   panel, group box      a widget of exactly the class QFrame, QWidget or
//                         QGroupBox (not a radio group)
// A control is data-aware when it carries the property "dataField" (the
// TEvDB... classes always are); the tag is the int property "tag" (0 when
// absent). Colours go to the palette's Base role: $E8E8E8 for a disabled
// input, the application's Base colour (the window colour of inputs) for an
// enabled one; grids take $EFEFE6 or the application's Button colour.
//
// A control is examined as a whole: the widgets a combo box, spin box, memo,
// grid, navigator, date or number edit is made of are not examined again.
#include <QString>

class QObject;
class QTableView;
class QWidget;
class TClientDataSet;
class TDataSet;

// Browse state of a window: every control below `Form`, by its kind.
void Desabilita_Campos(QWidget* Form);
// Edit state of a window.
void Habilita_Campos(QWidget* Form);
// Enables or disables the inputs inside a panel or group box (and inside the
// panels and group boxes it holds); any other control is left as it is.
void Habilita_Controles(QWidget* Container, bool Habilita);

// Widens every column of the grid that is narrower than its title, with room
// for the sort mark a title click shows; wider columns keep their width.
void Titulos_Inteiros(QTableView* Grade);

// Title-click sort of the grid's client dataset by the column's field:
// ascending first, then descending and back.
void Ordena_Grid(QObject* Sender, TDataSet* DataSource, const QString& Campo);
// Ascending/descending toggle on a field list of an open, non-empty client dataset.
void Ordena_CDS(TClientDataSet* CDS, const QString& Campos);
// The same toggle for a client dataset or a query; the cursor stays.
void Ordena_DataSet(TDataSet* DataSet, const QString& Campos);
