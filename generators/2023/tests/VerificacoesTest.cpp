// The 2023 forms of the checks: the processes' check warns of a ratified
// process without its notice's publication and probes the works' table
// definitions only; the product, contract and process checks repair
// nothing; the apportionment check writes one row with the year's texts.
#include "generators/2023/TdmGera2023.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Verificacoes2023Test_ {

const QString kComum = QStringLiteral("Foram identificados Lançamentos ou Alterações Indevidas!");

// A run of entity 1 for May 2023 with the procurement opening's file open at
// line 1, so that the rows are filed under it.
struct Verificacoes2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGera2023> dm;

    void Inicia(const QStringList& linhas)
    {
        QStringList c{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER, EST, HABITANTES, EMPRESA) "
                                     "VALUES (1, 1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2023', 'MG', 7000, 1)")};
        c << linhas;
        inst.Executa(inst.Ano(), c);
        inst.CriaDM();
        dm = std::make_unique<TdmGera2023>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->mesAtu = QStringLiteral("05");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        const QString arquivo = QStringLiteral("5.12 ABERLIC - Abertura da Licitação");
        g.checkTXT.adicionar(arquivo, true);
        dm->Iniciar_Log_Execucao();
        ASSERT_TRUE(dm->Abrir_Arquivo(arquivo));
    }
    // Status | file | line | heading | description | advice, in log order.
    QStringList Log()
    {
        QStringList linhas;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            QStringList campos;
            for (const char* n : {"STATUS", "ARQUIVO", "REGISTRO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                campos << dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString();
            linhas << campos.join(QStringLiteral(" | "));
        }
        return linhas;
    }
    static QString Linha(const char* status, const QString& titulo, const QString& descricao, const QString& resolver)
    {
        return QString::fromLatin1(status) + QStringLiteral(" | ABERLIC | 1 | ") + titulo + QStringLiteral(" | ")
               + descricao + QStringLiteral(" | ") + resolver;
    }
    QString Texto(const QString& sql)
    {
        const Variant v = DM->Conexao.ExecSQLScalar(sql);
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
};

// Ratified in May, of the exercise, of a court class other than "1" and
// without a notice's publication: warned, in the entity's and process's
// order; a publication not of the notice does not count. The processes'
// court class is left as it is, and of the table definitions only the
// works' are probed.
TEST_F(Verificacoes2023, ProcessRatifiedWithoutItsNoticePublication)
{
    const char* ins = "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, NUMERO, ANO, PROCLIC, LICIT, COMP, DTHOM, "
                      "EXECUCAO_OBRA) VALUES ";
    QStringList dados;
    for (const char* v : {
             "(12, 12, 1, '000012', '2023', '000012/23', 'PREGÃO', '3', '2023-05-10', '3')",
             "(10, 10, 1, '000010', '2023', '000010/23', 'PREGÃO', '3', '2023-05-31', '2')",
             // Its notice published: not warned.
             "(11, 11, 1, '000011', '2023', '000011/23', 'PREGÃO', '3', '2023-05-10', '2')",
             // Class "1", none, or blank; ratified in April; of 2022; of entity 2; not closed; not ratified.
             "(13, 13, 1, '000013', '2023', '000013/23', 'PREGÃO', '3', '2023-05-10', '1')",
             "(14, 14, 1, '000014', '2023', '000014/23', 'PREGÃO', '3', '2023-05-10', NULL)",
             "(15, 15, 1, '000015', '2023', '000015/23', 'PREGÃO', '3', '2023-05-10', ' ')",
             "(16, 16, 1, '000016', '2023', '000016/23', 'PREGÃO', '3', '2023-04-28', '2')",
             "(17, 17, 1, '000017', '2022', '000017/22', 'PREGÃO', '3', '2023-05-10', '2')",
             "(18, 18, 2, '000018', '2023', '000018/23', 'PREGÃO', '3', '2023-05-10', '2')",
             "(19, 19, 1, '000019', '2023', '000019/23', 'PREGÃO', '2', '2023-05-10', '2')",
             "(20, 20, 1, '000020', '2023', '000020/23', 'DISPENSA', '3', NULL, '2')",
         })
        dados << QString::fromLatin1(ins) + QString::fromUtf8(v);
    dados << QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, NUMLIC, CODPUBL, EDITAL) VALUES (1, 11, 1, 'S')")
          << QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, NUMLIC, CODPUBL, EDITAL) VALUES (2, 12, 1, 'N')")
          // A database whose table definitions lag behind in both columns.
          << QStringLiteral("ALTER TABLE CADOBRA DROP LOTELIC") << QStringLiteral("ALTER TABLE CADLIC DROP ORGAORESPLIC_TCE");
    Inicia(dados);
    dm->Verificar_Processo_Licitatorio();
    const QString titulo = QStringLiteral("Processo Licitatório não será gerada!");
    const QString descricao = QStringLiteral("Não foram encontrado dados da publicação do edital!");
    EXPECT_EQ(Log(), QStringList({Linha("ADVERTENCIA", titulo, descricao,
                                        QStringLiteral("Informar publicação do edital -  Entidade: 1 - Proc. Licit.: "
                                                       "000010/23 - PREGÃO")),
                                  Linha("ADVERTENCIA", titulo, descricao,
                                        QStringLiteral("Informar publicação do edital -  Entidade: 1 - Proc. Licit.: "
                                                       "000012/23 - PREGÃO")),
                                  Linha("ADVERTENCIA", QStringLiteral("Atualizar as Definições de Tabela (TABDEF)!"),
                                        QStringLiteral("TABDEF desatualizado"),
                                        QStringLiteral("Atualizar as Definições de Tabela (TABDEF). script mínimo: "
                                                       "19562  "))}));
    EXPECT_EQ(dm->QtdErros, 0);
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(NUMLIC || '=' || COALESCE(EXECUCAO_OBRA, '<null>'), ' ') FROM "
                                   "(SELECT NUMLIC, EXECUCAO_OBRA FROM CADLIC WHERE NUMLIC IN (10, 20) ORDER BY NUMLIC)")),
                     QStringLiteral("10=2 20=2"));
}

