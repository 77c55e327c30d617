// The first four files of the monthly package against their golden files:
// the base month of fixtures/AM/base.sql plus each case's rows, the writer
// run with a fixed clock and version, the file compared byte for byte and
// the log rows as text beside it.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "core/FuncoesTexto.h"

#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace AMGoldenTest_ {

using FixturaAM::Carrega;

// Relative to the source tree, with the closing slash because the file's name is appended
// directly. Below it each file has a folder holding a .CSV and a .log per case.
const char* const kGolden = "generators/2026/tests/golden/AM/";

// The rows of kCasos fill this by position and leave the tail to the defaults, so a new field
// belongs at the end. One put in the middle would shift the values of the rows that reach past it.
struct Caso {
    // One name for four things: the writer that is run, the folder of the case's SQL, the folder
    // of its golden files and the CSV produced.
    const char* arquivo;
    // Names the SQL file and both golden files, all without extension, and is part of the test's
    // name, so it must be unique within its file and use only letters, digits and underscores.
    const char* caso;
    // Two digits, since it is pasted into the period's dates.
    const char* mes;
    // The width commitment numbers are padded to, and the box that keeps
    // procurement numbers out of the commitments.
    int tamanhoEmp = 0;
    bool semLicitacao = false;
    // The client base the session switches to; -1 leaves it as it opens.
    int base = -1;
    // The city hall (1) or the chamber (2) of base.sql.
    int entidade = 1;
    // The bank accounts' listing beside the file (December).
    bool listagem = false;
    // Rows of the 2025 database, which is created only for such a case.
    const char* anterior = nullptr;
    // Not derived from entidade: the DCLRF case of the chamber passes entity 2 together with "01",
    // while the LAO one passes entity 2 and keeps this default.
    const char* tipoOrgao = "02";
    // The width liquidation numbers are padded to.
    int tamanhoLiq = 0;
};

// Prepares one installation, screen and data module per case. The order of the members matters:
// they are destroyed from last to first, so dm goes before the screen, the folder, the clock and
// the database it works with.
struct ArquivosAM : ::testing::TestWithParam<Caso> {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    // Every case runs at this same moment, whatever its month, so a date or time taken from the
    // clock does not change the golden files.
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    // Deleted with its contents when the test ends. Each case has its own, so a file found there
    // was written by that case.
    QTemporaryDir saida;
    // Held by pointer because it can only be built in SetUp, once the rows are loaded and the
    // global DM exists.
    std::unique_ptr<TdmGERA2026> dm;

