// The phase responsibles' checks that RESPLIC of both packages share, each
// function on rows of its own: a process's types as the bracketed list, the
// required types missing from it logged in order under their court names,
// and a commission member's missing validity and act.
#include "generators/common/arquivos/ResponsaveisFases.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace ResponsaveisFasesTest_ {

// Each log case runs on this month. Fields not named here, such as the entity, keep the defaults
// of TCasoMes.
const TCasoMes kMes{.pacote = "AM", .arquivo = "RESPLIC", .caso = "responsaveis", .mes = "05"};

// A dataset of text columns, one row per list.
void Preenche(TClientDataSet& cds, const QStringList& colunas, const std::vector<QStringList>& linhas)
{
    // The columns have to be defined before CreateDataSet, which builds the dataset from these
    // definitions.
    for (const QString& c : colunas)
        cds.FieldDefs().Add(c, TFieldType::ftString, 40);
    cds.CreateDataSet();
    for (const QStringList& l : linhas) {
        cds.Append();
        // Values pair with columns by position. QStringList::value gives an empty string past the
        // end, so a row shorter than the column list leaves its last columns blank instead of
        // failing.
        for (qsizetype i = 0; i < colunas.size(); ++i)
            cds.FieldByName(colunas[i]).setAsString(l.value(i));
        // After the last Post the cursor is on the last row added, so a test that depends on the
        // position moves it itself.
        cds.Post();
    }
}

// The log `escreve` leaves on 2024's module, the year's writer left out,
// against the rows `esperadas`, each ending its line; no file is open, so
// a row names none on line 1.
void Confere_Log(const ExecucaoPeca::TEscreve& escreve, const QByteArrayList& esperadas)
{
    const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2024")), kMes, escreve);
    QByteArray log;
    for (const QByteArray& l : esperadas)
        log += l + '\n';
    // The whole log is compared at once: a missing, extra or reordered row fails, and an empty
    // list demands an empty log.
    EXPECT_EQ(s.log, log);
}

// The status, the blank file name and the line number that open each expected row; Falta and
// Membro append the rest.
const QByteArray kErro = "ERRO |  | 1 | ";

TEST(ResponsaveisFases, TiposDeCadaProcesso)
{
    TClientDataSet cds;
    // The rows of 12/2024 are split by one of 13/2024, and the first has a trailing space, yet all
    // three must end under one key. Types are trimmed and padded to two digits: "1" gives [01], "
    // 8 " gives [08], and a null type gives [00].
    Preenche(cds, {QStringLiteral("NROPROCESSO_KWIM"), QStringLiteral("TIPORESP")},
             {{QStringLiteral("12/2024 "), QStringLiteral("1")},
              {QStringLiteral("12/2024"), QStringLiteral("05")},
              {QStringLiteral("13/2024"), QStringLiteral(" 8 ")},
              {QStringLiteral("12/2024"), QStringLiteral("10")},
              {QStringLiteral("14/2024"), QString()}});
    // Starting from the last row shows that the function goes back to the first by itself; reading
    // on from here would find 14/2024 alone.
    cds.Last();
    const QHash<QString, QString> tipos = ResponsaveisFases::Tipos_Por_Processo(cds);
    // Inside each list the types follow the order of the rows, while the order of the processes
    // does not matter to QHash's comparison.
    const QHash<QString, QString> esperados = {{QStringLiteral("12/2024"), QStringLiteral("[01],[05],[10]")},
                                               {QStringLiteral("13/2024"), QStringLiteral("[08]")},
                                               {QStringLiteral("14/2024"), QStringLiteral("[00]")}};
    EXPECT_EQ(tipos, esperados);
    // Left on its first row.
    EXPECT_EQ(cds.RecNo(), 1);
}

// One expected row, without the final newline that Confere_Log adds. The \r\n inside belongs to
// the message, so a single row spans two lines of the log. The name is matched byte for byte,
// including its dash: a hyphen for type 1, an en dash for the others.
QByteArray Falta(const char* processo, const char* nome)
{
    return kErro + QByteArray("(10) TIPO DE RESPONSABILIDADE | (ERRO SICOM CÓD. 345) RESPONSÁVEIS "
                      "INCOMPLETOS PARA O PROCESSO NRO.: ")
           + processo + "  | OBRIGATÓRIO INFORMAR PELO MENOS UM RESPONSÁVEL DO TIPO \"" + nome
           + "\".\r\nINFORMAR EM: MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > RESPONSÁVEIS DAS FASES";
}

