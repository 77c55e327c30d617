/*
 * Feeds database error messages to Trata_Erro_BD while a scripted dialog service records the
 * message boxes, then compares those boxes, in order, with the expected ones. CaixasDe makes the
 * call and collects the boxes, ConfereCaixas compares them, and small builder functions hold most
 * of the expected wording. The first fixture has only an empty program folder, so there the
 * message text alone decides the box. Later tests run on a test installation with a database,
 * where rows in CONFIG_KWIM and CADCLI decide as well. One test takes its messages from the
 * database engine itself instead of from literals.
 */
#include "ConfiguracaoTestUtil.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace ConfiguracaoErroBDTest_ {

// The parts in which the expected boxes differ. Kind and buttons are the same for every box, so
// CaixasDe checks those itself.
struct Caixa {
    QString titulo;
    MessageBoxIcon icone;
    QString texto;
};

// Lines are joined by a bare carriage return with none at the end, and an empty entry makes a
// blank line: {"a", "", "b"} gives "a\r\rb".
QString Linhas(const QStringList& linhas) { return linhas.join(QLatin1Char('\r')); }

// Returns the boxes in the order they were shown. The service is declared before the scope that
// installs it, so it outlives the scope. Trata_Erro_BD is expected to return true for every
// message used here, the empty one and those without a rule of their own included.
std::vector<Caixa> CaixasDe(const QString& mensagem)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    EXPECT_TRUE(Trata_Erro_BD(mensagem));
    std::vector<Caixa> r;
    for (const auto& c : dialogos.Calls()) {
        // These are EXPECT and not ASSERT because a fatal assertion needs a function that returns
        // void. It also means that the remaining boxes are still collected after a mismatch.
        EXPECT_EQ(c.kind, ScriptedDialogService::Kind::MessageBox);
        EXPECT_EQ(c.boxButtons, MessageBoxButtons::OK);
        r.push_back({c.title, c.icon, c.text});
    }
    return r;
}

// Both number and order of the boxes count: a message that meets two rules must show two boxes,
// the earlier rule's first.
void ConfereCaixas(const QString& mensagem, const std::vector<Caixa>& esperadas)
{
    const auto obtidas = CaixasDe(mensagem);
    // The sizes must agree before the loop indexes both vectors. A failure leaves only this
    // function, so a caller that loops over cases goes on with the next one.
    ASSERT_EQ(obtidas.size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(obtidas[i].titulo, esperadas[i].titulo);
        EXPECT_EQ(obtidas[i].icone, esperadas[i].icone);
        EXPECT_EQ(obtidas[i].texto, esperadas[i].texto);
    }
}

const QString kErro = QStringLiteral("Erro");
const QString kAtencao = QString::fromUtf8("Atenção");

// The fallback when no rule recognises the message: a heading line, then the message unchanged.
Caixa Generica(const QString& m) { return {kErro, MessageBoxIcon::Error, Linhas({"Ocorreram Problemas...", m})}; }

// A warning and not an error, since the user is asked to try again. The message closes the text
// with its letter case kept, unlike in ChavePrimaria and CampoDesconhecido.
Caixa Deadlock(const QString& m)
{
    return {kAtencao, MessageBoxIcon::Warning,
            Linhas({QString::fromUtf8("Ocorreram Problemas com conflito de transação! "), "",
                    QString::fromUtf8("Tente novamente! Se persistir o problema entre em contato com seu representante "
                                      "ou suporte técnico, informando o problema abaixo."),
                    "", QString::fromUtf8("Descrição do problema: "), m})};
}

// Takes the constraint's name, not the whole message. The name follows a line feed, the same form
// in which Extrai_Nome_Restricao returns it, and keeps its closing quote if the message had one.
Caixa ChaveEstrangeira(const QString& restricao)
{
    return {kErro, MessageBoxIcon::Error,
            Linhas({QString::fromUtf8("Atenção!!! "), "",
                    QString::fromUtf8("Existem Registros que dependem do Registro que você está tentando alterar ou "
                                      "excluir..."),
                    QString::fromUtf8("A Operação será cancelada."), "",
                    QString::fromUtf8(" Erro de chave estrangeira:\n") + restricao})};
}