    // The steps depend on their order: the settings and rows first, then the global DM, then the
    // client base, and last the generator with its fields. A failed ASSERT here makes the test
    // body be skipped.
    void SetUp() override
    {
        // Opened for appending so that what the installation already wrote in the file is kept.
        QFile ini(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[GERADOR]\r\nCNPJ_Fornecedor_Software=00.111.222/0001-33\r\n");
        // Closed at once so that the text is on disk before anything reads the settings.
        ini.close();
        // The common month goes in first because the case's script builds on its rows.
        Carrega(inst, QStringLiteral("base.sql"));
        const Caso c = GetParam();
        // For the case duas_fichas of EMP this is EMP/duas_fichas.sql.
        Carrega(inst, QString::fromLatin1(c.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.caso)
                          + QStringLiteral(".sql"));
        if (c.anterior) {
            // The 2025 database has to exist before rows are loaded into it. Unlike caso, anterior
            // already carries its .sql extension.
            inst.CriaBase(QStringLiteral("2025"));
            Carrega(inst, QString::fromLatin1(c.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.anterior),
                    QStringLiteral("2025"));
        }
        inst.CriaDM();
        if (c.base >= 0) {
            // The session opens on its own base and is switched only when the case names one. The
            // check after it stops the case here if the switch did not take, instead of comparing
            // a file written from another base.
            DM->CadCli->refreshConnection(c.base);
            ASSERT_EQ(DM->CadCli->DB(), c.base);
        }
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        // Called after tela is set and before the fields below, which then hold the case's values
        // and not those of the form's start.
        dm->iniciaForm();
        dm->CodEntidade = c.entidade;
        // Follows entidade, so it is true for entity 1 only: the chamber and the pension fund run
        // with it false.
        dm->FazPrefeitura = c.entidade == 1;
        dm->cgcEntidade = QStringLiteral("11.222.333/0001-81");
        dm->CodMunENT = QStringLiteral("01338");
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QString::fromLatin1(c.tipoOrgao);
        dm->mesAtu = QString::fromLatin1(c.mes);
        // The period as the run sets it.
        dm->DataINI = QStringLiteral("01.") + dm->mesAtu + QStringLiteral(".2026");
        // The last day replaces the '01' of DataINI: for May, 31 and '.05.2026' make '31.05.2026',
        // and for February 28 and '.02.2026' make '28.02.2026'.
        dm->DataFIM = QString::number(TdmGERA2026::Ultimo_Dia_Mes(dm->DataINI)) + dm->DataINI.mid(2);
        dm->tamanhoEmp = c.tamanhoEmp;
        dm->tamanhoLiq = c.tamanhoLiq;
        g.chLicitacao.estado = c.semLicitacao;
        // Ends in a slash because file names are appended to it directly.
        dm->PathCSV = saida.path() + QLatin1Char('/');
        // Every file of the package ticked, with the titles the window lists.
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
            g.checkTXT.adicionar(item, true);
        // Comes last, with the whole run already described, and before any writer can log a row.
        dm->Iniciar_Log_Execucao();
    }

    // The log rows as text: status, file, line, caption, description, advice.
    QByteArray Log() { return FixturaPacote::Texto_Log(*dm); }
};

// The names the test accepts. A case for a file that is not here fails before anything is written,
// so a new writer needs its entry as well as its rows in kCasos.
const char* const kEscritores[] = {
    "IDE",
    "ORGAO",
    "CONSOR",
    "PAREC",
    "CONTRATOS",
    "EMP",
    "ANL",
    "REC",
    "ARC",
    "LAO",
    "AOC",
    "CTB",
    "CONV",
    "CONCIBANC",
    "CAIXA",
    "CUTE",
    "RSP",
    "IDERP",
    "LQD",
    "ALQ",
    "OBELAC",
    "AOB",
    "OPS",
    "AOP",
    "PROC",
    "PARPPS",
    "DCLRF",
    "CRONEM",
    "METAREAL",
    "CONGE",
    "TCE",
    "DIPR",
    "CONSID",
    "EXT",
    "AEX",
    "NTF",
    "CVC",
};

// Runs one writer for the case and compares the CSV and then the log with the golden files. For
// CTB it also checks whether the listing of accounts is there.
TEST_P(ArquivosAM, FileAndLogAsTheCourtReceivesThem)
{
    const Caso c = GetParam();
    const QString arquivo = QString::fromLatin1(c.arquivo);
    const auto escritor = std::find_if(std::begin(kEscritores), std::end(kEscritores),
                                       [&](const char* e) { return arquivo == QLatin1String(e); });
    // FAIL also leaves the test, so an unknown name never reaches Escrever_Arquivo.
    if (escritor == std::end(kEscritores))
        FAIL() << "no writer for " << c.arquivo;
    // Expected to succeed for the cases without data too: their CSV is compared like the others.
    ASSERT_TRUE(dm->Escrever_Arquivo(TdmGERA2026::tAM, arquivo));
    const QString golden = GoldenFile::SourcePath(QString::fromLatin1(kGolden) + arquivo + QLatin1Char('/')
                                                  + QString::fromLatin1(c.caso));
    // An EXPECT, not an ASSERT, so that a difference in the CSV still lets the log be compared and
    // one run shows both.
    EXPECT_GOLDEN(dm->PathCSV + arquivo + QStringLiteral(".CSV"), golden + QStringLiteral(".CSV"));
    // Any change in the wording, order or number of the log rows counts as a difference.
    EXPECT_TRUE(GoldenFile::CompareBytes(Log(), golden + QStringLiteral(".log")));
    if (arquivo == QLatin1String("CTB")) {
        QFile pdf(dm->PathCSV + QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_2026.pdf"));
        // Checks both directions: the listing must exist in the case marked for it and must be
        // absent from every other CTB case, such as dezembro_sem_conta.
        ASSERT_EQ(pdf.exists(), c.listagem);
        if (c.listagem) {
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            // Only the PDF signature is compared, so a change in the listing's contents is not
            // noticed here.
            EXPECT_TRUE(pdf.read(5) == "%PDF-");
        }
    }
}

// After the month the values are tamanhoEmp, semLicitacao, base, entidade, listagem, anterior,
// tipoOrgao and tamanhoLiq. The OPS case pagamentos thus pads commitments to 6 and liquidations to
// 4, keeps the session's base, runs entity 1 with body type "02" and has neither listing nor 2025
// rows. To reach a late field, the ones before it are written out with their defaults.
const Caso kCasos[] = {
    {"IDE", "dois_cadcli", "05"},
    {"IDE", "sem_cnpj_prefeitura", "05"},
    {"ORGAO", "vigencia_fora_do_exercicio", "05"},
    {"ORGAO", "sem_responsavel", "05"},
    {"ORGAO", "sem_assessoria", "05"},
    {"ORGAO", "sem_telefone", "05"},
    {"ORGAO", "assessoria_estrangeira", "05"},
    {"ORGAO", "assessoria_sem_documento", "05"},
    {"ORGAO", "outra_base", "05", 0, false, 1},
    {"CONSOR", "mes_nao_dezembro", "05"},
    {"CONSOR", "dezembro", "12"},
    {"CONSOR", "sem_consorcio", "05"},
    {"CONSOR", "outra_base", "05", 0, false, 1},
    {"CONSOR", "dezembro_outra_base", "12", 0, false, 1},
    {"PAREC", "reducao", "05"},
    {"PAREC", "duas_deducoes", "05"},
    {"PAREC", "codigo_receita_fora_do_padrao", "05"},
    {"CONTRATOS", "contrato_com_itens", "05"},
    {"CONTRATOS", "estrangeiro", "05"},
    {"CONTRATOS", "termos", "05"},
    {"CONTRATOS", "obra_pequena_compra", "05"},
    {"CONTRATOS", "origens", "05"},
    {"CONTRATOS", "tipoco_nulo", "05"},
    {"EMP", "duas_fichas", "05", 6},
    {"EMP", "licitacao_e_convenio", "05"},
    {"EMP", "so_reforco", "05"},
    {"EMP", "outra_base", "05", 0, false, 1},
    {"EMP", "descricao_outra_base", "05", 6, false, 1},
    {"EMP", "contrato_sem_tipo", "05"},
    {"EMP", "dispensa_carona", "05"},
    {"EMP", "sem_credor", "05"},
    {"EMP", "sem_numero_licitacao", "05", 0, true},
    {"EMP", "homologacao_anterior", "05", 0, false, -1, 1, false, "homologacao_anterior_2025.sql"},
    {"EMP", "rpps_e_vinculos_tardios", "05", 0, false, -1, 1, false, nullptr, "05"},
    {"EMP", "limites_do_mes", "05"},
    {"ANL", "anulacao_parcial", "05", 6},
    {"ANL", "duas_anulacoes", "05"},
    {"ANL", "outra_base", "05", 0, false, 1},
    {"ANL", "sem_anulacao", "05"},
    {"ANL", "limites_do_mes", "05"},
    {"REC", "receita_e_deducao", "05"},
    {"REC", "deducao_sem_codigo", "05"},
    {"REC", "duas_deducoes", "05"},
    {"REC", "documentos_obrigatorios", "05"},
    {"REC", "sem_receita", "05"},
    {"REC", "outra_base", "05", 0, false, 1},
    {"ARC", "estorno_e_deducao", "05"},
    {"ARC", "duas_deducoes", "05"},
    {"ARC", "repasse_sem_exercicio", "05"},
    {"ARC", "sem_estorno", "05"},
    {"LAO", "leis_do_mes", "05"},
    {"LAO", "lei_sem_numero", "05"},
    {"LAO", "camara", "05", 0, false, -1, 2},
    {"AOC", "suplementacao", "05"},
    {"AOC", "fontes_justificativa_curta", "05"},
    {"AOC", "operacao_credito_sem_contrato", "05"},
    // A reopened credit's origin is the surplus in record 13 as in its
    // credit added, which is sent under it.
    {"AOC", "credito_reaberto", "05"},
    {"AOC", "sem_decreto", "05"},
    {"AOC", "incorporada_com_receita", "05"},
    {"AOC", "incorporada_so_duodecimo", "05"},
    {"AOC", "camara", "05", 0, false, -1, 2},
    {"CONCIBANC", "pendencias", "05"},
    {"CONCIBANC", "sem_conta_bancaria", "05"},
    {"CAIXA", "movimentos", "05"},
    {"CAIXA", "sem_caixa", "05"},
    {"CAIXA", "caixa_zerada", "05"},
    {"CAIXA", "janeiro", "01"},
    {"CAIXA", "conta_outra_base", "05", 0, false, 1},
    {"CAIXA", "detalhe_sem_fonte", "05"},
    {"CAIXA", "duas_naturezas", "05"},
    {"CUTE", "maio", "05"},
    {"CTB", "sem_conta", "05"},
    {"CTB", "abertura_e_movimentos", "05"},
    {"CTB", "janeiro", "01"},
    {"CTB", "agente_arrecadador", "05"},
    {"CTB", "agente_duas_fontes", "05"},
    {"CTB", "alteradas_encerradas", "05"},
    {"CTB", "alteradas_sem_saldo", "05"},
    {"CTB", "deducao_e_caixa", "05"},
    {"CTB", "partes_separadas", "05"},
    {"CTB", "quatro_duas_fontes", "05"},
    {"CTB", "detalhe_sem_fonte", "05"},
    {"CTB", "dezembro", "12", 0, false, -1, 1, true},
    {"CTB", "dezembro_sem_conta", "12"},
    // One credit order with a line on each of two accounts, only the first
    // an inter-body transfer: "12" on the first account alone.
    {"CTB", "ordem_em_duas_contas", "05"},
    {"CONV", "maio", "05"},
    {"CONV", "dezembro", "12"},
    {"CONV", "sem_convenio", "05"},
    {"CONV", "sem_dados", "05"},
    {"CONV", "termo_curto", "05"},
    {"RSP", "janeiro", "01", 0, false, 1},
    {"RSP", "janeiro_sem_restos", "01"},
    {"RSP", "janeiro_base_nao_gravada", "01", 0, false, 1},
    {"RSP", "cancelamentos", "05"},
    {"RSP", "cancelamento_fora_da_tabela", "05"},
    {"IDERP", "dezembro", "12", 6},
    {"IDERP", "maio", "05"},
    {"IDERP", "sem_documento", "12"},
    {"IDERP", "sem_documento_camara", "12", 0, false, -1, 1, false, nullptr, "01"},
    {"LQD", "liquidacoes_do_mes", "05"},
    {"LQD", "responsavel_por_periodo", "05", 6, false, -1, 1, false, nullptr, "02", 6},
    {"LQD", "sem_liquidacao", "05"},
    {"LQD", "resto_sem_base", "05", 0, false, 1},
    {"LQD", "limites_do_mes", "05"},
    {"ALQ", "anulacoes_do_mes", "05"},
    {"ALQ", "adiantamento_devolvido", "05", 6, false, -1, 1, false, nullptr, "02", 6},
    {"ALQ", "sem_anulacao", "05"},
    {"ALQ", "limites_do_mes", "05"},
    {"OBELAC", "sempre_vazio", "05"},
    {"AOB", "sempre_vazio", "05"},
    {"OPS", "pagamentos", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"OPS", "sem_pagamento", "05"},
    {"OPS", "documentos_e_conferencias", "05"},
    {"OPS", "credor_com_cpf", "05"},
    {"OPS", "conta_sem_fonte", "05"},
    {"OPS", "ordem_sem_documento", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"OPS", "outra_base", "05", 6, false, 1, 1, false, nullptr, "02", 4},
    {"OPS", "conta_outra_base", "05", 6, false, 1, 1, false, nullptr, "02", 4},
    // Withholdings of the orders dated 1 and 31 May (written), 30 April, 1
    // June and May 2025 (not), each order paid by cheque in May.
    {"OPS", "retencoes_limites_do_mes", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"AOP", "anulacoes", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"AOP", "sem_anulacao", "05"},
    {"AOP", "devolucao_e_divergencia", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"AOP", "outra_base", "05", 6, false, 1, 1, false, nullptr, "02", 4},
    {"AOP", "conta_outra_base", "05", 6, false, 1, 1, false, nullptr, "02", 4},
    {"AOP", "restos", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"AOP", "justificativa_tipografica", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"AOP", "limites_do_mes", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    // INSS reversed through discount rows of 1 and 31 May (written), 30
    // April, 1 June and May 2025 (not), each annulment by cheque in May.
    {"AOP", "retencoes_limites_do_mes", "05", 6, false, -1, 1, false, nullptr, "02", 4},
    {"PROC", "dezembro", "12", 0, false, 1},
    {"PROC", "mes_nao_dezembro", "11"},
    {"PROC", "dezembro_sem_operacao", "12"},
    {"PARPPS", "dezembro", "12", 0, false, 1, 3, false, nullptr, "05"},
    {"PARPPS", "novembro", "11", 0, false, -1, 3, false, nullptr, "05"},
    {"PARPPS", "prefeitura", "12"},
    {"DCLRF", "fevereiro", "02"},
    {"DCLRF", "dezembro", "12"},
    {"DCLRF", "marco", "03"},
    {"DCLRF", "sem_dados_do_mes", "05"},
    {"DCLRF", "camara", "02", 0, false, -1, 2, false, nullptr, "01"},
    {"DCLRF", "outro_orgao", "02", 0, false, -1, 1, false, nullptr, "03"},
    {"CRONEM", "maio", "05"},
    {"CRONEM", "todos_omitidos", "05"},
    {"CRONEM", "sem_orcamento", "05"},
    {"METAREAL", "dezembro", "12"},
    {"CONGE", "maio", "05", 0, false, -1, 1, false, "maio_2025.sql"},
    {"CONGE", "sem_base_anterior", "05"},
    {"CONGE", "sem_convenio", "05"},
    {"CONGE", "outra_base", "05", 0, false, 1, 1, false, "outra_base_2025.sql"},
    {"TCE", "maio", "05"},
    // The pension fund is entity 3 of its cases.
    {"DIPR", "maio", "05", 0, false, -1, 3, false, nullptr, "05"},
    {"DIPR", "julho", "07", 0, false, -1, 3, false, nullptr, "05"},
    {"DIPR", "janeiro", "01", 0, false, -1, 3, false, nullptr, "05"},
    {"DIPR", "sem_documento", "05", 0, false, -1, 3, false, nullptr, "05"},
    {"DIPR", "sem_cabecalho_proprio", "05", 0, false, -1, 3, false, nullptr, "05"},
    {"DIPR", "documento_ilegivel", "05", 0, false, -1, 3, false, nullptr, "05"},
    {"DIPR", "sem_codigo", "05", 0, false, -1, 3, false, nullptr, "05"},
    {"DIPR", "prefeitura", "05"},
    {"CONSID", "maio", "05"},
    {"CONSID", "sem_consideracao", "05"},
    {"CONSID", "texto_utf8", "05"},
    {"EXT", "maio", "05"},
    {"EXT", "camara", "05", 0, false, -1, 2, false, nullptr, "01"},
    {"EXT", "fonte_antiga", "05"},
    {"EXT", "fonte_antiga_janeiro", "01", 0, false, -1, 1, false, nullptr, "04"},
    {"EXT", "so_codigos_novos", "05"},
    {"EXT", "sem_movimento", "05"},
    {"EXT", "sem_extra", "05"},
    {"EXT", "nulos", "05"},
    {"EXT", "conta_sem_fonte", "05"},
    {"EXT", "limites_do_mes", "05"},
    {"AEX", "anulacao", "05"},
    {"AEX", "sem_anulacao", "05"},
    {"EXT", "outra_base", "05", 0, false, 1},
    {"AEX", "outra_base", "05", 0, false, 1},
    {"NTF", "nfe_e_talao", "05", 6},
    {"NTF", "chave_e_restos", "05", 6, false, -1, 1, false, nullptr, "02", 3},
    {"NTF", "sem_nota", "05"},
    {"NTF", "series_e_nfce", "05", 6},
    {"NTF", "outra_base", "05", 6, false, 1},
    {"NTF", "limites_do_mes", "05"},
    {"CVC", "frota_maio", "05", 6},
    {"CVC", "janeiro", "01"},
    {"CVC", "sem_frota", "05"},
    {"CVC", "placas_e_bases", "05", 0, false, 1},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosAM, ::testing::ValuesIn(kCasos), [](const auto& info) {
    // Gives names such as EMP_duas_fichas. The file comes first because cases like outra_base
    // repeat from one file to another, and GoogleTest rejects duplicate names.
    return std::string(info.param.arquivo) + "_" + info.param.caso;
});

// A log-only run writes no file: December's listing of the bank accounts neither.
struct ListagemSoLog : ArquivosAM {};

// Has a fixture type of its own because a TEST_P on ArquivosAM would run for every row of kCasos.
TEST_P(ListagemSoLog, LogOnlyRunWritesNoListing)
{
    // Set after SetUp and before the writer runs, on a month prepared like that of any other case.
    dm->Apenas_Log = true;
    dm->Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("CTB"));
    // The same case yields a listing in the full test above, so its absence here comes from
    // Apenas_Log and not from missing data.
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_2026.pdf")));
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("CTB.CSV")));
}

