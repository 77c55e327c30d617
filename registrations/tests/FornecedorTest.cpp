#include "FixturaProcLic.h"

#include "platform/ui/IDialogService.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmItens.h"
#include "registrations/TdmFornecedor.h"

#include <gtest/gtest.h>

namespace FornecedorTest_ {

QStringList textos(const ScriptedDialogService& d)
{
    QStringList r;
    for (const auto& c : d.Calls())
        r << c.text;
    return r;
}

struct PessoaCadastro {
    int codif;
    QString codtip = QStringLiteral("02");
    QString bloq = QString();
    QString estrangeiro = QString();
    Variant dtcad = Variant(QDate(2025, 1, 10));
    Variant dtalterar = Variant();
    QString insmf = QString();
    QString nome = QString();
};

void insere(TFDConnection& c, const PessoaCadastro& p)
{
    c.ExecSQL(QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, CODTIP, BLOQ_OPCAO, ESTRANGEIRO, DTCAD, "
                             "DT_ALTERAR, INSMF, NOME, AUDESP_NUMERO) VALUES (:C, -1, :PK, :T, :B, :E, :DC, :DA, :I, "
                             ":N, :A)"),
              {Variant(p.codif), Variant(1000 + p.codif), Variant(p.codtip), p.bloq.isNull() ? Variant() : Variant(p.bloq),
               p.estrangeiro.isNull() ? Variant() : Variant(p.estrangeiro), p.dtcad, p.dtalterar,
               p.insmf.isEmpty() ? Variant() : Variant(p.insmf),
               Variant(p.nome.isEmpty() ? QStringLiteral("PESSOA %1").arg(p.codif) : p.nome),
               Variant(p.insmf.isEmpty() ? QStringLiteral("DOC%1").arg(p.codif) : p.insmf)});
}

void item(TFDConnection& c, int pk, const Variant& descricao, const Variant& insere, const Variant& altera = Variant())
{
    c.ExecSQL(QStringLiteral("INSERT INTO CADEST (CADPRO, DB, PK_CADEST, DISC1, DTAINSERE, DTAALT) "
                             "VALUES (:C, -1, :PK, :D, :I, :A)"),
              {Variant(QStringLiteral("001.001.%1").arg(pk, 3, 10, QLatin1Char('0'))), Variant(pk), descricao, insere,
               altera});
}

// A row of the table as an earlier generation or year left it.
void remessa(TFDConnection& c, int ano, int seq, const QDate& dttce, const Variant& fkDesfor,
             const Variant& fkCadest = Variant())
{
    c.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, MES, DTTCE, SEQUENCIA, "
                             "FK_DESFOR, FK_CADEST) VALUES (-1, -1, :ANO, :MES, :DT, :SEQ, :P, :I)"),
              {Variant(ano), Variant(dttce.month()), Variant(dttce), Variant(seq), fkDesfor, fkCadest});
}

// The persons' codes of a sequence, ascending.
std::vector<int> pessoasDa(TFDConnection& c, int seq)
{
    TFDQuery q(&c);
    q.setSQL(QStringLiteral("SELECT CODIF FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = :S AND CODIF IS NOT NULL "
                            "ORDER BY CODIF"));
    q.ParamByName(QStringLiteral("S")).setAsInteger(seq);
    q.Open();
    std::vector<int> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back(q.FieldByName(QStringLiteral("CODIF")).AsInteger());
    return r;
}

std::vector<int> itensDa(TFDConnection& c, int seq)
{
    TFDQuery q(&c);
    q.setSQL(QStringLiteral("SELECT FK_CADEST FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = :S AND FK_CADEST IS NOT NULL "
                            "ORDER BY FK_CADEST"));
    q.ParamByName(QStringLiteral("S")).setAsInteger(seq);
    q.Open();
    std::vector<int> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back(q.FieldByName(QStringLiteral("FK_CADEST")).AsInteger());
    return r;
}

