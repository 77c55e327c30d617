// The maintenance steps of the unpaid-commitments window: the CSV merge of a
// file chosen in a dialog, the commitment numbers of 2014 to 2016 and the
// units of origin from last year's inscription.
#include "lrf/tests/FixturaRestos.h"

#include "core/FuncoesMensagens.h"
#include "lrf/DocumentoIDERP.h"
#include "lrf/DocumentoLRF.h"
#include "platform/base/Exception.h"
#include "platform/text/Codec.h"
#include "platform/testkit/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TdmRestosManutencaoTest_ {

using FixturaRestos::Restos;

const QStringList kLinhasTabela = {
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE, VALOR_ORIGEM_EMP) "
                   "VALUES (1, '10', 1, 45, 2024, '2024-03-10', '02001', '02001', '000045', 500)"),
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) "
                   "VALUES (2, '10', 1, 57, 2015, '2015-05-02', '02001', '02001', '57')"),
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) "
                   "VALUES (3, '10', 1, 8, 2014, '2014-01-02', '02001', '02001', '8')"),
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) "
                   "VALUES (4, '10', 1, 9, 2017, '2017-01-02', '02001', '02001', '9')"),
    QStringLiteral("INSERT INTO TCE_RESTOS (ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                   "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, NRO_EMP_TCE) "
                   "VALUES (5, '10', 2, 57, 2015, '2015-05-02', '01001', '01001', '57')"),
};

struct Manutencao : ::testing::Test {
    Restos r;
    QTemporaryDir pasta;
    void SetUp() override
    {
        r.Carrega(QStringLiteral("previa.sql"));
        r.Executa(kLinhasTabela);
        r.Abre();
        r.dm->filtraEntidade(QStringLiteral("1"), false);
    }
    QString csv(const QByteArray& conteudo)
    {
        const QString caminho = pasta.path() + QStringLiteral("/restos.csv");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // Commitment, exercise, court number, date: units and original value.
    QStringList linhas()
    {
        QStringList l;
        TClientDataSet& c = r.dm->cdsRestos;
        for (c.First(); !c.Eof(); c.Next()) {
            QStringList v;
            for (const char* n : {"ENTIDADE", "NRO_EMP_KWIM", "EXERCICIO_EMP", "NRO_EMP_TCE", "DATA_EMP", "UNIDADE_TCE",
                                  "UNIDADE_ORIGEM_TCE"})
                v << c.FieldByName(QString::fromLatin1(n)).AsString();
            for (const char* n : {"VALOR_ORIGEM_EMP", "SALDO_ANT_PROC", "SALDO_ANT_NPROC"})
                v << c.FieldByName(QString::fromLatin1(n)).AsBCD().toString();
            l << v.join(QLatin1Char('|'));
        }
        return l;
    }
};

TEST_F(Manutencao, TheChosenCSVChangesTheUnitsOfAMatchingRowAndAddsTheOthers)
{
    const QString arquivo = csv("10;1;45;03001;03002;000045;2024;10/03/2024;1,00;2,00;3,00\r\n"
                                "10;1;46;04001;04002;000046;2024;11/03/2024;1234,56;100,10;0,05\r\n");
    r.dialogos.AnswerFiles({arquivo});
    EXPECT_TRUE(r.dm->importaCSV());
    const auto calls = r.dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, ScriptedDialogService::Kind::ChooseFiles);
    EXPECT_EQ(calls[1].text, QStringLiteral("Registros importados com sucesso!!!"));
    // By exercise, court number and date, from the first.
    EXPECT_EQ(r.dm->cdsRestos.FieldByName(QStringLiteral("NRO_EMP_KWIM")).AsInteger(), 8);
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("1|8|2014|8|02/01/2014|02001|02001|0.00|0.00|0.00"),
                                     QStringLiteral("1|57|2015|57|02/05/2015|02001|02001|0.00|0.00|0.00"),
                                     QStringLiteral("1|9|2017|9|02/01/2017|02001|02001|0.00|0.00|0.00"),
                                     QStringLiteral("1|45|2024|000045|10/03/2024|03001|03002|500.00|0.00|0.00"),
                                     QStringLiteral("1|46|2024|000046|11/03/2024|04001|04002|1234.56|100.10|0.05")}));
    EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), 2);
    // The table is written by the save only.
    EXPECT_EQ(r.Valor(QStringLiteral("SELECT UNIDADE_TCE FROM TCE_RESTOS WHERE ID = 1")).toString(),
              QStringLiteral("02001"));
}

