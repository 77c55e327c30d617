#include "FixturaProcLic.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ProcLicTest_ {

QStringList visiveis(TClientDataSet& cds, const QString& campo)
{
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next())
        r << cds.FieldByName(campo).AsString();
    r.sort();
    return r;
}

QStringList textos(const ScriptedDialogService& d)
{
    QStringList r;
    for (const auto& c : d.Calls())
        r << c.text;
    return r;
}

void vaiPara(TClientDataSet& cds, const QString& proclic)
{
    ASSERT_TRUE(cds.Locate(QStringLiteral("PROCLIC"), Variant(proclic))) << proclic.toStdString();
}

QString texto(TFDConnection& c, const QString& coluna, int pk)
{
    const Variant v = c.ExecSQLScalar(QStringLiteral("SELECT %1 FROM CADLIC WHERE PK_CADLIC = :PK").arg(coluna),
                                      {Variant(qint64(pk))});
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}


TEST(ProcLicNormaliza, ProcessNumberTakesSixDigitsAndTheYear)
{
    struct Caso {
        const char* digitado;
        const char* esperado;
    };
    const Caso casos[] = {
        {"2/", "000002/25"},          {"2     /  ", "000002/25"}, {"7/3", "000007/03"},
        {"7     /3 ", "000007/03"},   {"123456/24", "123456/24"}, {"  12/", "000012/25"},
        {"", ""},                     {"      /  ", "      /  "}, {"/", "/"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(TdmProcLic::NormalizaProcesso(QString::fromUtf8(c.digitado), QStringLiteral("2025")),
                  QString::fromUtf8(c.esperado));
    }
    for (const char* semDigito : {"ab/25", "/25", "12/x"}) {
        SCOPED_TRACE(semDigito);
        EXPECT_THROW(TdmProcLic::NormalizaProcesso(QString::fromUtf8(semDigito), QStringLiteral("2025")), EConvertError);
    }
}

TEST(ProcLicPagina, CreatingTheModuleRemovesTheOlderControlsAberlicRows)
{
    FixturaProcLic f;
    for (const char* arquivo : {"ABERLIC", "EDITAL", "ABERLIC"})
        f.Base().ExecSQL(QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, ARQUIVO) "
                                        "VALUES (0, 1, 3, :A)"),
                         {Variant(QString::fromLatin1(arquivo))});
    TdmProcLic dm;
    EXPECT_EQ(f.Base().ExecSQLScalar("SELECT COUNT(*) FROM GAVRO_CONTROLE_EDITAL WHERE ARQUIVO = 'ABERLIC'").toInt64(), 0);
    EXPECT_EQ(f.Base().ExecSQLScalar("SELECT COUNT(*) FROM GAVRO_CONTROLE_EDITAL").toInt64(), 1);
}

TEST(ProcLicPagina, AControlTableWithoutItsColumnsTellsTabdefAndThePageWorks)
{
    FixturaProcLic f;
    FixturaProcLic::Processo(f.Base(), 1, "000001/25", Variant());
    f.Instalacao().Executa(f.Instalacao().Ano(), {"ALTER TABLE GAVRO_CONTROLE_EDITAL DROP RECIBO_TCE"});
    TdmProcLic dm;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    dm.iniciaForm(true);
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, "Atualizar as definições de tabela - TABDEF!");
    EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
    EXPECT_EQ(dm.cdsProclic.RecordCount(), 1);
    EXPECT_FALSE(dm.cdsControleEdital.Active());
}