QDate hoje(TFDConnection& c) { return c.ExecSQLScalar(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate(); }

} // namespace FornecedorTest_

using namespace FornecedorTest_;

TEST(FornecedorGeracao, WhoEntersTheFirstAndTheNextSequenceUnderThePersonsRule)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    const QDate d = hoje(c);
    struct Caso {
        const char* quem;
        PessoaCadastro p;
        bool primeira;
        bool segunda; // after every person's change date moved past the first generation
    };
    const Caso casos[] = {
        {"national CNPJ", {1, QStringLiteral("01")}, true, false},
        {"national CPF, blank blocking", {2, QStringLiteral("02"), QStringLiteral(" ")}, true, false},
        {"blocked", {3, QStringLiteral("02"), QStringLiteral("B")}, false, false},
        {"foreign reported", {4, QStringLiteral("03"), QString(), QStringLiteral("S")}, true, true},
        {"foreign not reported", {5, QStringLiteral("03"), QString(), QStringLiteral("N")}, false, false},
        {"other type", {6, QStringLiteral("04")}, false, false},
        {"foreign without dates", {7, QStringLiteral("03"), QString(), QStringLiteral("S"), Variant(), Variant()},
         true, false},
    };
    for (const Caso& k : casos)
        insere(c, k.p);
    item(c, 1, Variant(QStringLiteral("CANETA")), Variant(QDateTime(QDate(2025, 1, 5), QTime(9, 0))));
    item(c, 2, Variant(), Variant(QDateTime(QDate(2025, 1, 5), QTime(9, 0))));

    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.GerarSequencia(), 1);
    std::vector<int> primeira, segunda;
    for (const Caso& k : casos) {
        if (k.primeira)
            primeira.push_back(k.p.codif);
        if (k.segunda)
            segunda.push_back(k.p.codif);
    }
    EXPECT_EQ(pessoasDa(c, 1), primeira);
    EXPECT_EQ(itensDa(c, 1), std::vector<int>{1}) << "an item without description never enters";

    // A change on the day of the generation is no change since it.
    c.ExecSQL(QStringLiteral("UPDATE DESFOR SET DT_ALTERAR = :D WHERE CODIF <> 7"), {Variant(d)});
    c.ExecSQL(QStringLiteral("UPDATE CADEST SET DTAALT = :D"), {Variant(QDateTime(d, QTime(23, 0)))});
    EXPECT_EQ(dm.GerarSequencia(), 0) << "nobody changed after the day of the first";

    c.ExecSQL(QStringLiteral("UPDATE GAVRO_CADBASREMESSA SET DTTCE = :D"), {Variant(d.addDays(-2))});
    c.ExecSQL(QStringLiteral("UPDATE DESFOR SET DT_ALTERAR = :D WHERE CODIF <> 7"), {Variant(d.addDays(-1))});
    EXPECT_EQ(dm.GerarSequencia(), 2) << "the number left free is taken";
    EXPECT_EQ(pessoasDa(c, 2), segunda);
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT DTALT FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 2 AND CODIF = 4"))
                  .toDate(),
              d.addDays(-1));
    EXPECT_TRUE(textos(dialogos).isEmpty()) << textos(dialogos).join(QLatin1Char('|')).toStdString();
}

TEST(FornecedorGeracao, RowsGetRealKeysAndTheFirstRowOfAPersonNoChangeDate)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    insere(c, {1, QStringLiteral("02"), QString(), QString(), Variant(QDate(2024, 3, 1)), Variant(QDate(2025, 2, 1))});
    insere(c, {2, QStringLiteral("02"), QString(), QString(), Variant(QDate(2024, 3, 1)), Variant(QDate(2025, 2, 1))});
    // Person 2 was sent last year (a row of 2024 copied over).
    remessa(c, 2024, 7, QDate(2024, 6, 1), Variant(1002));
    c.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, SEQUENCIA) "
                             "VALUES (-1, -1, 2025, NULL)"));
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.GerarSequencia(), 8);
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA IS NULL")).toInt64(), 0);
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE PK_GAVRO_CADBASREMESSA < 0 "
                                             "OR DB IS NULL")).toInt64(), 0);
    EXPECT_TRUE(c.ExecSQLScalar(QStringLiteral("SELECT DTALT FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 8 AND CODIF = 1"))
                    .isNull());
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT DTALT FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 8 AND CODIF = 2"))
                  .toDate(),
              QDate(2025, 2, 1));
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT MAX(ANO) FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 8")).toInt64(), 2025);
}