INSTANTIATE_TEST_SUITE_P(CTB, ListagemSoLog, ::testing::Values(Caso{"CTB", "dezembro", "12", 0, false, -1, 1, true}));

// A run ended as the window ends it writes December's listing beside its
// files, in its own folder: the listing takes its name with the package and
// goes without it, leaving an older one as it was.
struct ListagemDaExecucao : ArquivosAM {};

// Goes through the two endings of a run, dropped and then committed, and looks at the listing
// under its final name before and after each.
TEST_P(ListagemDaExecucao, ListingTakesItsNameOnlyWithThePackage)
{
    const QString nome = QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_2026.pdf");
    for (const bool pacote : {false, true}) {
        SCOPED_TRACE(pacote ? "with the package" : "without it");
        // Written anew in each round, so the second does not depend on what the first left. The
        // text 'anterior' is what tells the old listing from a new one.
        QFile antiga(dm->PathCSV + nome);
        ASSERT_TRUE(antiga.open(QIODevice::WriteOnly | QIODevice::Truncate));
        antiga.write("anterior");
        antiga.close();
        dm->EscritaDaExecucao = true;
        // The run's files have to be started before the writer is called. From then on
        // Caminho_Escrita tells where a name is really written.
        dm->Iniciar_Arquivos_Execucao();
        ASSERT_TRUE(dm->Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("CTB")));
        QFile pdf(dm->Caminho_Escrita(nome));
        // Makes the test meaningful: if both paths were the same, the old listing would already be
        // overwritten.
        ASSERT_NE(pdf.fileName(), dm->PathCSV + nome);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        pdf.close();
        QFile final(dm->PathCSV + nome);
        ASSERT_TRUE(final.open(QIODevice::ReadOnly));
        // Up to this point the run is still open, so the old contents must be intact in both
        // rounds.
        EXPECT_EQ(final.readAll(), QByteArray("anterior"));
        // Closed before the run ends, since an open handle can keep a file from being replaced on
        // Windows, and so that the same object can open it again.
        final.close();
        if (pacote)
            dm->Efetivar_Arquivos_Execucao();
        else
            dm->Descartar_Arquivos_Execucao();
        // Opens by name once more and therefore reads whatever file now holds it: the new PDF
        // after the commit, the old text after the discard.
        ASSERT_TRUE(final.open(QIODevice::ReadOnly));
        const QByteArray bytes = final.readAll();
        if (pacote)
            EXPECT_TRUE(bytes.startsWith("%PDF-"));
        else
            EXPECT_EQ(bytes, QByteArray("anterior"));
        // Both endings must remove the run's own folder.
        EXPECT_FALSE(QFileInfo::exists(dm->Pasta_Execucao()));
    }
}

