#pragma once
// The work windows the main window can open, by class name. Each window is
// registered here when its subsystem joins the program; an action whose
// window is not registered tells the user so.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QWidget;

class TJanelasModulo {
public:
    // Makes a new window, unparented; the caller owns it.
    using TFabrica = std::function<QWidget*()>;

    static void Registra(const QString& classe, TFabrica fabrica);
    static void Remove(const QString& classe);
    static bool Existe(const QString& classe);
    // The registered classes, in name order.
    static QStringList Classes();
    // A new window of the class; null when it is not registered.
    static QWidget* Cria(const QString& classe);

    static QString TextoIndisponivel() { return QStringLiteral("Funcionalidade ainda não disponível neste módulo."); }

private:
    static std::map<QString, TFabrica>& fabricas();
};
