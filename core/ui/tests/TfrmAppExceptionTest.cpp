#include "core/Configuracao.h"
#include "core/EInterBaseError.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/TextoConexao.h"
#include "core/ui/TfrmAppException.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/testkit/Scopes.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <thread>

namespace TfrmAppExceptionTest_ {

using TClasse = TfrmAppException::TClasse;
using TMensagem = TfrmAppException::TMensagem;

const QString CR = QStringLiteral("\r");
const QString kAtencao = QStringLiteral("Atenção");
const QString kEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
const QString P1 = QStringLiteral("Atualize a estrutura dos arquivos!!!");
const QString P2 = QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
const QString P3 = QStringLiteral(
    "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!");
const auto Info = MessageBoxIcon::Information;
// A failure (a lost connection, an engine's or a run's error): never a notice.
const auto Erro = MessageBoxIcon::Error;

QString campoNaoEncontrado(const QString& campo, const QString& dono)
{
    return QStringLiteral("O Campo \"") + campo + QStringLiteral("\" não foi encontrado na tabela ") + dono
           + QStringLiteral("!! ") + CR + P1 + CR + P2 + CR + CR
           + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                            "\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.");
}

QString colunaDesconhecida(const QString& coluna)
{
    return QStringLiteral("O Campo \"") + coluna + QStringLiteral("\" não foi encontrado na tabela !! ") + CR + P1 + CR
           + P2 + CR + CR
           + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                            "\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.");
}

QString tabelaDesconhecida(const QString& tabela)
{
    return QStringLiteral("A Tabela \"") + tabela + QStringLiteral("\" não foi encontrada no banco de dados !! ") + CR
           + P1 + CR + P2 + CR + CR
           + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                            "\"TABDEF\" pelo atualizador automático ou pela internet no site. ");
}

struct Caso {
    const char* nome;
    TClasse classe;
    QString texto;
    std::vector<TMensagem> mensagens;
    bool falhaConexao = false;
    bool mostraParametros = false;
    long codigo = 0;
};

void confere(const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = TfrmAppException::Regras(c.classe, c.texto, c.codigo, QStringLiteral("o suporte (31) 3333-0000"));
        ASSERT_EQ(r.Mensagens.size(), c.mensagens.size());
        for (size_t i = 0; i < c.mensagens.size(); ++i) {
            EXPECT_EQ(r.Mensagens[i].Titulo, c.mensagens[i].Titulo);
            EXPECT_EQ(r.Mensagens[i].Icone, c.mensagens[i].Icone);
            EXPECT_EQ(r.Mensagens[i].Texto, c.mensagens[i].Texto);
        }
        EXPECT_EQ(r.FalhaConexao, c.falhaConexao);
        EXPECT_EQ(r.MostraParametros, c.mostraParametros);
    }
}

struct Caixa {
    QString titulo;
    MessageBoxIcon icone;
    QString texto;
};

std::vector<Caixa> caixas(const ScriptedDialogService& d)
{
    std::vector<Caixa> r;
    for (const auto& c : d.Calls()) {
        EXPECT_EQ(c.kind, ScriptedDialogService::Kind::MessageBox);
        r.push_back({c.title, c.icon, c.text});
    }
    return r;
}

template <class E>
std::vector<Caixa> trata(const E& erro)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TfrmAppException::Instancia().AppException(nullptr, std::make_exception_ptr(erro));
    return caixas(dialogos);
}

EFDDBEngineException erroReal(TFDConnection& c, const QString& sql)
{
    try {
        c.ExecSQL(sql);
    } catch (const EFDDBEngineException& e) {
        return e;
    }
    ADD_FAILURE() << "sem erro: " << sql.toStdString();
    return EFDDBEngineException(QString(), {}, 0, QString());
}