// The case name alone is enough for a single case. A second one with the same caso would need the
// file in its name too.
INSTANTIATE_TEST_SUITE_P(CTB, ListagemDaExecucao, ::testing::Values(Caso{"CTB", "dezembro", "12", 0, false, -1, 1, true}),
                         [](const auto& info) { return std::string(info.param.caso); });

} // namespace AMGoldenTest_

namespace AMGoldenTest_ {

// The monthly run of May with only the first four files ticked: on a clean
// month it logs nothing and leaves the four files in the type's folder.
// A monthly run of 05/2026 on the base fixture with only the first four
// files ticked.
struct ExecucaoAM {
    // As in ArquivosAM, dm is declared last so that it is destroyed before all it uses.
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    // Fills the screen as a user would and leaves the period to the choices in the boxes, instead
    // of setting the fields of dm one by one. The item titles are compared as text, so those
    // beginning with 5.01 to 5.04 sort before "5.05" and are ticked, while the rest are listed
    // without a tick.
    ExecucaoAM()
    {
        Carrega(inst, QStringLiteral("base.sql"));
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        for (const char* tipo : {"INSTRUMENTOS DE PLANEJAMENTO", "INCLUSÃO DE PROGRAMAS", "ACOMPANHAMENTO MENSAL"})
            g.comboTIPO.inserirItem(QString::fromUtf8(tipo));
        // Counted from zero: the third type, which must agree with the tipos[2] whose items are
        // listed below.
        g.comboTIPO.selecionar(2);
        g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        g.comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        // Also from zero, so 4 is '05 - MAIO'.
        g.comboMES.selecionar(4);
        // Without a closing slash, unlike PathCSV in the other fixture.
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        // Every item of the type listed, only the four ticked.
        for (const QString& item : Perfil2026().tipos[2].itens)
            g.checkTXT.adicionar(item, item < QLatin1String("5.05"));
    }
    // Runs the whole package through confirmar, not a single writer, and returns its result.
    bool roda() { return dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")); }
    // The run puts the files of this type in a subfolder of the chosen one.
    QString pasta() const { return saida.path() + QStringLiteral("/ACOMP_MENS/"); }
};

// Covers the path from the screen to the folder. The contents of the files are left to the golden
// cases.
TEST(ConfirmarAM, FirstFourFilesOfACleanMonth)
{
    ExecucaoAM e;
    ASSERT_TRUE(e.roda());
    EXPECT_EQ(e.dm->CdsLog.RecordCount(), 0);
    // The run must finish without having shown a single dialog.
    EXPECT_TRUE(e.dialogos.Calls().empty());
    // Sorted by name, hence CONSOR first and not the order of writing. Comparing the whole list
    // also proves that no file without a tick was left in the folder.
    QStringList arquivos = QDir(e.pasta()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(arquivos, (QStringList{QStringLiteral("CONSOR.CSV"), QStringLiteral("IDE.CSV"), QStringLiteral("ORGAO.CSV"),
                                     QStringLiteral("PAREC.CSV")}));
    // Checks only that each file holds more than four bytes, and names the one that fails.
    for (const char* a : {"IDE", "ORGAO", "CONSOR", "PAREC"})
        EXPECT_GT(QFileInfo(e.pasta() + QString::fromLatin1(a) + QStringLiteral(".CSV")).size(), 4) << a;
}

// The files of one package read one view: a client base another user adds
// while the package is being written is in none of its files.
TEST(ConfirmarAM, WhatOthersPostDuringTheRunIsNotInThePackage)
{
    ExecucaoAM e;
    // Taken before the run, as both later counts are measured against it.
    const int antes = int(e.inst.dm().Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI")).toInt64());
    // Records that the insert really happened in the middle of the run.
    bool postou = false;
    // Runs at the first message pump of the run, when its first file opens.
    QTimer::singleShot(0, [&] {
        // Executed through the installation and not through the generator, to play the part of the
        // other user.
        e.inst.Executa(e.inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) "
                                                      "VALUES (99, 'OUTRA BASE', '2026')")});
        postou = true;
    });
    ASSERT_TRUE(e.roda());
    // Without this check the test could pass with the row never inserted, which would prove
    // nothing.
    ASSERT_TRUE(postou);
    // IDE.CSV has a line for each client base, so the added one would show as antes + 1.
    EXPECT_EQ(Conta_Linhas(e.pasta() + QStringLiteral("IDE.CSV")), antes);
    // The run must have closed its transaction. Were it still open, the count below could go on
    // reading the old view.
    EXPECT_FALSE(e.inst.dm().Conexao.InTransaction());
    // Outside the run the new row is visible, so the insert was kept and only the package's view
    // left it out.
    EXPECT_EQ(e.inst.dm().Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI")).toInt64(), antes + 1);
}

} // namespace AMGoldenTest_