TEST(FornecedorGeracao, AGenerationRunningAtAnotherWorkstationIsRefusedThenTheNextNumberFollows)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    insere(c, {1});
    insere(c, {2});
    TFDConnection outra;
    Configura_Conexao_Suite(outra, f.Instalacao().CaminhoBase(QStringLiteral("2025")));
    outra.Open();
    // The other workstation is in the middle of its generation: rows written, not yet committed.
    outra.StartTransaction();
    EXPECT_EQ(TdmItens::GerarSequencia(outra, 2025, TdmItens::TRegraPessoas::Fornecedores), 1);

    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.GerarSequencia(), -1);
    ASSERT_EQ(textos(dialogos), QStringList{TdmItens::SequenciaEmUso()});
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_FALSE(c.InTransaction());

    outra.Commit();
    insere(c, {3});
    EXPECT_EQ(dm.GerarSequencia(), 2);
    EXPECT_EQ(pessoasDa(c, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(pessoasDa(c, 2), std::vector<int>{3}) << "nobody of the first enters twice";
}

TEST(FornecedorGeracao, AFailedGenerationTellsItsErrorAndSwitchesTheAuditLogOnAgain)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    insere(c, {1});
    f.Instalacao().Executa(QStringLiteral("2025"),
                           {QStringLiteral("CREATE EXCEPTION RECUSA_REMESSA 'Remessa recusada'"),
                            QStringLiteral("CREATE TRIGGER TBI_RECUSA FOR GAVRO_CADBASREMESSA ACTIVE BEFORE INSERT "
                                           "POSITION 20 AS BEGIN EXCEPTION RECUSA_REMESSA; END")});
    c.Close();
    c.Open();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.GerarSequencia(), -1);
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_TRUE(dialogos.Calls()[0].text.contains(QStringLiteral("Remessa recusada")));
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE"))
                  .toString(),
              QStringLiteral("S"));
    EXPECT_FALSE(c.InTransaction());
}

