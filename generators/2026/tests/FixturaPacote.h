#pragma once
// A writer's run of a package case: the municipality of fixtures/AM/base.sql
// plus the case's rows (fixtures/<package>/<file>/<case>.sql), the 2026 data
// module prepared as the run prepares it, with a fixed clock and version and
// every file of the package ticked, and the log rows as text.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

namespace FixturaPacote {

inline const char* Pacote(int tipo)
{
    switch (tipo) {
    case TdmGERA2026::tIP: return "IP";
    case TdmGERA2026::tAIP: return "AIP";
    case TdmGERA2026::tAM: return "AM";
    case TdmGERA2026::tBALANCETE: return "BALANCETE";
    case TdmGERA2026::tDCASP: return "DCASP";
    case TdmGERA2026::tEDITAL: return "EDITAL";
    case TdmGERA2026::tOBRA: return "OBRA";
    case TdmGERA2026::tBASICO: return "BASICO";
    default: return "?";
    }
}

// The generation type of a packages' folder name (-1: none).
inline int Tipo(const char* pacote)
{
    for (int t = TdmGERA2026::tIP; t <= TdmGERA2026::tBASICO; ++t)
        if (QLatin1String(Pacote(t)) == QLatin1String(pacote))
            return t;
    return -1;
}

// The log rows of a run as text, one a line: status, file, line, caption,
// description, advice.
inline QByteArray Texto_Log(TdmGERA2026& dm)
{
    return ExecucaoAno::Texto_Log(dm);
}

struct Caso {
    int tipo;
    const char* arquivo;
    const char* caso;
    const char* mes = "01";
    // The city hall (1) or the chamber (2) of base.sql.
    int entidade = 1;
    // Rows of the 2025 database, which is created only for such a case
    // (a file of the case's folder).
    const char* anterior = nullptr;
    const char* tipoOrgao = "02";
    // The basic-registration sequence of the run.
    const char* sequencia = "";
    // The client base the session switches to; -1 leaves it as it opens.
    int base = -1;
    // Changes to the run's state that the case is about.
    void (*ajuste)(TdmGERA2026&) = nullptr;
};

// The 2026 data module on the session's DM, with the recorder as its window,
// prepared as the run prepares it for the case's month of `exercicio`,
// writing below `saida` (ending in "/"), every file of the package ticked
// and its log started; on `perfil` when given, the year's profile else.
inline std::unique_ptr<TdmGERA2026> Modulo(TelaGravador& g, const Caso& c, const QString& exercicio,
                                           const QString& saida, const TPerfilAno* perfil = nullptr)
{
    auto dm = perfil ? std::make_unique<TdmGERA2026>(*perfil) : std::make_unique<TdmGERA2026>();
    dm->tela = g.tela();
    dm->iniciaForm();
    dm->CodEntidade = c.entidade;
    dm->FazPrefeitura = c.entidade == 1;
    dm->cgcEntidade = QStringLiteral("11.222.333/0001-81");
    dm->CgcENT = QStringLiteral("11222333000181");
    dm->CodMunENT = QStringLiteral("01338");
    dm->codMunicipio = dm->CodMunENT;
    dm->CodigoSicom = QStringLiteral("02");
    dm->tipoOrgao = QString::fromLatin1(c.tipoOrgao);
    dm->AnoAtu = exercicio;
    dm->mesAtu = QString::fromLatin1(c.mes);
    dm->DataINI = QStringLiteral("01.") + dm->mesAtu + QLatin1Char('.') + exercicio;
    dm->DataFIM = QString::number(TdmGERA2026::Ultimo_Dia_Mes(dm->DataINI)) + dm->DataINI.mid(2);
    dm->nroSeqRemessaCadBas = QString::fromLatin1(c.sequencia);
    // Today as the run keeps it, and no half-yearly fiscal reports.
    dm->DataATU = Relogio::hoje().toString(QStringLiteral("ddMMyyyy"));
    dm->OpcaoSemestral = 2;
    // The procurement notices: submission 1 of production, as the run sets it.
    dm->nroSeqRemessaMes = QStringLiteral("1");
    dm->FAmbienteEdital = QStringLiteral("PRODUCAO");
    dm->FUsarControleNovoEdital = true;
    dm->FProcLicAnuladoLista = std::make_unique<QStringList>();
    dm->linkEdital = QStringLiteral("https://abadia.mg.gov.br/licitacoes");
    dm->PathDOCS = saida + QStringLiteral("DOCUMENTOS_EDITAL/");
    QDir().mkpath(dm->PathDOCS);
    if (c.ajuste)
        c.ajuste(*dm);
    dm->PathCSV = saida;
    // Every file of the package ticked, with the titles the window lists.
    for (const QString& item : Perfil2026().tipos[size_t(c.tipo)].itens)
        g.checkTXT.adicionar(item, true);
    dm->Iniciar_Log_Execucao();
    return dm;
}

struct Execucao {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    // The case's rows, then `depois` on them (the writer's own statements,
    // a column dropped); a case without file folder is a file of the
    // package's folder.
    void Prepara(const Caso& c, const QStringList& depois = {})
    {
        using FixturaAM::Carrega;
        const QString pacote = QString::fromLatin1(Pacote(c.tipo));
        const QString pasta = *c.arquivo ? QString::fromLatin1(c.arquivo) + QLatin1Char('/') : QString();
        Carrega(inst, QStringLiteral("base.sql"));
        Carrega(inst, pasta + QString::fromLatin1(c.caso) + QStringLiteral(".sql"), QString(), pacote);
        if (!depois.isEmpty())
            inst.Executa(inst.Ano(), depois);
        if (c.anterior) {
            inst.CriaBase(QStringLiteral("2025"));
            Carrega(inst, pasta + QString::fromLatin1(c.anterior), QStringLiteral("2025"), pacote);
        }
        inst.CriaDM();
        if (c.base >= 0) {
            DM->CadCli->refreshConnection(c.base);
            ASSERT_EQ(DM->CadCli->DB(), c.base);
        }
        dm = Modulo(g, c, inst.Ano(), saida.path() + QLatin1Char('/'));
    }

    QByteArray Log() { return Texto_Log(*dm); }

    // The file the run wrote, and its log, against the case's golden files.
    void ConfereGolden(const Caso& c, const QString& arquivo)
    {
        const QString golden = Golden(c);
        EXPECT_GOLDEN(dm->PathCSV + arquivo + QStringLiteral(".CSV"), golden + QStringLiteral(".CSV"));
        EXPECT_TRUE(GoldenFile::CompareBytes(Log(), golden + QStringLiteral(".log")));
    }

    // golden/<package>/<file>/<case> under the source tree, without extension.
    static QString Golden(const Caso& c)
    {
        return GoldenFile::SourcePath(QStringLiteral("generators/2026/tests/golden/") + QString::fromLatin1(Pacote(c.tipo))
                                      + QLatin1Char('/') + QString::fromLatin1(c.arquivo) + QLatin1Char('/')
                                      + QString::fromLatin1(c.caso));
    }
};

} // namespace FixturaPacote