TEST(ProcLicPagina, SearchComparesTheTypedValuesAsData)
{
    FixturaProcLic f;
    const QDate hom(2025, 3, 10);
    const struct {
        int pk;
        const char* proclic;
        const char* codtce;
        const char* orgao;
        const char* unidade;
        QDate dthom;
    } linhas[] = {
        {1, "000001/25", "10%A", "1", "12", hom},
        {2, "000002/25", "105", "10", "125", QDate(2025, 3, 11)},
        {3, "000010/25", "D'AVILA", "01", "120001", {}},
        {4, "000011/24", "DX", nullptr, "212", hom},
        {5, "000012/24", nullptr, "2", nullptr, {}},
    };
    for (const auto& l : linhas) {
        auto texto = [](const char* s) { return s ? Variant(QString::fromLatin1(s)) : Variant(); };
        FixturaProcLic::Processo(f.Base(), l.pk, QString::fromLatin1(l.proclic),
                                 l.dthom.isValid() ? Variant(l.dthom) : Variant(),
                                 {{"CODTCE", texto(l.codtce)}, {"ORGAO_TCE", texto(l.orgao)}, {"UNIDADE_TCE", texto(l.unidade)}});
    }
    f.Base().ExecSQL("UPDATE CADLIC SET DTENVIO_TCE = DATE '2025-04-01' WHERE PK_CADLIC IN (2, 4)");

    TdmProcLic dm;
    dm.iniciaForm(false);
    struct Caso {
        const char* nome;
        const char* proclic;
        const char* codTce;
        const char* dtHom;
        const char* dtEnvio;
        const char* orgao;
        const char* unidade;
        QStringList esperados;
    };
    const QStringList todos{"000001/25", "000002/25", "000010/25", "000011/24", "000012/24"};
    const std::vector<Caso> casos = {
        {"nada informado", "/", "", "", "", "", "", todos},
        {"processo em branco", "", " ", "  /  /    ", "", " ", "", todos},
        {"unidade por prefixo", "/", "", "", "", "", "12", {"000001/25", "000002/25", "000010/25"}},
        {"órgão por igualdade", "/", "", "", "", "1", "", {"000001/25"}},
        {"processo por prefixo", "00001", "", "", "", "", "", {"000010/25", "000011/24", "000012/24"}},
        {"porcentagem é caractere", "/", "10%", "", "", "", "", {"000001/25"}},
        {"apóstrofo é caractere", "/", "D'", "", "", "", "", {"000010/25"}},
        {"sublinhado é caractere", "/", "1_", "", "", "", "", {}},
        {"homologação por data", "/", "", "10/03/2025", "", "", "", {"000001/25", "000011/24"}},
        {"envio por data", "/", "", "", "01/04/2025", "", "", {"000002/25", "000011/24"}},
        {"critérios somados", "0000", "", "10/03/2025", "", "", "1", {"000001/25"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dm.pesquisar(QString::fromUtf8(c.proclic), QString::fromUtf8(c.codTce), QString::fromUtf8(c.dtHom),
                     QString::fromUtf8(c.dtEnvio), QString::fromUtf8(c.orgao), QString::fromUtf8(c.unidade));
        EXPECT_EQ(visiveis(dm.cdsProclic, "PROCLIC"), c.esperados);
    }
}

TEST(ProcLicPagina, ACourtTextTypedAsBlanksIsStoredAsNull)
{
    FixturaProcLic f;
    FixturaProcLic::Processo(f.Base(), 1, "000001/25", Variant(),
                             {{"CODTCE", Variant("123")}, {"ORGAO_TCE", Variant("1")}, {"UNIDADE_TCE", Variant("02")}});
    TdmProcLic dm;
    dm.iniciaForm(false);
    dm.cdsProclic.Edit();
    TdmProcLic::cdsProclicCampoTCESetText(dm.cdsProclic.FieldByName("CODTCE"), "   ");
    TdmProcLic::cdsProclicCampoTCESetText(dm.cdsProclic.FieldByName("ORGAO_TCE"), "");
    TdmProcLic::cdsProclicCampoTCESetText(dm.cdsProclic.FieldByName("UNIDADE_TCE"), " 07 ");
    dm.cdsProclic.Post();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    EXPECT_TRUE(dm.salvar(false, false));
    EXPECT_EQ(texto(f.Base(), "CODTCE", 1), "<null>");
    EXPECT_EQ(texto(f.Base(), "ORGAO_TCE", 1), "<null>");
    EXPECT_EQ(texto(f.Base(), "UNIDADE_TCE", 1), " 07 ");
    EXPECT_EQ(textos(dialogos), QStringList{"Alteração salva com sucesso!"});
}

// This year: 1 homologated with its court number typed; 2 not homologated;
// 3 homologated, absent from last year's homologated processes; 4 of
// entity 2, whose number entity 1 had last year. Last year: 1, 2 and 4 of
// entity 1 homologated with every court field, 3 not homologated.
struct Importacao {
    FixturaProcLic f;

    Importacao()
    {
        const QDate hom(2025, 2, 1);
        FixturaProcLic::Processo(f.Base(), 1, "000001/24", Variant(hom),
                                 {{"CODTCE", Variant("ATUAL")}, {"ESPECIETCE", Variant("X")}});
        FixturaProcLic::Processo(f.Base(), 2, "000002/24", Variant());
        FixturaProcLic::Processo(f.Base(), 3, "000003/24", Variant(hom));
        FixturaProcLic::Processo(f.Base(), 4, "000004/24", Variant(hom), {}, 2);

        const FixturaProcLic::Colunas anteriores = {
            {"CODTCE", Variant("ANTIGO")},        {"ORGAO_TCE", Variant("02")},
            {"UNIDADE_TCE", Variant("02001")},    {"DTENVIO_TCE", Variant(QDate(2024, 5, 6))},
            {"ESPECIETCE", Variant("Y")},         {"NATUREZATCE", Variant("1")},
            {"OBJETOLICTCE", Variant("OBJETO")},  {"VALOR", Variant(Decimal(150025, 2))},
            {"DT_ATA_ORGAO_CARONA", Variant(QDate(2024, 1, 2))}, {"TPAPOSTILAMENTO", Variant("03")}};
        const QDate homAnt(2024, 6, 1);
        TFDConnection& ant = f.Anterior();
        FixturaProcLic::Processo(ant, 11, "000001/24", Variant(homAnt), anteriores);
        FixturaProcLic::Processo(ant, 12, "000002/24", Variant(homAnt), anteriores);
        FixturaProcLic::Processo(ant, 13, "000003/24", Variant(), anteriores);
        FixturaProcLic::Processo(ant, 14, "000004/24", Variant(homAnt), anteriores);
    }

    // The columns of a row as the database holds them.
    QStringList linha(int pk)
    {
        QStringList r;
        for (const char* c : {"CODTCE", "ORGAO_TCE", "UNIDADE_TCE", "DTENVIO_TCE", "ESPECIETCE", "NATUREZATCE",
                              "OBJETOLICTCE", "VALOR", "DT_ATA_ORGAO_CARONA", "TPAPOSTILAMENTO"})
            r << texto(f.Base(), QString::fromLatin1(c), pk);
        return r;
    }
};

// The page opened and the import run, each question answered Yes.
struct PaginaImportada {
    TdmProcLic dm;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    explicit PaginaImportada(int perguntas)
    {
        dm.iniciaForm(false);
        for (int i = 0; i < perguntas; ++i)
            dialogos.Answer(mrYes);
        dm.Importa_Dados_CADLIC_exerc_ant();
    }
};

TEST(ProcLicImportacao, AtualizaCampoFillsABlankDestinationOnly)
{
    auto conjunto = [](TClientDataSet& cds, const char* valor) {
        cds.FieldDefs().Add("CODTCE", TFieldType::ftString, 12);
        cds.CreateDataSet();
        cds.Append();
        if (valor)
            cds.FieldByName("CODTCE").setAsString(QString::fromLatin1(valor));
    };
    struct Caso {
        const char* origem;
        const char* destino;
        const char* campo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"NOVO", nullptr, "CODTCE", "NOVO"}, {"NOVO", "  ", "CODTCE", "NOVO"},  {"NOVO", "ATUAL", "CODTCE", "ATUAL"},
        {"  ", "ATUAL", "CODTCE", "ATUAL"},  {"NOVO", nullptr, "AUSENTE", ""}, {"NOVO", nullptr, " ", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " -> " + (c.destino ? c.destino : "null") + " " + c.campo);
        TClientDataSet origem, destino;
        conjunto(origem, c.origem);
        conjunto(destino, c.destino);
        TdmProcLic::Atualiza_Campo(QString::fromLatin1(c.campo), &origem, &destino);
        EXPECT_EQ(destino.FieldByName("CODTCE").AsString().trimmed(), QString::fromLatin1(c.esperado));
    }
    TClientDataSet origem;
    conjunto(origem, "NOVO");
    TdmProcLic::Atualiza_Campo("CODTCE", &origem, nullptr);
}

TEST(ProcLicImportacao, FillsOnlyBlanksAndWritesNothingBeforeTheSave)
{
    Importacao imp;
    const QStringList antes[] = {imp.linha(1), imp.linha(2), imp.linha(3), imp.linha(4)};
    TdmProcLic dm;
    dm.iniciaForm(false);
    dm.pesquisar("000003", "", "", "", "", "");
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    dialogos.Answer(mrYes);
    dm.Importa_Dados_CADLIC_exerc_ant();
    EXPECT_EQ(textos(dialogos), QStringList{"Importar dados da Licitação informadas no exercício anterior?"});
    // The search filter went; nothing reached the database.
    EXPECT_EQ(dm.cdsProclic.RecordCount(), 4);
    for (int pk = 1; pk <= 4; ++pk)
        EXPECT_EQ(imp.linha(pk), antes[pk - 1]) << pk;
    vaiPara(dm.cdsProclic, "000001/24");
    EXPECT_EQ(dm.cdsProclic.FieldByName("CODTCE").AsString(), "ATUAL");
    EXPECT_EQ(dm.cdsProclic.FieldByName("UNIDADE_TCE").AsString(), "02001");

    dialogos.Clear();
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.salvar(false));
    EXPECT_EQ(textos(dialogos),
              (QStringList{"Deseja realmente salvar as alterações?", "Alteração salva com sucesso!"}));
    const QString n = QStringLiteral("<null>");
    EXPECT_EQ(imp.linha(1), (QStringList{"ATUAL", "02", "02001", "06/05/2024", "X", "1", "OBJETO", "1500,25",
                                         "02/01/2024", "03"}));
    // Not homologated this year: the page's four fields only.
    EXPECT_EQ(imp.linha(2), (QStringList{"ANTIGO", "02", "02001", "06/05/2024", n, n, n, n, n, n}));
    EXPECT_EQ(imp.linha(3), antes[2]);
    EXPECT_EQ(imp.linha(4), antes[3]);
    EXPECT_EQ(DM->cdsAuxiliar.ChangeCount(), 0);
    EXPECT_EQ(dm.cdsProclic.ChangeCount(), 0);
}

