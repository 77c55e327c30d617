// The item records' values and checks that JULGLIC and HOMOLIC of both
// packages share, each function on rows of its own: a record's values from
// its row (the columns a year's selection leaves out empty), an amount in
// the decimals its field takes, a supplier without document type, and
// record 20's four fields a line cannot go without.
#include "generators/common/arquivos/ItensLicitacao.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace ItensLicitacaoTest_ {

// Passed to each run of Confere_Log only to set up the module; the rows under check come from
// datasets the tests fill themselves.
const TCasoMes kMes{.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05"};

// A dataset of one row of text columns, `valores` by column.
void Preenche(TClientDataSet& cds, const std::vector<std::pair<const char*, const char*>>& valores)
{
    // The columns are defined before CreateDataSet, which builds the dataset from them. A column
    // missing from `valores` does not exist at all, which differs from one present with an empty
    // value.
    for (const auto& [coluna, valor] : valores)
        cds.FieldDefs().Add(QString::fromLatin1(coluna), TFieldType::ftString, 60);
    cds.CreateDataSet();
    cds.Append();
    for (const auto& [coluna, valor] : valores)
        cds.FieldByName(QString::fromLatin1(coluna)).setAsString(QString::fromUtf8(valor));
    // Post stores the row and First puts the cursor on it, since the functions under test read the
    // current row.
    cds.Post();
    cds.First();
}

// The log `escreve` leaves on 2024's module, the year's writer left out,
// against the rows `esperadas`; no file is open, so a row names none on
// line 1.
void Confere_Log(const ExecucaoPeca::TEscreve& escreve, const QByteArrayList& esperadas)
{
    // `escreve` runs in the place of the year's writer, so the log holds the rows of the one check
    // called in it.
    const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2024")), kMes, escreve);
    QByteArray log;
    for (const QByteArray& l : esperadas)
        log += "ERRO |  | 1 | " + l + '\n';
    // The whole log is compared, so an unexpected row fails as a missing one does, and an empty
    // `esperadas` demands silence.
    EXPECT_EQ(s.log, log);
}

// Flattens the record into a list so that one comparison covers it. The order here is the one the
// `campos` of each case follow, and a field left out here goes unchecked.
QStringList Campos(const ItensLicitacao::TValoresItem& v)
{
    return {v.registro,      v.tipoCadastro, v.orgao,    v.unidade,         v.unidadeConsorcio,
            v.exercicio,     v.processo,     v.tipoDocumento, v.documento,   v.nomeEstrangeiro,
            v.lote,          v.codItem,      v.lotePorLote};
}

TEST(ItensLicitacao, ValoresDoRegistro)
{
    // The entity and its units come from this argument and not from the row, so they are the same
    // in each case.
    const TModuloGerador::TResponsavelEdital r{.orgao = QStringLiteral("04"), .unidade = QStringLiteral("04001"),
                                               .unidadeConsorcio = QString()};
    // The document and the item code lose their punctuation (22.333.444/0001-55 gives
    // 22333444000155, 12.345 gives 12345), while the lots keep their leading zeros.
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> linha;
        QStringList campos;
    } casos[] = {
        {"todas as colunas",
         {{"EXERCICIOLICITACAO", "2024"},
          {"NROPROCESSOLICITATORIO", "12"},
          {"TIPODOCUMENTO", "2"},
          {"NRODOCUMENTO", "22.333.444/0001-55"},
          {"NOMEESTRANGEIRO", ""},
          {"NROLOTE", "0001"},
          {"CODITEM", "12.345"},
          {"NROLOTEPORLOTE", "0002"}},
         {"10", "1", "04", "04001", "", "2024", "12", "2", "22333444000155", "", "0001", "12345", "0002"}},
        {"so o processo: o resto vazio",
         {{"EXERCICIOLICITACAO", "2023"}, {"NROPROCESSOLICITATORIO", "402"}},
         {"10", "1", "04", "04001", "", "2023", "402", "", "", "", "", "", ""}},
        {"estrangeiro sem documento",
         {{"EXERCICIOLICITACAO", "2024"},
          {"NROPROCESSOLICITATORIO", "13"},
          {"TIPODOCUMENTO", "3"},
          {"NRODOCUMENTO", ""},
          {"NOMEESTRANGEIRO", "ACME GMBH"}},
         {"10", "1", "04", "04001", "", "2024", "13", "3", "", "ACME GMBH", "", "", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new dataset for each case, as the cases define different columns.
        TClientDataSet cds;
        Preenche(cds, c.linha);
        EXPECT_EQ(Campos(ItensLicitacao::Valores_Item("10", QStringLiteral("1"), r, cds)), c.campos);
    }
}

TEST(ItensLicitacao, ValorNasCasasDoCampo)
{
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftCurrency, 0);
    cds.CreateDataSet();
    // The text has a decimal comma, no thousands separator and zeros up to the places asked:
    // 1234.5 in 2 gives 1234,50. With 0 places the comma goes too, and 2.5 gives 3, a half rounded
    // up and not to the even 2.
    const struct {
        double valor;
        int casas;
        const char* texto;
    } casos[] = {{1234.5, 2, "1234,50"}, {0.1234, 4, "0,1234"}, {10, 0, "10"}, {2.5, 0, "3"}};
    for (const auto& c : casos) {
        // The rows pile up in one dataset; after Post the cursor stays on the row just added,
        // which is the one Valor reads.
        cds.Append();
        cds.FieldByName(QStringLiteral("VALOR")).setAsFloat(c.valor);
        cds.Post();
        EXPECT_EQ(ItensLicitacao::Valor(cds, "VALOR", c.casas), QString::fromLatin1(c.texto)) << c.valor;
    }
}

// The 77 is the row's CODIF, so the cases that expect this text must use that code.
const QByteArray kSemTipo = "TIPO DE DOCUMENTO | NÃO INFORMADO. Fornecedor CÓDIGO: 77 | INFORMAR EM COMPRAS >> "
                            "CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES";

TEST(ItensLicitacao, FornecedorSemTipoDeDocumento)
{
    // A type of spaces alone counts as missing. A blank supplier code silences the check even
    // though the type is empty too, as there is no supplier to name.
    const struct {
        const char* nome;
        const char *codif, *tipo;
        QByteArrayList log;
    } casos[] = {
        {"com tipo", "77", "1", {}},
        {"sem tipo", "77", "", {kSemTipo}},
        {"tipo em branco", "77", "  ", {kSemTipo}},
        {"sem fornecedor", " ", "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TClientDataSet cds;
        Preenche(cds, {{"CODIF", c.codif}, {"TIPODOCUMENTO", c.tipo}});
        Confere_Log([&](TModuloGerador& dm) { ItensLicitacao::Verificar_Tipo_Documento(dm, cds); }, c.log);
    }
}

// The row ends in an empty last part, where kSemTipo tells the place to correct the record.
QByteArray Falta(const char* rotulo)
{
    return QByteArray(rotulo) + " | NÃO INFORMADO. | ";
}

TEST(ItensLicitacao, Registro20SemOsSeusCampos)
{
    // Each missing field logs a row of its own, in the order exercise, process, type, document, so
    // one gap does not hide the next. The exercise of a single space in the second case counts as
    // missing.
    const struct {
        const char* nome;
        const char *exercicio, *processo, *tipo, *documento;
        QByteArrayList log;
    } casos[] = {
        {"completo", "2024", "12", "1", "529.982.247-25", {}},
        {"nada",
         " ",
         "",
         "",
         "",
         {Falta("(20) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO"),
          Falta("(20) NÚMERO DO PROCESSO LICITATÓRIO"), Falta("(20) TIPO DO DOCUMENTO"),
          Falta("(20) NÚMERO DO DOCUMENTO")}},
        // A document of no digits is none.
        {"documento sem digitos", "2024", "12", "1", "./-", {Falta("(20) NÚMERO DO DOCUMENTO")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TClientDataSet cds;
        // The four columns exist in each case, so a gap is an empty value and never an absent
        // column.
        Preenche(cds, {{"EXERCICIOLICITACAO", c.exercicio},
                       {"NROPROCESSOLICITATORIO", c.processo},
                       {"TIPODOCUMENTO", c.tipo},
                       {"NRODOCUMENTO", c.documento}});
        Confere_Log([&](TModuloGerador& dm) { ItensLicitacao::Verificar_Registro_20(dm, cds); }, c.log);
    }
}

} // namespace ItensLicitacaoTest_