TEST(TfrmAppException, OlderAccessLayerCodes)
{
    const QString t = QStringLiteral("texto do motor");
    auto caso = [&](long codigo, const QString& mensagem) {
        return Caso{"codigo", TClasse::InterBase, t, {{kAtencao, Info, mensagem}}, false, false, codigo};
    };
    std::vector<Caso> casos = {
        caso(335544321, QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")),
        caso(335544324, QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa") + t),
        caso(335544346, QStringLiteral("Tabelas de Sistema Corrompidas")),
        caso(335544363, QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ")),
        caso(335544375, QStringLiteral("O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase "
                                       "Server não foi instalado\r(*) O Interbase Server foi desinstalado do "
                                       "Servidor\r(*) O Serviço do Interbase Server não está sendo ativado na "
                                       "inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE "
                                       "SERVER está ativo")),
        caso(335544402, QStringLiteral("Internal ERROR. ") + t),
        caso(335544415, QStringLiteral("Internal ERROR. ") + t),
        caso(335544404, QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e "
                                       "contate o suporte (31) 3333-0000")),
        caso(335544451, QStringLiteral("A atualização atual conflita com outro processo na rede\rO Registro pode estar "
                                       "sendo atualizado por outro Usuário")),
        caso(335544466, QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que dependem dele e "
                                       "que não foram excluídos")),
        caso(335544472, QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador")
                            + t),
        caso(335544517, QStringLiteral("Exceção encontrata no banco de dados. ") + t),
        caso(335544531, QStringLiteral("Voce não pode entrar com um Registro NULO.")),
        caso(335544665, QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")),
        caso(335544676, QStringLiteral("Falta de Memória no Servidor Interbase")),
        caso(335544706, QStringLiteral("O Nome do Servidor não foi Encontrado ") + t),
        caso(335544721, QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ") + t),
        caso(335544722, QStringLiteral("Erro na Conexão de Rede Local ") + t),
        caso(335544726, QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")),
        caso(335544741, QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela "
                                       "rede na \rlocalidade selecionada ou tente mais tarde.")),
        caso(335544751,
             QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido")),
        caso(335544753, QStringLiteral("Usuário Já Existente no Interbase")),
        caso(335544754, QStringLiteral("Erro Adicionando Usuário")),
        caso(335544755, QStringLiteral("Erro Modificando dados do Usuário")),
        caso(335544756, QStringLiteral("Erro deletando Usuário do Servidor Interbase")),
    };
    casos.push_back(Caso{"codigo fora da tabela", TClasse::InterBase, t, {}, false, false, 335544000});
    confere(casos);
}

TEST(TfrmAppException, DataAccessAndDatasetTextRules)
{
    const auto F = TClasse::FireDAC;
    const auto D = TClasse::DataSet;
    const QString naoEncontrado = QStringLiteral("sqlAux: Field 'NOME' not found");
    const QString tipo = QStringLiteral("CdsContas: Field 'VALOR' is not of the expected type");
    const QString faixa = QStringLiteral("120 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100");
    std::vector<Caso> casos = {
        {"dll de outra arquitetura", F,
         QStringLiteral("Cannot load vendor library [fbclient.dll]. The specified module has wrong "
                        "Architecture"),
         {{kAtencao, MessageBoxIcon::Error,
           QStringLiteral("DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de mesma versão e "
                          "32 bits (x86).\r\rCannot load vendor library [fbclient.dll]. The specified "
                          "module has wrong Architecture")}}},
        {"dll só para a camada de acesso", D, QStringLiteral("Cannot load vendor library; architecture"),
         {{kAtencao, Erro, QStringLiteral("Cannot load vendor library; architecture")}}},
        {"campo não encontrado", F, naoEncontrado, {{kEstrutura, Info, campoNaoEncontrado("NOME", "sqlAux")}}},
        {"campo não encontrado do dataset", D, naoEncontrado, {{kEstrutura, Info, campoNaoEncontrado("NOME", "sqlAux")}}},
        {"campo de outro tipo", D, tipo,
         {{kEstrutura, Info,
           QStringLiteral("O Tipo do Campo \"VALOR\" foi modificado !!  ") + CR + P1 + CR + P3 + CR + CR
               + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" "
                                "pela internet no site.")}}},
        {"violação de chave exata", D, QStringLiteral("Key violation"),
         {{kAtencao, MessageBoxIcon::Warning, QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!")}}},
        {"violação de chave com mais texto", D, QStringLiteral("Cds: Key violation"),
         {{kAtencao, Info, QStringLiteral("Violação de chave primária! Código já existe! Verifique! \rCds: Key violation")}}},
        {"mestre com detalhes", D, QStringLiteral("Master has detail records. Cannot delete or modify."),
         {{kAtencao, Info,
           QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\r"
                          "Verifique e tente novamente...")}}},
        {"data", D, QStringLiteral("'31/02/2026' is not a valid date"),
         {{kAtencao, Info, QStringLiteral("Data inválida, favor redigitá-la.")}}},
        {"obrigatório", D, QStringLiteral("Field 'NOME' must have a value"),
         {{kAtencao, Info, QStringLiteral("O Campo 'NOME' deve ser preenchido!!")}}},
        {"registro bloqueado", F, QStringLiteral("Record locked by another user"),
         {{kAtencao, Info,
           QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou "
                          "tente mais tarde.")}}},
        {"excluído por outro", D, QStringLiteral("Record/Key deleted"),
         {{kAtencao, Info, QStringLiteral("Este registro foi excluído por outro usuário!!")}}},
        {"valor exigido", D, QStringLiteral("Field value required. Field: CODIGO"),
         {{kAtencao, Info, QStringLiteral("O Campo CODIGO deve ser preenchido!!")}}},
        {"dataset fechado", D, QStringLiteral("Cannot perform this operation on a closed dataset"),
         {{kAtencao, Info, QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")}}},
        {"dataset fechado com nome", D, QStringLiteral("Cds: Cannot perform this operation on a closed dataset"),
         {{kAtencao, Erro, QStringLiteral("Cds: Cannot perform this operation on a closed dataset")}}},
        {"impressora", D, QStringLiteral("There is no default printer currently selected"),
         {{kAtencao, Info, QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.")}}},
        {"tabela inexistente", D, QStringLiteral("Table does not exist. File: CONTAS.DB"),
         {{kAtencao, Info, QStringLiteral("O Arquivo não existe. -> CONTAS.DB")}}},
        {"fora de edição", D, QStringLiteral("Cds: Dataset not in edit or insert mode"),
         {{kAtencao, Info, QStringLiteral("O Arquivo não está em modo edição ou inserção!!")}}},
        {"foco", D, QStringLiteral("Cannot focus a disabled or invisible window"),
         {{kAtencao, Info, QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!")}}},
        {"vazio", D, QStringLiteral("Operation not applicable: empty dataset"),
         {{kAtencao, Info, QStringLiteral("Operação inválida em uma tabela vazia!!")}}},
        {"circular", D, QStringLiteral("Circular datalinks are not allowed"),
         {{kAtencao, Info, QStringLiteral("Ocorreu um Circular Datalink!!")}}},
        {"número", D, QStringLiteral("'1,2,3' is not a valid floating point value"),
         {{kAtencao, Info, QStringLiteral("Número inválido favor redigitá-lo!")}}},
        {"entrada inválida", D, QStringLiteral("Invalid input value.  Use escape key to abandon changes"),
         {{kAtencao, Info,
           QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo "
                          "anterior")}}},
        {"faixa", D, faixa,
         {{kAtencao, Info,
           QStringLiteral("O Valor Informado de: <120%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve "
                          "estar entre  <0>  e  <100%>")}}},
        {"faixa do consumo", D,
         QStringLiteral("-5 is not a valid value for field 'PercConsumo'. The allowed range is 1 to 99"),
         {{kAtencao, Info,
           QStringLiteral("O Valor Informado de: <-5%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve "
                          "estar entre  <1>  e  <99%>")}}},
        {"faixa de um campo com 'to' no nome", D,
         QStringLiteral("9999 is not a valid value for field 'CustoTotal'. The allowed range is 10 to 500"),
         {{kAtencao, Info,
           QStringLiteral("O Valor Informado de: <9999%> é Inválido!!  O Valor do Campo  <CustoTotal>  deve estar entre "
                          " <10>  e  <500%>")}}},
        {"falha de conexão da camada de acesso", F,
         QStringLiteral("Unable to complete network request to host \"srv\"."),
         {{kAtencao, Erro,
           QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!\r\rMensagem do banco de dados: Unable to complete network request to host \"srv\".")}},
         true, false},
        {"falha de conexão de um dataset", D, QStringLiteral("Cds: unable to COMPLETE the request"),
         {{kAtencao, Erro, QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!\r\rMensagem do banco de dados: Cds: unable to COMPLETE the request")}},
         true, true},
        {"qualquer outro texto", F, QStringLiteral("Something else"), {{kAtencao, Erro, QStringLiteral("Something else")}}},
        {"texto vazio", D, QString(), {}},
    };
    confere(casos);
}

TEST(TfrmAppException, ConversionAndOtherErrors)
{
    const auto O = TClasse::Outro;
    const QString firebirdTabela =
        QStringLiteral("Dynamic SQL Error\nSQL error code = -204\nTable unknown\nCONTAS_X\nAt line 1, column 15");
    const QString firebirdColuna =
        QStringLiteral("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nNOMEX\nAt line 1, column 8");
    std::vector<Caso> casos = {
        {"conversão", TClasse::Conversao, QStringLiteral("'abc' is not a valid integer value"),
         {{kAtencao, Info,
           QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                          "O seguinte Erro Ocorreu:'abc' is not a valid integer value")}}},
        {"tabela desconhecida", O, firebirdTabela, {{kEstrutura, Info, tabelaDesconhecida("CONTAS_X")}}},
        {"tabela desconhecida no fim do texto", O, QStringLiteral("table unknown RECEITAS"),
         {{kEstrutura, Info, tabelaDesconhecida("RECEITAS")}}},
        {"coluna desconhecida", O, firebirdColuna, {{kEstrutura, Info, colunaDesconhecida("NOMEX")}}},
        {"falha de conexão", O, QStringLiteral("Unable to complete network request"),
         {{kAtencao, Erro, QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!\r\rMensagem do banco de dados: Unable to complete network request")}},
         true, true},
        {"qualquer outro", O, QStringLiteral("List index out of bounds (5)"),
         {{kAtencao, Erro, QStringLiteral("O seguinte erro ocorreu...\rErro:List index out of bounds (5)")}}},
        {"sem texto", O, QString(), {{kAtencao, Erro, QStringLiteral("O seguinte erro ocorreu...\rErro:")}}},
    };
    confere(casos);
}

TEST(TfrmAppException, ClassOfTheErrorChoosesTheRules)
{
    struct C {
        std::exception_ptr e;
        TClasse classe;
        QString texto;
    };
    const std::vector<C> casos = {
        {std::make_exception_ptr(EInterBaseError(335544665, QStringLiteral("pk"))), TClasse::InterBase,
         QStringLiteral("pk")},
        {std::make_exception_ptr(EFDDBEngineException(QStringLiteral("motor"), {335544665}, -803, QString())),
         TClasse::FireDAC, QStringLiteral("motor")},
        {std::make_exception_ptr(EFDException(QStringLiteral("acesso"))), TClasse::FireDAC, QStringLiteral("acesso")},
        {std::make_exception_ptr(EDatabaseError(QStringLiteral("dataset"))), TClasse::DataSet,
         QStringLiteral("dataset")},
        {std::make_exception_ptr(EConvertError(QStringLiteral("conv"))), TClasse::Conversao, QStringLiteral("conv")},
        {std::make_exception_ptr(EInOutError(QStringLiteral("arquivo"))), TClasse::Outro, QStringLiteral("arquivo")},
        {std::make_exception_ptr(std::out_of_range("índice")), TClasse::Outro, QStringLiteral("índice")},
        {std::make_exception_ptr(42), TClasse::Outro, QString()},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        QString texto;
        EXPECT_EQ(TfrmAppException::ClasseDe(c.e, &texto), c.classe);
        EXPECT_EQ(texto, c.texto);
    }
}

TEST(TfrmAppException, RealDatabaseErrorsReachTheUserInPortugueseOrAsTheyAre)
{
    TestDatabase db;
    TFDConnection& c = db.Connection();
    c.ExecSQL(QStringLiteral("CREATE TABLE T_ERRO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
    c.ExecSQL(QStringLiteral("INSERT INTO T_ERRO VALUES (1, 'A')"));

    // The engine's own texts through the access layer: no rule reads them.
    const EFDDBEngineException unica = erroReal(c, QStringLiteral("INSERT INTO T_ERRO VALUES (1, 'B')"));
    ASSERT_TRUE(unica.isUniqueViolation());
    auto r = trata(unica);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].titulo, kAtencao);
    EXPECT_EQ(r[0].icone, Erro);
    EXPECT_EQ(r[0].texto, unica.Message());

    const EFDDBEngineException coluna = erroReal(c, QStringLiteral("SELECT NOMEX FROM T_ERRO"));
    ASSERT_TRUE(coluna.isMissingColumn());
    r = trata(coluna);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].texto, coluna.Message());

    // The same texts passed on by other code are read as structure errors.
    r = trata(Exception(coluna.Message()));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].titulo, kEstrutura);
    EXPECT_EQ(r[0].texto, colunaDesconhecida("NOMEX"));

    const EFDDBEngineException tabela = erroReal(c, QStringLiteral("SELECT * FROM T_NAO_HA"));
    ASSERT_TRUE(tabela.isMissingTable());
    r = trata(Exception(tabela.Message()));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].titulo, kEstrutura);
    EXPECT_EQ(r[0].texto, tabelaDesconhecida("T_NAO_HA"));
}

// A row another user holds or changed meanwhile, as the engine reports it:
// Portuguese words first, the engine's text after them on a line of its own;
// a text already the program's own goes as it is.
TEST(TfrmAppException, LockAndUpdateConflictsReachTheUserInPortuguese)
{
    TestDatabase db;
    TFDConnection& c = db.Connection();
    c.ExecSQL(QStringLiteral("CREATE TABLE T_CONFLITO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
    c.ExecSQL(QStringLiteral("INSERT INTO T_CONFLITO VALUES (1, 'A')"));
    TFDConnection colega;
    colega.Params().SetDatabase(db.Path());
    colega.Params().SetUserName(TestDatabase::TestUser());

    // An edit not yet saved: the row in use, no wait.
    colega.StartTransaction();
    colega.ExecSQL(QStringLiteral("UPDATE T_CONFLITO SET NOME = 'B' WHERE ID = 1"));
    const EFDDBEngineException emUso = erroReal(c, QStringLiteral("UPDATE T_CONFLITO SET NOME = 'C' WHERE ID = 1"));
    colega.Rollback();
    // A save committed after this one's view began.
    c.StartTransaction(TFDConnection::TIsolation::Snapshot);
    c.ExecSQLScalar(QStringLiteral("SELECT NOME FROM T_CONFLITO WHERE ID = 1"));
    colega.ExecSQL(QStringLiteral("UPDATE T_CONFLITO SET NOME = 'D' WHERE ID = 1"));
    const EFDDBEngineException alterado = erroReal(c, QStringLiteral("UPDATE T_CONFLITO SET NOME = 'E' WHERE ID = 1"));
    c.Rollback();
    // Held past a wait.
    colega.StartTransaction();
    colega.ExecSQL(QStringLiteral("UPDATE T_CONFLITO SET NOME = 'F' WHERE ID = 1"));
    EFDDBEngineException espera(QString(), {}, 0, QString());
    try {
        c.RunInOwnTransaction(1, [&] { c.ExecSQL(QStringLiteral("UPDATE T_CONFLITO SET NOME = 'G' WHERE ID = 1")); });
        ADD_FAILURE() << "sem espera vencida";
    } catch (const EFDDBEngineException& e) {
        espera = e;
    }
    colega.Rollback();

    // The engine gives the three the same codes (deadlock, update conflict,
    // concurrent transaction): one text says both ways a row can be taken.
    const QString texto =
        QStringLiteral("O registro está sendo alterado por outro usuário, ou foi alterado e salvo por ele enquanto "
                       "esta operação estava em curso.\rSe alguém o estiver alterando, peça que salve ou cancele a "
                       "alteração; depois tente novamente.");
    struct C {
        const char* nome;
        const EFDDBEngineException& e;
        QString inicio;
    };
    const C casos[] = {{"em uso", emUso, texto}, {"alterado", alterado, texto}, {"espera vencida", espera, texto}};
    for (const C& k : casos) {
        SCOPED_TRACE(k.nome);
        ASSERT_TRUE(k.e.isDeadlock()) << k.e.Message().toStdString();
        const auto r = trata(k.e);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].titulo, kAtencao);
        const QString motor = k.e.Message().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral("; "));
        EXPECT_EQ(r[0].texto, k.inicio + QStringLiteral("\r\rMensagem do banco de dados: ") + motor);
    }
    // The run's own words for a registration in use pass as they are.
    const EFDDBEngineException proprio(QStringLiteral("Um registro do Cadastro de Produtos está em uso."),
                                       emUso.gdsCodes(), emUso.sqlCode(), emUso.sqlState());
    const auto r = trata(proprio);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].texto, proprio.Message());
}

// Each code of the family by its words; a lock time-out or a no-wait lock
// conflict say the more telling, any other code none.
TEST(TfrmAppException, EachLockCodeHasItsWords)
{
    const char* const alterado = "O registro está sendo alterado por outro usuário, ou foi alterado e salvo";
    struct C {
        std::vector<long> codigos;
        const char* inicio;
    };
    const C casos[] = {
        {{335544345}, "O registro está em uso por outro usuário: a alteração dele ainda não foi salva."},
        {{335544336, 335544510}, "O registro continuou em uso por outro usuário durante toda a espera"},
        {{335544336}, alterado},
        {{335544451}, alterado},
        {{335544878}, alterado},
        {{335544665}, ""},
        {{}, ""},
    };
    for (const C& c : casos) {
        const QString t = Texto_Conflito(c.codigos);
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(t.isEmpty(), *c.inicio == 0);
        EXPECT_TRUE(*c.inicio == 0 || t.startsWith(QString::fromUtf8(c.inicio)));
    }
}

TEST(TfrmAppException, FieldMissingFromANamedDatasetNamesTheDataset)
{
    TClientDataSet sqlAux;
    sqlAux.setName(QStringLiteral("sqlAux"));
    sqlAux.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    sqlAux.CreateDataSet();
    try {
        sqlAux.FieldByName(QStringLiteral("NOME"));
        FAIL();
    } catch (const EDatabaseError& e) {
        const auto r = trata(e);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].titulo, kEstrutura);
        EXPECT_EQ(r[0].texto, campoNaoEncontrado("NOME", "sqlAux"));
    }
}

TEST(TfrmAppException, ProgrammingErrorsAreShownNotSwallowed)
{
    const auto r = trata(std::logic_error("vector::_M_range_check"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].texto, QStringLiteral("O seguinte erro ocorreu...\rErro:vector::_M_range_check"));
}

TEST(TfrmAppException, ConnectionFailureShowsMaskedParametersAndLeavesAWorkingConnectionAlone)
{
    TestInstalacao inst;
    TFDConnection& c = DM->Conexao;
    c.Params().SetPassword(QStringLiteral("SenhaSecreta"));
    c.ExecSQL(QStringLiteral("CREATE TABLE T_PENDENTE (ID INTEGER)"));
    c.StartTransaction();
    c.ExecSQL(QStringLiteral("INSERT INTO T_PENDENTE VALUES (1)"));

    const auto r = trata(EDatabaseError(QStringLiteral("Cds: Unable to complete network request to host \"srv\".")));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].texto,
              QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!\r\rMensagem do banco de dados: Cds: Unable to complete network request to host \"srv\"."));
    EXPECT_EQ(r[1].titulo, kAtencao);
    EXPECT_TRUE(r[1].texto.contains(QStringLiteral("User_Name=***********")));
    EXPECT_TRUE(r[1].texto.contains(QStringLiteral("Password=***********")));
    EXPECT_TRUE(r[1].texto.contains(QStringLiteral("Database=") + c.Params().Database()));
    EXPECT_FALSE(r[1].texto.contains(QStringLiteral("SenhaSecreta")));
    EXPECT_FALSE(r[1].texto.contains(c.Params().UserName()));

    // The main connection still answered: its pending work was neither
    // committed nor lost.
    EXPECT_TRUE(c.InTransaction());
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM T_PENDENTE")).toInt64(), 1);
    c.Rollback();
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM T_PENDENTE")).toInt64(), 0);
}