TEST(ProcLicImportacao, ValuesTypedBeforeTheImportStay)
{
    Importacao imp;
    TdmProcLic dm;
    dm.iniciaForm(false);
    vaiPara(dm.cdsProclic, "000002/24");
    dm.cdsProclic.Edit();
    dm.cdsProclic.FieldByName("CODTCE").setAsString("DIGITADO");
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    dialogos.Answer(mrYes).Answer(mrYes);
    dm.Importa_Dados_CADLIC_exerc_ant();
    ASSERT_TRUE(dm.salvar(false));
    EXPECT_EQ(texto(imp.f.Base(), "CODTCE", 2), "DIGITADO");
    EXPECT_EQ(texto(imp.f.Base(), "ORGAO_TCE", 2), "02");
}

TEST(ProcLicImportacao, CancellingAfterTheImportDiscardsEveryCopy)
{
    Importacao imp;
    const QStringList antes = imp.linha(1);
    TdmProcLic dm;
    dm.iniciaForm(false);
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    dialogos.Answer(mrYes).Answer(mrYes).Answer(mrYes);
    dm.Importa_Dados_CADLIC_exerc_ant();
    ASSERT_GT(DM->cdsAuxiliar.ChangeCount(), 0);
    dm.cancelar(false);
    EXPECT_EQ(dm.cdsProclic.ChangeCount(), 0);
    EXPECT_EQ(DM->cdsAuxiliar.ChangeCount(), 0);
    ASSERT_TRUE(dm.salvar(false));
    EXPECT_EQ(imp.linha(1), antes);
    EXPECT_EQ(texto(imp.f.Base(), "CODTCE", 2), "<null>");
    EXPECT_EQ(textos(dialogos).value(1), "Deseja realmente cancelar as alterações?");
}