// The whole message follows in upper case, directly under the cancellation line with no blank line
// between them.
Caixa ChavePrimaria(const QString& m)
{
    return {kErro, MessageBoxIcon::Error,
            Linhas({QString::fromUtf8("Atenção!!! "), "", QString::fromUtf8("Violação de Chave Primária! Registro já Existe..."),
                    "", QString::fromUtf8("A Operação será cancelada."), m.toUpper()})};
}

// The message is put in upper case and follows the colon without a blank or a line break.
Caixa CampoDesconhecido(const QString& m)
{
    return {kErro, MessageBoxIcon::Error,
            Linhas({QString::fromUtf8("Atenção!!! "), "", QString::fromUtf8("Campo não encontrado na Tabela do Banco de Dados..."),
                    QString::fromUtf8("Efetuar Atualização do TABDEF..."), "",
                    "Pode ser Necessário Atualizar o Banco do Exercicio Anterior", "",
                    QString::fromUtf8("Erro Campo Não Encontrado:") + m.toUpper()})};
}

// No installation: the rules that read the database find none.
class TrataErroBD : public ::testing::Test {
protected:
    // Its constructor points the program folder at an empty temporary one and its destructor
    // clears that setting, so no settings file of the machine takes part.
    PastaProgramaTemporaria pasta;
};


