#pragma once
// The demo's exercise 2024 as scripts/demo --ano 2024 makes it: the rows of
// schema/demo/2024, in name order, on the installation's year database, and
// the demo's settings.
#include "core/Configuracao.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <gtest/gtest.h>

namespace DemoAno2024 {

inline void Carrega(TestInstalacao& inst)
{
    FixturaDemo::IniDemo(inst);
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
    TFDScript script(c);
    const QDir demo(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024")));
    for (const QString& arquivo : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        script.ExecuteFile(demo.filePath(arquivo));
}

// A run of the 2024 module on the demo as the window makes it: the user's
// answers scripted, the clock on the morning of 3 June 2024 (a later step
// may move it), the window's controls recorded and, by Abre, the choices of
// May with the city hall bound as the window's lookup binds it.
struct Execucao : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2024, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2024> dm;

    // Loads the demo and opens the module on `tipo` with the files whose
    // code `marcado` accepts ticked.
    void Abre(int tipo, const std::function<bool(const QString& codigo)>& marcado)
    {
        Carrega(inst);
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2024(), tipo, saida.path());
        const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), Perfil2024().orgaoResponsavel);
        ASSERT_TRUE(e.has_value());
        dm->CodigoSicom = e->codigoSicom;
        dm->CodOrgao_Resplic = e->orgaoResplic;
        dm->CodUnid_Resplic = e->unidResplic;
        dm->tipoOrgao = QStringLiteral("02");
        Marca(tipo, marcado);
    }
    // Ticks anew the files of `tipo` whose code `marcado` accepts.
    void Marca(int tipo, const std::function<bool(const QString& codigo)>& marcado)
    {
        g.checkTXT = {};
        for (const QString& item : Perfil2024().tipos[tipo].itens)
            g.checkTXT.adicionar(item, marcado(TTituloLayout(item).CodigoArquivo()));
    }
    static bool Todos(const QString&) { return true; }

    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // What the user was told, for a failed assertion.
    std::string ditas() const { return mensagens().join(QLatin1Char('\n')).toStdString(); }
    // The file the run left in its folder, or nothing.
    QByteArray arquivo(const QString& codigo) const
    {
        QFile f(dm->PathCSV + codigo + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The planning package's UOC, AMP, DSP and REC by file name, written
    // into the run's folder: what a month's commitments are set against.
    std::map<QString, QByteArray> Plano()
    {
        std::map<QString, QByteArray> plano;
        Marca(TdmGERA2024::tIP, Todos);
        for (const char* codigo : {"UOC", "AMP", "DSP", "REC"}) {
            EXPECT_TRUE(dm->Escrever_Arquivo(TdmGERA2024::tIP, QString::fromLatin1(codigo))) << codigo;
            plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = arquivo(QString::fromLatin1(codigo));
        }
        return plano;
    }
    // The same from a run of its own, the module closed after it (the
    // months' runs open their own).
    std::map<QString, QByteArray> PlanoDeJaneiro()
    {
        Abre(TdmGERA2024::tAM, Todos);
        if (!dm)
            return {};
        dm->PathCSV = saida.path() + QStringLiteral("/PLANO/");
        EXPECT_TRUE(QDir().mkpath(dm->PathCSV));
        std::map<QString, QByteArray> plano = Plano();
        dm.reset();
        return plano;
    }
};

} // namespace DemoAno2024
