// Interim stand-in, replaced by the real checker.
#include "controls/TEvCheckCPF.h"
#include <QLineEdit>
TEvCheckCPF::TEvCheckCPF(QObject* parent) : QObject(parent) {}
bool TEvCheckCPF::IsValid(const QString&) { return false; }
void TEvCheckCPF::setCPF(const QString& v) { m_cpf = v; }
void TEvCheckCPF::setValid(bool) {}
void TEvCheckCPF::setAssociate(QLineEdit* e) { m_associate = e; }
bool TEvCheckCPF::eventFilter(QObject* w, QEvent* e) { return QObject::eventFilter(w, e); }
