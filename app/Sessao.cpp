/*
 * Carries the session from the command line and the environment into DM. The options are declared
 * before parsing, read into a TSessaoInformada, checked against SENHA, and then stored by
 * AssumeSessao, which repeats none of the user checks and so relies on VerificaSessao having run.
 * The user code stays plain in the struct and is enciphered just for the queries.
 */
#include "app/Sessao.h"

#include "controls/TEvCriptografa.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"

#include <QCommandLineParser>

namespace Sessao_ {

const QString kOpcaoCodigo = QStringLiteral("codigo");
const QString kOpcaoLogin = QStringLiteral("login");
const QString kOpcaoUsuario = QStringLiteral("usuario");
const QString kOpcaoDB = QStringLiteral("db");
const QString kFinaliza = QStringLiteral("\rO módulo será finalizado.");
// SENHA.CODIGO holds at most this many characters.
constexpr int kTamanhoCodigo = 6;

bool mesmoTexto(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The whole trimmed text must be an int: " 12 " gives 12, while "12a" or a blank text returns
// false and leaves *numero untouched. A null numero asks for the check alone.
bool numeroBase(const QString& texto, int* numero)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (ok && numero)
        *numero = n;
    return ok;
}

} // namespace Sessao_
void AdicionaOpcoesSessao(QCommandLineParser& parser)
{
    parser.addOption({Sessao_::kOpcaoCodigo, QStringLiteral("Código do usuário da sessão."), QStringLiteral("codigo")});
    parser.addOption({Sessao_::kOpcaoLogin, QStringLiteral("Login do usuário da sessão."), QStringLiteral("login")});
    parser.addOption({Sessao_::kOpcaoUsuario, QStringLiteral("Nome do usuário da sessão."), QStringLiteral("nome")});
    parser.addOption({Sessao_::kOpcaoDB, QStringLiteral("Número da base de dados (opcional)."), QStringLiteral("numero")});
}

TSessaoInformada LeSessaoInformada(const QCommandLineParser& parser)
{
    TSessaoInformada s;
    s.Codigo = parser.value(Sessao_::kOpcaoCodigo);
    s.Login = parser.value(Sessao_::kOpcaoLogin);
    s.Usuario = parser.value(Sessao_::kOpcaoUsuario);
    s.DB = parser.value(Sessao_::kOpcaoDB);
    // The password is copied before the variable goes, so a second call would return an empty
    // Senha.
    s.Senha = qEnvironmentVariable(kVariavelSenha);
    qunsetenv(kVariavelSenha);
    return s;
}

void VerificaSessao(TDM& dm, const TSessaoInformada& sessao)
{
    if (sessao.Codigo.trimmed().isEmpty() || sessao.Login.trimmed().isEmpty())
        throw Exception(QStringLiteral("O módulo deve ser iniciado pelo sistema KWIM, que informa o usuário da sessão "
                                       "(código e login do usuário).")
                        + Sessao_::kFinaliza);
    if (!sessao.DB.trimmed().isEmpty() && !Sessao_::numeroBase(sessao.DB, nullptr))
        throw Exception(QStringLiteral("O número da base de dados informado não é válido: %1").arg(sessao.DB)
                        + Sessao_::kFinaliza);

    // One text serves both ways of not finding the user: a code that cannot fit the column and a
    // code without a row.
    const QString naoCadastrado =
        QStringLiteral("O usuário informado (código %1) não está cadastrado nesta base de dados.").arg(sessao.Codigo)
        + Sessao_::kFinaliza;
    // The length is measured on the enciphered code, because that is what the column holds. One
    // longer than six characters can match no row, so the query is skipped.
    const QString cifrado = dm.EvCrip().TextToCriptoBin(sessao.Codigo);
    if (cifrado.size() > Sessao_::kTamanhoCodigo)
        throw Exception(naoCadastrado);

    TFDQuery q(&dm.Conexao);
    q.setSQL(QStringLiteral("SELECT CODIGO, LOGIN, NOME FROM SENHA WHERE CODIGO = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).setAsString(cifrado);
    q.Open();
    if (q.IsEmpty())
        throw Exception(naoCadastrado);
    const QString login = q.FieldByName(QStringLiteral("LOGIN")).AsString();
    const QString nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    if (!Sessao_::mesmoTexto(login, sessao.Login))
        throw Exception(QStringLiteral("O login informado (%1) não é o do usuário de código %2.")
                            .arg(sessao.Login, sessao.Codigo)
                        + Sessao_::kFinaliza);
    // The name goes into the audit log and lifts every permission when it is
    // MASTER: it must be the user's own.
    if (!Sessao_::mesmoTexto(nome, sessao.Usuario))
        throw Exception(QStringLiteral("O nome de usuário informado (%1) não é o do usuário de código %2.")
                            .arg(sessao.Usuario, sessao.Codigo)
                        + Sessao_::kFinaliza);
}

void AssumeSessao(TDM& dm, const TSessaoInformada& sessao)
{
    // The client record goes back to "no number" first; a number handed in is applied at the very
    // end, once DM holds the session.
    if (dm.CadCli)
        dm.CadCli->refreshConnection(-1);

    TDM::TSessao s;
    s.Codigo = sessao.Codigo;
    s.Login = sessao.Login;
    s.Senha = sessao.Senha;
    s.Usuario = sessao.Usuario;
    // Stored before the query, so DM has the session even if the query raises or finds no row; it
    // is stored again below once the user's number is known.
    dm.setSessao(s);

    // CdsAux is DM's shared query, so it is closed before its text changes and again when the
    // number has been read.
    TFDQuery& q = dm.CdsAux;
    q.Close();
    if (!s.Codigo.isEmpty()) {
        q.setSQL(QStringLiteral("select LOGIN_NUMERO from senha where CODIGO = :CODIGO"));
        q.ParamByName(QStringLiteral("CODIGO")).setAsString(dm.EvCrip().TextToCriptoBin(s.Codigo));
    } else {
        // Without a user code the number comes from the first row returned among the '@' logins
        // and ADMIN.
        q.setSQL(QStringLiteral("select LOGIN_NUMERO from senha where LOGIN like '@%' OR login = 'ADMIN'"));
    }
    q.Open();
    if (!q.IsEmpty()) {
        s.NumeroUsuario = q.FieldByName(QStringLiteral("LOGIN_NUMERO")).AsString();
        dm.setSessao(s);
    }
    q.Close();

    int db = -1;
    if (!sessao.DB.trimmed().isEmpty() && Sessao_::numeroBase(sessao.DB, &db) && dm.CadCli)
        dm.CadCli->refreshConnection(db);
}
