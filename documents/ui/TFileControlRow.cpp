/*
 * Builds the controls of a listing row and turns folder values into the text they show. The
 * builder functions create each control as a child of the row, which then owns it through Qt's
 * parent rule, and listingLayout() places them in the columns of the header. The value functions
 * are independent of the controls: they return plain strings and keep no state.
 */
#include "documents/ui/TFileControlRow.h"

#include "platform/base/Exception.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

QColor TFileControlRow::greyText()
{
    return QColor(75, 75, 75);
}

QLabel* TFileControlRow::picture(QWidget* parent, const QString& objectName, const QPixmap& pixmap, int width)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setFixedWidth(width);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(pixmap);
    return l;
}

QLabel* TFileControlRow::name(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblNome"));
    // Plain text makes a name such as "<b>x</b>" appear as written instead of being rendered as
    // markup.
    l->setTextFormat(Qt::PlainText);
    // Lets a layout shrink the label below the width of its text, so a long name does not widen
    // the row. listingLayout() later replaces this with a fixed width.
    l->setMinimumWidth(1);
    return l;
}

QLabel* TFileControlRow::grey(QWidget* parent, const QString& objectName, int width)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    // A width of 0 or less leaves the label free to be sized by its layout.
    if (width > 0)
        l->setFixedWidth(width);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, greyText());
    l->setPalette(p);
    return l;
}

QToolButton* TFileControlRow::button(QWidget* parent, const QString& objectName, const QPixmap& pixmap)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setAutoRaise(true);
    b->setIcon(QIcon(pixmap));
    b->setIconSize(QSize(kButtonSide, kButtonSide));
    b->setFixedSize(kButtonSide, kButtonSide);
    b->setCursor(Qt::PointingHandCursor);
    // Clicking the button does not take the keyboard focus from the control that has it.
    b->setFocusPolicy(Qt::NoFocus);
    // An explicit hide survives the showing of the parent, so the button stays out of sight until
    // it is shown itself.
    b->setVisible(false);
    return b;
}

void TFileControlRow::listingLayout(QWidget* row, QWidget* picture, QLabel* name, QLabel* size, QLabel* date,
                                    QToolButton* edit, QToolButton* remove)
{
    // With the standard widths the columns take 30 + 315 + 100 + 80 = 525 pixels. The stretch
    // pushes the two buttons to the right edge, where they need 2 x (16 + 4) plus the margin of 4.
    // The name gets its width here; the picture, size and date must arrive with theirs already
    // set.
    row->setFixedHeight(kRowHeight);
    auto* linha = new QHBoxLayout(row);
    linha->setContentsMargins(0, 0, 4, 0);
    linha->setSpacing(0);
    name->setFixedWidth(kNameWidth);
    linha->addWidget(picture);
    linha->addWidget(name);
    linha->addWidget(size);
    linha->addWidget(date);
    linha->addStretch(1);
    // The buttons keep their room while hidden: the columns do not move.
    for (QToolButton* b : {edit, remove}) {
        QSizePolicy sp = b->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        linha->addWidget(b);
        linha->addSpacing(4);
    }
}

QString TFileControlRow::jsonText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    // Going through an integer keeps large ids free of exponents: 1234567 stays "1234567", which
    // formatting as a double would shorten to "1.23457e+06".
    if (value.isDouble())
        return QString::number(value.toInteger());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Arrays and objects end here too, as well as null and missing values.
    return QString();
}

QString TFileControlRow::dateText(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return QString();
    // A value that is not a string reads as empty here, fails both parses and raises below with
    // empty quotes in the message. An empty string raises as well; only null and missing values
    // are let through.
    const QString texto = value.toString();
    QDateTime dt = QDateTime::fromString(texto, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(texto, Qt::ISODate);
    if (!value.isString() || !dt.isValid())
        throw EConvertError(QStringLiteral("\"%1\" não é uma data válida").arg(value.isString() ? texto : QString()));
    return dateText(dt);
}

QString TFileControlRow::dateText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    // The conversion can change the day: 01:00 UTC shows as the previous day where local time is
    // three hours behind.
    return value.toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}