// Last year's rows are read two thousand at a time: 4,500 processes, some
// with their number typed (every 5th), some not homologated this year (every
// 7th), some absent last year (every 11th), and two keys that last year has
// twice, in different batches, of which the first row is the source.
TEST(ProcLicImportacao, MoreProcessesThanOneBatchTakeTheFirstHomologatedRowOfTheirKey)
{
    FixturaProcLic f;
    constexpr int n = 4500;
    f.Base().ExecSQL(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, DTHOM, CODTCE) VALUES (:I, :I, 1, "
        "LPAD(:I, 6, '0') || '/24', IIF(MOD(:I, 7) = 0, NULL, DATE '2025-02-01'), IIF(MOD(:I, 5) = 0, 'ATUAL', NULL)); "
        "I = I + 1; END END").arg(n));
    TFDConnection& ant = f.Anterior();
    ant.ExecSQL(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "IF (MOD(:I, 11) <> 0) THEN INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, DTHOM, CODTCE, "
        "ESPECIETCE, VALOR) VALUES (:I, :I, 1, LPAD(:I, 6, '0') || '/24', DATE '2024-06-01', 'A' || :I, "
        "MOD(:I, 3), :I); I = I + 1; END END").arg(n));
    for (int pk : {3, 2991})
        FixturaProcLic::Processo(ant, n + pk, QStringLiteral("%1/24").arg(pk, 6, 10, QLatin1Char('0')),
                                 Variant(QDate(2024, 6, 1)),
                                 {{"CODTCE", Variant("SEGUNDA")}, {"ESPECIETCE", Variant("Z")}, {"VALOR", Variant(qint64(0))}});

    PaginaImportada p(2);
    TdmProcLic& dm = p.dm;
    int comFonte = 0, homologadosComFonte = 0;
    for (int i = 1; i <= n; ++i) {
        comFonte += i % 11 != 0 && i % 5 != 0;
        homologadosComFonte += i % 11 != 0 && i % 7 != 0;
    }
    EXPECT_EQ(dm.cdsProclic.ChangeCount(), comFonte);
    EXPECT_EQ(DM->cdsAuxiliar.ChangeCount(), homologadosComFonte);
    ASSERT_TRUE(dm.salvar(false));
    EXPECT_EQ(textos(p.dialogos), (QStringList{"Importar dados da Licitação informadas no exercício anterior?",
                                               "Deseja realmente salvar as alterações?",
                                               "Alteração salva com sucesso!"}));

    TFDQuery q(&f.Base());
    q.setSQL(QStringLiteral("SELECT PK_CADLIC, CODTCE, ESPECIETCE, VALOR FROM CADLIC ORDER BY PK_CADLIC"));
    q.Open();
    QStringList diferentes;
    int linhas = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linhas) {
        const int i = q.FieldByName("PK_CADLIC").AsInteger();
        const bool fonte = i % 11 != 0;
        const bool colunas = fonte && i % 7 != 0;
        const QString codtce = i % 5 == 0 ? "ATUAL" : fonte ? QStringLiteral("A%1").arg(i) : "<null>";
        const QString especie = colunas ? QString::number(i % 3) : "<null>";
        const QString valor = colunas ? QString::number(i) : "<null>";
        auto lido = [&](const char* c) {
            const TField& fld = q.FieldByName(c);
            return fld.IsNull() ? QStringLiteral("<null>")
                   : QByteArray(c) == "VALOR" ? QString::number(fld.AsFloat())
                                               : fld.AsString();
        };
        const QStringList esperado{codtce, especie, valor};
        const QStringList obtido{lido("CODTCE"), lido("ESPECIETCE"), lido("VALOR")};
        if (obtido != esperado)
            diferentes << QStringLiteral("%1: %2 em vez de %3").arg(i).arg(obtido.join('|'), esperado.join('|'));
    }
    EXPECT_EQ(linhas, n);
    EXPECT_EQ(diferentes, QStringList());
}

