// What the contracts file takes from the databases of earlier years: the
// funding source of an earlier year's allocation (empty when that database
// is missing) and the responsible unit of a process homologated then.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace ContratosAnteriorTest_ {

// May of contrato_com_itens.sql with the rows of `doMes`, the databases of
// earlier years made by `antes`, and the file of one writer of it.
struct Maio {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;

    Maio(const QStringList& doMes, const std::function<void(TestInstalacao&)>& antes)
    {
        FixturaAM::Carrega(inst, QStringLiteral("base.sql"));
        FixturaAM::Carrega(inst, QStringLiteral("CONTRATOS/contrato_com_itens.sql"));
        inst.Executa(inst.Ano(), doMes);
        antes(inst);
        inst.CriaDM();
    }

    // The lines the monthly file `arquivo` is written with, without their line ends.
    QByteArrayList Linhas(const char* arquivo, const char* titulo)
    {
        TdmGERA2026 dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        dm.CodEntidade = 1;
        dm.cgcEntidade = QStringLiteral("11.222.333/0001-81");
        dm.CodigoSicom = QStringLiteral("02");
        dm.CodUnid_Resplic = QStringLiteral("02001");
        dm.mesAtu = QStringLiteral("05");
        dm.PathCSV = saida.path() + QLatin1Char('/');
        g.checkTXT.adicionar(QString::fromUtf8(titulo), true);
        dm.Iniciar_Log_Execucao();
        dm.Escrever_Arquivo(TdmGERA2026::tAM, QString::fromLatin1(arquivo));
        QFile f(dm.PathCSV + QString::fromLatin1(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << arquivo;
            return {};
        }
        QByteArrayList linhas;
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (!linha.trimmed().isEmpty())
                linhas << linha.trimmed();
        return linhas;
    }

    QByteArrayList Contratos()
    {
        return Linhas("CONTRATOS", "5.09 CONTRATOS - Contratos");
    }
};

// The process of contrato_com_itens.sql homologated on `dthom` and without
// a responsible unit of its own.
QString HomologadoEm(const QString& dthom)
{
    return QStringLiteral("UPDATE CADLIC SET UNIDADE_TCE = NULL, DTHOM = '") + dthom
           + QStringLiteral("', ANO = '") + dthom.left(4) + QStringLiteral("' WHERE PK_CADLIC = 1");
}

TEST(ContratosAnterior, AllocationOfAnEarlierYearTakesItsSourceFromThatYearsDatabase)
{
    // Allocations of 2025 (its database holds the account) and of 2023 (no database).
    Maio m({QStringLiteral("INSERT INTO CONTRATOS_DOTACAO (PK_CONTRATOS_DOTACAO, DB, CONTRATO, FICHA, ANO_FICHA, "
                           "CODLO, CFPRO, CATEC) VALUES (3, 1, '0012/26', 40, 2025, '010203', "
                           "'10.301.0002.2020', '3.3.90.30.00')"),
            QStringLiteral("INSERT INTO CONTRATOS_DOTACAO (PK_CONTRATOS_DOTACAO, DB, CONTRATO, FICHA, ANO_FICHA, "
                           "CODLO, CFPRO, CATEC) VALUES (4, 1, '0012/26', 41, 2023, '010203', "
                           "'10.301.0002.2020', '3.3.90.30.00')")},
           [](TestInstalacao& inst) {
               inst.CriaBase(QStringLiteral("2025"));
               inst.Executa(QStringLiteral("2025"),
                            {QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EXTRA, EMPRESA, CATEC, FONINDUSO, "
                                            "FONGRUPO, FONCODIGO) VALUES (40, 1, 'N', 1, '3.3.90.30.00', '1', '759', "
                                            "'000')")});
           });
    QByteArrayList dotacoes;
    for (const QByteArray& linha : m.Contratos())
        if (linha.startsWith("12;"))
            dotacoes << linha;
    // The earlier accounts are not on this year's database: no organ code.
    EXPECT_EQ(dotacoes, (QByteArrayList{"12;20260012;02;02003;15;452;0010;2015; ;339039;1501000;",
                                        "12;20260012;02;02003;10;301;0002;2020; ;339030;1600000;",
                                        "12;20260012;00;02003;10;301;0002;2020; ;339030;1759000;",
                                        "12;20260012;00;02003;10;301;0002;2020; ;339030; ;"}));
}

