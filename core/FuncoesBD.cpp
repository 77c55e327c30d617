#include "core/FuncoesBD.h"

#include "core/FuncoesMensagens.h"
#include "core/IFluxoKWIM.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/ui/IDialogService.h"

#include <QStringList>

QString Le_IniDB(int Usuario, const QString& Arquivo, const QString& Secao, const QString& Chave, bool BaseAnterior)
{
    try {
        if (!DM)
            return QString();
        TFDConnection* conexao = &DM->Conexao;
        if (BaseAnterior) {
            bool numero = false;
            const int exercicio = DM->CadCli ? DM->CadCli->Exercicio().trimmed().toInt(&numero) : 0;
            if (!numero || !DM->AbreConexaoAnoAnterior(QString::number(exercicio - 1), QString(), false))
                return QString();
            conexao = &DM->ConexaoAnt;
        }
        TFDQuery q(conexao);
        q.setSQL(QStringLiteral("select VALOR from TAB_INIDB where CODIGO_USER = :CODIGO_USER and ARQUIVO = :ARQUIVO "
                                "and SECAO = :SECAO and CHAVE = :CHAVE"));
        q.ParamByName(QStringLiteral("CODIGO_USER")).setAsInteger(Usuario);
        q.ParamByName(QStringLiteral("ARQUIVO")).setAsString(Arquivo);
        q.ParamByName(QStringLiteral("SECAO")).setAsString(Secao);
        q.ParamByName(QStringLiteral("CHAVE")).setAsString(Chave);
        q.Open();
        if (!q.IsEmpty())
            return q.FieldByName(QStringLiteral("VALOR")).AsString();

        // A value another user stored stands for everybody until the user
        // stores one of his own; of several, the lowest user number's, so the
        // answer does not hang on the order rows come back in.
        q.setSQL(QStringLiteral("select first 1 VALOR from TAB_INIDB where ARQUIVO = :ARQUIVO and SECAO = :SECAO "
                                "and CHAVE = :CHAVE order by CODIGO_USER"));
        q.Open();
        if (!q.IsEmpty())
            return q.FieldByName(QStringLiteral("VALOR")).AsString();
    } catch (const std::exception&) {
        // Settings are optional: whatever went wrong reads as no value.
    }
    return QString();
}