TEST(ProcLicImportacao, StopsWithoutThePreviousYearOrWhenTheUserSaysNo)
{
    struct Caso {
        const char* nome;
        bool baseAnterior;
        int resposta;
        QStringList mensagens;
    };
    const std::vector<Caso> casos = {
        {"sem base anterior", false, mrNone, {"Não existe banco do exercicio anterior"}},
        {"resposta não", true, mrNo, {"Importar dados da Licitação informadas no exercício anterior?"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FixturaProcLic f;
        FixturaProcLic::Processo(f.Base(), 1, "000001/24", Variant(QDate(2025, 1, 5)));
        if (c.baseAnterior)
            FixturaProcLic::Processo(f.Anterior(), 1, "000001/24", Variant(QDate(2024, 1, 5)),
                                     {{"CODTCE", Variant("ANTIGO")}});
        TdmProcLic dm;
        dm.iniciaForm(false);
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        if (c.resposta != mrNone)
            dialogos.Answer(c.resposta);
        dm.Importa_Dados_CADLIC_exerc_ant();
        EXPECT_EQ(textos(dialogos), c.mensagens);
        EXPECT_EQ(dm.cdsProclic.ChangeCount(), 0);
        EXPECT_EQ(dm.cdsProclic.FieldByName("CODTCE").AsString(), "");
    }
}

TEST(ProcLicSalvar, ARefusedRowRollsBackKeepsTheEditsAndSavesOnceCorrected)
{
    FixturaProcLic f;
    FixturaProcLic::Processo(f.Base(), 1, "000001/25", Variant());
    FixturaProcLic::Processo(f.Base(), 2, "000002/25", Variant());
    f.Instalacao().Executa(f.Instalacao().Ano(),
                           {"CREATE EXCEPTION E_TESTE_CADLIC 'numero recusado'",
                            "CREATE TRIGGER T_TESTE_CADLIC FOR CADLIC BEFORE UPDATE AS BEGIN "
                            "IF (NEW.CODTCE = 'RECUSA') THEN EXCEPTION E_TESTE_CADLIC; END"});
    TdmProcLic dm;
    dm.iniciaForm(false);
    vaiPara(dm.cdsProclic, "000001/25");
    dm.cdsProclic.Edit();
    dm.cdsProclic.FieldByName("CODTCE").setAsString("NOVO");
    dm.cdsProclic.Post();
    vaiPara(dm.cdsProclic, "000002/25");
    dm.cdsProclic.Edit();
    dm.cdsProclic.FieldByName("CODTCE").setAsString("RECUSA");

    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.salvar(false));
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "Deseja realmente salvar as alterações?");
    EXPECT_TRUE(calls[1].text.contains("numero recusado")) << calls[1].text.toStdString();
    EXPECT_EQ(calls[1].type, mtInformation);
    EXPECT_EQ(calls[2].text, "Erro ao salvar alterações!");
    EXPECT_EQ(calls[2].type, mtError);
    EXPECT_EQ(dm.Erros, 1);
    EXPECT_EQ(texto(f.Base(), "CODTCE", 1), "<null>");
    EXPECT_EQ(dm.cdsProclic.ChangeCount(), 2);

    vaiPara(dm.cdsProclic, "000002/25");
    EXPECT_EQ(dm.cdsProclic.FieldByName("CODTCE").AsString(), "RECUSA");
    dm.cdsProclic.Edit();
    dm.cdsProclic.FieldByName("CODTCE").setAsString("CORRIGIDO");
    dialogos.Clear();
    EXPECT_TRUE(dm.salvar(false, false));
    EXPECT_EQ(textos(dialogos), QStringList{"Alteração salva com sucesso!"});
    EXPECT_EQ(texto(f.Base(), "CODTCE", 1), "NOVO");
    EXPECT_EQ(texto(f.Base(), "CODTCE", 2), "CORRIGIDO");
    EXPECT_EQ(dm.cdsProclic.ChangeCount(), 0);
}

