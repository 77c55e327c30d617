// 5.24 CAIXA: the entity's cash accounts as one cash position (10), split by
// funding source (11), with the month's movements of each source (12) and
// the revenue behind each cash revenue (13), over the movements the years
// share.
// Unlike 2023: the position is sent whenever the entity has a cash account,
// with balances of nil too; January moves no balance from an old source;
// the sources have three characters (TF 3 in records 11 and 12); record 12
// has no funding identifier and record 13 no CO code.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"

#include "core/Funcoes.h"

#include <QDate>

namespace CAIXA_2022_ {

using namespace MovimentosCaixa;

} // namespace CAIXA_2022_

std::vector<TTabelaRegistro> CAIXA_2022_::Tabelas()
{
    return MovimentosCaixa::Tabelas_Fontes_Tres();
}

void TdmGera2022::GeraAM_CAIXA()
{
    using namespace CAIXA_2022_;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    if (!Tem_Contas_Caixa(*this)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    const TPeriodoCaixa mes = Periodo_Caixa(*this);
    const QDate& inicio = mes.inicio;
    const QDate& fim = mes.fim;
    const TValores& periodo = mes.valores;
    const QString saldos = MovimentosCaixa::Sql_Saldos_Caixa();

    // Record 10: the cash of every cash account, none counting as nil.
    double inicial = 0, final_ = 0;
    Posicao_Caixa(*this, periodo, inicial, final_);

    // Record 11: the balances per source of the cash details, in its order.
    Abrir_Consulta(QStringLiteral("SELECT ") + SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                       + QStringLiteral(" AS FONTE, ") + saldos
                       + QStringLiteral("FROM DESCON D "
                                        "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                        "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                        "AND O.DB = DD.DB AND O.DTLAN <= :FIM "
                                        "WHERE D.DTLAN <= :FIM AND ")
                       + Sql_Contas_Caixa(*this) + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                   CdsAux1, periodo);
    TCaixa caixa;
    QStringList ordem;
    for (; !CdsAux1.Eof(); CdsAux1.Next()) {
        const QString codigo = CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        const double p = CdsAux1.FieldByName(QStringLiteral("INICIAL")).AsFloat();
        const double q = CdsAux1.FieldByName(QStringLiteral("FINAL_")).AsFloat();
        ordem << codigo;
        if (Fonte* f = caixa.fonte(codigo)) {
            f->inicial += p;
            f->final_ += q;
        } else
            caixa.fontes.push_back({codigo, p, q});
    }
    Acumular(*this, caixa, ordem, inicio, fim);

    ++Contador;
    Registro10(*this, inicial, final_);
    Gravar_Fontes_Tres(*this, caixa);
    Fechar_Arquivo();
}
