#pragma once
// The title a writer names its court file by: item number, file code, a dash
// and a description ("5.15 EMP - Detalhamento dos Empenhos do Mês"). It is
// split at every blank, tab and "-", a run of them counting as one; an en
// dash "–" is an ordinary character.
#include <QString>
#include <QStringList>
#include <QStringView>

class TTituloLayout {
public:
    explicit TTituloLayout(const QString& titulo);

    // The tokens, in order, none empty.
    const QStringList& Partes() const { return m_partes; }
    // The first token, the item number of the file check list ("5.15"); empty for a blank title.
    QString Item() const;
    // The second token without blanks, the file code ("EMP"); empty when there is none.
    QString CodigoArquivo() const;

    static QStringList Separar(QStringView titulo);
    // An item of the check list the law vetoed ("... (VETADO)"): never written.
    static bool Vetado(const QString& titulo);

private:
    QStringList m_partes;
};