// The entity of an earlier year, found by its tax number (its code may be
// another), with its responsible unit `chave` and that unit's row.
QStringList EntidadeDaquelaBase(int empresa, const char* chave, const QString& unidade)
{
    QStringList sql{QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, UNID_RESPLIC) VALUES (")
                    + QString::number(empresa) + QStringLiteral(", 1, 'PREFEITURA', '11.222.333/0001-81', '")
                    + QString::fromLatin1(chave) + QStringLiteral("')"),
                    // Another entity, under the code this one has now when that year's was another.
                    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, UNID_RESPLIC) VALUES (")
                        + QString::number(empresa == 1 ? 2 : 1)
                        + QStringLiteral(", 1, 'OUTRA ENTIDADE', '99.888.777/0001-66', '09.09')")};
    if (!unidade.isEmpty())
        sql << QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('")
                   + QString::fromLatin1(chave) + QStringLiteral("', 1, ") + unidade + QLatin1Char(')');
    return sql;
}

// The process of the contract homologated in an earlier year without its
// own responsible unit: the entity's unit of that year, by its court code,
// up to five years back.
TEST(ContratosAnterior, ResponsibleUnitOfAnEarlierHomologationComesFromThatYear)
{
    struct Caso {
        const char* ano;
        int empresa;
        const char* chave;
        const char* unidade;
        const char* escrita;
    };
    for (const Caso c : {// The unit's court code.
                         Caso{"2025", 1, "02.09", "'02009', '02', '09'", "02009"},
                         // Without one, its organ, "0" and unit; the entity
                         // had another code that year.
                         Caso{"2021", 7, "02.07", "NULL, '02', '07'", "02007"},
                         // A unit that year's database does not have: the
                         // entity's value itself.
                         Caso{"2023", 1, "02005", "", "02005"},
                         // Six years back is beyond reach: the field stays empty.
                         Caso{"2020", 1, "02.08", "'02008', '02', '08'", " "}}) {
        SCOPED_TRACE(c.ano);
        const QString ano = QString::fromLatin1(c.ano);
        Maio m({HomologadoEm(ano + QStringLiteral("-12-10"))}, [&](TestInstalacao& inst) {
            inst.CriaBase(ano);
            inst.Executa(ano, EntidadeDaquelaBase(c.empresa, c.chave, QString::fromLatin1(c.unidade)));
        });
        const QByteArrayList linhas = m.Contratos();
        ASSERT_FALSE(linhas.isEmpty());
        const QByteArrayList campos = linhas.first().split(';');
        ASSERT_GT(campos.size(), 12);
        EXPECT_EQ(campos[10], QByteArray(c.escrita));
        EXPECT_EQ(campos[12], QByteArray(c.ano));
    }
}

// A commitment of May on the contract's process names the same responsible
// unit as the contract: that of the process's homologation year.
TEST(ContratosAnterior, CommitmentAndContractNameTheSameResponsibleUnit)
{
    Maio m({HomologadoEm(QStringLiteral("2025-12-10")),
            QStringLiteral("UPDATE CADLICITACAO SET NLICITACAO = 8, NUMLIC = 7 WHERE PK_CADLICITACAO = 1"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, TPEM, VADEM, DATAE, CODIF, CATEGORIA, GRUPO, "
                           "MODALIDADE, ELEMENTO, DESDOBRO, CATEC, NUMLIC, CONTRATO, PRODU) VALUES (880, 1, 31, 88, "
                           "'OR', 10000, '2026-05-15', 50, '3', '3', '90', '39', '00', '3.3.90.39.00', 8, '0012/26', "
                           "'LIMPEZA URBANA DE MAIO')")},
           [](TestInstalacao& inst) {
               inst.CriaBase(QStringLiteral("2025"));
               inst.Executa(QStringLiteral("2025"),
                            EntidadeDaquelaBase(1, "03.02", QStringLiteral("'03002', '03', '02'")));
           });
    const QByteArrayList contratos = m.Contratos();
    const QByteArrayList empenhos =
        m.Linhas("EMP", "5.15 EMP - Detalhamento dos Empenhos do Mês");
    ASSERT_FALSE(contratos.isEmpty());
    ASSERT_FALSE(empenhos.isEmpty());
    const QByteArrayList contrato = contratos.first().split(';');
    const QByteArrayList empenho = empenhos.first().split(';');
    ASSERT_GT(contrato.size(), 10);
    ASSERT_GT(empenho.size(), 31);
    // The commitment is that of the contract, on its process of origin 2.
    EXPECT_EQ(empenho[19], QByteArray("12"));
    EXPECT_EQ(empenho[29], QByteArray("02"));
    EXPECT_EQ(contrato[10], QByteArray("03002"));
    EXPECT_EQ(empenho[31], QByteArray("03002"));
}

} // namespace ContratosAnteriorTest_
