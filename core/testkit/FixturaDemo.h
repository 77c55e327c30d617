#pragma once
// The demo database of scripts/demo in a test installation, and the files a
// writer left, for the tests that run the writers on the demo.
#include "core/Configuracao.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/GoldenFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <map>
#include <stdexcept>

namespace FixturaDemo {

// The demo's settings (schema/demo/GAVRO.INI, which scripts/demo puts beside
// KWIM.INI) added to the installation's GAVRO.INI.
inline void IniDemo(TestInstalacao& inst)
{
    QFile demo(GoldenFile::SourcePath(QStringLiteral("schema/demo/GAVRO.INI")));
    QFile ini(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
    if (!demo.open(QIODevice::ReadOnly) || !ini.open(QIODevice::Append))
        throw std::runtime_error("cannot add schema/demo/GAVRO.INI to " + ini.fileName().toStdString());
    ini.write(demo.readAll());
}

// Every script of schema/demo, in name order, on the installation's year
// database, with the demo's settings.
inline void Carrega(TestInstalacao& inst)
{
    IniDemo(inst);
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
    TFDScript script(c);
    const QDir demo(GoldenFile::SourcePath(QStringLiteral("schema/demo")));
    for (const QString& arquivo : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        script.ExecuteFile(demo.filePath(arquivo));
}

// The scripts of `origem` through the rules of schema/demo/<ano>/um_ano_antes.sed
// (the same sed scripts/demo runs), each name with `nomeDe` turned into `ano`
// as the script names them, then the scripts of schema/demo/<ano>, all in
// name order, on the installation's database of `base`.
inline void ExecutaUmAnoAntes(TestInstalacao& inst, const QString& base, const QDir& origem, const QString& ano,
                              const QString& nomeDe)
{
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(base));
    TFDScript script(c);
    const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/") + ano));
    const QString regras = doAno.filePath(QStringLiteral("um_ano_antes.sed"));
    std::map<QString, QString> textos;
    for (const QString& arquivo : origem.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QProcess sed;
        sed.start(QStringLiteral("sed"), {QStringLiteral("-f"), regras, origem.filePath(arquivo)});
        if (!sed.waitForFinished(-1) || sed.exitStatus() != QProcess::NormalExit || sed.exitCode() != 0)
            throw std::runtime_error("sed " + arquivo.toStdString() + ": " + sed.readAllStandardError().toStdString());
        textos[nomeDe.isEmpty() ? arquivo : QString(arquivo).replace(nomeDe, ano)] =
            QString::fromUtf8(sed.readAllStandardOutput());
    }
    for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(doAno.filePath(arquivo));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + arquivo.toStdString());
        textos[arquivo] = QString::fromUtf8(f.readAll());
    }
    for (const auto& [arquivo, texto] : textos)
        script.ExecuteText(texto, arquivo);
}

// The exercise before the demo's, as scripts/demo --ano makes it: every
// script of schema/demo through the rules of schema/demo/<ano>/um_ano_antes.sed,
// then the scripts of schema/demo/<ano>, on the installation's year database,
// with the demo's settings.
inline void CarregaAnoAntes(TestInstalacao& inst, const QString& ano)
{
    IniDemo(inst);
    ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo"))), ano, QString());
}

// The exercise `ano` that scripts/demo makes from the next exercise's rows
// and puts beside it: a fresh database of that year in the installation
// with every script of schema/demo/<ano + 1> a year earlier (names too),
// then the scripts of schema/demo/<ano>.
inline void CarregaAnoAnteriorUmAnoAntes(TestInstalacao& inst, const QString& ano)
{
    inst.CriaBase(ano);
    const QString seguinte = QString::number(ano.toInt() + 1);
    ExecutaUmAnoAntes(inst, ano, QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/") + seguinte)), ano,
                      seguinte);
}

// The exercise `ano` of the demo as scripts/demo puts it beside a later one
// (the previous base some writers read): a fresh database of that year in
// the installation with the scripts of schema/demo/<ano>, in name order.
inline void CarregaAnoAnterior(TestInstalacao& inst, const QString& ano)
{
    inst.CriaBase(ano);
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(ano));
    TFDScript script(c);
    const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/") + ano));
    for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        script.ExecuteFile(doAno.filePath(arquivo));
}

// An exercise of the demo as scripts/demo --ano makes it: the scripts of
// schema/demo/<ano>, in name order, on the installation's year database,
// with the demo's settings.
inline void CarregaDoAno(TestInstalacao& inst, const QString& ano)
{
    IniDemo(inst);
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
    TFDScript script(c);
    const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/") + ano));
    for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        script.ExecuteFile(doAno.filePath(arquivo));
}

// The scripts of the exercise `ano` as scripts/demo makes them from the next
// exercise's folder: that exercise's (itself made so where its folder has an
// um_ano_antes.sed) a year earlier through the year's rules, names too, then
// the year's own; by name.
inline std::map<QString, QString> Textos_Do_Ano(const QString& ano)
{
    const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/") + ano));
    std::map<QString, QString> textos;
    const QString regras = doAno.filePath(QStringLiteral("um_ano_antes.sed"));
    if (QFile::exists(regras)) {
        const QString seguinte = QString::number(ano.toInt() + 1);
        for (const auto& [arquivo, texto] : Textos_Do_Ano(seguinte)) {
            QProcess sed;
            sed.start(QStringLiteral("sed"), {QStringLiteral("-f"), regras});
            sed.write(texto.toUtf8());
            sed.closeWriteChannel();
            if (!sed.waitForFinished(-1) || sed.exitStatus() != QProcess::NormalExit || sed.exitCode() != 0)
                throw std::runtime_error("sed " + arquivo.toStdString() + ": " + sed.readAllStandardError().toStdString());
            textos[QString(arquivo).replace(seguinte, ano)] = QString::fromUtf8(sed.readAllStandardOutput());
        }
    }
    for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(doAno.filePath(arquivo));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + arquivo.toStdString());
        textos[arquivo] = QString::fromUtf8(f.readAll());
    }
    return textos;
}

// An exercise of the demo as scripts/demo --ano makes it from the next
// exercise's rows (Textos_Do_Ano), on the installation's year database, with
// the demo's settings.
inline void CarregaDoAnoUmAnoAntes(TestInstalacao& inst, const QString& ano)
{
    IniDemo(inst);
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
    TFDScript script(c);
    for (const auto& [arquivo, texto] : Textos_Do_Ano(ano))
        script.ExecuteText(texto, arquivo);
}

// The court file `nome` (without ".CSV") of the folder, empty when there is none.
inline QByteArray Arquivo(const QString& pasta, const char* nome)
{
    QFile f(pasta + QString::fromLatin1(nome) + QStringLiteral(".CSV"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace FixturaDemo
