#pragma once
// A walk's case table of two years on one month: each year's own writer runs
// on the fixtures of one of them, and each leaves the lines its year's field
// table gives for that month (the fixture year's golden file, the other's
// with what its path changes in it).
#include "generators/anos/tests/Anos.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExecucaoPeca.h"
#include "core/testkit/FixturaSQL.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace DoisAnos {

inline const TAnoTeste& Ano(const char* ano)
{
    const TAnoTeste* a = Anos::Ano(QString::fromLatin1(ano));
    EXPECT_TRUE(a) << ano;
    return *a;
}

// The case's golden lines of the fixture year, without their line ends.
inline QStringList Golden(const char* ano, const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(Ano(ano), caso) + QStringLiteral(".CSV"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return ExecucaoPeca::Linhas(f.readAll());
}

inline QByteArrayList Log_Golden(const char* ano, const TCasoMes& caso)
{
    QFile f(ExecucaoAno::Golden(Ano(ano), caso) + QStringLiteral(".log"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return ExecucaoAno::Linhas(f.readAll());
}

// The lines with field `campo` (from 0) of the records of type `registro`
// set to `valor`.
inline QStringList Campo(QStringList linhas, const char* registro, int campo, const QString& valor)
{
    bool mudou = false;
    for (QString& l : linhas) {
        QStringList campos = l.split(QLatin1Char(';'));
        if (campos.value(0) != QLatin1String(registro) || campo >= campos.size())
            continue;
        mudou = mudou || campos[campo] != valor;
        campos[campo] = valor;
        l = campos.join(QLatin1Char(';'));
    }
    EXPECT_TRUE(mudou) << registro << " " << campo;
    return linhas;
}

// A month of a year that keeps no release of purchases, every process
// released, on the case's rows of the monthly package.
inline ExecucaoAno::TPreparo Compras_Liberadas(const char* arquivo, const char* caso)
{
    return [=](TestInstalacao& inst, const QString& fixturas) {
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"),
                            QString::fromLatin1(arquivo) + QLatin1Char('/') + QString::fromLatin1(caso)
                                + QStringLiteral(".sql"));
        inst.Executa(inst.Ano(), QStringList{QStringLiteral("UPDATE CADLIC SET LIBERACOMPRA = 'S'")});
    };
}

// The entity's procurement body and unit as the golden months of the
// monthly package's procurement files bind them.
inline void Orgao_Licitacao(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("04");
    dm.CodUnid_Resplic = QStringLiteral("04001");
}

// The lines without field `campo` (from 0) of the records of type
// `registro`: a field only the running year's table has.
inline QStringList Sem_Campo(QStringList linhas, const char* registro, int campo)
{
    for (QString& l : linhas) {
        QStringList campos = l.split(QLatin1Char(';'));
        if (campos.value(0) == QLatin1String(registro) && campo < campos.size()) {
            campos.removeAt(campo);
            l = campos.join(QLatin1Char(';'));
        }
    }
    return linhas;
}

// The lines without the records of type `registro`.
inline QStringList Sem_Registro(QStringList linhas, const char* registro)
{
    linhas.removeIf([&](const QString& l) { return l.split(QLatin1Char(';')).value(0) == QLatin1String(registro); });
    return linhas;
}

// The log rows without the documents' (the documents' own piece asks them).
inline QByteArrayList Sem_Documentos(QByteArrayList linhas)
{
    linhas.removeIf([](const QByteArray& l) { return l.contains("| (DOCUMENTO) "); });
    return linhas;
}

struct Caso {
    const char* nome;
    // The year whose writer runs, and the year of the fixtures.
    const char* ano;
    const char* fixtura;
    TCasoMes mes;
    QStringList linhas;
    // The whole log, or rows it must and must not hold.
    std::optional<QByteArrayList> log;
    QByteArrayList com{}, sem{};
    ExecucaoAno::TPreparo preparo = {};
    ExecucaoAno::TJanela janela = {};
    const char* pacote = nullptr;
    // What of the running year's lines the case compares (all by default).
    std::function<QStringList(QStringList)> compara = {};
    // What of its log rows the case compares (all by default).
    std::function<QByteArrayList(QByteArrayList)> comparaLog = {};
};

inline void Confere(const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s =
            ExecucaoAno::Executa(Ano(c.ano), Ano(c.fixtura), c.mes, c.preparo, c.pacote, c.janela);
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        EXPECT_EQ(c.compara ? c.compara(linhas) : linhas, c.linhas);
        const QByteArrayList todo = ExecucaoAno::Linhas(s.log);
        const QByteArrayList log = c.comparaLog ? c.comparaLog(todo) : todo;
        if (c.log)
            EXPECT_EQ(log, *c.log);
        for (const QByteArray& linha : c.com)
            EXPECT_TRUE(log.contains(linha)) << linha.toStdString();
        for (const QByteArray& linha : c.sem)
            EXPECT_FALSE(log.contains(linha)) << linha.toStdString();
    }
}

} // namespace DoisAnos