TEST_F(TrataErroBD, EachRuleThatAppliesShowsItsBox)
{
    const QString deadlock = "deadlock\nupdate conflicts with concurrent update";
    const QString anulado = "Operation violates CHECK constraint \"VALOR_MENOR_ANULADO\" on view or table \"EMPENHO\"";
    // Meets two rules at once, so the foreign key box comes first and the primary key box second.
    // The shorter semAspas below gets the foreign key box alone.
    const QString fkpk = "violation of FOREIGN KEY constraint \"FK_EMPENHO_CREDOR\" on table \"EMPENHO\"\n"
                         "Foreign key reference target does not exist\nProblematic key value is (\"PK_CREDOR\" = 7)";
    // Names a unique index and no primary key, yet gets the same box as a primary key violation.
    const QString unico = "attempt to store duplicate value (visible to active transactions) in unique index \"IXU_NOME\"";
    const QString valor = "Field 'NOME' must have a value";
    const QString coluna = "Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nNAO_EXISTE";
    // Together with the mixed case of the text above, this shows that letter case does not matter
    // to the match.
    const QString colunaMinuscula = "column unknown: nao_existe";
    // With no quote after the name, the name runs to the end of the message.
    const QString semAspas = "violation of FOREIGN KEY constraint FK_SEM_FIM";
    const QString outro = "Qualquer outro problema";
    // Two rules in one message: the deadlock box comes before the one for the unknown column.
    const QString varios = "DEADLOCK e COLUMN UNKNOWN";
    struct Caso {
        QString mensagem;
        std::vector<Caixa> caixas;
    };
    // Each entry lists its boxes in the order they must appear. The empty message is a valid case
    // too and gets the general box with an empty last line.
    const std::vector<Caso> casos = {
        {deadlock, {Deadlock(deadlock)}},
        {anulado,
         {{kErro, MessageBoxIcon::Error,
           Linhas({QString::fromUtf8("Atenção!!! "), "",
                   QString::fromUtf8("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir "
                                     "uma anulação! "),
                   QString::fromUtf8("A Operação será cancelada."), "", " Checagem:\nVALOR_MENOR_ANULADO\""})}}},
        {fkpk, {ChaveEstrangeira("FK_EMPENHO_CREDOR\""), ChavePrimaria(fkpk)}},
        {unico, {ChavePrimaria(unico)}},
        {valor,
         {{kErro, MessageBoxIcon::Error,
           Linhas({QString::fromUtf8("Atenção!!! "), "", QString::fromUtf8("Campo de Preenchimento Obrigatório!!!"), "",
                   "Favor Informar um Valor"})}}},
        {coluna, {CampoDesconhecido(coluna)}},
        {colunaMinuscula, {CampoDesconhecido(colunaMinuscula)}},
        {semAspas, {ChaveEstrangeira("FK_SEM_FIM")}},
        {outro, {Generica(outro)}},
        {"", {Generica("")}},
        {varios, {Deadlock(varios), CampoDesconhecido(varios)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        ConfereCaixas(c.mensagem, c.caixas);
    }
}

TEST_F(TrataErroBD, DatabaseRulesWithoutADatabaseFallBackToTheGeneralBox)
{
    const QString bloqueado = QString::fromUtf8("Operação não permitida, banco de dados bloqueado!");
    const QString catastrofe = QString::fromUtf8("Falha catastrófica");
    // The text speaks of a primary or unique key, but the box expected is the general one and not
    // that of ChavePrimaria.
    const QString desconto = "violation of PRIMARY or UNIQUE KEY constraint \"UNQ1_DESCON_DETALHE\" "
                             "(\"ID_RECEIT_DESCON_DETALHE\", \"ID_DESCSUB\", \"ID_SUBORD\")";
    for (const QString& m : {bloqueado, catastrofe, desconto}) {
        SCOPED_TRACE(m.toStdString());
        ConfereCaixas(m, {Generica(m)});
    }
}

// The position counts from 1, and the result is a line feed plus the text from there through the
// next quote, that quote included. In the first case position 6 is the F of FK_X, which gives
// "\nFK_X\"". Position 5 is the opening quote, which ends the name at once. Without a later quote
// the rest of the message is taken, and a position past the end leaves only the line feed.
TEST(ExtraiNomeRestricao, FromThePositionUpToTheNextQuote)
{
    struct Caso {
        int posicao;
        const char* mensagem;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {6, "abc \"FK_X\" resto", "\nFK_X\""},
        {5, "abc \"FK_X\" resto", "\n\""},
        {1, "FK_X\" e \"outra\"", "\nFK_X\""},
        {3, "a FK_SEM_ASPAS", "\nFK_SEM_ASPAS"},
        {20, "curto", "\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_EQ(Extrai_Nome_Restricao(c.posicao, c.mensagem), QString::fromUtf8(c.esperado));
    }
}

TEST(FiltroDB, EmptyWithoutTheMainDataModule)
{
    // States the precondition: a main data module left over from another test would make the next
    // line check something else.
    ASSERT_EQ(DM, nullptr);
    EXPECT_EQ(Filtro_DB("A", "AND"), "");
}

// The engine's own texts of a unique violation and of a missing column.
TEST(TrataErroBDBase, EngineMessagesGetTheirExplanation)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase("2026"));
    // Key 1 is taken here, so the second insert, which differs only in CLNT1, fails on the key
    // alone.
    c.ExecSQL("INSERT INTO CADCLI (PK_CADCLI, CLNT1) VALUES (1, 'A')");
    // Declared outside the try blocks because the messages are needed after the exceptions are
    // gone.
    QString unica, coluna;
    try {
        c.ExecSQL("INSERT INTO CADCLI (PK_CADCLI, CLNT1) VALUES (1, 'B')");
        ADD_FAILURE() << "no error";
    } catch (const EFDDBEngineException& e) {
        // Confirms that the engine failed for the intended reason before its text is used as a
        // sample.
        ASSERT_TRUE(e.isUniqueViolation());
        unica = e.Message();
    }
    try {
        c.ExecSQLScalar("SELECT NAO_EXISTE FROM CADCLI");
        ADD_FAILURE() << "no error";
    } catch (const EFDDBEngineException& e) {
        ASSERT_TRUE(e.isMissingColumn());
        coluna = e.Message();
    }
    // An empty text would only lead to the general box, so the test stops here with a clearer
    // reason.
    ASSERT_FALSE(unica.isEmpty());
    ASSERT_FALSE(coluna.isEmpty());
    ConfereCaixas(unica, {ChavePrimaria(unica)});
    ConfereCaixas(coluna, {CampoDesconhecido(coluna)});
}


// The connection serves the test's own SQL. Trata_Erro_BD receives nothing but the message and is
// not handed this connection.
class TrataErroBDInstalacao : public ::testing::Test {
protected:
    void SetUp() override { Configura_Conexao_Suite(conexao, inst.CaminhoBase("2026")); }

    // Declared before the connection, so the connection is destroyed first, while the installation
    // it points to still exists.
    TestInstalacao inst{QStringLiteral("2026"), false};
    TFDConnection conexao;
};

// The blanks at the ends of some lines belong to the compared text, and the message follows
// unchanged as the last line.
Caixa Desconto(const QString& m)
{
    return {kAtencao, MessageBoxIcon::Warning,
            Linhas({QString::fromUtf8("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!"), "",
                    QString::fromUtf8("Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto "
                                      "pelo Detalhamento da Ficha de Receita. "),
                    "",
                    "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. ", "",
                    QString::fromUtf8("OBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente "
                                      "possuir data de encerramento. "),
                    "", QString::fromUtf8("Descrição do problema: "), m})};
}


// The special box appears when RECEITA_DETALHE of module CONTAS is N or ME, or when it is S and
// CTA_PAG_DESCO is N. In the other cases, including one with the right parameter under another
// module, the general box appears. The value " N " shows that blanks around a setting are ignored.
TEST_F(TrataErroBDInstalacao, DiscountDetailRuleFollowsTheSettings)
{
    const QString m = "violation of PRIMARY or UNIQUE KEY constraint \"UNQ1_DESCON_DETALHE\" on table \"DESCON_DETALHE\"\n"
                      "Problematic key value is (\"ID_RECEIT_DESCON_DETALHE\" = 3, \"ID_DESCSUB\" = 1, \"ID_SUBORD\" = 2)";
    struct Caso {
        const char* nome;
        std::vector<std::pair<QString, QString>> linhas; // (MODULO, PARAMETRO=VALOR)
        bool mostra;
    };
    // Packs parameter and value into one string, which the insert below splits again at the first
    // "=".
    auto row = [](const char* modulo, const char* parametro, const char* valor) {
        return std::pair<QString, QString>(modulo, QString(parametro) + '=' + valor);
    };
    const std::vector<Caso> casos = {
        {"sem parâmetros", {}, false},
        {"detalhe N", {row("CONTAS", "RECEITA_DETALHE", " N ")}, true},
        {"detalhe ME", {row("CONTAS", "RECEITA_DETALHE", "ME")}, true},
        {"detalhe S", {row("CONTAS", "RECEITA_DETALHE", "S"), row("CONTAS", "CTA_PAG_DESCO", "S")}, false},
        {"conta N", {row("CONTAS", "RECEITA_DETALHE", "S"), row("CONTAS", "CTA_PAG_DESCO", "N")}, true},
        {"outro módulo", {row("TESOURARIA", "RECEITA_DETALHE", "N")}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Settings of the previous case would otherwise still count, for example its N in a case
        // that expects no row.
        conexao.ExecSQL("DELETE FROM CONFIG_KWIM");
        // section('=', 0, 0) is the part before the first "=" and section('=', 1) all that follows
        // it, so a value could itself hold an "=".
        for (const auto& [modulo, pv] : c.linhas)
            conexao.ExecSQL("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) VALUES (-1, :M, :P, :V)",
                            {modulo, pv.section('=', 0, 0), pv.section('=', 1)});
        ConfereCaixas(m, {c.mostra ? Desconto(m) : Generica(m)});
    }
}

TEST_F(TrataErroBDInstalacao, BlockedDatabaseNamesWhoBlockedIt)
{
    const QString m = QString::fromUtf8("Operação não permitida, banco de dados bloqueado!");
    // BLOQBANCO 'S' marks the block, and the name and message stored beside it must both turn up
    // in the box.
    conexao.ExecSQL("INSERT INTO CADCLI (PK_CADCLI, CLNT1, BLOQBANCO, BLOQNOME, BLOQMSG) "
                    "VALUES (1, 'A', 'S', :NOME, :MSG)",
                    {QString::fromUtf8("JOSÉ"), QString::fromUtf8("Cópia de segurança até as 14h")});
    ConfereCaixas(m, {{kErro, MessageBoxIcon::Error,
                       Linhas({QString::fromUtf8("Atenção!!! "), "",
                               QString::fromUtf8("Operação não permitida, banco de dados bloqueado para manutenção!"), "",
                               QString::fromUtf8("A Operação será cancelada."), "",
                               QString::fromUtf8("Usuário responsável pelo bloqueio: JOSÉ"),
                               QString::fromUtf8("Mensagem do usuário: Cópia de segurança até as 14h"), "",
                               "Erro:" + m})}});

    // With the block lifted, a different message is tried. It gets a box with no icon and only the
    // message as its text, whereas the same message without a database gets the general box.
    conexao.ExecSQL("UPDATE CADCLI SET BLOQBANCO = 'N'");
    const QString falha = QString::fromUtf8("Falha catastrófica");
    ConfereCaixas(falha, {{kErro, MessageBoxIcon::None, falha}});
}

} // namespace ConfiguracaoErroBDTest_