// The process's code, number and year out of the pattern, as every year.
TEST_F(Verificacoes2023, ProcessCodesOutOfThePattern)
{
    Inicia({QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, NUMERO, ANO, PROCLIC, LICIT) VALUES "
                           "(1, 1, 1, '12', '23', '12/23', 'CONVITE')")});
    dm->Verificar_Processo_Licitatorio();
    const QString cauda = QStringLiteral("Entidade: 1 - Proc. Licit.: 12/23 - CONVITE");
    EXPECT_EQ(Log(),
              QStringList({Linha("ERRO", QStringLiteral("Processo Licitatório fora do padrão do sistema!"), kComum,
                                 QStringLiteral("Verificar a formatação do Proc. Licit. -  ") + cauda),
                           Linha("ERRO", QStringLiteral("Número do Processo Licitatório fora do padrão do sistema!"),
                                 kComum, QStringLiteral("Verificar a formatação do nº do Proc. Licit. -  ") + cauda),
                           Linha("ERRO", QStringLiteral("Ano do Processo Licitatório fora do padrão do sistema!"),
                                 kComum, QStringLiteral("Verificar a formatação do ano do Proc. Licit. -  ") + cauda)}));
}

// Only the products' codes: a contract item without its product is no row,
// a unit's court code of four characters is left as it is.
TEST_F(Verificacoes2023, ProductCodesOnly)
{
    Inicia({QStringLiteral("INSERT INTO CADGRUPO (GRUPO, NOMEGRUPO) VALUES ('001', 'EXPEDIENTE')"),
            QStringLiteral("INSERT INTO CADSUBGR (GRUPO, SUBGRUPO, NOMESUBGRUPO) VALUES ('001', '001', 'ESCRITA')"),
            QStringLiteral("INSERT INTO CADEST (CADPRO, GRUPO, SUBGRUPO, DISC1) VALUES ('001.001.001', '001', '001', "
                           "'CANETA')"),
            QStringLiteral("INSERT INTO CADEST (CADPRO, GRUPO, SUBGRUPO, DISC1) VALUES ('1.001.001', '001', '001', "
                           "'LÁPIS “Nº 2”')"),
            QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, ANO) VALUES (1, 1, '0002/23', 2023)"),
            QStringLiteral("INSERT INTO CONTRATOSITEMLICIT (PK_CONTRATOSITEMLICIT, CONTRATO, CADPRO, DESCR) VALUES "
                           "(1, '0002/23', '009.009.008', 'TONER')"),
            QStringLiteral("INSERT INTO CADUNIMEDIDA (CODIGO, DESCR, SIGLA_TCE) VALUES (1, 'UNIDADE', '5678')")});
    dm->Verificar_Codigo_Produto();
    EXPECT_EQ(Log(), QStringList({Linha("ERRO", QStringLiteral("Código do Produto fora do padrão do sistema!"), kComum,
                                        QStringLiteral("Verificar a formatação do Código do Produto no COMPRAS!  Cod. "
                                                       "Produto: 1.001.001 - Descrição: LÁPIS “Nº 2”"))}));
    EXPECT_EQ(Texto(QStringLiteral("SELECT SIGLA_TCE FROM CADUNIMEDIDA")), QStringLiteral("5678"));
}

