#pragma once
// What the REST file browser's rows share: their controls, the column
// widths of the listing (as the window's column header) and the reading of
// the folder object's values.
#include <QJsonValue>
#include <QPixmap>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace TFileControlRow {

constexpr int kRowHeight = 30;
constexpr int kPictureWidth = 30;
constexpr int kNameWidth = 315;
constexpr int kSizeWidth = 100;
constexpr int kDateWidth = 80;
constexpr int kButtonSide = 16;
// Grey 4934475 (RGB 75, 75, 75).
QColor greyText();

QLabel* picture(QWidget* parent, const QString& objectName, const QPixmap& pixmap, int width = kPictureWidth);
// The name label ("lblNome"), plain text.
QLabel* name(QWidget* parent);
// A grey label of fixed width.
QLabel* grey(QWidget* parent, const QString& objectName, int width);
// A 16-pixel picture button, hidden.
QToolButton* button(QWidget* parent, const QString& objectName, const QPixmap& pixmap);
// One line as the column header: picture, name, size, date, pencil, cross.
void listingLayout(QWidget* row, QWidget* picture, QLabel* name, QLabel* size, QLabel* date, QToolButton* edit,
                   QToolButton* remove);

// A text as it is, a number as its integer digits, null or missing as "".
QString jsonText(const QJsonValue& value);
// "dd/mm/yyyy" of an ISO 8601 text, in local time; "" for null or missing.
// Raises EConvertError on a text that is no date.
QString dateText(const QJsonValue& value);
QString dateText(const QDateTime& value);

} // namespace TFileControlRow
