// Interim stand-in, replaced by the real checker.
#include "controls/TEvCheckCNPJ.h"
#include <QLineEdit>
TEvCheckCNPJ::TEvCheckCNPJ(QObject* parent) : QObject(parent) {}
bool TEvCheckCNPJ::IsValid(const QString&) { return false; }
void TEvCheckCNPJ::setCNPJ(const QString& v) { m_cnpj = v; }
void TEvCheckCNPJ::setValid(bool) {}
void TEvCheckCNPJ::setAssociate(QLineEdit* e) { m_associate = e; }
bool TEvCheckCNPJ::eventFilter(QObject* w, QEvent* e) { return QObject::eventFilter(w, e); }
QString TEvCheckCNPJ::CalculaDV(const QString&) { return QString(); }