TEST(FornecedorLista, FiltersAreDataAndMonth99GeneratesFirst)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    insere(c, {1, QStringLiteral("02"), QString(), QString(), Variant(QDate(2025, 1, 2)), Variant(), QString(),
               QStringLiteral("D'ÁVILA E FILHOS")});
    insere(c, {2, QStringLiteral("02"), QString(), QString(), Variant(QDate(2025, 1, 2)), Variant(), QString(),
               QStringLiteral("MARIA_100%")});
    insere(c, {3, QStringLiteral("03"), QString(), QStringLiteral("S")});
    c.ExecSQL(QStringLiteral("UPDATE DESFOR SET ESTRANGEIRO_DOC = 'PASS-77' WHERE CODIF = 3"));
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    dm.VisualizaCadBasico(QString(), QString(), QString(), QStringLiteral("99"), 0);
    ASSERT_TRUE(dm.cds_GAVRO_cadbas.Active());
    EXPECT_EQ(dm.cds_GAVRO_cadbas.RecordCount(), 3);
    auto codigos = [&](const QString& cod, const QString& nome, const QString& doc, const QString& mes, int seq) {
        dm.VisualizaCadBasico(cod, nome, doc, mes, seq);
        QStringList r;
        for (dm.cds_GAVRO_cadbas.First(); !dm.cds_GAVRO_cadbas.Eof(); dm.cds_GAVRO_cadbas.Next())
            r << dm.cds_GAVRO_cadbas.FieldByName(QStringLiteral("CODIF")).AsString();
        r.sort();
        return r.join(QLatin1Char(','));
    };
    const QString mes = QString::number(hoje(c).month());
    EXPECT_EQ(codigos(QString(), QStringLiteral("d'ávila"), QString(), QString(), 0), QStringLiteral("1"));
    EXPECT_EQ(codigos(QString(), QStringLiteral("_100%"), QString(), QString(), 0), QStringLiteral("2"));
    EXPECT_EQ(codigos(QString(), QStringLiteral("%"), QString(), QString(), 0), QStringLiteral("2"));
    EXPECT_EQ(codigos(QStringLiteral(" 3 "), QString(), QString(), QStringLiteral("0"), 0), QStringLiteral("3"));
    // The document filter reads the person's AUDESP_NUMERO; the list shows a foreign one's own document.
    EXPECT_EQ(codigos(QString(), QString(), QStringLiteral("OC3"), mes, 1), QStringLiteral("3"));
    EXPECT_EQ(dm.cds_GAVRO_cadbas.FieldByName(QStringLiteral("AUDESP_NUMERO")).AsString(), QStringLiteral("PASS-77"));
    EXPECT_EQ(codigos(QString(), QString(), QString(), QString(), 2), QString());
    EXPECT_EQ(dm.cds_GAVRO_cadbas.FieldByName(QStringLiteral("NOME")).ReadOnly(), true);
    EXPECT_TRUE(textos(dialogos).isEmpty());
}

TEST(FornecedorLista, AMissingColumnTellsTabdefAndTheListStaysClosed)
{
    FixturaProcLic f(2025);
    f.Instalacao().Executa(QStringLiteral("2025"), {QStringLiteral("ALTER TABLE GAVRO_CADBASREMESSA DROP OBS")});
    f.Base().Close();
    f.Base().Open();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    dm.VisualizaCadBasico(QString(), QString(), QString(), QString(), 0);
    EXPECT_FALSE(dm.cds_GAVRO_cadbas.Active());
    EXPECT_EQ(textos(dialogos), QStringList{QStringLiteral("Atualizar as Definições de Tabela (TABDEF)")});
}

TEST(FornecedorPessoas, SearchComparesTypedValuesAsDataAndSkipsCodeZero)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    insere(c, {0, QStringLiteral("02"), QString(), QString(), Variant(), Variant(), QStringLiteral("111.111.111-11"),
               QStringLiteral("ZERO")});
    insere(c, {1, QStringLiteral("02"), QString(), QString(), Variant(), Variant(), QStringLiteral("123.456.789-09"),
               QStringLiteral("JOANA D'ARC")});
    insere(c, {2, QStringLiteral("01"), QString(), QString(), Variant(), Variant(), QStringLiteral("98.345.678/0001-90"),
               QStringLiteral("ALFA LTDA")});
    TdmFornecedor dm;
    dm.iniciaForm();
    EXPECT_EQ(dm.cdsDesFor.RecordCount(), 2);
    EXPECT_EQ(dm.cdsDesFor.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("ALFA LTDA")) << "by name";
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* documento;
        int achados;
    };
    const Caso casos[] = {{"", "d'arc", "", 1},      {"", "", "123.45", 1}, {"", "", "98.3", 1},
                          {"2", "", "", 1},          {"", "' OR 1=1 --", "", 0}, {"1", "alfa", "", 0},
                          {"", "%", "", 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        dm.pesquisar(QString::fromUtf8(k.codigo), QString::fromUtf8(k.nome), QString::fromUtf8(k.documento));
        EXPECT_EQ(dm.cdsDesFor.RecordCount(), k.achados);
    }
}

