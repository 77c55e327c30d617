#include "core/ui/TfrmAppException.h"

#include "core/Configuracao.h"
#include "core/EInterBaseError.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/TextoConexao.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"


namespace TfrmAppException_ {

using TMensagem = TfrmAppException::TMensagem;
using TResposta = TfrmAppException::TResposta;
using TClasse = TfrmAppException::TClasse;

const QString CR = QStringLiteral("\r");
const QChar DQ = QLatin1Char('"');
const QString kAtencao = QStringLiteral("Atenção");
const QString kEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
const QString P1 = QStringLiteral("Atualize a estrutura dos arquivos!!!");
const QString P2 = QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
const QString P3 = QStringLiteral(
    "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!");

TMensagem aviso(const QString& texto, MessageBoxIcon icone = MessageBoxIcon::Information)
{
    return {kAtencao, icone, texto};
}

TMensagem estrutura(const QString& texto) { return {kEstrutura, MessageBoxIcon::Information, texto}; }

TResposta uma(const TMensagem& m)
{
    TResposta r;
    r.Mensagens.push_back(m);
    return r;
}

TResposta falhaConexao(const QString& mensagem, bool mostraParametros)
{
    // A lost connection is a failure, never a notice.
    TResposta r = uma(aviso(mensagem, MessageBoxIcon::Error));
    r.FalhaConexao = true;
    r.MostraParametros = mostraParametros;
    return r;
}

// The words for an engine code that says the server or the connection is
// gone (`t` the error text); the connection-failure text for another code.
QString textoConexao(long codigo, const QString& t) { return Texto_Conexao(codigo, t); }

// Text of `s` from `inicio` up to the first line feed (or the end).
QString ateQuebra(const QString& s, qsizetype inicio)
{
    if (inicio >= s.size())
        return QString();
    const qsizetype lf = s.indexOf(QLatin1Char('\n'), inicio);
    return lf < 0 ? s.mid(inicio) : s.mid(inicio, lf - inicio);
}

// Owner and field of "<owner>: Field 'NAME' ..." texts.
void donoECampo(const QString& t, QString& dono, QString& campo)
{
    const qsizetype f = t.indexOf(QLatin1String("Field"));
    dono = t.left(std::max<qsizetype>(f - 2, 0));
    campo.clear();
    const qsizetype a = t.indexOf(QLatin1Char('\''), f);
    if (a < 0)
        return;
    const qsizetype b = t.indexOf(QLatin1Char('\''), a + 1);
    campo = b < 0 ? t.mid(a + 1) : t.mid(a + 1, b - a - 1);
}

QString mensagemFaixa(const QString& t)
{
    static const QString kValor = QStringLiteral("is not a valid value for field");
    static const QString kFaixa = QStringLiteral("The allowed range is");
    const qsizetype v = t.indexOf(kValor);
    const QString valor = t.left(v).trimmed();
    QString campo;
    const qsizetype a = t.indexOf(QLatin1Char('\''), v + kValor.size());
    if (a >= 0) {
        const qsizetype b = t.indexOf(QLatin1Char('\''), a + 1);
        campo = (b < 0 ? t.mid(a + 1) : t.mid(a + 1, b - a - 1)).trimmed();
    }
    QString minimo, maximo;
    const qsizetype f = t.indexOf(kFaixa, v);
    if (f >= 0) {
        const qsizetype inicio = f + kFaixa.size();
        // The "to" between the limits: the field name comes before the range.
        const qsizetype ate = t.indexOf(QLatin1String("to"), inicio);
        if (ate >= 0) {
            minimo = t.mid(inicio, ate - inicio).trimmed();
            maximo = t.mid(ate + 2).trimmed();
        } else {
            minimo = t.mid(inicio).trimmed();
        }
    }
    if (campo == QLatin1String("PercConsumo"))
        campo = QStringLiteral("Percentual de Consumo");
    else if (campo == QLatin1String("PercPerda"))
        campo = QStringLiteral("Percentual da Perda");
    return QStringLiteral("O Valor Informado de: <") + valor + QStringLiteral("%> é Inválido!!  O Valor do Campo  <")
           + campo + QStringLiteral(">  deve estar entre  <") + minimo + QStringLiteral(">  e  <") + maximo
           + QStringLiteral("%>");
}

TResposta regrasInterBase(long codigo, const QString& t, const QString& contato)
{
    switch (codigo) {
    case 335544321:
        return uma(aviso(QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")));
    case 335544324:
        return uma(aviso(QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa") + t));
    case 335544346: return uma(aviso(QStringLiteral("Tabelas de Sistema Corrompidas")));
    case 335544363:
        return uma(aviso(QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ")));
    case 335544375:
    case 335544721:
    case 335544722:
    case 335544726:
    case 335544741: return uma(aviso(textoConexao(codigo, t)));
    case 335544402:
    case 335544415: return uma(aviso(QStringLiteral("Internal ERROR. ") + t));
    case 335544404:
        return uma(aviso(QStringLiteral("Foi detecado corrupção no Banco de Dados.") + CR
                         + QStringLiteral(" Anote o módulo que está operando e contate ") + contato));
    case 335544451:
        return uma(aviso(QStringLiteral("A atualização atual conflita com outro processo na rede") + CR
                         + QStringLiteral("O Registro pode estar sendo atualizado por outro Usuário")));
    case 335544466:
        return uma(aviso(QStringLiteral("Este registro não pode ser excluído porque") + CR
                         + QStringLiteral("Existem outros que dependem dele e que não foram excluídos")));
    case 335544472:
        return uma(aviso(
            QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador") + t));
    case 335544517: return uma(aviso(QStringLiteral("Exceção encontrata no banco de dados. ") + t));
    case 335544531: return uma(aviso(QStringLiteral("Voce não pode entrar com um Registro NULO.")));
    case 335544665: return uma(aviso(QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")));
    case 335544676: return uma(aviso(QStringLiteral("Falta de Memória no Servidor Interbase")));
    case 335544706: return uma(aviso(QStringLiteral("O Nome do Servidor não foi Encontrado ") + t));
    case 335544751:
        return uma(aviso(
            QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido")));
    case 335544753: return uma(aviso(QStringLiteral("Usuário Já Existente no Interbase")));
    case 335544754: return uma(aviso(QStringLiteral("Erro Adicionando Usuário")));
    case 335544755: return uma(aviso(QStringLiteral("Erro Modificando dados do Usuário")));
    case 335544756: return uma(aviso(QStringLiteral("Erro deletando Usuário do Servidor Interbase")));
    default: return {};
    }
}

// The rules shared by the data-access layer and the datasets; `conexao` is
// the engine's code of a lost connection (data-access layer only), 0 otherwise.
TResposta regrasDados(bool acesso, const QString& t, long conexao)
{
    const QString maiusc = t.toUpper();
    const QString minusc = t.toLower();
    auto tem = [&](const char* s) { return t.contains(QLatin1String(s)); };
    auto igual = [&](const char* s) { return t == QLatin1String(s); };

    if (acesso && minusc.contains(QLatin1String("cannot load vendor library"))
        && minusc.contains(QLatin1String("architecture")))
        return uma(aviso(QStringLiteral("DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de "
                                        "mesma versão e 32 bits (x86).")
                             + CR + CR + t,
                         MessageBoxIcon::Error));
    if (tem("Field") && maiusc.contains(QLatin1String("NOT FOUND"))) {
        QString dono, campo;
        donoECampo(t, dono, campo);
        return uma(estrutura(
            QStringLiteral("O Campo ") + DQ + campo + DQ + QStringLiteral(" não foi encontrado na tabela ") + dono
            + QStringLiteral("!! ") + CR + P1 + CR + P2 + CR + CR
            + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                             "\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.")));
    }
    if (tem("Field") && maiusc.contains(QLatin1String("IS NOT OF THE EXPECTED TYPE"))) {
        QString dono, campo;
        donoECampo(t, dono, campo);
        return uma(estrutura(QStringLiteral("O Tipo do Campo ") + DQ + campo + DQ + QStringLiteral(" foi modificado !!  ")
                             + CR + P1 + CR + P3 + CR + CR
                             + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição "
                                              "das tabelas\" pela internet no site.")));
    }
    if (igual("Key violation"))
        return uma(aviso(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"),
                         MessageBoxIcon::Warning));
    if (igual("Master has detail records. Cannot delete or modify."))
        return uma(aviso(QStringLiteral("Não é possivel deletar este registro.") + CR
                         + QStringLiteral("Está sendo utilizado em outro(s) cadastro(s).") + CR + CR
                         + QStringLiteral("Verifique e tente novamente...")));
    if (tem("a valid date"))
        return uma(aviso(QStringLiteral("Data inválida, favor redigitá-la.")));
    if (tem("must have a value")) {
        const qsizetype fim = t.indexOf(QLatin1String("must have a value")) - 1;
        const QString campo = fim > 6 ? t.mid(6, fim - 6) : QString();
        return uma(aviso(QStringLiteral("O Campo ") + campo + QStringLiteral(" deve ser preenchido!!")));
    }
    if (tem("Record locked by another user"))
        return uma(aviso(QStringLiteral("Acesso ao registro foi negado.") + CR + CR
                         + QStringLiteral("O mesmo esta em uso por outro usuário.") + CR + CR
                         + QStringLiteral("Verifique, ou tente mais tarde.")));
    if (igual("Record/Key deleted"))
        return uma(aviso(QStringLiteral("Este registro foi excluído por outro usuário!!")));
    if (tem("Field value required")) {
        const qsizetype p = t.indexOf(QLatin1String("Field: "));
        const qsizetype limite = t.indexOf(QLatin1String("Field:")) + 1 + 27;
        const QString campo = p < 0 ? QString() : t.mid(p + 7, limite);
        return uma(aviso(QStringLiteral("O Campo ") + campo + QStringLiteral(" deve ser preenchido!!")));
    }
    if (igual("Cannot perform this operation on a closed dataset"))
        return uma(aviso(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")));
    if (tem("There is no default printer currently selected"))
        return uma(aviso(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.")));
    if (tem("Table does not exist")) {
        const qsizetype p = t.indexOf(QLatin1String("File: "));
        return uma(aviso(QStringLiteral("O Arquivo não existe. -> ") + (p < 0 ? QString() : t.mid(p + 6))));
    }
    if (tem("Dataset not in edit or insert mode"))
        return uma(aviso(QStringLiteral("O Arquivo não está em modo edição ou inserção!!")));
    if (tem("Cannot focus a disable"))
        return uma(aviso(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!")));
    if (tem("empty dataset"))
        return uma(aviso(QStringLiteral("Operação inválida em uma tabela vazia!!")));
    if (tem("Circular datalinks are not"))
        return uma(aviso(QStringLiteral("Ocorreu um Circular Datalink!!")));
    if (tem("is not a valid floating point"))
        return uma(aviso(QStringLiteral("Número inválido favor redigitá-lo!")));
    if (tem("Key violation"))
        return uma(aviso(QStringLiteral("Violação de chave primária! Código já existe! Verifique! ") + CR + t));
    if (tem("Invalid input value."))
        return uma(aviso(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para "
                                        "retornar o conteúdo anterior")));
    if (tem("is not a valid value for field"))
        return uma(aviso(mensagemFaixa(t)));
    if (maiusc.contains(QLatin1String("UNABLE TO COMPLETE")))
        return falhaConexao(Texto_Falha_Conexao(t), !acesso);
    if (acesso && conexao != 0)
        return falhaConexao(textoConexao(conexao, t), false);
    // The engine's own failure, as it reached the user: an error.
    if (!t.isEmpty())
        return uma(aviso(t, MessageBoxIcon::Error));
    return {};
}

TResposta regrasOutras(const QString& t)
{
    const QString maiusc = t.toUpper();
    const qsizetype tabela = maiusc.indexOf(QLatin1String("TABLE UNKNOWN"));
    if (tabela >= 0)
        return uma(estrutura(
            QStringLiteral("A Tabela ") + DQ + ateQuebra(t, tabela + 14) + DQ
            + QStringLiteral(" não foi encontrada no banco de dados !! ") + CR + P1 + CR + P2 + CR + CR
            + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                             "\"TABDEF\" pelo atualizador automático ou pela internet no site. ")));
    const qsizetype coluna = maiusc.indexOf(QLatin1String("COLUMN UNKNOWN"));
    if (coluna >= 0) {
        const qsizetype desconhecido = coluna + 7; // where "UNKNOWN" starts
        const QString nome = ateQuebra(t, desconhecido + 8).left(19999);
        return uma(estrutura(
            QStringLiteral("O Campo ") + DQ + nome + DQ + QStringLiteral(" não foi encontrado na tabela !! ") + CR
            + P1 + CR + P2 + CR + CR
            + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                             "\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.")));
    }
    if (maiusc.contains(QLatin1String("UNABLE TO COMPLETE")))
        return falhaConexao(Texto_Falha_Conexao(t), true);
    return uma(aviso(QStringLiteral("O seguinte erro ocorreu...") + CR + QStringLiteral("Erro:") + t,
                     MessageBoxIcon::Error));
}

// Whether the connection is open and answers.
bool responde(TFDConnection& c)
{
    if (!c.Connected())
        return false;
    try {
        c.ExecSQLScalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace TfrmAppException_

TfrmAppException_::TResposta TfrmAppException::Regras(TfrmAppException_::TClasse classe, const QString& texto, long codigo, const QString& contatoSuporte)
{
    switch (classe) {
    case TfrmAppException_::TClasse::InterBase: return TfrmAppException_::regrasInterBase(codigo, texto, contatoSuporte);
    case TfrmAppException_::TClasse::FireDAC: return TfrmAppException_::regrasDados(true, texto, codigo);
    case TfrmAppException_::TClasse::DataSet: return TfrmAppException_::regrasDados(false, texto, 0);
    case TfrmAppException_::TClasse::Conversao:
        return TfrmAppException_::uma(TfrmAppException_::aviso(QStringLiteral("Data ou Número Inválido.") + TfrmAppException_::CR
                         + QStringLiteral(" Verifique se os dados digitados estão dentro da faixa permitida! O "
                                          "seguinte Erro Ocorreu:")
                         + texto));
    case TfrmAppException_::TClasse::Outro: break;
    }
    return TfrmAppException_::regrasOutras(texto);
}

TfrmAppException::TClasse TfrmAppException::ClasseDe(const std::exception_ptr& E, QString* texto, long* codigo)
{
    QString t;
    long c = 0;
    TfrmAppException_::TClasse classe = TfrmAppException_::TClasse::Outro;
    try {
        std::rethrow_exception(E);
    } catch (const EInterBaseError& e) {
        classe = TfrmAppException_::TClasse::InterBase;
        t = e.Message();
        c = e.ErrorCode();
    } catch (const EFDDBEngineException& e) {
        classe = TfrmAppException_::TClasse::FireDAC;
        // A row held or changed by another user in Portuguese, the engine's text after it.
        t = e.isDeadlock() ? Texto_Falha_Banco(e) : e.Message();
        c = e.connectionLostCode();
    } catch (const EFDException& e) {
        classe = TfrmAppException_::TClasse::FireDAC;
        t = e.Message();
    } catch (const EDatabaseError& e) {
        classe = TfrmAppException_::TClasse::DataSet;
        t = e.Message();
    } catch (const EConvertError& e) {
        classe = TfrmAppException_::TClasse::Conversao;
        t = e.Message();
    } catch (const Exception& e) {
        t = e.Message();
    } catch (const std::exception& e) {
        t = QString::fromUtf8(e.what());
    } catch (...) {
    }
    if (texto)
        *texto = t;
    if (codigo)
        *codigo = c;
    return classe;
}

QString TfrmAppException::ContatoSuporte()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return ini.ReadString(QStringLiteral("SUPORTE"), QStringLiteral("Contato"), QStringLiteral("o suporte técnico."));
}

TfrmAppException& TfrmAppException::Instancia()
{
    static TfrmAppException* instancia = new TfrmAppException; // lives to the end of the run
    return *instancia;
}

void TfrmAppException::Instala()
{
    if (TAplicacao::TemOnException())
        return;
    TfrmAppException& h = Instancia();
    TAplicacao::DefineOnException([&h](QObject* s, std::exception_ptr e) { h.AppException(s, std::move(e)); });
}

void TfrmAppException::mostra(const TfrmAppException_::TMensagem& m)
{
    DialogService().MessageBox(m.Texto, m.Titulo, m.Icone);
}

void TfrmAppException::AppException(QObject* Sender, std::exception_ptr E)
{
    QString texto;
    long codigo = 0;
    const TfrmAppException_::TClasse classe = ClasseDe(E, &texto, &codigo);
    const QString contato = classe == TfrmAppException_::TClasse::InterBase && codigo == 335544404 ? ContatoSuporte() : QString();
    const TfrmAppException_::TResposta r = Regras(classe, texto, codigo, contato);
    for (const TfrmAppException_::TMensagem& m : r.Mensagens)
        mostra(m);
    if (!r.FalhaConexao)
        return;
    if (r.MostraParametros && DM)
        mostra(TfrmAppException_::aviso(DM->Conexao.Params().MaskedText()));
    reconecta(Sender);
}

void TfrmAppException::reconecta(QObject* Sender)
{
    if (!DM || m_reconectando)
        return;
    // A failure of another connection leaves a working main connection (and
    // the transaction open on it) alone.
    if (TfrmAppException_::responde(DM->Conexao))
        return;
    try {
        DM->Conexao.Close();
        DM->Conexao.Open();
    } catch (...) {
        m_reconectando = true;
        try {
            AppException(Sender, std::current_exception());
        } catch (...) {
            m_reconectando = false;
            throw;
        }
        m_reconectando = false;
    }
}
