// The demo database of scripts/demo: the identification file of every
// package other than the monthly one, as a user gets it on the first run.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoIdentificacaoTest_ {

struct Pacote {
    int tipo;
    // The line of IDE.CSV, CR LF included.
    const char* linha;
};

// The window's run (confirmar) of each package, with only its IDE ticked.
const Pacote kPacotes[] = {
    {TdmGERA2026::tIP, "01338;11222333000181;02;02;2026;2026;2029;1;1;1.845;15042021;03062026; ;\r\n"},
    {TdmGERA2026::tAIP, "01338;11222333000181;02;02;2026;05;03062026; ;\r\n"},
    {TdmGERA2026::tDCASP, "01338;11222333000181;02;02;2;2026;03062026; ;\r\n"},
    {TdmGERA2026::tEDITAL, "01338;11222333000181;002;02;2026;03062026; ;\r\n"},
    {TdmGERA2026::tOBRA, "01338;11222333000181;002;02;2026;05;03062026; ;\r\n"},
};

class DemoIdentificacao : public ::testing::TestWithParam<Pacote> {
protected:
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        m_dm.emplace();
        TdmGERA2026& dm = *m_dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        g.comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboMES.selecionar(4);
        g.comboLRF.inserirItem(QStringLiteral("SEMESTRAL"));
        g.comboLRF.inserirItem(QStringLiteral("BIMESTRAL"));
        g.comboLRF.selecionar(0);
        g.edPasta.valor = saida.path();
        // The entity and the run's choices as the window binds them.
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
        dm.tipoDCASP = QStringLiteral("CONSOLIDADO");
        dm.nroSeqRemessaMes = QStringLiteral("1");
    }

    void Marcar(int tipo)
    {
        g.comboTIPO.selecionar(tipo);
        for (const QString& item : Perfil2026().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, TTituloLayout(item).CodigoArquivo() == QLatin1String("IDE"));
    }

    // The rows the identification file logged, "status | caption | advice".
    QStringList LogIDE()
    {
        QStringList linhas;
        TdmGERA2026& dm = *m_dm;
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            if (dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed() == QLatin1String("IDE"))
                linhas << dm.CdsLog.FieldByName(QStringLiteral("STATUS")).AsString() + QStringLiteral(" | ")
                              + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString()
                              + QStringLiteral(" | ") + dm.CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString();
        return linhas;
    }

    QByteArray IDE() const
    {
        QFile f(m_dm->PathCSV + QStringLiteral("IDE.CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2026> m_dm;
};

TEST_P(DemoIdentificacao, OneCleanRecordForTheCityHall)
{
    const Pacote p = GetParam();
    Marcar(p.tipo);
    TdmGERA2026& dm = *m_dm;
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    EXPECT_EQ(IDE(), QByteArray(p.linha));
    EXPECT_TRUE(LogIDE().isEmpty()) << LogIDE().join(QLatin1Char('\n')).toStdString();
}

std::string Nome(const ::testing::TestParamInfo<Pacote>& i)
{
    switch (i.param.tipo) {
    case TdmGERA2026::tIP: return "IP";
    case TdmGERA2026::tAIP: return "AIP";
    case TdmGERA2026::tDCASP: return "DCASP";
    case TdmGERA2026::tEDITAL: return "EDITAL";
    default: return "OBRA";
    }
}

INSTANTIATE_TEST_SUITE_P(Pacotes, DemoIdentificacao, ::testing::ValuesIn(kPacotes), Nome);

} // namespace DemoIdentificacaoTest_