TEST_F(Manutencao, NoFileChosenNothingDone)
{
    r.dialogos.AnswerFiles({});
    EXPECT_FALSE(r.dm->importaCSV());
    EXPECT_EQ(r.dialogos.Calls().size(), 1u);
    EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), 0);
    EXPECT_FALSE(r.dm->importaCSV(pasta.path() + QStringLiteral("/nao_existe.csv")));
    EXPECT_EQ(r.dialogos.Calls().back().text, QStringLiteral("O arquivo \"nao_existe.csv\" não foi encontrado!"));
}

TEST_F(Manutencao, AShortLineStopsTheImportNamingIt)
{
    const QString arquivo = csv("10;1;45;03001;03002;000045;2024;10/03/2024;1,00;2,00;3,00\n"
                                "10;1;46;04001;04002;000046;2024;11/03/2024;1,00;2,00\n"
                                "10;1;47;04001;04002;000047;2024;11/03/2024;1,00;2,00;3,00\n");
    EXPECT_FALSE(r.dm->importaCSV(arquivo));
    EXPECT_EQ(r.Mensagens(), QStringList{QStringLiteral("A linha 2 do arquivo tem 10 campo(s); são necessários 11. A "
                                                        "importação parou nesta linha.")});
    // What came before the line stays in the rows.
    EXPECT_EQ(r.dm->cdsRestos.RecordCount(), 4);
    EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), 1);
}

// A value its field refuses stops the import at its line: the message names
// the line and the field, the line's row is neither added nor half changed,
// and a save afterwards stores only the whole rows before it.
TEST_F(Manutencao, ARefusedValueStopsTheImportAndLeavesNoHalfMadeRow)
{
    const QByteArray antes = "10;1;46;04001;04002;000046;2024;11/03/2024;1,00;2,00;3,00\r\n";
    const QString nove = QStringLiteral("123456789");
    const struct {
        const char* nome;
        QString linha;
        QString motivo; // after "Linha 2: "
    } casos[] = {
        {"entidade não numérica", QStringLiteral("10;um;47;04001;04002;000047;2024;11/03/2024;1,00;2,00;3,00"),
         QStringLiteral("'um' não é um número inteiro válido no campo ENTIDADE")},
        {"data inválida", QStringLiteral("10;1;47;04001;04002;000047;2024;32132026;1,00;2,00;3,00"),
         QStringLiteral("'32132026' não é uma data válida (dd/mm/aaaa) no campo DATA_EMP")},
        {"valor não numérico", QStringLiteral("10;1;47;04001;04002;000047;2024;11/03/2024;1,00;abc;3,00"),
         QStringLiteral("'abc' não é um número válido (vírgula decimal, sem separador de milhar) no campo "
                        "SALDO_ANT_PROC")},
        {"texto longo numa linha nova", QStringLiteral("10;1;47;") + nove
                                            + QStringLiteral(";04002;000047;2024;11/03/2024;1,00;2,00;3,00"),
         QStringLiteral("O campo UNIDADE_TCE aceita no máximo 8 caracteres; o texto informado tem 9.")},
        {"texto longo numa linha existente", QStringLiteral("10;1;45;03001;") + nove
                                                 + QStringLiteral(";000045;2024;10/03/2024;1,00;2,00;3,00"),
         QStringLiteral("O campo UNIDADE_ORIGEM_TCE aceita no máximo 8 caracteres; o texto informado tem 9.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        r.dm->cdsRestos.CancelUpdates();
        r.dialogos.Clear();
        EXPECT_FALSE(r.dm->importaCSV(csv(antes + c.linha.toUtf8() + "\r\n")));
        EXPECT_EQ(r.Mensagens(), QStringList{QStringLiteral("Linha 2: ") + c.motivo + Quebra_Linha()
                                             + QStringLiteral("A importação parou nesta linha; nenhum campo dela foi "
                                                              "importado.")});
        EXPECT_EQ(r.dm->cdsRestos.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(r.dm->cdsRestos.RecordCount(), 5);
        EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), 1);
        EXPECT_EQ(linhas().filter(QStringLiteral("|45|")),
                  QStringList{QStringLiteral("1|45|2024|000045|10/03/2024|02001|02001|500.00|0.00|0.00")});
    }
    // The fixture's rows took their keys by hand.
    r.Executa({QStringLiteral("SET GENERATOR GEN_TCE_RESTOS TO 100")});
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(false);
    EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS WHERE NRO_EMP_KWIM = 47")), 0);
    EXPECT_EQ(r.Valor(QStringLiteral("SELECT UNIDADE_ORIGEM_TCE || '|' || SALDO_ANT_NPROC FROM TCE_RESTOS "
                                     "WHERE NRO_EMP_KWIM = 46")).toString(),
              QStringLiteral("04002|3.00"));
    EXPECT_EQ(r.Valor(QStringLiteral("SELECT UNIDADE_ORIGEM_TCE FROM TCE_RESTOS WHERE ID = 1")).toString(),
              QStringLiteral("02001"));
}

// A file saved as UTF-8 (with or without its mark) reads as UTF-8; CP1252 as CP1252.
TEST_F(Manutencao, TheFileIsReadInItsOwnEncoding)
{
    const QString linha = QStringLiteral("10;1;46;04001;04002;Nº46-ç;2024;11/03/2024;1,00;2,00;3,00");
    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"UTF-8", linha.toUtf8()},
        {"UTF-8 com marca", QByteArray("\xEF\xBB\xBF") + linha.toUtf8()},
        {"CP1252", Codec::toCp1252(linha)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        r.dm->cdsRestos.CancelUpdates();
        r.dialogos.Clear();
        EXPECT_TRUE(r.dm->importaCSV(csv(c.bytes + "\r\n")));
        EXPECT_EQ(linhas().filter(QStringLiteral("|46|")),
                  QStringList{QStringLiteral("1|46|2024|Nº46-ç|11/03/2024|04001|04002|1.00|2.00|3.00")});
    }
}