// The contract's code, its amendment's and its endorsement's terms, in
// this order; the amended items' and persons' links are left as they are.
TEST_F(Verificacoes2023, ContractCodesAndTermsWithoutRepairs)
{
    Inicia({QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, ANO) VALUES (1, 1, '0012/23', 2023)"),
            QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, ANO) VALUES (2, 1, '12/23', 2023)"),
            QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CODIGO, CONTRATO, "
                           "TERMO, DTLAN) VALUES (1, 1, 7, '0012/23', '1/23', '2023-03-01')"),
            QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, FK_CONTRATOS, CODIGO, CONTRATO, "
                           "TERMO, DTLAN) VALUES (2, 1, 8, '0012/23', '00002/23', '2023-03-02')"),
            QStringLiteral("INSERT INTO CONTRATOSAPOSTILAMENTO (PK_CONTRATOSAPOSTILAMENTO, FK_CONTRATOS, CONTRATO, "
                           "TERMO, DTLAN) VALUES (1, 1, '0012/23', '2/2023', '2023-04-01')"),
            QStringLiteral("INSERT INTO CONTRATOS_ITENSADIT (PK_CONTRATOS_ITENSADIT, FK_CONTRATOSADITAMENTO, CODADIT, "
                           "CONTRATO, TERMO) VALUES (1, NULL, -1, '0012/23', '00002/23')"),
            QStringLiteral("INSERT INTO CPFCONTRATOS (PK_CPFCONTRATOS, FK_CONTRATOS, CONTRATO) VALUES (1, NULL, "
                           "'0012/23')")});
    dm->Verificar_Codigo_Contrato();
    EXPECT_EQ(Log(),
              QStringList({Linha("ERRO", QStringLiteral("Código do Contrato fora do padrão do sistema!"), kComum,
                                 QStringLiteral(" Verificar a formatação do contrato -  Entidade: 1 - Contrato: 12/23 - "
                                                "Ano Contrato: 2023")),
                           Linha("ERRO", QStringLiteral("Termo de Aditivo de Contrato fora do padrão do sistema!"),
                                 kComum,
                                 QStringLiteral("Verificar a formatação do Termo de Contrato -  Entidade: 1 - Contrato: "
                                                "0012/23 - Termo Contrato: 1/23")),
                           Linha("ERRO", QStringLiteral("Termo de Apostilamento de Contrato fora do padrão do sistema!"),
                                 kComum,
                                 QStringLiteral("Verificar a formatação do Termo de Apostilamento do Contrato -  "
                                                "Entidade: 1 - Contrato: 0012/23 - Termo de Apostilamento de Contrato: "
                                                "2/2023"))}));
    EXPECT_EQ(Texto(QStringLiteral("SELECT CODADIT FROM CONTRATOS_ITENSADIT")), QStringLiteral("-1"));
    EXPECT_EQ(Texto(QStringLiteral("SELECT FK_CONTRATOS FROM CPFCONTRATOS")), QStringLiteral("<null>"));
}

// One row with the year's texts: for an order paid up to May without
// apportionment (entity 1), else for one whose apportionment does not add
// up to its amount and discount (entity 3); none when every order of the
// entity agrees or is of no account (entity 4). Each entity's call on a
// line of its own.
TEST_F(Verificacoes2023, ApportionmentOfThePaymentsInOneRow)
{
    const QString paga = QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, DESCO) VALUES ");
    const QString rateio = QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, ORDPG, DTLAN, VALOR) VALUES ");
    Inicia({paga + QStringLiteral("(1, 11, 1, 'S', '2023-04-10', 100, 0)"),
            paga + QStringLiteral("(2, 12, 1, 'S', '2023-05-31', 100, 0)"),
            paga + QStringLiteral("(3, 13, 3, 'S', '2023-05-02', 100, 5)"),
            rateio + QStringLiteral("(1, 3, '2023-05-02', 100)"),
            paga + QStringLiteral("(4, 14, 4, 'S', '2023-05-02', 100, 5)"),
            rateio + QStringLiteral("(2, 4, '2023-05-02', 105)"),
            // Paid in June, or not of the accounts.
            paga + QStringLiteral("(5, 15, 4, 'S', '2023-06-01', 100, 0)"),
            paga + QStringLiteral("(7, 17, 4, 'N', '2023-05-01', 100, 0)")});
    for (const int entidade : {1, 3, 4}) {
        dm->CodEntidade = entidade;
        dm->SeqLINHA = entidade;
        dm->Verificar_Rateio_Pagamento();
    }
    QStringList esperado;
    for (const char* linha : {"1", "3"})
        esperado << QStringLiteral("ERRO | ABERLIC | %1 | DETALHAMENTOS NÃO SERÃO GERADOS! | EFETUAR RATEIO DE "
                                   "PAGAMENTO! | MÓDULO CONTAS >> CONTA CORRENTE >> ORDEM DE PAGAMENTO >> EFETUAR "
                                   "RATEIO DOS CHEQUES P/ OS EMPENHOS. Se persistir, ver meses anteriores.")
                        .arg(QString::fromLatin1(linha));
    EXPECT_EQ(Log(), esperado);
}

} // namespace Verificacoes2023Test_