TEST(ResponsaveisFases, TiposExigidosQueFaltam)
{
    const QStringList todos = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                               QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                               QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09")};
    const struct {
        const char* nome;
        const char* lista;
        QStringList exigidos;
        // One row per missing type, in the order of `exigidos`, not of `lista`.
        QByteArrayList log;
    } casos[] = {
        {"nenhum falta", "[01],[02],[05],[08]", todos.mid(0, 2) << QStringLiteral("05") << QStringLiteral("08"), {}},
        {"cada nome, na ordem exigida", "[10]", todos,
         {Falta("7/2024", "1 - AUTORIZAÇÃO PARA ABERTURA DO PROCEDIMENTO LICITATÓRIO"),
          Falta("7/2024", "2 – EMISSÃO DO EDITAL"), Falta("7/2024", "3 – PESQUISA DE PREÇOS"),
          Falta("7/2024", "4 – INFORMAÇÃO DE EXISTÊNCIA DE RECURSOS ORÇAMENTÁRIOS"),
          Falta("7/2024", "5 – CONDUÇÃO DO PROCEDIMENTO LICITATÓRIO"), Falta("7/2024", "6 – HOMOLOGAÇÃO"),
          Falta("7/2024", "7 – ADJUDICAÇÃO"), Falta("7/2024", "8 – PUBLICAÇÃO EM ÓRGÃO OFICIAL"),
          Falta("7/2024", "9 – AVALIAÇÃO DE BENS")}},
        // "[1]" is not "[01]", nor "[10]" a "[01]".
        {"so o tipo entre colchetes", "[1],[10],[05]", {QStringLiteral("01"), QStringLiteral("05")},
         {Falta("7/2024", "1 - AUTORIZAÇÃO PARA ABERTURA DO PROCEDIMENTO LICITATÓRIO")}},
    };
    for (const auto& c : casos) {
        // Every case fails at the same line of Confere_Log, so the trace is what tells them apart.
        SCOPED_TRACE(c.nome);
        Confere_Log(
            [&](TModuloGerador& dm) {
                ResponsaveisFases::Verificar_Tipos(dm, QStringLiteral("7/2024"), QString::fromLatin1(c.lista),
                                                   c.exigidos);
            },
            c.log);
    }
}

// The CPF and process are fixed here, so each row of the cases below must carry the same two; the
// process is expected trimmed even where the row has "7/2024 ".
QByteArray Membro(const char* campo, const char* descricao)
{
    return kErro + campo + " | " + descricao
           + " | Membro: 52998224725 Completar em Comissões da Licitação: 7/2024";
}

TEST(ResponsaveisFases, MembroDaComissao)
{
    // The order matters: each case's `linha` lists its values in this same sequence.
    const QStringList colunas = {QStringLiteral("NROPROCESSO_KWIM"), QStringLiteral("CPFMEMBROCOMISSAO"),
                                 QStringLiteral("INICIOVIGENCIA"),   QStringLiteral("FINALVIGENCIA"),
                                 QStringLiteral("NROATONOMEACAO"),   QStringLiteral("DATAATONOMEACAO")};
    const struct {
        const char* nome;
        // Blanks count as missing just as empty text does: in the second case the act's number is
        // two spaces and its date one, and both are logged after the two validity dates.
        QStringList linha;
        QByteArrayList log;
    } casos[] = {
        {"completo",
         {"7/2024 ", "52998224725", "01/01/2024", "31/12/2024", "12", "02/01/2024"},
         {}},
        {"nada informado",
         {"7/2024 ", "52998224725", "", "", "  ", " "},
         {Membro("Data Inicio Vigência", "Não Informado"), Membro("Data Final Vigência", "Não Informado"),
          Membro("NÚMERO DO ATO DE NOMEAÇÃO", "NÃO INFORMADO."), Membro("DATA DO ATO DE NOMEAÇÃO", "NÃO INFORMADO.")}},
        {"so o fim da vigencia",
         {"7/2024", "52998224725", "01/01/2024", "", "12", "02/01/2024"},
         {Membro("Data Final Vigência", "Não Informado")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new dataset for each case, so that the columns are defined once and the member's row
        // is the only one.
        TClientDataSet cds;
        Preenche(cds, colunas, {c.linha});
        cds.First();
        Confere_Log([&](TModuloGerador& dm) { ResponsaveisFases::Verificar_Membro(dm, cds); }, c.log);
    }
}

} // namespace ResponsaveisFasesTest_