TEST_F(Manutencao, CommitmentNumbersOf2014To2016TakeTheExercisesDigits)
{
    r.dm->ajustaNempg(QStringLiteral("1"));
    EXPECT_EQ(r.Mensagens(), QStringList{QStringLiteral("Números dos empenhos ajustados!")});
    // Every row shows again; only the entity's rows of 2014 to 2016 changed.
    QStringList numeros;
    r.dm->cdsRestos.setIndexFieldNames(QStringLiteral("ID"));
    for (r.dm->cdsRestos.First(); !r.dm->cdsRestos.Eof(); r.dm->cdsRestos.Next())
        numeros << r.dm->cdsRestos.FieldByName(QStringLiteral("NRO_EMP_KWIM")).AsString();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("45"), QStringLiteral("5715"), QStringLiteral("814"),
                                    QStringLiteral("9"), QStringLiteral("57")}));
}

// Last year's inscription: commitment 45 of 10/03/2024 in unit 07001, and
// the chamber's with the same number and date.
void guardaInscricaoAnterior(Restos& r)
{
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, DocumentoIDERP::Campos());
    for (const auto& [empresa, unidade] : {std::pair{1, "07001"}, std::pair{2, "08001"}}) {
        cds.Append();
        cds.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
        cds.FieldByName(QStringLiteral("NEMPG")).setAsInteger(45);
        cds.FieldByName(QStringLiteral("DATAE")).setAsDateTime(QDateTime(QDate(2024, 3, 10), QTime(0, 0)));
        cds.FieldByName(QStringLiteral("UNIDADE")).setAsString(QString::fromLatin1(unidade));
        cds.Post();
    }
    r.inst.Executa(r.anterior(),
                   QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                   {Variant(cds.XMLData(false))});
}

TEST(ManutencaoUnidades, UnitsOfOriginFromLastYearsInscription)
{
    struct Caso {
        const char* nome;
        bool baseAnterior;
        bool documento;
        const char* origem;
        QString mensagem;
    };
    const QString naoEncontrada = QStringLiteral("A inscrição de Restos a Pagar (GAVRO_IDERP.XML) do exercício anterior "
                                                 "não foi encontrada. Nenhuma unidade foi ajustada.");
    const std::vector<Caso> casos = {
        {"com documento", true, true, "07001", QStringLiteral("Unidades ajustadas com sucesso!")},
        {"sem documento", true, false, "02001", naoEncontrada},
        {"sem base anterior", false, false, "02001", naoEncontrada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Restos r;
        r.Carrega(QStringLiteral("previa.sql"));
        r.Executa(kLinhasTabela);
        if (c.baseAnterior)
            r.CriaAnterior();
        if (c.documento)
            guardaInscricaoAnterior(r);
        r.Abre();
        r.dm->filtraEntidade(QStringLiteral("1"), false);
        r.dm->ajustaUnidOriginalRSP();
        EXPECT_EQ(r.Mensagens(), QStringList{c.mensagem});
        ASSERT_TRUE(r.dm->cdsRestos.Locate(QStringLiteral("NRO_EMP_KWIM"), Variant(qint64(45))));
        EXPECT_EQ(r.dm->cdsRestos.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).AsString(),
                  QString::fromLatin1(c.origem));
        EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), c.documento ? 1 : 0);
    }
}

} // namespace TdmRestosManutencaoTest_