TEST(TfrmAppException, LostMainConnectionIsOpenedAgain)
{
    TestInstalacao inst;
    DM->Conexao.Close();
    const auto r = trata(EFDException(QStringLiteral("Unable to complete network request to host \"srv\".")));
    // The access layer's failure shows no parameters.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(DM->Conexao.Connected());
}

// The engine's codes of a server or connection that is gone, raised by the
// data-access layer: worded as the older layer's connection codes are, and
// the main connection brought back, without its parameters.
TEST(TfrmAppException, LostConnectionsAreWordedAndReconnected)
{
    const QString t = QStringLiteral("texto do motor");
    const QString foraDoAr = QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o "
                                            "responsável pela rede na \rlocalidade selecionada ou tente mais tarde.");
    const QString rede = QStringLiteral("Erro na Conexão de Rede Local ") + t;
    struct C {
        long codigo;
        QString mensagem;
    };
    const std::vector<C> codigos = {
        {335544856, QStringLiteral("A Conexão com o Banco de Dados foi encerrada pelo servidor.\rTente novamente. Se o "
                                   "problema continuar, entre em contato com o responsável pela rede.")},
        {335544726, QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")},
        {335544727, QStringLiteral("Erro Enviando dados pela Conexão. Contate o Administrador da Rede")},
        {335544741, foraDoAr},
        {335544648, foraDoAr},
        {335544528, foraDoAr},
        {335544971, QStringLiteral("O Servidor do Banco de Dados foi desligado. Favor entrar\rem contato com o "
                                   "responsável pela rede ou tente mais tarde.")},
        {335544721, QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ") + t},
        {335544421, QStringLiteral("O servidor do banco de dados não respondeu ao pedido de conexão.\rVerifique se "
                                   "o servidor está ligado e acessível pela rede e tente novamente.")},
        {335544722, rede},
        {335544723, rede},
        {335544375, QStringLiteral("O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase "
                                   "Server não foi instalado\r(*) O Interbase Server foi desinstalado do "
                                   "Servidor\r(*) O Serviço do Interbase Server não está sendo ativado na "
                                   "inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE "
                                   "SERVER está ativo")},
    };
    std::vector<Caso> casos;
    for (const C& c : codigos) {
        // Each is a code the data-access layer takes for a lost connection.
        const EFDDBEngineException e(t, {335544569, c.codigo}, -902, QStringLiteral("08006"));
        ASSERT_TRUE(e.isConnectionLost()) << c.codigo;
        QString texto;
        long codigo = 0;
        EXPECT_EQ(TfrmAppException::ClasseDe(std::make_exception_ptr(e), &texto, &codigo), TClasse::FireDAC);
        EXPECT_EQ(codigo, c.codigo);
        casos.push_back({"código de conexão perdida", TClasse::FireDAC, t, {{kAtencao, Erro, c.mensagem}}, true, false,
                         c.codigo});
    }
    // The engine's "unable to complete" text keeps its own rule.
    casos.push_back({"texto de falha de conexão", TClasse::FireDAC,
                     QStringLiteral("Unable to complete network request to host \"srv\".\nError reading data from the "
                                    "connection."),
                     {{kAtencao, Erro,
                       QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!\r\rMensagem do banco de dados: Unable to complete network request to host "
                                      "\"srv\".\nError reading data from the connection.")}},
                     true, false, 335544721});
    confere(casos);

    // Other engine errors carry no code of a lost connection.
    long codigo = -1;
    TfrmAppException::ClasseDe(
        std::make_exception_ptr(EFDDBEngineException(t, {335544665}, -803, QStringLiteral("23000"))), nullptr, &codigo);
    EXPECT_EQ(codigo, 0);
}

