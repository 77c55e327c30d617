#include "generators/common/modulo/TModuloGerador.h"

#include "core/TDM.h"
#include "generators/common/motor/TMedidorFases.h"
#include "platform/db/TFDQuery.h"
#include "reports/TDmBoletAnalise.h"

bool TModuloVerificacoes::Verificar_Boletim_Caixa(const QString& DataInicial, const QString& DataFinal,
                                          const QString& Entidade)
{
    // The analysis the window runs, on an analysis of its own that no later
    // call sees.
    const auto analisa = [&](const QString& entidade) {
        const auto analise = std::make_unique<TDmBoletAnalise>();
        // Its statements are the run's preparation: timed and listed by the
        // meter, when one is set, as a check's own queries are.
        if (medidor)
            analise->aoAbrir = [this](const QString& sql, const TDmBoletAnalise::TValores& valores,
                                      const std::function<void()>& abrir) {
                const TMedicao medicao(medidor, IMedidorFases::TFase::Busca);
                medidor->Consulta(NomeARQ, sql, valores);
                abrir();
            };
        return analise->Analisar(DataInicial, DataFinal, entidade);
    };
    if (!Entidade.trimmed().isEmpty())
        return analisa(Entidade);
    if (analisa(QString()))
        return true;
    // Without an entity: the sums of all entities may balance where one entity's do not: each
    // entity of the expense allocations is analysed too, up to the first that fails.
    if (!DM)
        return false;
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT DISTINCT D.EMPRESA, E.NOME FROM DESDIS D "
                            "JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE 1 = 1")
             + SQL_Da_Base(QStringLiteral("D")) + QStringLiteral(" ORDER BY D.EMPRESA"));
    Vincular_Base(q);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        if (analisa(q.FieldByName(QStringLiteral("EMPRESA")).AsString()))
            return true;
    return false;
}