bool Grava_IniDB(int Usuario, const QString& Arquivo, const QString& Secao, const QString& Chave, const QString& Valor)
{
    try {
        if (!DM)
            return false;
        DM->Conexao.ExecSQL(QStringLiteral("update or insert into TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                                           "values (:CODIGO_USER, :ARQUIVO, :SECAO, :CHAVE, :VALOR) "
                                           "matching (CODIGO_USER, ARQUIVO, SECAO, CHAVE)"),
                            {Variant(Usuario), Variant(Arquivo), Variant(Secao), Variant(Chave), Variant(Valor)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TPermissaoUsuarioKWIM Permissao_Usuario(const QString& Codigo, const QString& Modulo, const QString& Opcao)
{
    TPermissaoUsuarioKWIM p;
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("select CAD, INC, ALT, EXC from PERMISSAO where CODIGO = :CODIGO "
                            "and upper(MODULO) = :MODULO and upper(OPCAO) = :OPCAO"));
    q.ParamByName(QStringLiteral("CODIGO")).setAsString(Codigo);
    q.ParamByName(QStringLiteral("MODULO")).setAsString(Modulo.toUpper());
    q.ParamByName(QStringLiteral("OPCAO")).setAsString(Opcao.toUpper());
    q.Open();
    if (!q.IsEmpty()) {
        const auto valor = [&q](const char* campo) {
            const TField& f = q.FieldByName(QString::fromLatin1(campo));
            return f.IsNull() ? QStringLiteral("N") : f.AsString();
        };
        p.AcessaCadastro = valor("CAD");
        p.Inclui = valor("INC");
        p.Altera = valor("ALT");
        p.Exclui = valor("EXC");
        return p;
    }
    // The suite's administrators work in modules whose rights nobody set.
    const QString login = DM->getKWIM_Login().toUpper();
    if (login == QLatin1String("MASTER") || login.startsWith(QLatin1Char('@')))
        p.AcessaCadastro = p.Inclui = p.Altera = p.Exclui = QStringLiteral("S");
    return p;
}

bool Usa_FileServer()
{
    // The store on its own database serves only where the document-flow
    // integration is off; without its facade there is no integration.
    if (!DM)
        return false;
    if (DM->RETORNA_PARAMETRO(QStringLiteral("ANEXOS"), QStringLiteral("USA_FILESERVER")) != QLatin1String("S"))
        return false;
    const std::shared_ptr<IFluxoKWIM> fluxo = DM->FluxoKWIM();
    return !fluxo || !fluxo->Integrado();
}

bool Usa_Detalhamento_Fonte()
{
    if (!DM)
        return false;
    if (DM->RETORNA_PARAMETRO(QStringLiteral("CONTAS"), QStringLiteral("HABIL_FONRO")) == QLatin1String("S"))
        return true;
    if (!DM->QRCliente.Active())
        DM->QRCliente.Open();
    const QString uf = DM->QRCliente.FieldByName(QStringLiteral("EST")).AsString().trimmed().toUpper();
    const int ano = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    if (uf == QLatin1String("RO") || uf == QLatin1String("PA") || uf == QLatin1String("RS") || uf == QLatin1String("SE")
        || uf == QLatin1String("CE"))
        return true;
    if (uf == QLatin1String("PI"))
        return ano >= 2020;
    if (uf == QLatin1String("PE"))
        return ano >= 2021;
    if (uf == QLatin1String("AL"))
        return ano >= 2022;
    if (uf == QLatin1String("MG"))
        return ano >= 2023;
    if (uf == QLatin1String("MT"))
        return DM->QRCliente.FieldByName(QStringLiteral("PCASP")).AsString().trimmed() == QLatin1String("S")
               || ano == 2013;
    return false;
}

void Executa_Comando(const QString& SQL, const std::vector<Variant>& valores)
{
    try {
        TFDQuery q(&DM->Conexao);
        q.ExecSQL(SQL, valores);
    } catch (const std::exception&) {
        DialogService().MessageBox(QStringLiteral("Erro no processo de gravação do registro.") + Quebra_Linha()
                                       + QStringLiteral("Tente Novamente!"),
                                   QStringLiteral("Atenção"), MessageBoxIcon::Error);
    }
}

TFiltroLike Filtro_Like(const QString& Campo, const QString& Texto)
{
    TFiltroLike f;
    const QStringList termos = Texto.split(QLatin1Char(';'));
    QStringList condicoes;
    for (qsizetype i = 0; i < termos.size(); ++i) {
        QString termo = i + 1 < termos.size() ? termos[i].trimmed() : termos[i];
        termo = termo.toUpper();
        const QString nome = QStringLiteral("FILTRO_LIKE%1").arg(i + 1);
        condicoes << QStringLiteral(" (Upper(") + Campo + QStringLiteral(") like :") + nome + QLatin1Char(')');
        f.nomes.push_back(nome);
        f.valores.emplace_back(i == 0 ? termo + QLatin1Char('%') : QLatin1Char('%') + termo + QLatin1Char('%'));
    }
    f.condicao = condicoes.join(QStringLiteral(" AND "));
    return f;
}

QString Filtro_DB(int db, const QString& alias, const QString& conector)
{
    if (db < 0)
        return QString();
    QString prefixo;
    if (!conector.trimmed().isEmpty())
        prefixo = QLatin1Char(' ') + conector.trimmed() + QLatin1Char(' ');
    if (!alias.trimmed().isEmpty())
        prefixo += alias.trimmed() + QLatin1Char('.');
    return QLatin1Char(' ') + prefixo + QStringLiteral("DB = ") + QString::number(db) + QLatin1Char(' ');
}