TEST(ProcLicSalvar, ARefusedImportedColumnRollsBackThePageToo)
{
    Importacao imp;
    imp.f.Instalacao().Executa(imp.f.Instalacao().Ano(),
                               {"CREATE EXCEPTION E_TESTE_NATUREZA 'natureza recusada'",
                                "CREATE TRIGGER T_TESTE_NATUREZA FOR CADLIC BEFORE UPDATE AS BEGIN "
                                "IF (NEW.NATUREZATCE = '1') THEN EXCEPTION E_TESTE_NATUREZA; END"});
    PaginaImportada p(2);
    TdmProcLic& dm = p.dm;
    EXPECT_FALSE(dm.salvar(false));
    const QStringList t = textos(p.dialogos);
    ASSERT_EQ(t.size(), 4);
    EXPECT_TRUE(t[2].contains("natureza recusada")) << t[2].toStdString();
    EXPECT_EQ(t[3], "Erro ao salvar alterações!");
    EXPECT_EQ(texto(imp.f.Base(), "CODTCE", 2), "<null>");
    EXPECT_GT(DM->cdsAuxiliar.ChangeCount(), 0);
    EXPECT_GT(dm.cdsProclic.ChangeCount(), 0);
}

TEST(ProcLicSalvar, NoAnswerChangesNothing)
{
    FixturaProcLic f;
    FixturaProcLic::Processo(f.Base(), 1, "000001/25", Variant());
    TdmProcLic dm;
    dm.iniciaForm(false);
    dm.cdsProclic.Edit();
    dm.cdsProclic.FieldByName("CODTCE").setAsString("NOVO");
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    dialogos.Answer(mrNo);
    EXPECT_FALSE(dm.salvar(false));
    EXPECT_EQ(texto(f.Base(), "CODTCE", 1), "<null>");
    EXPECT_EQ(dm.cdsProclic.FieldByName("CODTCE").AsString(), "NOVO");
}

} // namespace ProcLicTest_
