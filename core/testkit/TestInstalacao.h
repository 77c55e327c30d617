#pragma once
// A suite installation in a temporary folder: KWIM.INI and GAVRO.INI in the
// program folder, year databases copied from the tests' template below the
// data folder, and (optionally) DM created on it the way the program does.
#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <vector>

class TDM;
class TFDConnection;

class TestInstalacao {
public:
    // Writes the files for exercise `ano` and creates ARQ<ano>/KWIM<ano>.FDB.
    explicit TestInstalacao(const QString& ano = QStringLiteral("2026"), bool criaDM = true);
    ~TestInstalacao();

    QString Raiz() const { return m_dir.path() + QLatin1Char('/'); }
    QString PastaPrograma() const { return Raiz() + QStringLiteral("programa/"); }
    QString PastaDados() const { return Raiz() + QStringLiteral("dados/"); }
    QString Ano() const { return m_ano; }
    QString CaminhoBase(const QString& ano) const;
    // A fresh copy of the template as the database of `ano`.
    void CriaBase(const QString& ano);

    // A fresh copy of the chart-of-accounts template as TABDEF/TCE_PCASP.FDB;
    // returns its path.
    QString CriaBasePCASP();

    // Key of section KWIM in KWIM.INI (rewrites the file).
    void DefineChave(const QString& chave, const QString& valor);
    void RemoveChave(const QString& chave);

    // Runs statements on the database of `ano` through one connection of its
    // own, closed at the end (the code under test may need the database alone):
    // rows in one transaction, each change of structure committed by itself
    // before the rows that use it.
    void Executa(const QString& ano, const QStringList& comandos);
    // One statement with the values of its :NAME parameters.
    void Executa(const QString& ano, const QString& sql, const std::vector<Variant>& valores);

    // Creates DM (deleting the one before) and returns it.
    TDM& CriaDM();
    TDM& dm();

private:
    void gravaIni();

    QTemporaryDir m_dir;
    QString m_ano;
    std::map<QString, QString> m_chaves;
};