namespace Perda {

const QString kEncerrada = QStringLiteral("A Conexão com o Banco de Dados foi encerrada pelo servidor.\rTente "
                                          "novamente. Se o problema continuar, entre em contato com o responsável "
                                          "pela rede.");

// What the handler shows for the error now being handled.
std::vector<Caixa> trataAtual()
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TfrmAppException::Instancia().AppException(nullptr, std::current_exception());
    return caixas(dialogos);
}

} // namespace Perda

// A generator's query on the main connection whose attachment is killed while
// the query runs: the user reads Portuguese, the handler brings the main
// connection back, and the same query runs again on it.
TEST(TfrmAppException, AConnectionKilledInTheMiddleOfAQueryIsWordedAndBroughtBack)
{
    TestInstalacao inst;
    TFDConnection& c = DM->Conexao;
    c.ExecSQL(QStringLiteral("CREATE TABLE T_FIM (ID INTEGER)"));
    const qint64 id = TestDatabase::AttachmentId(c);
    // Runs until T_FIM has a row: for ever, this first time.
    TFDQuery consulta(&c);
    consulta.setSQL(QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN N = 1; "
                                   "WHILE (NOT EXISTS (SELECT 1 FROM T_FIM)) DO N = 1; SUSPEND; END"));
    std::thread administrador([&] {
        try {
            TFDConnection monitor;
            monitor.Params().SetDatabase(c.Params().Database());
            monitor.Params().SetUserName(c.Params().UserName());
            // Once the query is running, never before.
            while (monitor.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = "
                                                        ":ID AND MON$STATE = 1"),
                                         {Variant(id)})
                       .toInt64()
                   == 0) {
            }
            TestDatabase::EndAttachment(c, id);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    std::vector<Caixa> r;
    try {
        consulta.Open();
        ADD_FAILURE() << "the query ended";
    } catch (...) {
        r = Perda::trataAtual();
    }
    administrador.join();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].titulo, kAtencao);
    EXPECT_EQ(r[0].texto, Perda::kEncerrada);
    EXPECT_TRUE(c.Connected());
    EXPECT_NE(TestDatabase::AttachmentId(c), id);

    c.ExecSQL(QStringLiteral("INSERT INTO T_FIM VALUES (1)"));
    consulta.Open();
    EXPECT_EQ(consulta.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

// Killed between two queries of a transaction, whose code went on after the
// first failure (as a probe for an optional column does): the next query's
// refusal is worded as the loss, and the handler lets the lost transaction go.
TEST(TfrmAppException, AConnectionLostWithItsTransactionOpenIsBroughtBack)
{
    TestInstalacao inst;
    TFDConnection& c = DM->Conexao;
    c.StartTransaction();
    TestDatabase::EndAttachment(c, TestDatabase::AttachmentId(c));
    EXPECT_THROW(c.ExecSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), EFDDBEngineException);
    std::vector<Caixa> r;
    try {
        c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI"));
        ADD_FAILURE() << "the lost transaction went on";
    } catch (...) {
        r = Perda::trataAtual();
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].texto, Perda::kEncerrada);
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT 7 FROM RDB$DATABASE")).toInt64(), 7);
}