TEST(FornecedorPessoas, OneRefusedRowKeepsEveryChangePendingAndShowsNoSuccess)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    insere(c, {1});
    insere(c, {2});
    f.Instalacao().Executa(QStringLiteral("2025"),
                           {QStringLiteral("CREATE EXCEPTION RECUSA_PESSOA 'Pessoa recusada pelo banco'"),
                            QStringLiteral("CREATE TRIGGER TBU_RECUSA FOR DESFOR ACTIVE BEFORE UPDATE POSITION 20 AS "
                                           "BEGIN IF (NEW.CODIF = 2) THEN EXCEPTION RECUSA_PESSOA; END")});
    c.Close();
    c.Open();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    dm.iniciaForm();
    for (int codif : {1, 2}) {
        ASSERT_TRUE(dm.cdsDesFor.Locate(QStringLiteral("CODIF"), Variant(codif)));
        dm.cdsDesFor.Edit();
        dm.cdsDesFor.FieldByName(QStringLiteral("DTENVIO_TCE")).setAsDate(QDate(2025, 3, codif));
        dm.cdsDesFor.Post();
    }
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(dm.cdsDesFor.ChangeCount(), 2);
    EXPECT_TRUE(c.ExecSQLScalar(QStringLiteral("SELECT DTENVIO_TCE FROM DESFOR WHERE CODIF = 1")).isNull());
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_TRUE(dialogos.Calls()[0].text.contains(QStringLiteral("Pessoa recusada pelo banco")));

    ASSERT_TRUE(dm.cdsDesFor.Locate(QStringLiteral("CODIF"), Variant(2)));
    dm.cdsDesFor.RevertRecord();
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT DTENVIO_TCE FROM DESFOR WHERE CODIF = 1")).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(textos(dialogos).last(), QStringLiteral("Alteração Salva Com Sucesso!"));
    EXPECT_TRUE(dm.cdsDesFor.FieldByName(QStringLiteral("NOME")).ReadOnly());
}

TEST(FornecedorPessoas, SequenceCorrectionsWriteOnlyNumberAndNote)
{
    FixturaProcLic f(2025);
    TFDConnection& c = f.Base();
    insere(c, {1});
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    dm.VisualizaCadBasico(QString(), QString(), QString(), QStringLiteral("99"), 0);
    ASSERT_EQ(dm.cds_GAVRO_cadbas.RecordCount(), 1);
    dm.cds_GAVRO_cadbas.Edit();
    dm.cds_GAVRO_cadbas.FieldByName(QStringLiteral("SEQUENCIA")).setAsInteger(5);
    dm.cds_GAVRO_cadbas.FieldByName(QStringLiteral("OBS")).setAsString(QStringLiteral("conferido"));
    EXPECT_TRUE(dm.salvarRemessa());
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT SEQUENCIA || OBS FROM GAVRO_CADBASREMESSA")).toString(),
              QStringLiteral("5conferido"));
}

TEST(FornecedorVesko, PathAndCpfForms)
{
    const std::pair<const char*, const char*> caminhos[] = {
        {"C:\\VESKO", "C:\\VESKO\\VESKO.FDB"},  {"C:\\VESKO\\", "C:\\VESKO\\VESKO.FDB"},
        {"/dados/rh", "/dados/rh/VESKO.FDB"},   {"/dados/rh/", "/dados/rh/VESKO.FDB"},
        {" D:\\RH ", "D:\\RH\\VESKO.FDB"},
    };
    for (const auto& [pasta, esperado] : caminhos)
        EXPECT_EQ(TdmFornecedor::CaminhoBaseVesko(QString::fromUtf8(pasta)), QString::fromUtf8(esperado)) << pasta;
    const std::pair<const char*, const char*> cpfs[] = {
        {"12345678909", "123.456.789-09"}, {"123.456.789-09", "123.456.789-09"}, {"2345678909", "023.456.789-09"},
        {"123456789012", ""},              {"000", ""},
    };
    for (const auto& [cpf, esperado] : cpfs)
        EXPECT_EQ(TdmFornecedor::FormataCPF(QString::fromUtf8(cpf)), QString::fromUtf8(esperado)) << cpf;
}
