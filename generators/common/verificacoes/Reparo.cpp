// The consistency checks' common ground: the standard description, the
// SQL patterns of codes out of the system's pattern and the repairs a check
// makes of the suite's data.
#include "generators/common/modulo/TModuloGerador.h"

#include "generators/common/motor/TLeituraConsistente.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "log/TLogDB.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"

QString TModuloVerificacoes::Descricao_Padrao()
{
    return QStringLiteral("Foram identificados Lançamentos ou Alterações Indevidas!");
}

QString TModuloVerificacoes::SQL_Poucos_Digitos(const QString& coluna, int digitos)
{
    return QStringLiteral("(COALESCE((SELECT SUBSTRING(P.NUMERO FROM %1 FOR 1) FROM PEGA_NUMERO(%2) P), '') = '')")
        .arg(digitos)
        .arg(coluna);
}

QString TModuloVerificacoes::SQL_Fora_Padrao(const QString& coluna, const QString& mascara, int digitos)
{
    return QStringLiteral("(COALESCE(%1, '') NOT LIKE '%2' OR %3)")
        .arg(coluna, mascara, SQL_Poucos_Digitos(coluna, digitos));
}

void TModuloVerificacoes::Executar_Reparo(const std::vector<std::pair<QString, TValores>>& comandos,
                                          bool lidoDaMemoria)
{
    if (!DM || comandos.empty())
        return;
    TFDConnection& c = DM->Conexao;
    if (!c.Connected())
        c.Open();
    auto auditoria = NewLogDB(&c);
    const bool auditava = c.ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') "
                                                         "FROM RDB$DATABASE"))
                              .toString()
                          != QLatin1String("N");
    auditoria->logLigado();
    const auto volta = [&] {
        if (!auditava)
            auditoria->logDesligado();
    };
    // A caller's own transaction holds the repair (a savepoint keeps it
    // whole); the run's reading never does: its snapshot would refuse a row
    // a colleague saved after it began, and fail at once on one being edited.
    const bool doChamador = c.InTransaction() && !(m_leitura && m_leitura->Propria());
    qint64 mudadas = 0;
    QString emCurso;
    const auto executa = [&] {
        mudadas = 0;
        // One query for all: a command that repeats the one before it (the
        // marks of a month's codes) keeps its prepared statement.
        TFDQuery q;
        q.setConnection(&c);
        for (const auto& [sql, valores] : comandos) {
            emCurso = sql;
            if (q.SQL() != sql)
                q.setSQL(sql);
            for (const auto& [nome, valor] : valores)
                q.ParamByName(nome).setValue(valor);
            Vincular_Base(q);
            q.ExecSQL();
            mudadas += q.RowsAffected();
        }
    };
    try {
        if (doChamador) {
            c.ExecSQL(QStringLiteral("SAVEPOINT GAVRO_REPARO"));
            executa();
            c.ExecSQL(QStringLiteral("RELEASE SAVEPOINT GAVRO_REPARO"));
        } else {
            c.RunInOwnTransaction(Espera_Bloqueio, executa);
        }
    } catch (const std::exception& e) {
        try {
            if (doChamador)
                c.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT GAVRO_REPARO"));
            volta();
        } catch (...) {
        }
        const auto* banco = dynamic_cast<const EFDDBEngineException*>(&e);
        if (banco && banco->isDeadlock())
            throw Falha_Bloqueio(*banco, emCurso);
        throw;
    }
    volta();
    // What later readings must see of it and do not keep in memory.
    if (!lidoDaMemoria && mudadas > 0 && m_leitura)
        m_leitura->Renovar();
}

void TModuloVerificacoes::Verificar_Vinculo_Grupo_Antes_Dos_Arquivos()
{
    // No file is open yet: the rows belong to none, not to the last file of
    // an earlier run.
    NomeARQ.clear();
    SeqLINHA = 0;
    Verificar_Vinculo_Grupo();
}

QString TModuloVerificacoes::CNPJ_Fornecedor_Software()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return Somente_Numeros(ini.ReadString(QStringLiteral("GERADOR"), QStringLiteral("CNPJ_Fornecedor_Software"), QString()));
}