TEST(TfrmAppException, FailedReopeningIsShownOnceAndNotRetried)
{
    TestInstalacao inst;
    DM->Conexao.Close();
    // The database now on a server where nothing listens: the engine's own
    // "unable to complete" text, again and again.
    inst.DefineChave(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1/1"));
    const auto r = trata(EFDException(QStringLiteral("Unable to complete network request to host \"srv\".")));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[1].texto.startsWith(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!")));
    EXPECT_TRUE(r[1].texto.contains(QStringLiteral("nable to complete"))) << r[1].texto.toStdString();
    EXPECT_FALSE(DM->Conexao.Connected());
}

TEST(TfrmAppException, WithoutTheMainDataModuleThereIsNothingToReconnect)
{
    ASSERT_EQ(DM, nullptr);
    const auto r = trata(Exception(QStringLiteral("unable to complete")));
    ASSERT_EQ(r.size(), 1u);
}

TEST(TfrmAppException, InstalledAsTheApplicationsExceptionEventOnTheFirstConfigurationLookUp)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    TAplicacao::DefineOnException({});
    Define_Instalador_Tratamento_Excecao([] { TfrmAppException::Instala(); });
    const ScopeExit volta([] {
        Define_Instalador_Tratamento_Excecao({});
        TAplicacao::DefineOnException({});
    });
    EXPECT_FALSE(TAplicacao::TemOnException());
    Pasta_Configuracao(QStringLiteral("KWIM.INI"));
    EXPECT_TRUE(TAplicacao::TemOnException());

    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    const bool entregue = TAplicacao::Entrega(
        []() -> bool { throw EConvertError(QStringLiteral("'x' is not a valid integer value")); }, nullptr);
    EXPECT_FALSE(entregue);
    const auto r = caixas(dialogos);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].texto.startsWith(QStringLiteral("Data ou Número Inválido.")));
}

TEST(TAplicacao, EventsLeaveTheirErrorsWithTheExceptionEvent)
{
    std::vector<QString> vistos;
    QObject receptor;
    QObject* visto = nullptr;
    const ScopeExit volta([] { TAplicacao::DefineOnException({}); });
    TAplicacao::DefineOnException([&](QObject* s, std::exception_ptr e) {
        visto = s;
        QString t;
        TfrmAppException::ClasseDe(e, &t);
        vistos.push_back(t);
    });
    EXPECT_TRUE(TAplicacao::Entrega([] { return true; }, &receptor));
    EXPECT_TRUE(vistos.empty());
    EXPECT_FALSE(TAplicacao::Entrega([]() -> bool { throw Exception(QStringLiteral("falhou")); }, &receptor));
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0], QStringLiteral("falhou"));
    EXPECT_EQ(visto, &receptor);

    // An event that fails in its turn does not leave the event loop.
    TAplicacao::DefineOnException([](QObject*, std::exception_ptr) { throw std::runtime_error("de novo"); });
    EXPECT_FALSE(TAplicacao::Entrega([]() -> bool { throw Exception(QStringLiteral("x")); }, &receptor));

    // Without an event the text is shown as it is.
    TAplicacao::DefineOnException({});
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    EXPECT_FALSE(TAplicacao::Entrega([]() -> bool { throw Exception(QStringLiteral("sem tratamento")); }, &receptor));
    const auto r = caixas(dialogos);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].texto, QStringLiteral("sem tratamento"));
    EXPECT_EQ(r[0].icone, MessageBoxIcon::Error);
}

} // namespace TfrmAppExceptionTest_
